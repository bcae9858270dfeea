#include "personal/MemberAvatar.h"

#include <vector>

#include "platform/foundation/Crypto.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/vendor/ImageLoader.h"

void MemberAvatar::show(const std::shared_ptr<pf::ImageView>& view) {
    auto& defaults = pf::UserDefaults::standard();
    const std::string picked = defaults.stringForKey(kHeadImageKey).value_or("");
    if (!picked.empty()) {
        // Characters outside the Base64 alphabet are skipped, as the picture was stored.
        const std::string bytes = pf::base64DecodeIgnoringUnknown(picked);
        pf::ImageLoader::shared().cancel(view);
        view->setImage(pf::Image::fromData(std::vector<unsigned char>(bytes.begin(), bytes.end())));
        return;
    }
    pf::ImageLoader::shared().setImage(view, defaults.stringForKey(kAvatarUrlKey).value_or(""), kPlaceholder);
}
