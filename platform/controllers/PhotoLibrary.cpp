#include "platform/controllers/PhotoLibrary.h"

#include "platform/foundation/Reset.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Image.h"

namespace pf {

namespace {

constexpr int kPictureWidth = 320;
constexpr int kPictureHeight = 240;
constexpr int kAlbumSize = 6;

std::shared_ptr<Image> solidPicture(unsigned char r, unsigned char g, unsigned char b) {
    std::vector<unsigned char> rgba(size_t(kPictureWidth) * kPictureHeight * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = r;
        rgba[i + 1] = g;
        rgba[i + 2] = b;
        rgba[i + 3] = 255;
    }
    return Image::fromPixels(kPictureWidth, kPictureHeight, std::move(rgba));
}

}  // namespace

PhotoLibrary& PhotoLibrary::shared() {
    static PhotoLibrary* library = [] {
        auto* made = new PhotoLibrary();
        registerReset([made] { made->reset(); });
        return made;
    }();
    return *library;
}

const std::vector<PhotoAsset>& PhotoLibrary::assets() {
    if (!made_) {
        made_ = true;
        for (int i = 0; i < kAlbumSize; ++i) {
            assets_.push_back({format("album-%d", i + 1),
                               solidPicture(static_cast<unsigned char>(60 + 30 * i), static_cast<unsigned char>(150 - 15 * i),
                                            static_cast<unsigned char>(200 - 25 * i))});
        }
    }
    return assets_;
}

void PhotoLibrary::setAssets(std::vector<PhotoAsset> assets) {
    assets_ = std::move(assets);
    made_ = true;
}

std::shared_ptr<Image> PhotoLibrary::takePicture() {
    ++taken_;
    return solidPicture(static_cast<unsigned char>(40 * taken_ % 256), 90, 120);
}

void PhotoLibrary::reset() {
    assets_.clear();
    made_ = false;
    taken_ = 0;
}

}  // namespace pf
