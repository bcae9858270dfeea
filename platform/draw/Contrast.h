#pragma once
// Whether the texts of a drawn screen read: the contrast of each text over a picture (a stand-in
// of the catalogue) or over a dark filled box with what lies right around its strokes in the
// drawing. (Texts over light boxes take the colours the screens give them.)
#include <memory>
#include <string>
#include <vector>

#include "platform/draw/Snapshot.h"
#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"

namespace pf {

class View;

// The contrast a text needs over a picture or a dark filled box.
inline constexpr double kReadableTextContrast = 4.5;

// A text on screen: its view, colour and frame (in points).
struct DrawnText {
    std::shared_ptr<View> view;
    Color colour;
    Rect frame;
};

// The visible texts (labels, text views) that nothing lies over and whose nearest paint below is
// a stand-in picture or a view filled with a dark colour of its own.
std::vector<DrawnText> textsOverPictures();

// The contrast of a drawn text with what lies right around its strokes: the commonest colour a
// few pixels off the pixels drawn in the text's colour (that of its first character); 0 when
// nothing around its strokes stands apart from them, -1 when no stroke of that colour is seen.
double measuredContrast(const Bitmap& shot, const DrawnText& text, double scale);

// What of the screen drawn in `shot` (at `scale` pixels a point) reads below `minimum`: one line a
// text, "<view> in <colour>: <ratio>:1".
std::vector<std::string> unreadableTexts(const Bitmap& shot, double scale, double minimum = kReadableTextContrast);

}  // namespace pf
