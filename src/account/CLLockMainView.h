#pragma once
// CLLockMainView: the root view of the gesture-lock screen: an info area at the top, the message
// label, the grid, and at the bottom the action area with the two buttons of verify mode
// ("忘记手势密码", "其它登录方式").
//
// The vertical layout follows four constants (top, bottom margin, info area shift, label top
// margin); on a 480-point-high screen they become 30, -30, -10 and 10. The grid is a square as
// wide as the view, or smaller when the height between the label and the action area is short.
// On a 480-point-high screen a touch inside the frame of either button goes to that button
// first, even where the button reaches beyond the action area.
#include <memory>
#include <string>

#include "platform/ui/View.h"

namespace pf {
class Button;
}
class CLLockLabel;
class CLLockView;

class CLLockMainView : public pf::View {
public:
    static constexpr const char* kForgetTitle = "忘记手势密码";
    static constexpr const char* kOtherLoginTitle = "其它登录方式";
    static constexpr double kInfoSide = 60;
    static constexpr double kLabelHeight = 30;
    static constexpr double kActionHeight = 44;

    explicit CLLockMainView(const pf::Rect& frame);

    double topC = 80;
    double bottomMarginC = -20;
    double infoViewTopMoveC = 0;
    double labelTopMarginC = 20;
    // Compressed constants of a 480-point-high screen.

    const std::shared_ptr<CLLockLabel>& label() const { return label_; }
    const std::shared_ptr<CLLockView>& lockView() const { return lock_; }
    const std::shared_ptr<pf::View>& actionView() const { return action_; }
    const std::shared_ptr<pf::Button>& forgetBtn() const { return forget_; }
    const std::shared_ptr<pf::Button>& modifyBtn() const { return modify_; }

    void layoutSubviews() override;
    std::shared_ptr<pf::View> hitTest(pf::Point p) override;
    std::string typeName() const override { return "CLLockMainView"; }

private:
    bool compressed_ = false;
    std::shared_ptr<pf::View> info_;
    std::shared_ptr<CLLockLabel> label_;
    std::shared_ptr<CLLockView> lock_;
    std::shared_ptr<pf::View> action_;
    std::shared_ptr<pf::Button> forget_;
    std::shared_ptr<pf::Button> modify_;
};
