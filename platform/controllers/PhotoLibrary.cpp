#include "platform/controllers/PhotoLibrary.h"

#include "platform/foundation/Clock.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/Reset.h"
#include "platform/ui/Image.h"

namespace pf {

PhotoLibrary& PhotoLibrary::shared() {
    static PhotoLibrary* library = [] {
        auto* made = new PhotoLibrary();
        registerReset([made] { made->reset(); });
        return made;
    }();
    return *library;
}

void PhotoLibrary::reset() {
    photos_.clear();
    shots_.clear();
    camera_ = true;
}

std::shared_ptr<Image> PhotoLibrary::plainPicture(int width, int height, unsigned char r, unsigned char g,
                                                  unsigned char b) {
    std::vector<unsigned char> rgba(size_t(width) * size_t(height) * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = r;
        rgba[i + 1] = g;
        rgba[i + 2] = b;
        rgba[i + 3] = 255;
    }
    return Image::fromPixels(width, height, std::move(rgba));
}

Value PhotoLibrary::exifMetadata(const std::string& dateTime) {
    return Value::makeDict({{"{Exif}", Value::makeDict({{"DateTimeOriginal", dateTime}})}});
}

CameraShot PhotoLibrary::takePicture() {
    if (!shots_.empty()) {
        CameraShot shot = std::move(shots_.front());
        shots_.pop_front();
        return shot;
    }
    return {plainPicture(64, 48, 128, 128, 128), exifMetadata(DateFormatter::format(Clock::now(), "yyyy:MM:dd HH:mm:ss"))};
}

}  // namespace pf
