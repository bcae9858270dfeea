#include "redenvelope/RedEnvelopeReadyToSendAlertView.h"

#include <algorithm>

#include "core/DisplayHelpers.h"
#include "core/SharedSelf.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/vendor/ImageLoader.h"

namespace {

constexpr double kPictureWidth = 300;
constexpr double kPictureHeight = 422;
constexpr double kPictureTop = 75;
constexpr double kAvatarSide = 80;
constexpr double kTipWidth = 264;
constexpr double kBackdropAlpha = 0.6;

pf::Font boldStep(double size) { return pf::Font::boldSystem(size + DisplayHelpers::screenFontStep()); }

}  // namespace

RedEnvelopeReadyToSendAlertView::RedEnvelopeReadyToSendAlertView() = default;

std::shared_ptr<RedEnvelopeReadyToSendAlertView> RedEnvelopeReadyToSendAlertView::create() {
    auto sheet = std::make_shared<RedEnvelopeReadyToSendAlertView>();
    sheet->setupViews();
    return sheet;
}

void RedEnvelopeReadyToSendAlertView::setupViews() {
    const pf::Rect screen = pf::Screen::main().bounds();
    setContentSize(screen.size);
    backgroundColor = pf::Color::black().withAlpha(0);
    accessibilityIdentifier = typeName();

    alertView_ = std::make_shared<pf::ImageView>(pf::Image::named(kPicture));
    alertView_->userInteractionEnabled = true;
    addSubview(alertView_);

    userHeaerImgView_ = std::make_shared<pf::ImageView>(pf::Image::named(kAvatarPlaceholder));
    userHeaerImgView_->layer().cornerRadius = kAvatarSide / 2;
    userHeaerImgView_->clipsToBounds = true;
    userHeaerImgView_->accessibilityIdentifier = "readyToSendAvatar";
    const std::string avatar = pf::UserDefaults::standard().stringForKey("avatarUrl").value_or("");
    pf::ImageLoader::shared().setImage(userHeaerImgView_, avatar, pf::Image::named(kAvatarPlaceholder));
    alertView_->addSubview(userHeaerImgView_);

    std::weak_ptr<RedEnvelopeReadyToSendAlertView> weak = sharedSelf(this);
    sendToWeChatButton_ = std::make_shared<pf::Button>();
    sendToWeChatButton_->setBackgroundImage(pf::Image::named("button_yellow"), pf::ControlState::Normal);
    sendToWeChatButton_->setTitle(kToFriend, pf::ControlState::Normal);
    sendToWeChatButton_->titleLabel()->setFont(boldStep(17));
    sendToWeChatButton_->setTitleColor(pf::Color::rgb255(77, 77, 77), pf::ControlState::Normal);
    sendToWeChatButton_->addAction([weak](pf::Control&) {
        if (auto s = weak.lock()) s->choose(0);
    }, pf::ControlEvents::TouchUpInside);
    alertView_->addSubview(sendToWeChatButton_);

    titleLabel_ = std::make_shared<pf::Label>();
    titleLabel_->setText(kTitle);
    titleLabel_->setFont(boldStep(24));
    titleLabel_->setTextColor(pf::Color::white());
    alertView_->addSubview(titleLabel_);

    tipLabel_ = std::make_shared<pf::Label>();
    tipLabel_->setFont(boldStep(12));
    tipLabel_->setTextColor(pf::Color::white());
    tipLabel_->numberOfLines = 7;
    tipLabel_->preferredMaxLayoutWidth = kTipWidth;
    tipLabel_->setText(kTip);
    addSubview(tipLabel_);

    sendToWeChatFriendButton_ = std::make_shared<pf::Button>();
    sendToWeChatFriendButton_->setTitle(kToTimeline, pf::ControlState::Normal);
    sendToWeChatFriendButton_->titleLabel()->setFont(boldStep(17));
    sendToWeChatFriendButton_->setBackgroundImage(pf::Image::named("button_white"), pf::ControlState::Normal);
    sendToWeChatFriendButton_->setTitleColor(pf::Color::rgb255(240, 60, 70), pf::ControlState::Normal);
    sendToWeChatFriendButton_->addAction([weak](pf::Control&) {
        if (auto s = weak.lock()) s->choose(1);
    }, pf::ControlEvents::TouchUpInside);
    alertView_->addSubview(sendToWeChatFriendButton_);
}

