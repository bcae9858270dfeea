#include "platform/draw/Contrast.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>

#include "platform/lists/ScrollView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"
#include "platform/ui/Window.h"

namespace pf {

namespace {

// A box filled with a colour this dark (relative luminance) needs light texts: white reads on it
// at 4.5:1 at most.
constexpr double kDarkBox = 0.183;

// Whether an image is drawn as a stand-in: a catalogue name without pixels or a tone of its own.
bool isStandIn(const std::shared_ptr<Image>& image) {
    return image && !image->isColor() && image->pixels().empty() && !image->tone();
}

// Every visible view in the order they are drawn (windows back to front, a view before its
// subviews).
void paintOrder(const std::shared_ptr<View>& v, std::vector<std::shared_ptr<View>>& out) {
    if (v->hidden || v->alpha < 0.01) return;
    out.push_back(v);
    for (auto& sub : v->subviews()) paintOrder(sub, out);
}

// The part of a view on screen: within its window and every ancestor that clips (a scrolling
// list always does, as the drawing has it).
Rect shownPart(const View& v) {
    Rect r = v.convertRectTo(v.bounds(), nullptr);
    for (const View* a = v.superviewPtr(); a; a = a->superviewPtr()) {
        if (a->clipsToBounds || a->layer().masksToBounds || !a->superviewPtr() ||
            dynamic_cast<const ScrollView*>(a)) {
            r = r.intersection(a->convertRectTo(a->bounds(), nullptr));
        }
    }
    return r;
}

// The colour a text is drawn in: that of its first character.
std::optional<Color> textColour(const View& v) {
    if (auto* label = dynamic_cast<const Label*>(&v); label && !label->text().empty()) {
        return label->attributedText().attributesAt(0).foregroundColor.value_or(label->textColor());
    }
    if (auto* tv = dynamic_cast<const TextView*>(&v); tv && !tv->text().empty()) {
        return tv->attributedText().attributesAt(0).foregroundColor.value_or(tv->textColor());
    }
    if (auto* field = dynamic_cast<const TextField*>(&v); field && !field->text().empty()) return field->textColor();
    return std::nullopt;
}

// The largest size the text is drawn in: its font's, or that of a part of it in a font of its own.
double largestSize(const View& v) {
    const auto largest = [](const AttributedString& text, double size) {
        for (const auto& a : text.unitAttributes()) {
            if (a.font) size = std::max(size, a.font->size);
        }
        return size;
    };
    if (auto* label = dynamic_cast<const Label*>(&v)) return largest(label->attributedText(), label->font().size);
    if (auto* tv = dynamic_cast<const TextView*>(&v)) return largest(tv->attributedText(), tv->font().size);
    if (auto* field = dynamic_cast<const TextField*>(&v)) return field->font().size;
    return Font{}.size;
}

Color colourAt(const Bitmap& b, int x, int y) {
    uint32_t p = b.pixel(x, y);
    return Color::rgb255(int(p >> 24), int((p >> 16) & 0xFF), int((p >> 8) & 0xFF));
}

double distance(const Color& a, const Color& b) {
    return (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b)) * 255;
}

}  // namespace

namespace {

// Every visible text that nothing lies over, marked by whether its nearest paint below is a
// stand-in picture or a view filled with a dark colour of its own (else a light box, a picture
// with pixels, or nothing of the application's).
std::vector<DrawnText> textsInView() {
    std::vector<std::shared_ptr<View>> order;
    for (auto& w : Window::windows()) {
        if (!w->hidden) paintOrder(w, order);
    }
    std::vector<DrawnText> out;
    for (size_t i = 0; i < order.size(); ++i) {
        const auto& v = order[i];
        auto colour = textColour(*v);
        if (!colour) continue;
        Rect frame = shownPart(*v);
        if (frame.isEmpty()) continue;
        Point c{frame.midX(), frame.midY()};
        // Only texts in view: nothing drawn later (a card, a dimmed sheet) lies over them. What is
        // drawn later over a part of one (a bar over the foot of a row it scrolls under) is kept.
        bool covered = false;
        std::vector<Rect> over;
        for (size_t j = i + 1; j < order.size() && !covered; ++j) {
            const auto& above = order[j];
            if (above->isDescendantOf(v.get())) continue;
            if (above->backgroundColor.a < 0.3 && !std::dynamic_pointer_cast<ImageView>(above)) continue;
            const Rect part = shownPart(*above);
            covered = part.contains(c);
            if (const Rect on = part.intersection(frame); !on.isEmpty()) over.push_back(on);
        }
        if (covered) continue;
        // The nearest paint below the text: its own fill, or what lies under it.
        bool overPicture = false;
        Rect ground = frame;
        for (size_t j = i + 1; j-- > 0;) {
            // What is drawn there: a view's part clipped away (a row scrolled out of its list) is not.
            const auto& below = order[j];
            if (!shownPart(*below).contains(c)) continue;
            std::shared_ptr<Image> picture;
            if (auto iv = std::dynamic_pointer_cast<ImageView>(below)) picture = iv->image();
            if (auto b = std::dynamic_pointer_cast<Button>(below)) picture = b->currentBackgroundImage();
            const bool filled = below->backgroundColor.a >= 0.99;
            // A picture of a known tone reads as a box of that tone.
            const bool toned = picture && picture->tone() && picture->pixels().empty();
            const bool darkBox = (filled && !picture && below->backgroundColor.luminance() < kDarkBox) ||
                                 (toned && picture->tone()->luminance() < kDarkBox);
            overPicture = isStandIn(picture) || darkBox;
            if (picture || filled) {
                ground = shownPart(*below);
                break;
            }
        }
        out.push_back({v, *colour, frame, overPicture, ground, std::move(over)});
    }
    return out;
}

}  // namespace

