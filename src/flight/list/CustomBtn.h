#pragma once
// CustomBtn: a button of the flight lists' bottom bar: image above title over the full width.
// With w and h the content rectangle's size (its origin unused) the image takes (0, 0, w, 0.6 h)
// and the title (0, 0.6 h − 2, w, 0.4 h). Title centred in the 12-point system font; the image
// is centred without scaling. It never shows a highlighted state: the lists use the selected
// state instead.
#include <memory>

#include "platform/ui/Button.h"

class CustomBtn : public pf::Button {
public:
    static std::shared_ptr<CustomBtn> create(const pf::Rect& frame = {}) { return std::make_shared<CustomBtn>(frame); }
    explicit CustomBtn(const pf::Rect& frame);

    pf::Rect imageRectForContentRect(const pf::Rect& contentRect) const override;
    pf::Rect titleRectForContentRect(const pf::Rect& contentRect) const override;
    void setHighlighted(bool highlighted) override;

    std::string typeName() const override { return "CustomBtn"; }
};
