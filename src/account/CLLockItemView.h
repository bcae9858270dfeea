#pragma once
// CLLockItemView: one dot of the gesture grid. It takes no touches itself (the grid tracks them)
// and carries what its drawing needs: selected or not, and the direction to the next dot of the
// pattern (0 none, 1 up, 2 up-right, 3 right, 4 down-right, 5 down, 6 down-left, 7 left, 8 up-left).
//
// Drawing (w the dot's width; "large" above 70 points high; line width 1; one colour for stroke
// and fill, drawColor()): always the ring inscribed in calRect(), a white disc of radius 34.5
// (large) or 25.5 and a grey (184, 184, 184) centre disc of 10.5 or 8. A selected dot adds the
// white ellipse of selectedRect(), then on top a red (237, 59, 72) disc of 34 or 25 and a white
// centre disc of 10 or 8; when it points to a next dot, a filled triangle in the selected colour
// whose apex lies 9 + 0.15 w above the centre (base 8 wide, 5 below the apex), turned by
// (direction - 1) × π/4 clockwise about the centre towards that dot.
#include <string>
#include <vector>

#include "platform/ui/View.h"

class CLLockItemView : public pf::View {
public:
    CLLockItemView();

    bool selected = false;

    // Sets the direction and the angle of the drawing, (direct - 1) × π/4.
    void setDirect(int direct);

    // The circle's square: (0.5, 0.5, w - 1, w - 1); the inner square of a selected dot:
    // (0.35 w, 0.35 w, 0.3 w, 0.3 w), w being the dot's width.
    pf::Rect calRect() const;
    pf::Rect selectedRect() const;
    // Dots taller than 70 points are drawn with the large radii.
    bool isLarge() const { return bounds().size.height > 70; }
    // Stroke and fill colour: RGB(231, 0, 17) when selected, RGB(169, 169, 169) otherwise.
    pf::Color drawColor() const;
    // Radius of the red disc of a selected dot (34 large, 25 otherwise).
    double selectedDiscRadius() const { return isLarge() ? 34 : 25; }
    // The direction arrow's corners (apex first) in the dot's bounds, turned towards the next dot.
    std::vector<pf::Point> arrowPoints() const;

    void draw(pf::DrawContext& ctx) const override;

    std::string typeName() const override { return "CLLockItemView"; }

private:
    int direct_ = 0;
    double angle_ = 0;
};
