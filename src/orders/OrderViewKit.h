#pragma once
// What the flight order rows, blocks and refund screens share to build their views in code:
// fonts with the screen font step, colours, widths of the 320-point design, line heights, and the
// grey dashed separator they lay between their parts.
#include <memory>
#include <string>

#include "platform/ui/Font.h"
#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/View.h"

namespace pf {
class Label;
}

namespace OrderViewKit {

// The system font of `size` + the screen font step (bold when asked).
pf::Font font(double size, bool bold = false);
// An RGB colour of 0–255 components.
pf::Color rgb(int r, int g, int b);
// A size of the 320-point design on this screen: n × W / 320.
double scaled(double n);
// The main screen's width and height in points.
double screenWidth();
double screenHeight();
// The height of one line of the system font of `size` + step.
double lineHeight(double size);
// The size of `text` in the system font of `size` (no step), within `maxWidth`.
pf::Size measure(const std::string& text, double size, double maxWidth);

// A label of the font `size` + step in `colour`, added to `parent` when given.
std::shared_ptr<pf::Label> label(pf::View* parent, double size, const pf::Color& colour,
                                 bool bold = false);

// "(null)" taken out of a text built from values that may be missing.
std::string withoutNull(const std::string& text);

}  // namespace OrderViewKit

// A dashed separator drawn across its frame from (1, 1) to the far corner: round caps, line
// width 1, 2 points drawn and 2 left out, grey RGB 150/150/150.
class OrderDashedLine : public pf::View {
public:
    explicit OrderDashedLine(const pf::Rect& frame) : pf::View(frame) { userInteractionEnabled = false; }
    void draw(pf::DrawContext& ctx) const override;
    std::string typeName() const override { return "OrderDashedLine"; }
};
