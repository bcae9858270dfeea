#pragma once
// Pictures of the screen: the view trees drawn as they are laid out (frames, transforms,
// alpha, hidden, clipping and each view's own content). Drawing reads the views only: it
// moves nothing, runs no layout and changes no state.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pf {

class View;

// Straight (not premultiplied) RGBA, row-major, 4 bytes a pixel.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    // The catalogue names of the stand-ins drawn whose entry says neither what the picture shows
    // nor that it is plain: each is drawn with its name where the name fits, which no screen should
    // show (one name each, in the order first drawn).
    std::vector<std::string> namedStandIns;
    // The catalogue names of the stand-ins a text was drawn on with a backing behind it (the text
    // would not read on the stand-in's tone, which another text had settled): a picture whose
    // entry gives no tone, which the screen writes texts of several colours on (one name each, in
    // the order first backed).
    std::vector<std::string> backedStandIns;
    // The texts drawn shortened with "…" where the "…" stands in for part of an amount or a unit
    // (cutsAnAmount, Amounts.h), each as "\"<text>\" drawn as \"<what shows>…\"" (one each, in
    // the order drawn); a line clipped away is not drawn.
    std::vector<std::string> cutAmounts;

    bool empty() const { return width <= 0 || height <= 0; }
    // The pixel at (x, y) as 0xRRGGBBAA; 0 outside the picture.
    uint32_t pixel(int x, int y) const;
};

// Every visible window (lowest level first) at the device's pixel size (screen points ×
// scale), over black.
Bitmap drawScreen();
// One view tree: the view's bounds at `scale` pixels a point, over a transparent background.
Bitmap drawView(const View& view, double scale);

bool writePng(const Bitmap& bitmap, const std::string& path, std::string* error = nullptr);
std::optional<Bitmap> readPng(const std::string& path);

// Share (0…1) of pixels where any channel differs by more than `channelTolerance`; 1 when the
// sizes differ.
double differingShare(const Bitmap& a, const Bitmap& b, int channelTolerance = 8);

}  // namespace pf
