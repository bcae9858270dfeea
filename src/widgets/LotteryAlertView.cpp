#include "core/SharedSelf.h"
#include "widgets/LotteryAlertView.h"

#include "core/DisplayHelpers.h"
#include "platform/controllers/Device.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapGestureRecognizer.h"

namespace {

std::shared_ptr<pf::Button> promptButton(const std::string& title, const pf::Color& color, int step) {
    auto button = std::make_shared<pf::Button>();
    button->setTitle(title, pf::ControlState::Normal);
    button->setTitleColor(color, pf::ControlState::Normal);
    button->titleLabel()->setFont(pf::Font::boldSystem(19 + step));
    return button;
}

}  // namespace

std::shared_ptr<LotteryAlertView> LotteryAlertView::create(const std::string& message, const std::string& leftTitle,
                                                           const std::string& rightTitle) {
    auto view = std::make_shared<LotteryAlertView>(message, leftTitle, rightTitle);
    view->setUp();
    return view;
}

LotteryAlertView::LotteryAlertView(const std::string& message, const std::string& leftTitle,
                                   const std::string& rightTitle)
    : View(pf::Device::current().screenBounds()) {
    int step = DisplayHelpers::fontStepForScreen();
    pf::Rect b = bounds();
    backdrop_ = std::make_shared<pf::View>(b);
    backdrop_->backgroundColor = pf::Color::black().withAlpha(kDimAlpha);
    addSubview(backdrop_);

    card_ = std::make_shared<pf::ImageView>(
        pf::Rect((b.width() - kCardWidth) / 2, (b.height() - kCardHeight) / 2, kCardWidth, kCardHeight));
    card_->setImage(pf::Image::named(kPicture));
    card_->userInteractionEnabled = true;  // touches on the card do not reach the backdrop
    addSubview(card_);

    title_ = std::make_shared<pf::Label>(pf::Rect(0, 12, kCardWidth, 30));
    title_->setText(kTitle);
    title_->setTextColor(pf::Color::white());
    title_->setFont(pf::Font::boldSystem(19 + step));
    title_->setTextAlignment(pf::TextAlignment::Center);
    card_->addSubview(title_);

    message_ = std::make_shared<pf::Label>(pf::Rect(20, 54, kCardWidth - 40, kCardHeight - 54 - kButtonHeight - 10));
    message_->setText(message);
    message_->setTextColor(pf::Color::black());
    message_->setFont(pf::Font::system(13 + step));
    message_->setTextAlignment(pf::TextAlignment::Center);
    message_->numberOfLines = 0;
    card_->addSubview(message_);

    double half = kCardWidth / 2;
    leftButton_ = promptButton(leftTitle, pf::Color::rgb255(102, 102, 102), step);
    leftButton_->setFrame(pf::Rect(0, kCardHeight - kButtonHeight, half, kButtonHeight));
    card_->addSubview(leftButton_);
    rightButton_ = promptButton(rightTitle, pf::Color::rgb255(253, 55, 96), step);
    rightButton_->setFrame(pf::Rect(half, kCardHeight - kButtonHeight, half, kButtonHeight));
    card_->addSubview(rightButton_);

    close_ = std::make_shared<pf::Button>();
    close_->setImage(pf::Image::named(kCloseImage), pf::ControlState::Normal);
    close_->accessibilityLabel = "关闭";
    // In the picture's top right corner, where the prompt's edge is.
    close_->setFrame(pf::Rect(card_->frame().maxX() - kCloseSize, card_->frame().y(), kCloseSize, kCloseSize));
    addSubview(close_);
}

void LotteryAlertView::setUp() {
    auto self = sharedSelf(this);
    leftButton_->addTarget(self, &LotteryAlertView::leftTapped, pf::ControlEvents::TouchUpInside);
    rightButton_->addTarget(self, &LotteryAlertView::rightTapped, pf::ControlEvents::TouchUpInside);
    close_->addTarget(self, &LotteryAlertView::dismiss, pf::ControlEvents::TouchUpInside);
    std::weak_ptr<LotteryAlertView> weak = self;
    backdrop_->addGestureRecognizer(std::make_shared<pf::TapGestureRecognizer>([weak](pf::GestureRecognizer&) {
        if (auto s = weak.lock()) s->dismiss();
    }));
}

void LotteryAlertView::leftTapped() { runThenDismiss(left_); }

void LotteryAlertView::rightTapped() { runThenDismiss(right_); }

void LotteryAlertView::runThenDismiss(const std::function<void()>& block) {
    auto keep = shared_from_this();
    auto run = block;  // the block may replace itself
    if (run) run();
    dismiss();
}

void LotteryAlertView::dismiss() { removeFromSuperview(); }
