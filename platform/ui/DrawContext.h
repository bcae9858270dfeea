#pragma once
// DrawContext: the surface a view draws its own content on (the analogue of the phone's
// drawRect:). Coordinates are points in the view's bounds coordinates; the surface maps them
// to pixels. A view only reads its own properties while drawing: drawing never changes state.
//
// Text is laid out by TextMetrics (the same line breaks, line heights and truncation that
// layout used), so what is drawn is what layout measured; the surface only shapes each line.
#include <string>
#include <vector>

#include "platform/ui/AttributedString.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/View.h"

namespace pf {

class Image;

enum class TextVerticalAlignment { Center, Top };

// How a block of text sits in its rectangle. Runs of an attributed text without a font or
// colour use these.
struct TextStyle {
    Font font = Font::system(17);
    Color color = Color::black();
    TextAlignment alignment = TextAlignment::Natural;
    int numberOfLines = 1;  // 0: as many as fit in the rectangle's height
    LineBreakMode lineBreakMode = LineBreakMode::TruncateTail;
    TextVerticalAlignment verticalAlignment = TextVerticalAlignment::Center;
};

class DrawContext {
public:
    virtual ~DrawContext() = default;

    // Shapes. Strokes are centred on the outline.
    virtual void fillRect(const Rect& rect, const Color& color) = 0;
    virtual void strokeRect(const Rect& rect, const Color& color, double lineWidth) = 0;
    virtual void fillRoundedRect(const Rect& rect, double radius, const Color& color) = 0;
    virtual void strokeRoundedRect(const Rect& rect, double radius, const Color& color, double lineWidth) = 0;
    virtual void fillEllipse(const Rect& rect, const Color& color) = 0;
    virtual void strokeEllipse(const Rect& rect, const Color& color, double lineWidth) = 0;
    virtual void drawLine(Point from, Point to, const Color& color, double lineWidth) = 0;
    // The polygon through `points` (closed, non-zero winding) filled.
    virtual void fillPolygon(const std::vector<Point>& points, const Color& color) = 0;
    // A view's own background, under its content and subviews (rounded when `radius` > 0). A surface
    // that checks what lies over the texts drawn before takes it as that view's.
    virtual void fillBackground(const View& view, const Rect& rect, double radius, const Color& color) {
        (void)view;
        if (radius > 0) fillRoundedRect(rect, radius, color);
        else fillRect(rect, color);
    }

    // Text in a rectangle: wrapped to its width when more than one line is allowed, cut to the
    // lines that fit, truncated as the break mode says.
    virtual void drawText(const AttributedString& text, const Rect& rect, const TextStyle& style) = 0;
    void drawText(const std::string& text, const Rect& rect, const TextStyle& style) {
        drawText(AttributedString(text), rect, style);
    }

    // An image placed in `rect` by the content mode and clipped to it: its pixels when it has
    // them, its colour for a colour image, else a neutral placeholder naming it.
    virtual void drawImage(const Image& image, const Rect& rect, ContentMode mode) = 0;

    // State. Each push is undone by one pop, last in first out.
    virtual void pushClip(const Rect& rect, double cornerRadius = 0) = 0;
    // The clip of a view whose content scrolls in it (a list), scrolling across and/or up and down
    // (its content larger than its bounds that way), `reach` being what it can be scrolled to show
    // (its content with its insets, in the same coordinates as `rect`): what is drawn until the
    // matching pop moves in it. A surface that checks texts knows by this a view over the list from
    // a view in it, and a text the list's edge or a view over it cuts where the list can scroll it
    // into view (at a scroll position) from one cut.
    virtual void pushScrollingClip(const Rect& rect, double cornerRadius, bool across, bool down, const Rect& reach) {
        (void)across, (void)down, (void)reach;
        pushClip(rect, cornerRadius);
    }
    // What is drawn until the matching pop stays in place in the scrolling view it lies in, while
    // that view's content scrolls under it (a list's floating section header), as a bar over the
    // list does.
    virtual void pushInPlace() { pushTranslation(0, 0); }
    virtual void pushTranslation(double dx, double dy) = 0;
    virtual void pushTransform(const AffineTransform& transform) = 0;
    // What is drawn until the matching pop is composited as one layer with this opacity.
    virtual void pushAlpha(double alpha) = 0;
    virtual void pop() = 0;
};

}  // namespace pf
