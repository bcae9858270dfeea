#include "widgets/CSOneButton.h"

pf::Rect CSOneButton::titleRectForContentRect(const pf::Rect& r) const {
    return pf::Rect(r.x(), r.y(), r.width() * 0.8, r.height());
}

pf::Rect CSOneButton::imageRectForContentRect(const pf::Rect& r) const {
    return pf::Rect(r.x() + r.width() * 0.8, r.y() + r.height() * 0.25, r.width() * 0.2, r.height() * 0.5);
}

void CSOneButton::layoutSubviews() {
    Button::layoutSubviews();
    pf::Rect content = contentRectForBounds(bounds());
    imageView()->setFrame(imageRectForContentRect(content));
    titleLabel()->setFrame(titleRectForContentRect(content));
}
