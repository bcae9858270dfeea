#include "core/ImageCommon.h"

#include <algorithm>
#include <cmath>

#include "platform/controllers/Screen.h"
#include "platform/ui/Image.h"

namespace ImageCommon {
namespace {

// Bilinear sample of an RGBA image at (x, y) in pixel coordinates (pixel centres at +0.5).
void sample(const std::vector<unsigned char>& src, int sw, int sh, double x, double y, unsigned char* out) {
    x = std::clamp(x - 0.5, 0.0, double(sw - 1));
    y = std::clamp(y - 0.5, 0.0, double(sh - 1));
    int x0 = int(x), y0 = int(y);
    int x1 = std::min(x0 + 1, sw - 1), y1 = std::min(y0 + 1, sh - 1);
    double fx = x - x0, fy = y - y0;
    for (int ch = 0; ch < 4; ++ch) {
        auto at = [&](int px, int py) { return double(src[(size_t(py) * size_t(sw) + size_t(px)) * 4 + size_t(ch)]); };
        double top = at(x0, y0) * (1 - fx) + at(x1, y0) * fx;
        double bottom = at(x0, y1) * (1 - fx) + at(x1, y1) * fx;
        out[ch] = static_cast<unsigned char>(std::lround(top * (1 - fy) + bottom * fy));
    }
}

}  // namespace

std::shared_ptr<pf::Image> imageWithColor(const pf::Color& color) { return pf::Image::withColor(color, {1, 1}); }

std::shared_ptr<pf::Image> thumbnailImage(pf::Size size, const std::shared_ptr<pf::Image>& image) {
    if (!image || size.width <= 0 || size.height <= 0) return nullptr;
    double scale = pf::Screen::main().scale();
    int sw = image->pixelWidth(), sh = image->pixelHeight();
    if (image->pixels().empty() || sw <= 0 || sh <= 0) {
        if (image->isColor()) return pf::Image::withColor(image->color(), size);
        return std::make_shared<pf::Image>(image->name(), size, scale);
    }
    int w = std::max(1, int(std::lround(size.width * scale)));
    int h = std::max(1, int(std::lround(size.height * scale)));
    // Aspect fill: the source region of the target's proportions, centred.
    double factor = std::max(double(w) / sw, double(h) / sh);
    double cropW = w / factor, cropH = h / factor;
    double originX = (sw - cropW) / 2, originY = (sh - cropH) / 2;
    std::vector<unsigned char> rgba(size_t(w) * size_t(h) * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            sample(image->pixels(), sw, sh, originX + (x + 0.5) / factor, originY + (y + 0.5) / factor,
                   &rgba[(size_t(y) * size_t(w) + size_t(x)) * 4]);
        }
    }
    return pf::Image::fromPixels(w, h, std::move(rgba), scale);
}

std::vector<unsigned char> compressImageToTargrtSize(double targetMegabytes, const std::shared_ptr<pf::Image>& image) {
    if (!image) return {};
    const double limit = targetMegabytes * 1024 * 1024;
    std::vector<unsigned char> data = image->jpegData(1.0);
    if (data.empty() || double(data.size()) < limit) return data;
    // Qualities in tenths, so the steps are exact: 1.0 was tried above.
    for (int tenths = 9; tenths >= 1 && double(data.size()) > limit; --tenths) {
        auto smaller = image->jpegData(tenths / 10.0);
        if (smaller.empty()) break;
        data = std::move(smaller);
    }
    return data;
}

}  // namespace ImageCommon
