#pragma once
// CairoDrawContext: a DrawContext that paints into an RGBA picture with cairo, shaping text
// with pango in "Noto Sans CJK SC" (bold when the font is). Rendering is deterministic: grey
// antialiasing, no hinting, unhinted metrics, no dependence on the user's font settings beyond
// the family. Points are scaled by `scale` to pixels.
//
// A picture the application names but does not ship is drawn as a stand-in that reads as a
// picture and hides nothing drawn on it: a neutral box (a lighter or darker one over another
// stand-in) with a thin edge and, at the end, what its picture shows in its middle (the
// catalogue's "shows"), nothing more for a plain one, and otherwise its name small and muted where
// the box still shows, away from texts (listed in the picture's namedStandIns). A text drawn
// over a stand-in stays readable: the stand-in takes a neutral tone with a contrast of at least
// 4.5:1 to the text (dark behind light texts, light behind dark ones); when an earlier text
// already fixed its tone, the line gets a backing (the stand-in is listed in the picture's
// backedStandIns). A line clipped away changes nothing.
//
// Each line of text that shows is kept with its glyphs' box and what it leaves out (a side of what
// shows cuts it unless, on an axis the list it scrolls in scrolls on, that side is the edge of what
// shows of the list, short of the end of what the list can be scrolled to show: a scroll position),
// and each fill and picture with its box: when the picture is taken, the texts that leave out part
// of a figure and the texts a view's opaque background drawn after them cuts in part (unless the
// list a text scrolls in, not carrying the view, can scroll it out from under the view) are listed
// (Bitmap::cutAmounts, Bitmap::coveredTexts), a text wholly under what was drawn after it aside.
#include <memory>

#include "platform/draw/Snapshot.h"
#include "platform/ui/DrawContext.h"

namespace pf {

class CairoDrawContext : public DrawContext {
public:
    // The drawing font; an emoji it lacks comes from the colour emoji font (fonts-noto-color-emoji),
    // which fontconfig falls back to.
    static constexpr const char* kFontFamily = "Noto Sans CJK SC";

    // A picture of width × height pixels, cleared to `background`.
    CairoDrawContext(int width, int height, double scale, const Color& background = Color::clear());
    ~CairoDrawContext() override;
    CairoDrawContext(const CairoDrawContext&) = delete;
    CairoDrawContext& operator=(const CairoDrawContext&) = delete;

    void fillRect(const Rect& rect, const Color& color) override;
    void strokeRect(const Rect& rect, const Color& color, double lineWidth) override;
    void fillRoundedRect(const Rect& rect, double radius, const Color& color) override;
    void strokeRoundedRect(const Rect& rect, double radius, const Color& color, double lineWidth) override;
    void fillEllipse(const Rect& rect, const Color& color) override;
    void strokeEllipse(const Rect& rect, const Color& color, double lineWidth) override;
    void drawLine(Point from, Point to, const Color& color, double lineWidth) override;
    void fillPolygon(const std::vector<Point>& points, const Color& color) override;
    void fillBackground(const View& view, const Rect& rect, double radius, const Color& color) override;
    void drawText(const AttributedString& text, const Rect& rect, const TextStyle& style) override;
    using DrawContext::drawText;
    void drawImage(const Image& image, const Rect& rect, ContentMode mode) override;
    void pushClip(const Rect& rect, double cornerRadius = 0) override;
    void pushScrollingClip(const Rect& rect, double cornerRadius, bool across, bool down,
                           const Rect& reach) override;
    void pushInPlace() override;
    void pushTranslation(double dx, double dy) override;
    void pushTransform(const AffineTransform& transform) override;
    void pushAlpha(double alpha) override;
    void pop() override;
    // Takes `rect` (in the current space) as lying over what was drawn under it, without painting
    // it: a text it hides wholly is not checked, as one under a sheet (the keyboard, which the
    // picture leaves out).
    void hideUnder(const Rect& rect);

    // The picture so far (pushes still open are not composited). The first call writes the
    // names of the stand-in pictures where they still show: draw everything first.
    Bitmap bitmap() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Where an image of `imageSize` goes in `rect` under a content mode.
Rect placeImage(ContentMode mode, Size imageSize, const Rect& rect);

}  // namespace pf
