#include "core/SharedSelf.h"
#include "widgets/ProgressOverlay.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/foundation/Timer.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"

namespace {

constexpr double kPadding = 20;       // card edge to content
constexpr double kGap = 8;            // spinner or icon to text
constexpr double kMinCardWidth = 100; // spinner and icon cards are never narrower
constexpr double kSpinnerSide = 37;

}  // namespace

ProgressOverlay::ProgressOverlay(const pf::Rect& frame) : pf::View(frame) {
    backgroundColor = pf::Color::clear();

    card_ = std::make_shared<pf::View>();
    card_->backgroundColor = pf::Color::black().withAlpha(0.8);
    card_->layer().cornerRadius = 10;
    addSubview(card_);

    spinner_ = std::make_shared<pf::ActivityIndicatorView>(pf::ActivityIndicatorViewStyle::WhiteLarge);
    card_->addSubview(spinner_);

    iconView_ = std::make_shared<pf::ImageView>();
    iconView_->contentMode = pf::ContentMode::ScaleAspectFit;
    iconView_->hidden = true;
    card_->addSubview(iconView_);

    label_ = std::make_shared<pf::Label>();
    label_->setFont(pf::Font::boldSystem(16));
    label_->setTextColor(pf::Color::white());
    label_->setTextAlignment(pf::TextAlignment::Center);
    label_->numberOfLines = 0;
    card_->addSubview(label_);

    layoutSubviews();
}

ProgressOverlay::~ProgressOverlay() {
    if (hideTimer_) hideTimer_->invalidate();
}

std::shared_ptr<ProgressOverlay> ProgressOverlay::showAddedTo(const std::shared_ptr<pf::View>& view, bool animated) {
    if (!view) return nullptr;
    auto overlay = std::make_shared<ProgressOverlay>(view->bounds());
    view->addSubview(overlay);
    overlay->show(animated);
    return overlay;
}

std::shared_ptr<ProgressOverlay> ProgressOverlay::overlayForView(const pf::View& view) {
    const auto& subs = view.subviews();
    for (auto it = subs.rbegin(); it != subs.rend(); ++it) {
        auto overlay = std::dynamic_pointer_cast<ProgressOverlay>(*it);
        if (overlay && !overlay->isLeaving()) return overlay;
    }
    return nullptr;
}

std::shared_ptr<ProgressOverlay> ProgressOverlay::noticeShowing(const pf::View& view, ProgressOverlayMode mode,
                                                                const std::string& text, const std::string& icon) {
    for (const auto& sub : view.subviews()) {
        auto overlay = std::dynamic_pointer_cast<ProgressOverlay>(sub);
        if (!overlay || overlay->userInteractionEnabled || overlay->leaving_ || overlay->mode_ != mode ||
            overlay->label_->text() != text) {
            continue;
        }
        const auto& shown = overlay->iconView_->image();
        if ((shown ? shown->name() : std::string()) == icon) return overlay;
    }
    return nullptr;
}

void ProgressOverlay::hideNoticesBut(const ProgressOverlay& kept) {
    std::vector<std::shared_ptr<ProgressOverlay>> others;
    std::function<void(const pf::View&)> collect = [&](const pf::View& view) {
        for (const auto& sub : view.subviews()) {
            if (auto overlay = std::dynamic_pointer_cast<ProgressOverlay>(sub)) {
                if (overlay.get() != &kept && !overlay->userInteractionEnabled) others.push_back(overlay);
            } else {
                collect(*sub);
            }
        }
    };
    for (const auto& window : pf::Window::windows()) collect(*window);
    for (const auto& overlay : others) overlay->hide(false);
}

bool ProgressOverlay::hideForView(const std::shared_ptr<pf::View>& view, bool animated) {
    if (!view) return false;
    auto overlay = overlayForView(*view);
    if (!overlay) return false;
    overlay->hide(animated);
    return true;
}