std::vector<DrawnText> textsOverPictures() {
    auto texts = textsInView();
    std::erase_if(texts, [](const DrawnText& t) { return !t.overPicture; });
    return texts;
}

double measuredContrast(const Bitmap& shot, const DrawnText& text, double scale) {
    // Only the text's ground is behind it: the strokes of its frame that lie on it, read against
    // what lies around them on it. A white label whose frame meets the edge of a white sheet is not
    // read against the dimmed screen beyond the sheet, nor one on red against a light bar laid over
    // its foot.
    const Rect ground = text.ground.isEmpty() ? text.frame : text.ground;
    const Rect area = text.frame.intersection(ground);
    const int x0 = int(area.minX() * scale), x1 = int(area.maxX() * scale);
    const int y0 = int(area.minY() * scale), y1 = int(area.maxY() * scale);
    const int gx0 = int(ground.minX() * scale), gx1 = int(ground.maxX() * scale);
    const int gy0 = int(ground.minY() * scale), gy1 = int(ground.maxY() * scale);
    // What is drawn over the text is not behind it either.
    std::vector<std::array<int, 4>> over;
    for (const Rect& r : text.over) {
        over.push_back({int(r.minX() * scale), int(r.minY() * scale), int(r.maxX() * scale), int(r.maxY() * scale)});
    }
    const auto inside = [&](int x, int y) {
        if (x < gx0 || x >= gx1 || y < gy0 || y >= gy1) return false;
        return std::none_of(over.begin(), over.end(),
                            [&](const auto& o) { return x >= o[0] && x < o[2] && y >= o[1] && y < o[3]; });
    };
    const auto apart = [&](int x, int y) { return distance(colourAt(shot, x, y), text.colour) > 90; };
    // A pixel close to the text's colour lies on its glyphs when it is part of a stroke: on some axis
    // (across, up and down, or either slant) something apart from the text, or the end of what shows
    // of its ground, lies on both sides of it, each within a stroke's width (a fifth of the text's
    // largest size, and its soft edge). Anywhere else it is ground in the text's own colour: a white
    // label on a white box is read against that white, whatever dark rule or icon lies near it.
    const int strokeWidth = int(std::ceil(0.2 * largestSize(*text.view) * scale)) + 2;
    const auto bounded = [&](int x, int y, int dx, int dy) {
        for (int step = 1; step <= strokeWidth; ++step) {
            const int px = x + dx * step, py = y + dy * step;
            if (!inside(px, py) || apart(px, py)) return true;
        }
        return false;
    };
    // Each pixel around the strokes once (-1 not yet seen, else whether it lies on a glyph).
    const int mx0 = std::max(x0 - 4, gx0), my0 = std::max(y0 - 4, gy0);
    const int mw = std::max(0, std::min(x1 + 4, gx1) - mx0), mh = std::max(0, std::min(y1 + 4, gy1) - my0);
    std::vector<signed char> glyph(size_t(mw) * size_t(mh), -1);
    const auto onGlyph = [&](int x, int y) {
        signed char& known = glyph[size_t(y - my0) * size_t(mw) + size_t(x - mx0)];
        if (known < 0) {
            known = 0;
            for (auto [dx, dy] : {std::pair{1, 0}, {0, 1}, {1, 1}, {1, -1}}) {
                if (bounded(x, y, dx, dy) && bounded(x, y, -dx, -dy)) {
                    known = 1;
                    break;
                }
            }
        }
        return known == 1;
    };
    std::map<uint32_t, int> around;
    int strokes = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (distance(colourAt(shot, x, y), text.colour) > 30 || !inside(x, y)) continue;
            ++strokes;
            for (auto [dx, dy] : {std::pair{-4, 0}, {4, 0}, {0, -4}, {0, 4}}) {
                const int nx = x + dx, ny = y + dy;
                if (!inside(nx, ny)) continue;
                if (apart(nx, ny) || !onGlyph(nx, ny)) ++around[shot.pixel(nx, ny)];
            }
        }
    }
    if (strokes == 0) return -1;  // not drawn in that colour where it shows: nothing to measure
    if (around.empty()) return 0;
    uint32_t behind =
        std::max_element(around.begin(), around.end(), [](auto& l, auto& r) { return l.second < r.second; })->first;
    return contrastRatio(text.colour,
                         Color::rgb255(int(behind >> 24), int((behind >> 16) & 0xFF), int((behind >> 8) & 0xFF)));
}

std::vector<std::string> unreadableTexts(const Bitmap& shot, double scale, double minimum) {
    std::vector<std::string> out;
    for (const auto& text : textsInView()) {
        const double ratio = measuredContrast(shot, text, scale);
        if (ratio < 0 || ratio >= (text.overPicture ? minimum : kDistinctTextContrast)) continue;
        char figure[32];
        std::snprintf(figure, sizeof figure, "%.2f:1", ratio);
        const View& v = *text.view;
        out.push_back(v.typeName() + " \"" + v.displayText() + "\" in " + text.colour.describe() + ": " + figure);
    }
    return out;
}

}  // namespace pf
