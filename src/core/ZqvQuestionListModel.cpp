#include "core/ZqvQuestionListModel.h"

#include <algorithm>

#include "core/DisplayHelpers.h"
#include "core/ZQCountTextAttachment.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextMetrics.h"

namespace {

// The extension of the address's last path component ("" when it has none).
std::string pathExtension(const std::string& address) {
    const size_t slash = address.rfind('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const size_t dot = address.rfind('.');
    if (dot == std::string::npos || dot <= nameStart) return {};
    return address.substr(dot + 1);
}

pf::Value thumbnailsOf(pf::Value list) {
    if (list.isNull()) return {};
    if (!list.isArray()) return list;
    for (auto& photo : list.arr()) {
        if (!photo.isDict()) continue;
        const pf::Value& path = photo["bigpicPath"];
        if (!path.isString()) continue;
        photo.set("bigpicPath", ThumbnailPhotoList::thumbnail(path.asString()));
    }
    return list;
}

ThumbnailPhotoList& photoList(void* field) { return *static_cast<ThumbnailPhotoList*>(field); }
const ThumbnailPhotoList& photoList(const void* field) { return *static_cast<const ThumbnailPhotoList*>(field); }

// An icon of the badged title, 2 points below the baseline, at its own size or the given one.
pf::AttributedString badgeIcon(const std::string& name, const pf::Size* side = nullptr) {
    ZQCountTextAttachment attachment;
    attachment.image = pf::Image::named(name);
    const pf::Size size = side ? *side : (attachment.image ? attachment.image->size() : pf::Size{});
    attachment.setBounesRect({0, -2, size.width, size.height});
    return pf::AttributedString::withAttachment(attachment);
}

}  // namespace

const ZqvFieldType ThumbnailPhotoList::qvFieldType{
    [](void* f, const pf::Value& v) { photoList(f) = ThumbnailPhotoList(thumbnailsOf(v)); },
    [](void* f, pf::Value&& v) { photoList(f) = ThumbnailPhotoList(thumbnailsOf(std::move(v))); },
    [](const void* f, bool complete) {
        const pf::Value& list = photoList(f);
        return list.isAbsent() ? zqv_detail::absent(complete) : list;
    },
    [](void* to, const void* from) { photoList(to) = photoList(from); },
};

std::string ThumbnailPhotoList::thumbnail(const std::string& address) {
    const std::string extension = pathExtension(address);
    // Without an extension there is no picture name to mark (every dot would be rewritten).
    if (extension.empty()) return address;
    return pf::replaceAll(address, "." + extension, "_small." + extension);
}

std::string ZqvQuestionListModel::userName() const {
    if (!userName_.empty()) return userName_;
    return DisplayHelpers::maskedMobile(mobile);
}

double ZqvQuestionListModel::returnCellHeightWithCellModel(const std::string& text, const pf::Size& size,
                                                           const pf::Font& font) {
    const pf::Size measured = pf::TextMetrics::current().measure(text, font, size.width);
    const double height = std::min(measured.height, size.height);
    return measured.width < height ? height - 4 : measured.width;
}

pf::AttributedString ZqvQuestionListModel::getQuestionTitleWithFontSize(int) const {
    pf::AttributedString title;
    const pf::AttributedString space(" ");
    if (state == "0") {
        title.append(badgeIcon(kClosedImage));
        title.append(space);
    }
    if (topState == "1") {
        const pf::Font font = pf::Font::system(19 + DisplayHelpers::fontStepForScreen());
        const double s = returnCellHeightWithCellModel("高", {DisplayHelpers::screenWidth(), pf::TextMetrics::kUnlimited},
                                                       font);
        const pf::Size side{s, s};
        title.append(badgeIcon(kPinnedImage, &side));
        title.append(space);
    }
    if (hasXsScore()) {
        title.append(badgeIcon(kRewardImage));
        pf::TextAttributes red;
        red.foregroundColor = pf::Color::rgb255(253, 55, 96);
        title.append(pf::AttributedString(pf::format("+%s ", xsScoreText().c_str()), red));
        title.append(space);
    }
    title.append(pf::AttributedString(questionTitle));
    return title;
}
