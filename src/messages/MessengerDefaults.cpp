#include "messages/MessengerDefaults.h"

#include "platform/foundation/Crypto.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/vendor/ImageLoader.h"

namespace MessengerDefaults {

namespace {

// The stored Base64 picture when there is one, else the picture at the stored address.
void showPicture(const std::shared_ptr<pf::ImageView>& view, const char* base64Key, const char* addressKey) {
    if (!view) return;
    auto& loader = pf::ImageLoader::shared();
    const std::string base64 = stored(base64Key);
    if (!base64.empty()) {
        loader.cancel(view);
        view->setImage(pictureFromBase64(base64));
        return;
    }
    loader.setImage(view, stored(addressKey), kPlaceholderImage);
}

}  // namespace

std::string stored(const char* key) { return pf::UserDefaults::standard().stringForKey(key).value_or(""); }

std::string storedOr(const char* key, const char* fallback) {
    std::string value = stored(key);
    return value.empty() ? fallback : value;
}

void store(const char* key, const std::string& value) {
    auto& defaults = pf::UserDefaults::standard();
    defaults.setString(key, value);
    defaults.synchronize();
}

std::shared_ptr<pf::Image> pictureFromBase64(const std::string& text) {
    const std::string bytes = pf::base64DecodeIgnoringUnknown(text);
    if (bytes.empty()) return nullptr;
    return pf::Image::fromData(std::vector<unsigned char>(bytes.begin(), bytes.end()));
}

void showMessengerPicture(const std::shared_ptr<pf::ImageView>& view) { showPicture(view, kIconImageKey, kPortraitUrlKey); }

void showOwnPicture(const std::shared_ptr<pf::ImageView>& view) { showPicture(view, kHeadImageKey, kAvatarUrlKey); }

}  // namespace MessengerDefaults
