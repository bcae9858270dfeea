#include "core/SharedSelf.h"
#include "widgets/ZQCommitNotiMaskView.h"

#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapGestureRecognizer.h"

std::shared_ptr<ZQCommitNotiMaskView> ZQCommitNotiMaskView::commitNotiMaskViewWithFrame(
    const pf::Rect& frame, const std::string& titleText, const std::string& contentText) {
    auto view = std::make_shared<ZQCommitNotiMaskView>(frame, titleText, contentText);
    view->setUp();
    return view;
}

ZQCommitNotiMaskView::ZQCommitNotiMaskView(const pf::Rect& frame, const std::string& titleText,
                                           const std::string& contentText)
    : View(frame) {
    backgroundColor = pf::Color::black().withAlpha(kDimAlpha);
    pf::Rect b = bounds();
    picture_ = std::make_shared<pf::ImageView>(pf::Rect((b.width() - kPictureWidth) / 2,
                                                        (b.height() - kPictureHeight) / 2, kPictureWidth,
                                                        kPictureHeight));
    picture_->setImage(pf::Image::named(kPicture));
    picture_->userInteractionEnabled = true;  // a tap on the picture is not a tap on the background
    addSubview(picture_);

    title_ = std::make_shared<pf::Label>(pf::Rect(15, kPictureHeight - 110, kPictureWidth - 30, 50));
    title_->setText(titleText);
    title_->setFont(pf::Font::boldSystem(17));
    title_->setTextColor(pf::Color::rgb255(51, 51, 51));
    title_->setTextAlignment(pf::TextAlignment::Center);
    title_->numberOfLines = 0;
    picture_->addSubview(title_);

    confirm_ = std::make_shared<pf::Button>(pf::Rect(0, kPictureHeight - 50, kPictureWidth, 44));
    confirm_->setTitle(contentText, pf::ControlState::Normal);
    confirm_->setTitleColor(pf::Color::hex(0xfd3760), pf::ControlState::Normal);
    confirm_->titleLabel()->setFont(pf::Font::system(17));
    picture_->addSubview(confirm_);
}

void ZQCommitNotiMaskView::setUp() {
    auto self = sharedSelf(this);
    confirm_->addTarget(self, &ZQCommitNotiMaskView::dismissMaskView, pf::ControlEvents::TouchUpInside);
    std::weak_ptr<ZQCommitNotiMaskView> weak = self;
    // On the notice itself: only touches that hit the background (not the picture) reach it.
    addGestureRecognizer(std::make_shared<pf::TapGestureRecognizer>([weak](pf::GestureRecognizer& g) {
        auto s = weak.lock();
        if (!s) return;
        if (s->picture_->frame().contains(g.locationIn(s.get()))) return;
        s->dismissMaskView();
    }));
}

void ZQCommitNotiMaskView::dismissMaskView() {
    if (dismissing_) return;
    dismissing_ = true;
    auto self = sharedSelf(this);
    pf::animate(
        kFadeDuration, [self] { self->alpha = 0; },
        [self](bool) {
            self->removeFromSuperview();
            auto block = std::move(self->dismissed_);
            self->dismissed_ = nullptr;
            if (block) block();
        });
}
