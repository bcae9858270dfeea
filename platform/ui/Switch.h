#pragma once
// Switch: an on/off control (51 × 31 points). A tap toggles it and sends ValueChanged;
// setOn() from code sends nothing.
#include "platform/ui/Control.h"

namespace pf {

class Switch : public Control {
public:
    Switch();
    explicit Switch(const Rect& frame);

    bool isOn() const { return on_; }
    void setOn(bool on, bool animated = false) { on_ = on; }
    Color onTintColor = Color::rgb255(76, 217, 100);
    Color tintColor = Color::rgb255(229, 229, 229);
    Color thumbTintColor = Color::white();

    void setFrame(const Rect& frame) override;  // the size stays 51 × 31
    Size sizeThatFits(Size) const override { return {51, 31}; }

    void draw(DrawContext& ctx) const override;
    std::string typeName() const override { return "Switch"; }
    std::string displayText() const override { return on_ ? "on" : "off"; }

protected:
    void endTracking(const Touch& touch) override;

private:
    bool on_ = false;
};

}  // namespace pf
