#pragma once
// VXCalendarHeaderView: the title row of a month ("06月 2015年"): a centred 16-point title on a
// clear background, and two arrow buttons ("greenLeftArrow", "greenRightArrow", 100 points wide
// at the edges) that stay hidden.
#include <memory>
#include <string>

#include "platform/lists/CollectionReusableView.h"

namespace pf {
class Button;
class Label;
}  // namespace pf

class VXCalendarHeaderView : public pf::CollectionReusableView {
public:
    VXCalendarHeaderView();

    const std::shared_ptr<pf::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<pf::Button>& leftButton() const { return leftButton_; }
    const std::shared_ptr<pf::Button>& rightButton() const { return rightButton_; }

    void layoutSubviews() override;
    std::string typeName() const override { return "VXCalendarHeaderView"; }

private:
    std::shared_ptr<pf::Label> titleLabel_;
    std::shared_ptr<pf::Button> leftButton_;
    std::shared_ptr<pf::Button> rightButton_;
};
