#pragma once
// CSOneButton: a button that puts its image in the right fifth of its content rectangle
// (x at 80 % of the width, y at 25 % of the height, 20 % wide, 50 % high) and its title in the
// left four fifths at full height. Everything else is an ordinary button.
#include <memory>

#include "platform/ui/Button.h"

class CSOneButton : public pf::Button {
public:
    static std::shared_ptr<CSOneButton> create(const pf::Rect& frame) { return std::make_shared<CSOneButton>(frame); }
    explicit CSOneButton(const pf::Rect& frame) : Button(frame, pf::ButtonType::Custom) {}

    pf::Rect titleRectForContentRect(const pf::Rect& contentRect) const override;
    pf::Rect imageRectForContentRect(const pf::Rect& contentRect) const override;
    void layoutSubviews() override;

    std::string typeName() const override { return "CSOneButton"; }
};
