#include "platform/controllers/NavigationBar.h"

#include <algorithm>
#include <cmath>

#include "platform/foundation/Reset.h"
#include "platform/ui/Button.h"
#include "platform/ui/DrawContext.h"
#include "platform/ui/Label.h"

namespace pf {

NavigationBarAppearance& NavigationBar::appearance() {
    static auto* a = [] {
        auto* ap = new NavigationBarAppearance();
        registerReset([ap] { *ap = NavigationBarAppearance(); });
        return ap;
    }();
    return *a;
}

NavigationBar::NavigationBar() : NavigationBar(Rect(0, kStatusBarHeight, 320, kHeight)) {}

NavigationBar::NavigationBar(const Rect& frame) : View(frame) {
    const auto& ap = appearance();
    tintColor = ap.tintColor;
    barTintColor = ap.barTintColor;
    titleFont_ = ap.titleFont;
    titleColor_ = ap.titleColor;
    background_ = ap.backgroundImage;
    shadowImage = ap.shadowImage;
    backIndicatorImage = ap.backIndicatorImage;
    titleLabel_ = std::make_shared<Label>();
    titleLabel_->setFont(titleFont_);
    titleLabel_->setTextColor(titleColor_);
    titleLabel_->setTextAlignment(TextAlignment::Center);
    backButton_ = std::make_shared<Button>(ButtonType::System);
}

NavigationBar::~NavigationBar() {
    if (top_) top_->setChangeHandler({});
}

void NavigationBar::setTitleTextAttributes(const Font& font, const Color& color) {
    titleFont_ = font;
    titleColor_ = color;
    titleLabel_->setFont(font);
    titleLabel_->setTextColor(color);
    layoutSubviews();
}

void NavigationBar::setBackgroundImage(std::shared_ptr<Image> image) { background_ = std::move(image); }

bool NavigationBar::isTranslucent() const {
    if (translucent_ >= 0) return translucent_ == 1;
    if (!background_) return true;
    return background_->isColor() && background_->color().a < 1;
}

void NavigationBar::setItems(std::shared_ptr<NavigationItem> top, std::shared_ptr<NavigationItem> back) {
    if (top_ && top_ != top) top_->setChangeHandler({});
    top_ = std::move(top);
    back_ = std::move(back);
    if (top_) top_->setChangeHandler([this] { rebuild(); });
    rebuild();
}

std::string NavigationBar::backButtonTitle() const {
    if (!back_) return {};
    if (auto b = back_->backBarButtonItem()) return b->title();
    if (!back_->title().empty()) return back_->title();
    return "返回";
}

void NavigationBar::tapBack() {
    if (!showsBack_) return;
    if (auto fn = onBack) fn();
}

void NavigationBar::rebuild() {
    for (auto& v : shown_) {
        if (v->superviewPtr() == this) v->removeFromSuperview();
    }
    shown_.clear();
    if (!top_) {
        showsBack_ = false;
        return;
    }
    showsBack_ = back_ && !top_->hidesBackButton() &&
                 (top_->leftBarButtonItems().empty() || top_->leftItemsSupplementBackButton);
    if (showsBack_) {
        if (backButton_->actionCount(ControlEvents::TouchUpInside) == 0) {
            std::weak_ptr<View> weak = weak_from_this();
            backButton_->addAction(
                [weak](Control&) {
                    if (auto bar = std::static_pointer_cast<NavigationBar>(weak.lock())) bar->tapBack();
                },
                ControlEvents::TouchUpInside);
        }
        backButton_->setTitle(backButtonTitle(), ControlState::Normal);
        backButton_->setImage(backIndicatorImage, ControlState::Normal);
        backButton_->sizeToFit();
        shown_.push_back(backButton_);
    }
    for (auto& item : top_->leftBarButtonItems()) {
        if (auto v = item ? item->view() : nullptr) shown_.push_back(v);
    }
    if (top_->titleView()) {
        shown_.push_back(top_->titleView());
    } else {
        titleLabel_->setText(top_->title());
        shown_.push_back(titleLabel_);
    }
    for (auto& item : top_->rightBarButtonItems()) {
        if (auto v = item ? item->view() : nullptr) shown_.push_back(v);
    }
    for (auto& v : shown_) addSubview(v);
    layoutSubviews();
}

void NavigationBar::layoutSubviews() {
    if (!top_) return;
    double w = bounds().width(), h = bounds().height();
    auto place = [h](View& v, double x) {
        Rect f = v.frame();
        v.setFrame(Rect(x, (h - f.height()) / 2, f.width(), f.height()));
    };
    double left = kMargin;
    if (showsBack_) {
        place(*backButton_, left);
        left += backButton_->frame().width() + kMargin;
    }
    for (auto& item : top_->leftBarButtonItems()) {
        if (!item) continue;
        if (item->isSpace()) {
            left += item->width;
            continue;
        }
        if (auto v = item->view()) {
            place(*v, left);
            left += v->frame().width() + kMargin;
        }
    }
    double right = w - kMargin;
    for (auto& item : top_->rightBarButtonItems()) {
        if (!item) continue;
        if (item->isSpace()) {
            right -= item->width;
            continue;
        }
        if (auto v = item->view()) {
            right -= v->frame().width();
            place(*v, right);
            right -= kMargin;
        }
    }
    // The title is centred on the bar, moved aside when an item would cover it.
    std::shared_ptr<View> title = top_->titleView() ? top_->titleView() : titleLabel_;
    Size size = title->frame().size;
    if (title == titleLabel_) {
        size = titleLabel_->sizeThatFits(Size{0, 0});
        size.height = std::min(std::max(size.height, 0.0), h);
    }
    double avail = std::max(0.0, right - left);
    size.width = std::min(size.width, std::max(avail, 0.0));
    double x = (w - size.width) / 2;
    x = std::clamp(x, left, std::max(left, right - size.width));
    title->setFrame(Rect(x, (h - size.height) / 2, size.width, size.height));
}

void NavigationBar::draw(DrawContext& ctx) const {
    // The bar's background runs up under the status bar when the bar sits just below it.
    Rect b = bounds();
    double under = std::abs(frame().y() - kStatusBarHeight) < 0.5 ? kStatusBarHeight : 0;
    Rect back(b.x(), b.y() - under, b.width(), b.height() + under);
    if (background_) ctx.drawImage(*background_, back, ContentMode::ScaleToFill);
    else ctx.fillRect(back, barTintColor.a > 0 ? barTintColor : Color::white(0.97));
    // The hairline under the bar, or the shadow image in its place.
    if (!shadowImage) ctx.fillRect(Rect(b.x(), b.maxY(), b.width(), 0.5), Color::white(0, 0.3));
    else if (shadowImage->size().height > 0)
        ctx.drawImage(*shadowImage, Rect(b.x(), b.maxY(), b.width(), shadowImage->size().height),
                      ContentMode::ScaleToFill);
}

}  // namespace pf
