#include "account/SetPasswordWarnAlertView.h"

#include <algorithm>

#include "core/SharedSelf.h"
#include "core/DisplayHelpers.h"
#include "platform/controllers/Screen.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace {
constexpr double kCardWidth = 280;
constexpr double kCardHeight = 200;
}  // namespace

SetPasswordWarnAlertView::SetPasswordWarnAlertView() { backgroundColor = pf::Color::clear(); }

std::shared_ptr<SetPasswordWarnAlertView> SetPasswordWarnAlertView::create() {
    auto prompt = std::make_shared<SetPasswordWarnAlertView>();
    prompt->setUp();
    return prompt;
}

void SetPasswordWarnAlertView::setUp() {
    int step = DisplayHelpers::fontStepForScreen();
    auto self = sharedSelf(this);

    alertView_ = std::make_shared<pf::View>(pf::Rect{0, 0, kCardWidth, kCardHeight});
    alertView_->backgroundColor = pf::Color::white();
    alertView_->layer().cornerRadius = 10;
    addSubview(alertView_);

    cancelButton_ = pf::Button::create(pf::ButtonType::System);
    cancelButton_->setImage(pf::Image::named("myRed_cancel"), pf::ControlState::Normal);
    cancelButton_->tintColor = pf::Color::rgb255(128, 128, 128);
    cancelButton_->accessibilityIdentifier = "SetPasswordWarnAlertView.cancel";
    cancelButton_->addTarget(self, &SetPasswordWarnAlertView::cancelAction, pf::ControlEvents::TouchUpInside);
    alertView_->addSubview(cancelButton_);

    titleLabel_ = std::make_shared<pf::Label>();
    titleLabel_->setFont(pf::Font::boldSystem(16 + step));
    titleLabel_->setTextColor(pf::Color::rgb255(77, 77, 77));
    titleLabel_->setTextAlignment(pf::TextAlignment::Center);
    titleLabel_->setText(kTitle);
    alertView_->addSubview(titleLabel_);

    line_ = std::make_shared<pf::View>();
    line_->backgroundColor = pf::Color::rgb255(26, 26, 17);
    alertView_->addSubview(line_);

    tipLabel_ = std::make_shared<pf::Label>();
    tipLabel_->setFont(pf::Font::boldSystem(14 + step));
    tipLabel_->setTextColor(pf::Color::rgb255(76, 76, 76));
    tipLabel_->numberOfLines = 10;
    tipLabel_->preferredMaxLayoutWidth = pf::Screen::main().bounds().size.width - 130;
    tipLabel_->setText(kTip);
    alertView_->addSubview(tipLabel_);

    confirmButton_ = pf::Button::create(pf::ButtonType::Custom);
    confirmButton_->setTitle(kConfirmTitle, pf::ControlState::Normal);
    confirmButton_->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    confirmButton_->titleLabel()->setFont(pf::Font::system(16 + step));
    confirmButton_->setBackgroundImage(pf::Image::named("button_red"), pf::ControlState::Normal);
    confirmButton_->tintColor = pf::Color::white();
    confirmButton_->addTarget(self, &SetPasswordWarnAlertView::confirmAction, pf::ControlEvents::TouchUpInside);
    alertView_->addSubview(confirmButton_);
    setNeedsLayout();
}

void SetPasswordWarnAlertView::layoutSubviews() {
    pf::Rect b = bounds();
    alertView_->setBounds({0, 0, kCardWidth, kCardHeight});
    alertView_->setCenter({b.size.width / 2, b.size.height / 2});
    cancelButton_->setFrame({kCardWidth - 30, 0, 30, 30});
    pf::Size titleSize = titleLabel_->sizeThatFits({0, 0});
    double titleTop = 30 - 5;
    titleLabel_->setFrame({(kCardWidth - titleSize.width) / 2, titleTop, titleSize.width, titleSize.height});
    double lineTop = titleTop + titleSize.height + 10;
    line_->setFrame({0, lineTop, kCardWidth, 1 / std::max(1.0, pf::Screen::main().scale())});
    double tipWidth = kCardWidth - 30;
    pf::Size tipSize = tipLabel_->sizeThatFits({tipWidth, 0});
    tipLabel_->setFrame({15, lineTop + line_->bounds().size.height + 15, tipWidth, tipSize.height});
    confirmButton_->setFrame({25, kCardHeight - 15 - 40, kCardWidth - 50, 40});
}

void SetPasswordWarnAlertView::showInView(const std::shared_ptr<pf::View>& view, bool animated) {
    if (!view) return;
    setFrame(view->bounds());
    view->addSubview(shared_from_this());
    layoutIfNeeded();
    auto card = alertView_;
    pf::View* prompt = this;
    auto end = [card, prompt] {
        card->setTransform(pf::AffineTransform::identity());
        prompt->backgroundColor = pf::Color::rgba(0, 0, 0, 0.5);
    };
    if (!animated) {
        end();
        return;
    }
    card->setTransform(pf::AffineTransform::scale(0.1, 0.1));
    pf::animateWithSpring(kShowDuration, 0, 0.5, 0.3, pf::AnimationOptions::CurveLinear, end);
}

void SetPasswordWarnAlertView::hideWithAnimated(bool animated) {
    if (!animated) {
        finishHiding();
        return;
    }
    std::weak_ptr<SetPasswordWarnAlertView> weak =
        sharedSelf(this);
    auto card = alertView_;
    pf::View* prompt = this;
    pf::animate(
        kHideDuration,
        [card, prompt] {
            prompt->backgroundColor = pf::Color::clear();
            card->setTransform(pf::AffineTransform::scale(0.001, 0.001));
        },
        [weak](bool) {
            if (auto self = weak.lock()) self->finishHiding();
        });
}

void SetPasswordWarnAlertView::finishHiding() {
    tapConfirmButtonHandle_ = nullptr;
    removeFromSuperview();
}

void SetPasswordWarnAlertView::confirmAction() {
    if (!tapConfirmButtonHandle_) {
        hideWithAnimated(true);
        return;
    }
    auto self = sharedSelf(this);
    auto handle = tapConfirmButtonHandle_;  // the block may hide the prompt, which drops it
    handle(*self);
}

void SetPasswordWarnAlertView::cancelAction() { hideWithAnimated(true); }
