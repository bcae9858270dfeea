#include "friends/FriendPopupView.h"

#include "core/DisplayHelpers.h"
#include "core/SharedSelf.h"
#include "platform/controllers/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

FriendPopupView::FriendPopupView() : pf::View(pf::Screen::main().bounds()) {
    const pf::Rect screen = pf::Screen::main().bounds();
    dim_ = pf::Button::create();
    dim_->setFrame(screen);
    dim_->backgroundColor = pf::Color::rgba(0, 0, 0, 0.5);
    dim_->accessibilityLabel = "关闭";
    dim_->addAction([this](pf::Control&) { closeView(); }, pf::ControlEvents::TouchUpInside);
    addSubview(dim_);
    box_ = std::make_shared<pf::View>(pf::Rect(0, 0, screen.width() - 60, 0));
    box_->backgroundColor = pf::Color::white();
    box_->layer().cornerRadius = 5;
    box_->clipsToBounds = true;
    addSubview(box_);
}

double FriendPopupView::boxWidth() const { return box_->frame().width(); }

void FriendPopupView::closeView() { removeFromSuperview(); }

std::shared_ptr<pf::Button> FriendPopupView::finishBox(double contentBottom, const Buttons& buttons, pf::Point centre) {
    const double w = boxWidth();
    const double buttonHeight = DisplayHelpers::widthScale(35);
    auto across = std::make_shared<pf::View>(pf::Rect(0, contentBottom, w, 1));
    across->backgroundColor = buttons.horizontalLine;
    box_->addSubview(across);
    const double top = across->frame().maxY() + 10;
    auto middle = std::make_shared<pf::View>(pf::Rect(w / 2, top, 1, buttonHeight));
    middle->backgroundColor = buttons.verticalLine;
    box_->addSubview(middle);
    const pf::Font font = pf::Font::system(buttons.fontSize + DisplayHelpers::fontStepForScreen());
    auto make = [&](const std::string& title, const pf::Color& colour, double centreX) {
        auto button = pf::Button::create();
        button->setFrame({centreX - w / 4, top, w / 2, buttonHeight});
        button->setTitle(title, pf::ControlState::Normal);
        button->setTitleColor(colour, pf::ControlState::Normal);
        button->titleLabel()->setFont(font);
        box_->addSubview(button);
        return button;
    };
    auto left = make(buttons.left, buttons.leftColour, w / 4);
    left->addAction([this](pf::Control&) { closeView(); }, pf::ControlEvents::TouchUpInside);
    auto right = make(buttons.right, buttons.rightColour, w * 3 / 4);
    pf::Rect frame = box_->frame();
    frame.size.height = right->frame().maxY() + 10;
    frame.origin = {centre.x - frame.width() / 2, centre.y - frame.height() / 2};
    box_->setFrame(frame);
    return right;
}
