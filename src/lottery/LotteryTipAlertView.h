#pragma once
// LotteryTipAlertView: the card that asks the member to approve the points a join spends. Full
// screen over a grey (100, 100, 100) backdrop at half opacity: the picture "tipalertbg" as the
// card (x 40, centred vertically, the screen's width − 80 wide, 150 high), the close button
// "updel" in its top right corner, and in its lower 210/325 the message (black, centred, 15 +
// step, any number of lines) over two buttons side by side (19 + step) split by grey (219, 217,
// 217) lines. The run of the message from its 8th character that leaves out its last 11 (the
// points of the detail screens' message) is blue (1, 125, 253) and bold 20 + step; a message
// shorter than 18 characters has no such run. No title line.
//
// A button runs its block and then removes the card; a button without a block does nothing.
// The close button and a tap on the backdrop remove it without running a block. Made with
// create(); the caller sets the blocks and adds it to the key window.
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/AttributedString.h"
#include "platform/ui/View.h"

namespace pf {
class Button;
class ImageView;
class Label;
}  // namespace pf

class LotteryTipAlertView : public pf::View {
public:
    static constexpr const char* kCardImage = "tipalertbg";
    static constexpr const char* kCloseImage = "updel";
    static constexpr double kCardHeight = 150;

    // initTipAlertWithCont:leftBtnstr:rightBtnstr:
    static std::shared_ptr<LotteryTipAlertView> create(const std::string& message, const std::string& leftTitle,
                                                       const std::string& rightTitle);
    // The message with its highlight.
    static pf::AttributedString highlighted(const std::string& message);

    void setLeftButtonClick(std::function<void()> block) { leftButtonClick_ = std::move(block); }
    void setRightButtonClick(std::function<void()> block) { rightButtonClick_ = std::move(block); }

    std::string typeName() const override { return "LotteryTipAlertView"; }

    LotteryTipAlertView(const std::string& message, const std::string& leftTitle, const std::string& rightTitle);

private:
    void setUp();
    // addLabelAndBtnCont:leftBtnstr:rightBtnstr:
    void addLabelAndBtnCont(const std::string& message, const std::string& leftTitle, const std::string& rightTitle);
    void leftBtnClick();
    void rightBtnClick();
    void runThenRemove(const std::function<void()>& block);
    void removeViewFromSuper();

    std::shared_ptr<pf::View> backdrop_;
    std::shared_ptr<pf::ImageView> imageView_;
    std::shared_ptr<pf::Button> delBtnView_;
    std::shared_ptr<pf::View> contentView_;
    std::shared_ptr<pf::Label> conLable_;
    std::shared_ptr<pf::Button> leftButton_;
    std::shared_ptr<pf::Button> rightButton_;
    std::function<void()> leftButtonClick_;
    std::function<void()> rightButtonClick_;
};
