#pragma once
// ZqvCommunityNavigationView: the bar of the member pages with a cover picture under the status
// bar (0, 0, W, 64): clear, a white bold title (18 + the screen font step) centred across the
// screen in the 44 points under the status bar, the back arrow ("leftNavArrow") at the left, a
// hidden right button ("rightNavArrow", tag 1992), an activity indicator 10 points left of the
// title and a hidden one-pixel bottom line (235, 235, 235). Its owner turns it solid or clear and
// runs the indicator; the buttons run their blocks (nothing when none is set).
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/View.h"

namespace pf {
class ActivityIndicatorView;
class Button;
class Label;
}  // namespace pf

class ZqvCommunityNavigationView : public pf::View {
public:
    static std::shared_ptr<ZqvCommunityNavigationView> create(const pf::Rect& frame, const std::string& title);
    ZqvCommunityNavigationView(const pf::Rect& frame, const std::string& title);

    void setTitle(const std::string& title);
    const std::string& title() const { return title_; }
    void setTitleColor(const pf::Color& color);

    std::function<void()> leftNavigationButtonClick;
    std::function<void()> rightNavigationButtonClick;

    const std::shared_ptr<pf::Button>& leftBackBtn() const { return leftBackBtn_; }
    const std::shared_ptr<pf::Button>& rightBackBtn() const { return rightBackBtn_; }
    const std::shared_ptr<pf::Label>& myTitle() const { return myTitle_; }
    const std::shared_ptr<pf::ActivityIndicatorView>& activityView() const { return activityView_; }
    const std::shared_ptr<pf::View>& navgationLineView() const { return navgationLineView_; }

    void layoutSubviews() override;
    std::string typeName() const override { return "ZqvCommunityNavigationView"; }

private:
    void leftNavigationBtnClick();
    void rightNavigationBtnClick();

    std::string title_;
    std::shared_ptr<pf::Button> leftBackBtn_;
    std::shared_ptr<pf::Button> rightBackBtn_;
    std::shared_ptr<pf::Label> myTitle_;
    std::shared_ptr<pf::ActivityIndicatorView> activityView_;
    std::shared_ptr<pf::View> navgationLineView_;
};
