#include "core/SharedSelf.h"
#include "widgets/EaseLoadingView.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "platform/ui/Animation.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

namespace {

constexpr const char* kTurnKey = "loadingRingTurn";
constexpr double kPictureSide = 35;  // when the catalogue has no size for the picture
constexpr double kLabelGap = 10;
constexpr double kLabelHeight = 20;

}  // namespace

EaseLoadingView::EaseLoadingView(const pf::Rect& frame) : pf::View(frame) {
    backgroundColor = pf::Color::white();

    ring_ = std::make_shared<pf::View>();
    ring_->layer().cornerRadius = kRingSide / 2;
    ring_->layer().borderWidth = 2;
    ring_->layer().borderColor = pf::Color::rgb255(240, 60, 70);
    addSubview(ring_);

    picture_ = std::make_shared<pf::ImageView>();
    picture_->setImage(pf::Image::named(kPictureName));
    picture_->contentMode = pf::ContentMode::ScaleAspectFit;
    addSubview(picture_);

    label_ = std::make_shared<pf::Label>();
    label_->setText(kText);
    label_->setFont(pf::Font::system(14));
    label_->setTextColor(pf::Color::rgb255(153, 153, 153));
    label_->setTextAlignment(pf::TextAlignment::Center);
    addSubview(label_);

    layoutSubviews();
}

void EaseLoadingView::setFrame(const pf::Rect& frame) {
    pf::View::setFrame(frame);
    layoutSubviews();
}

void EaseLoadingView::layoutSubviews() {
    const pf::Rect b = bounds();
    const double cx = b.width() / 2;
    // Ring and text together, centred vertically.
    const double blockHeight = kRingSide + kLabelGap + kLabelHeight;
    const double top = (b.height() - blockHeight) / 2;
    ring_->setFrame({cx - kRingSide / 2, top, kRingSide, kRingSide});
    pf::Size picture{kPictureSide, kPictureSide};
    if (picture_->image()) picture = picture_->image()->size();
    picture_->setFrame({cx - picture.width / 2, top + (kRingSide - picture.height) / 2, picture.width, picture.height});
    label_->setFrame({0, top + kRingSide + kLabelGap, b.width(), kLabelHeight});
}

void EaseLoadingView::startAnimating() {
    // A fade that has not finished yet is cancelled: the view stays.
    fading_ = false;
    ++fadeGeneration_;
    alpha = 1;
    hidden = false;
    if (isLoading()) return;
    pf::KeyframeAnimation turn;
    turn.keyPath = "transform.rotation.z";
    turn.values = {0, 2 * std::numbers::pi};
    turn.duration = kRingTurn;
    turn.repeatCount = std::numeric_limits<double>::infinity();
    pf::addAnimation(ring_, kTurnKey, turn);
}

void EaseLoadingView::stopAnimating() { pf::removeAnimation(*ring_, kTurnKey); }

bool EaseLoadingView::isLoading() const { return pf::animationForKey(*ring_, kTurnKey) != nullptr; }

void EaseLoadingView::fadeOutAndRemove(double duration) {
    if (fading_) return;
    fading_ = true;
    const unsigned generation = ++fadeGeneration_;
    std::weak_ptr<EaseLoadingView> weak = sharedSelf(this);
    pf::animate(
        duration, [this] { alpha = 0; },
        [weak, generation](bool) {
            auto self = weak.lock();
            if (!self || self->fadeGeneration_ != generation) return;
            self->fading_ = false;
            self->removeFromSuperview();
        });
}