void RedEnvelopeReadyToSendAlertView::layoutSubviews() {
    const pf::Rect screen = pf::Screen::main().bounds();
    const double W = bounds().width() > 0 ? bounds().width() : screen.width();
    // The picture keeps its own transform (the spring); its frame is set through its centre.
    const pf::AffineTransform kept = alertView_->transform();
    alertView_->setTransform(pf::AffineTransform::identity());
    alertView_->setFrame(pf::Rect((W - kPictureWidth) / 2, kPictureTop, kPictureWidth, kPictureHeight));
    alertView_->setTransform(kept);
    const double midX = kPictureWidth / 2;
    const double midY = kPictureHeight / 2;

    const pf::Size title = titleLabel_->sizeThatFits({0, 0});
    titleLabel_->setFrame(pf::Rect(midX - title.width / 2, 26, title.width, title.height));
    userHeaerImgView_->setFrame(pf::Rect(midX - kAvatarSide / 2, midY - 45 - kAvatarSide / 2, kAvatarSide, kAvatarSide));

    const double buttonWidth = kPictureWidth - 80;
    auto pictureHeight = [](const std::shared_ptr<pf::Button>& button) {
        auto image = button->backgroundImageForState(pf::ControlState::Normal);
        return image ? image->size().height : 44.0;
    };
    const double friendHeight = pictureHeight(sendToWeChatButton_);
    sendToWeChatButton_->setFrame(pf::Rect(midX - buttonWidth / 2, midY + 80 - friendHeight, buttonWidth, friendHeight));
    sendToWeChatFriendButton_->setFrame(pf::Rect(midX - buttonWidth / 2, midY + 80 + 30, buttonWidth,
                                                 pictureHeight(sendToWeChatFriendButton_)));

    const pf::Size tip = tipLabel_->sizeThatFits({kTipWidth, 0});
    const double tipTop = kPictureTop + kPictureHeight + 30;
    tipLabel_->setFrame(pf::Rect(W / 2 - 150 + (300 - kTipWidth) / 2, tipTop, kTipWidth, tip.height));
    const double tipBottom = tipTop + tip.height;
    setContentSize({screen.width(), std::max(screen.height(), tipBottom > screen.height() - 10 ? tipBottom + 10 : 0.0)});
    pf::ScrollView::layoutSubviews();
}

void RedEnvelopeReadyToSendAlertView::showInView(const std::shared_ptr<pf::View>& view, bool animated) {
    if (!view) return;
    setFrame(view->bounds());
    view->addSubview(sharedSelf(this));
    tipLabel_->alpha = 1;
    backgroundColor = pf::Color::black().withAlpha(kBackdropAlpha);
    if (!animated) {
        alertView_->setTransform(pf::AffineTransform::identity());
        return;
    }
    alertView_->setTransform(pf::AffineTransform::scale(0.1, 0.1));
    std::weak_ptr<pf::ImageView> picture = alertView_;
    pf::animateWithSpring(0.5, 0, 0.5, 0.3, pf::AnimationOptions::CurveLinear, [picture] {
        if (auto p = picture.lock()) p->setTransform(pf::AffineTransform::identity());
    });
}

void RedEnvelopeReadyToSendAlertView::hideWithAnimated(bool animated) {
    auto self = sharedSelf(this);
    if (!animated) {
        removeFromSuperview();
        handler_ = nullptr;
        return;
    }
    pf::animate(
        0.25,
        [self] {
            self->backgroundColor = pf::Color::black().withAlpha(0);
            self->tipLabel_->alpha = 0;
            self->alertView_->setTransform(pf::AffineTransform::scale(0.001, 0.001));
        },
        [self](bool) {
            self->removeFromSuperview();
            self->handler_ = nullptr;
        });
}

void RedEnvelopeReadyToSendAlertView::choose(unsigned long index) {
    if (!handler_) return;
    auto handler = handler_;
    handler(*this, index);
}