void ProgressOverlay::setMode(ProgressOverlayMode mode) {
    mode_ = mode;
    layoutSubviews();
}

void ProgressOverlay::setLabelText(const std::string& text) {
    label_->setText(text);
    layoutSubviews();
}

void ProgressOverlay::setIcon(std::shared_ptr<pf::Image> icon) {
    iconView_->setImage(std::move(icon));
    layoutSubviews();
}

void ProgressOverlay::setDimsBackground(bool dims) {
    backgroundColor = dims ? pf::Color::black().withAlpha(0.3) : pf::Color::clear();
}

void ProgressOverlay::layoutSubviews() {
    const pf::Rect area = bounds();
    const bool spinning = mode_ == ProgressOverlayMode::Spinner;
    const bool iconed = mode_ == ProgressOverlayMode::Icon;
    if (spinning) {
        spinner_->startAnimating();
    } else {
        spinner_->stopAnimating();
    }
    iconView_->hidden = !iconed;

    pf::Size top;
    if (spinning) top = {kSpinnerSide, kSpinnerSide};
    if (iconed) top = {kIconSide, kIconSide};
    const double maxLabelWidth = std::max(0.0, area.width() - 4 * kPadding);
    pf::Size text;
    label_->hidden = label_->text().empty();
    if (!label_->hidden) {
        text = label_->sizeThatFits({maxLabelWidth, 0});
        text.width = std::min(text.width, maxLabelWidth);
    }
    const double gap = top.height > 0 && text.height > 0 ? kGap : 0;
    double cardWidth = std::max(top.width, text.width) + 2 * kPadding;
    if (mode_ != ProgressOverlayMode::Text) cardWidth = std::max(cardWidth, kMinCardWidth);
    const double cardHeight = top.height + gap + text.height + 2 * kPadding;

    card_->setFrame({area.x() + (area.width() - cardWidth) / 2, area.y() + (area.height() - cardHeight) / 2, cardWidth,
                     cardHeight});
    const pf::Rect topFrame{(cardWidth - top.width) / 2, kPadding, top.width, top.height};
    spinner_->setFrame(topFrame);
    iconView_->setFrame(topFrame);
    label_->setFrame({(cardWidth - text.width) / 2, kPadding + top.height + gap, text.width, text.height});
}

void ProgressOverlay::show(bool animated) {
    cancelScheduledHide();
    leaving_ = false;
    ++generation_;
    hidden = false;
    if (animated) {
        alpha = 0;
        pf::animate(kFadeDuration, [this] { alpha = 1; });
    } else {
        alpha = 1;
    }
}

void ProgressOverlay::hide(bool animated) {
    cancelScheduledHide();
    leaving_ = true;
    const unsigned generation = ++generation_;
    if (!animated) {
        alpha = 0;
        finishHide();
        return;
    }
    std::weak_ptr<ProgressOverlay> weak = sharedSelf(this);
    pf::animate(
        kFadeDuration, [this] { alpha = 0; },
        [weak, generation](bool) {
            auto self = weak.lock();
            if (self && self->generation_ == generation) self->finishHide();
        });
}

void ProgressOverlay::hide(bool animated, double delay) {
    if (delay <= 0) return hide(animated);
    cancelScheduledHide();
    std::weak_ptr<ProgressOverlay> weak = sharedSelf(this);
    // Common modes: a notice goes away on time even while a list is being dragged.
    hideTimer_ = pf::Timer::scheduled(
        delay, false,
        [weak, animated](pf::Timer&) {
            if (auto self = weak.lock()) self->hide(animated);
        },
        pf::RunLoopMode::Common);
}

void ProgressOverlay::cancelScheduledHide() {
    if (hideTimer_) hideTimer_->invalidate();
    hideTimer_.reset();
}

void ProgressOverlay::finishHide() {
    auto keep = weak_from_this().lock();  // the host may hold the last reference
    removeFromSuperview();
    auto done = std::move(completionBlock);
    completionBlock = nullptr;
    if (done) done();
}
