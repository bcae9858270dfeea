// Image decoding and encoding: PNG through libpng, JPEG through libjpeg-turbo. Only pictures of
// at most InputLimits::imagePixels pixels (and 16384 on a side) are decoded. Decoded images
// hold RGBA pixels (4 bytes a pixel, not premultiplied) and their encoded bytes; their size in
// points is the pixel size divided by the scale.
#include <png.h>
#include <turbojpeg.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/foundation/FileManager.h"
#include "platform/foundation/InputLimits.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Image.h"

namespace pf {
namespace {

constexpr int kMaxSide = 16384;

// A picture is decoded only when its header's size fits the budgets: a few kilobytes can
// declare a picture of a gigabyte.
bool sizeFits(uint64_t width, uint64_t height) {
    return width > 0 && height > 0 && width <= uint64_t(kMaxSide) && height <= uint64_t(kMaxSide) &&
           width * height <= InputLimits::current().imagePixels;
}

bool isPng(const std::vector<unsigned char>& d) {
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    return d.size() >= 8 && std::equal(sig, sig + 8, d.begin());
}

bool isJpeg(const std::vector<unsigned char>& d) { return d.size() >= 3 && d[0] == 0xFF && d[1] == 0xD8 && d[2] == 0xFF; }

bool decodePng(const std::vector<unsigned char>& data, int& w, int& h, std::vector<unsigned char>& out) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data.data(), data.size())) return false;
    if (!sizeFits(image.width, image.height)) {
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    out.assign(PNG_IMAGE_SIZE(image), 0);
    if (!png_image_finish_read(&image, nullptr, out.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    w = int(image.width);
    h = int(image.height);
    return true;
}

bool decodeJpeg(const std::vector<unsigned char>& data, int& w, int& h, std::vector<unsigned char>& out) {
    tjhandle handle = tjInitDecompress();
    if (!handle) return false;
    int subsamp = 0, colorspace = 0;
    bool ok = tjDecompressHeader3(handle, data.data(), (unsigned long)data.size(), &w, &h, &subsamp, &colorspace) == 0 &&
              w > 0 && h > 0 && sizeFits(uint64_t(w), uint64_t(h));
    if (ok) {
        out.assign(size_t(w) * size_t(h) * 4, 0);
        ok = tjDecompress2(handle, data.data(), (unsigned long)data.size(), out.data(), w, 0, h, TJPF_RGBA, 0) == 0;
    }
    tjDestroy(handle);
    return ok;
}

}  // namespace

std::shared_ptr<Image> Image::fromData(std::vector<unsigned char> data, double scale) {
    if (scale <= 0) scale = 1;
    int w = 0, h = 0;
    std::vector<unsigned char> pixels;
    bool ok = isPng(data) ? decodePng(data, w, h, pixels) : isJpeg(data) ? decodeJpeg(data, w, h, pixels) : false;
    if (!ok) return nullptr;
    auto image = fromPixels(w, h, std::move(pixels), scale);
    image->data_ = std::make_shared<const std::vector<unsigned char>>(std::move(data));
    return image;
}

const std::vector<unsigned char>& Image::data() const {
    static const std::vector<unsigned char> none;
    return data_ ? *data_ : none;
}

std::shared_ptr<Image> Image::fromFile(const std::string& path) {
    auto bytes = FileManager::readOwnFile(path);
    if (!bytes) return nullptr;
    std::vector<unsigned char> data(bytes->begin(), bytes->end());
    // "name@2x.png" holds a picture for a 2× screen, as on the phone.
    std::string stem = path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1);
    stem = stem.substr(0, stem.find_last_of('.'));
    double scale = hasSuffix(stem, "@3x") ? 3 : hasSuffix(stem, "@2x") ? 2 : 1;
    return fromData(std::move(data), scale);
}

std::shared_ptr<Image> Image::fromPixels(int width, int height, std::vector<unsigned char> rgba, double scale) {
    if (width <= 0 || height <= 0 || rgba.size() != size_t(width) * size_t(height) * 4) return nullptr;
    if (scale <= 0) scale = 1;
    auto image = std::make_shared<Image>("", Size{width / scale, height / scale}, scale);
    image->pixels_ = std::move(rgba);
    image->pixelWidth_ = width;
    image->pixelHeight_ = height;
    return image;
}

std::vector<unsigned char> Image::jpegData(double quality) const {
    if (pixels_.empty()) return {};
    int q = std::clamp(int(std::lround(quality * 100)), 1, 100);
    tjhandle handle = tjInitCompress();
    if (!handle) return {};
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    std::vector<unsigned char> out;
    if (tjCompress2(handle, pixels_.data(), pixelWidth_, 0, pixelHeight_, TJPF_RGBA, &buffer, &size, TJSAMP_420, q,
                    0) == 0) {
        out.assign(buffer, buffer + size);
    }
    tjFree(buffer);
    tjDestroy(handle);
    return out;
}

std::vector<unsigned char> Image::pngData() const {
    if (pixels_.empty()) return {};
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(pixelWidth_);
    image.height = png_uint_32(pixelHeight_);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels_.data(), 0, nullptr)) return {};
    std::vector<unsigned char> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels_.data(), 0, nullptr)) return {};
    out.resize(size);
    return out;
}

}  // namespace pf
