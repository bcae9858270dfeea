#include "account/CLLockItemView.h"

#include <numbers>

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
