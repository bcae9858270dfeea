#include "flight/list/CustomBtn.h"

CustomBtn::CustomBtn(const pf::Rect& frame) : pf::Button(frame, pf::ButtonType::Custom) {
    titleLabel()->setTextAlignment(pf::TextAlignment::Center);
    titleLabel()->setFont(pf::Font::system(12));
    imageView()->contentMode = pf::ContentMode::Center;
}

pf::Rect CustomBtn::imageRectForContentRect(const pf::Rect& contentRect) const {
    return {0, 0, contentRect.width(), contentRect.height() * 0.6};
}

pf::Rect CustomBtn::titleRectForContentRect(const pf::Rect& contentRect) const {
    return {0, contentRect.height() * 0.6 - 2, contentRect.width(), contentRect.height() * 0.4};
}

void CustomBtn::setHighlighted(bool) {}
