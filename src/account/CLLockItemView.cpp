#include "account/CLLockItemView.h"

#include <cmath>
#include <numbers>

#include "platform/ui/DrawContext.h"

namespace {

// The disc of `radius` about `centre`, as the rectangle an ellipse is drawn in.
pf::Rect discAround(pf::Point centre, double radius) {
    return {centre.x - radius, centre.y - radius, 2 * radius, 2 * radius};
}

}  // namespace

CLLockItemView::CLLockItemView() {
    backgroundColor = pf::Color::clear();
    userInteractionEnabled = false;
}

void CLLockItemView::setDirect(int direct) {
    direct_ = direct;
    angle_ = (direct - 1) * std::numbers::pi / 4;
}

pf::Rect CLLockItemView::calRect() const {
    double w = bounds().size.width;
    return {0.5, 0.5, w - 1, w - 1};
}

pf::Rect CLLockItemView::selectedRect() const {
    double w = bounds().size.width;
    return {0.35 * w, 0.35 * w, 0.3 * w, 0.3 * w};
}

pf::Color CLLockItemView::drawColor() const {
    return selected ? pf::Color::rgb255(231, 0, 17) : pf::Color::rgb255(169, 169, 169);
}

std::vector<pf::Point> CLLockItemView::arrowPoints() const {
    const double w = bounds().size.width;
    const pf::Point c{w / 2, bounds().size.height / 2};
    const double apex = 9 + 0.15 * w;
    // Pointing up from the centre before the turn; the turn is clockwise on screen.
    const pf::Point corners[] = {{0, -apex}, {-4, -apex + 5}, {4, -apex + 5}};
    const double cs = std::cos(angle_), sn = std::sin(angle_);
    std::vector<pf::Point> points;
    for (const auto& p : corners) points.push_back({c.x + cs * p.x - sn * p.y, c.y + sn * p.x + cs * p.y});
    return points;
}

void CLLockItemView::draw(pf::DrawContext& ctx) const {
    const pf::Rect b = bounds();
    if (b.isEmpty()) return;
    const bool large = isLarge();
    const pf::Point centre{b.width() / 2, b.height() / 2};
    const pf::Color colour = drawColor();
    const pf::Color white = pf::Color::white();

    ctx.strokeEllipse(calRect(), colour, 1);
    ctx.fillEllipse(discAround(centre, large ? 34.5 : 25.5), white);
    ctx.fillEllipse(discAround(centre, large ? 10.5 : 8), pf::Color::rgb255(184, 184, 184));
    if (!selected) return;
    ctx.fillEllipse(selectedRect(), white);
    ctx.fillEllipse(discAround(centre, selectedDiscRadius()), pf::Color::rgb255(237, 59, 72));
    ctx.fillEllipse(discAround(centre, large ? 10 : 8), white);
    if (direct_ != 0) ctx.fillPolygon(arrowPoints(), colour);
}
