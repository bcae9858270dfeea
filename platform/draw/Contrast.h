#pragma once
// Whether the texts of a drawn screen read: the contrast of each text with what lies right around
// its strokes in the drawing. A text over a picture (a stand-in of the catalogue) or a dark filled
// box keeps 4.5:1 (a picture the catalogue gives a tone counts as a box of that tone); a text over
// anything else (a light box, a bar, the screen's own background) keeps the colour its screen gives
// it, but must stand apart from what lies behind it (a white title on a light grey bar does not).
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
// The least contrast of any other text with what lies behind it: the light greys screens give
// their hints (RGB(153,153,153) on white, 2.8:1) pass, white on a light grey (1.1:1) does not.
inline constexpr double kDistinctTextContrast = 1.5;

// A text on screen: its view, colour and frame (in points), whether its nearest paint below is
// a stand-in picture or a dark filled box, and the part of the screen that paint covers (the box
// or picture the text lies on; the frame itself when nothing is painted below it).
struct DrawnText {
    std::shared_ptr<View> view;
    Color colour;
    Rect frame;
    bool overPicture = true;
    Rect ground{};
    // The parts of its frame that views drawn after it paint over (a bar over the foot of a row
    // half under it): not behind the text.
    std::vector<Rect> over{};
};

// The visible texts (labels, text views) that nothing lies over and whose nearest paint below is
// a stand-in picture or a view filled with a dark colour of its own.
std::vector<DrawnText> textsOverPictures();

// The contrast of a drawn text with what lies right around its strokes: the commonest colour a
// few pixels off the pixels drawn in the text's colour (that of its first character) within its
// frame, the text's own colour among them (a white label on a white box reads 1:1, whatever dark
// rule lies near it) but for its glyphs: a pixel close to the text's colour that something apart
// from it, or the end of its ground, bounds on both sides within a stroke's width (on some axis)
// is part of a stroke. Strokes and what lies around them are read on the text's ground only: what
// lies beyond it, such as the dimmed screen beside a sheet whose edge the frame meets, and what a
// view drawn after the text lies over (`over`), are not behind the text. 0 when all around its
// strokes is glyphs, -1 when no stroke of that colour is seen.
double measuredContrast(const Bitmap& shot, const DrawnText& text, double scale);

// What of the screen drawn in `shot` (at `scale` pixels a point) does not read: every visible text
// that nothing lies over (labels, a button's or a tab's title, text views and fields), below
// `minimum` over a picture or a dark box, below kDistinctTextContrast over anything else. One line
// a text, "<view> in <colour>: <ratio>:1".
std::vector<std::string> unreadableTexts(const Bitmap& shot, double scale, double minimum = kReadableTextContrast);

}  // namespace pf
