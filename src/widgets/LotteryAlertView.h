#pragma once
// LotteryAlertView: the picture prompt. Full screen over a backdrop of black at kDimAlpha: the
// kCardWidth × kCardHeight picture "tanchuang1" centred, titled "提示" (white, bold 19 + the
// screen font step) with the message below (black, 13 + step), two buttons side by side along
// the bottom of the picture (each half its width and kButtonHeight high, bold 19 + step; left
// title RGB(102,102,102), right RGB(253,55,96)) and a kCloseSize square close button "updel" in
// the picture's top right corner. Made with create(), which wires the buttons and the backdrop.
// The caller adds it to the key window.
//
// A button runs its block, when one is set, and then removes the prompt; a button without a
// block only removes it. The close button and a tap on the backdrop remove it without running
// a block.
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/View.h"

namespace pf {
class Button;
class ImageView;
class Label;
}  // namespace pf

class LotteryAlertView : public pf::View {
public:
    static constexpr const char* kTitle = "提示";
    static constexpr const char* kPicture = "tanchuang1";
    static constexpr const char* kCloseImage = "updel";
    static constexpr double kDimAlpha = 0.5;
    static constexpr double kCardWidth = 280;
    static constexpr double kCardHeight = 230;
    static constexpr double kButtonHeight = 44;
    static constexpr double kCloseSize = 30;

    // initWithCont:leftBtnstr:rightBtnstr: (message, left title, right title).
    static std::shared_ptr<LotteryAlertView> create(const std::string& message, const std::string& leftTitle,
                                                    const std::string& rightTitle);

    void setLeftButtonClick(std::function<void()> block) { left_ = std::move(block); }
    void setRightButtonClick(std::function<void()> block) { right_ = std::move(block); }

    std::string typeName() const override { return "LotteryAlertView"; }

    LotteryAlertView(const std::string& message, const std::string& leftTitle, const std::string& rightTitle);

private:
    void setUp();
    void leftTapped();
    void rightTapped();
    void dismiss();
    void runThenDismiss(const std::function<void()>& block);

    std::shared_ptr<pf::View> backdrop_;
    std::shared_ptr<pf::ImageView> card_;
    std::shared_ptr<pf::Label> title_;
    std::shared_ptr<pf::Label> message_;
    std::shared_ptr<pf::Button> leftButton_;
    std::shared_ptr<pf::Button> rightButton_;
    std::shared_ptr<pf::Button> close_;
    std::function<void()> left_;
    std::function<void()> right_;
};
