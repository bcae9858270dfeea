#include "platform/draw/Contrast.h"

#include <algorithm>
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
        // Only texts in view: nothing drawn later (a card, a dimmed sheet) lies over them.
        bool covered = false;
        for (size_t j = i + 1; j < order.size() && !covered; ++j) {
            const auto& above = order[j];
            if (above->isDescendantOf(v.get())) continue;
            bool paints = above->backgroundColor.a >= 0.3 || std::dynamic_pointer_cast<ImageView>(above);
            covered = paints && shownPart(*above).contains(c);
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
        out.push_back({v, *colour, frame, overPicture, ground});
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
    // read against the dimmed screen beyond the sheet.
    const Rect ground = text.ground.isEmpty() ? text.frame : text.ground;
    const Rect area = text.frame.intersection(ground);
    const int x0 = int(area.minX() * scale), x1 = int(area.maxX() * scale);
    const int y0 = int(area.minY() * scale), y1 = int(area.maxY() * scale);
    const int gx0 = int(ground.minX() * scale), gx1 = int(ground.maxX() * scale);
    const int gy0 = int(ground.minY() * scale), gy1 = int(ground.maxY() * scale);
    const auto inside = [&](int x, int y) { return x >= gx0 && x < gx1 && y >= gy0 && y < gy1; };
    std::map<uint32_t, int> around;
    int strokes = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (distance(colourAt(shot, x, y), text.colour) > 30) continue;
            ++strokes;
            for (auto [dx, dy] : {std::pair{-4, 0}, {4, 0}, {0, -4}, {0, 4}}) {
                if (!inside(x + dx, y + dy)) continue;
                if (distance(colourAt(shot, x + dx, y + dy), text.colour) > 90) ++around[shot.pixel(x + dx, y + dy)];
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
