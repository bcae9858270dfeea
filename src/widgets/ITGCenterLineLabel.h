#pragma once
// ITGCenterLineLabel: a label whose text is struck through (a single line in the text colour),
// used for original prices.
#include <memory>
#include <string>

#include "platform/ui/Label.h"

class ITGCenterLineLabel : public pf::Label {
public:
    static std::shared_ptr<ITGCenterLineLabel> create(const pf::Rect& frame) {
        return std::make_shared<ITGCenterLineLabel>(frame);
    }
    ITGCenterLineLabel() = default;
    explicit ITGCenterLineLabel(const pf::Rect& frame) : Label(frame) {}

    // Shows `text` struck through.
    void setText(const std::string& text);
    // The line follows the text colour.
    void setTextColor(const pf::Color& color);

    std::string typeName() const override { return "ITGCenterLineLabel"; }
};
