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
    // The texts drawn in part where the part left out holds part of a figure, an amount or a unit
    // (cutsAFigure, Amounts.h): a line shortened with "…", cut off at a side (any of the four) by
    // its label, a view that clips or the picture's edge, or followed by lines not drawn. Each as
    // "\"<text>\" drawn as \"<what shows>\"" (one each, in the order drawn). A line cut only by the
    // edge of what shows of the list it scrolls in, on an axis the list scrolls on (its content larger
    // than its bounds that way), is at a scroll position, not cut; a line wholly outside what it is
    // drawn in and a text wholly under what was drawn later (below) are not checked.
    std::vector<std::string> cutAmounts;
    // The texts a view drawn after them cuts in part: a view whose own background is opaque (alpha 1,
    // under no translucent ancestor) lies over part of a line's glyphs, at least half a point each way
    // and not only a line a point thin or thinner (a separator). Each as "\"<text>\" under <view> at
    // x,y w×h" (the view's part over the screen, in points; one each, in the order drawn). A text
    // wholly under what was drawn after it (a sheet, a dim, an alert, a picture) is not seen and not
    // checked.
    std::vector<std::string> coveredTexts;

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
