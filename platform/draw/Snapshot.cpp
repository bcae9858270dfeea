#include "platform/draw/Snapshot.h"

#include <cerrno>
#include <cstring>

#include <png.h>

#include <cmath>
#include <cstdlib>

#include "platform/controllers/Screen.h"
#include "platform/draw/CairoDrawContext.h"
#include "platform/draw/ViewRenderer.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"

namespace pf {

uint32_t Bitmap::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    const uint8_t* p = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

Bitmap drawScreen() {
    Rect screen = Screen::main().bounds();
    double scale = Screen::main().scale();
    int w = int(std::lround(screen.width() * scale)), h = int(std::lround(screen.height() * scale));
    CairoDrawContext ctx(w, h, scale, Color::black());
    // The keyboard is left out of the picture (what lies under it stays drawn), but it lies over the
    // application's windows, under its bar and the windows above that, as on the phone.
    const Keyboard& keyboard = Keyboard::shared();
    bool keyboardLaid = !keyboard.isVisible();
    for (const auto& window : Window::windows()) {
        if (!window || ViewRenderer::isSkipped(*window)) continue;
        if (!keyboardLaid && window->windowLevel >= Keyboard::kAccessoryWindowLevel) {
            ctx.hideUnder(keyboard.frame());
            keyboardLaid = true;
        }
        ViewRenderer::drawPlaced(ctx, *window);
    }
    if (!keyboardLaid) ctx.hideUnder(keyboard.frame());
    return ctx.bitmap();
}

Bitmap drawView(const View& view, double scale) {
    Rect b = view.bounds();
    int w = int(std::lround(b.width() * scale)), h = int(std::lround(b.height() * scale));
    CairoDrawContext ctx(w, h, scale);
    ctx.pushTranslation(-b.x(), -b.y());
    ViewRenderer::drawTree(ctx, view);
    ctx.pop();
    return ctx.bitmap();
}

bool writePng(const Bitmap& bitmap, const std::string& path, std::string* error) {
    auto fail = [&](const std::string& message) {
        if (error) *error = message;
        return false;
    };
    if (bitmap.empty() || bitmap.rgba.size() < size_t(bitmap.width) * size_t(bitmap.height) * 4) {
        return fail("empty picture");
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(bitmap.width);
    image.height = png_uint_32(bitmap.height);
    image.format = PNG_FORMAT_RGBA;
    errno = 0;
    if (!png_image_write_to_file(&image, path.c_str(), 0, bitmap.rgba.data(), 0, nullptr)) {
        // The system's reason when a file could not be made (a missing folder), else libpng's.
        std::string reason = errno != 0 ? std::strerror(errno) : image.message;
        png_image_free(&image);
        return fail("cannot write " + path + ": " + reason);
    }
    return true;
}

std::optional<Bitmap> readPng(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
    image.format = PNG_FORMAT_RGBA;
    Bitmap out;
    out.width = int(image.width);
    out.height = int(image.height);
    out.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    return out;
}

double differingShare(const Bitmap& a, const Bitmap& b, int channelTolerance) {
    if (a.width != b.width || a.height != b.height || a.rgba.size() != b.rgba.size()) return 1;
    size_t pixels = size_t(a.width) * size_t(a.height);
    if (pixels == 0) return 0;
    size_t differing = 0;
    for (size_t i = 0; i < pixels; ++i) {
        const uint8_t* p = &a.rgba[i * 4];
        const uint8_t* q = &b.rgba[i * 4];
        for (int c = 0; c < 4; ++c) {
            if (std::abs(int(p[c]) - int(q[c])) > channelTolerance) {
                ++differing;
                break;
            }
        }
    }
    return double(differing) / double(pixels);
}

}  // namespace pf
