#include "account/CLLockMainView.h"

#include <algorithm>

#include "account/CLLockLabel.h"
#include "account/CLLockView.h"
#include "platform/controllers/Screen.h"
#include "platform/ui/Button.h"

namespace {

std::shared_ptr<pf::Button> actionButton(const std::string& title) {
    auto button = pf::Button::create();
    button->setTitle(title, pf::ControlState::Normal);
    button->setTitleColor(pf::Color::rgb255(102, 102, 102), pf::ControlState::Normal);
    button->titleLabel()->setFont(pf::Font::system(15));
    return button;
}

}  // namespace

CLLockMainView::CLLockMainView(const pf::Rect& frame) : pf::View(frame) {
    backgroundColor = pf::Color::white();
    if (pf::Screen::main().bounds().size.height == 480) {
        compressed_ = true;
        topC = 30;
        bottomMarginC = -30;
        infoViewTopMoveC = -10;
        labelTopMarginC = 10;
    }
    info_ = std::make_shared<pf::View>();
    label_ = std::make_shared<CLLockLabel>();
    lock_ = std::make_shared<CLLockView>();
    action_ = std::make_shared<pf::View>();
    forget_ = actionButton(kForgetTitle);
    modify_ = actionButton(kOtherLoginTitle);
    action_->addSubview(forget_);
    action_->addSubview(modify_);
    addSubview(info_);
    addSubview(label_);
    addSubview(lock_);
    addSubview(action_);
}

void CLLockMainView::layoutSubviews() {
    double w = bounds().size.width, h = bounds().size.height;
    info_->setFrame({(w - kInfoSide) / 2, topC + infoViewTopMoveC, kInfoSide, kInfoSide});
    double labelTop = info_->frame().maxY() + labelTopMarginC;
    label_->setFrame({15, labelTop, w - 30, kLabelHeight});
    double gridTop = labelTop + kLabelHeight + 10;
    double actionTop = h + bottomMarginC - kActionHeight;
    double side = std::max(0.0, std::min(w, actionTop - gridTop));
    lock_->setFrame({(w - side) / 2, gridTop, side, side});
    action_->setFrame({0, actionTop, w, kActionHeight});
    // On the compressed layout the buttons are taller than their area and reach above it.
    double buttonHeight = compressed_ ? kActionHeight + 20 : kActionHeight;
    double buttonTop = kActionHeight - buttonHeight;
    forget_->setFrame({20, buttonTop, 120, buttonHeight});
    modify_->setFrame({w - 140, buttonTop, 120, buttonHeight});
}

std::shared_ptr<pf::View> CLLockMainView::hitTest(pf::Point p) {
    if (compressed_ && !hidden && alpha >= 0.01 && userInteractionEnabled && pointInside(p)) {
        for (const auto& button : {forget_, modify_}) {
            if (action_->hidden || !action_->userInteractionEnabled) break;
            pf::Rect frame = convertRectFrom(button->frame(), action_.get());
            if (frame.contains(p) && !button->hidden && button->userInteractionEnabled) return button;
        }
    }
    return pf::View::hitTest(p);
}
