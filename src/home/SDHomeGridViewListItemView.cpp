#include "home/SDHomeGridViewListItemView.h"

#include "core/CompanyModel.h"
#include "core/SharedSelf.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Image.h"
#include "platform/ui/LongPressGestureRecognizer.h"
#include "platform/vendor/ImageLoader.h"

namespace {

constexpr double kBadgeSide = 20;
constexpr double kBadgeMargin = 10;

}  // namespace

pf::Rect SDHomeGridViewListItemViewButton::titleRectForContentRect(const pf::Rect&) const {
    const double w = bounds().width(), h = bounds().height();
    return {0, 0.8 * h, w, 0.2 * h};
}

pf::Rect SDHomeGridViewListItemViewButton::imageRectForContentRect(const pf::Rect&) const {
    const double w = bounds().width();
    return {0.15 * w, 0.15 * w, 0.7 * w, 0.7 * w};
}

std::shared_ptr<SDHomeGridViewListItemView> SDHomeGridViewListItemView::create(std::shared_ptr<CompanyModel> itemModel) {
    auto item = std::make_shared<SDHomeGridViewListItemView>(std::move(itemModel));
    item->wire();
    return item;
}

SDHomeGridViewListItemView::SDHomeGridViewListItemView(std::shared_ptr<CompanyModel> itemModel)
    : itemModel_(std::move(itemModel)) {
    backgroundColor = pf::Color::white();
    button_ = std::make_shared<SDHomeGridViewListItemViewButton>();
    if (itemModel_) {
        if (!itemModel_->subTitle.empty()) button_->setTitle(itemModel_->subTitle, pf::ControlState::Normal);
        if (pf::hasPrefix(itemModel_->icon, "http:")) {
            pf::ImageLoader::shared().setImage(button_, pf::ControlState::Normal, itemModel_->icon);
        } else {
            button_->setImage(pf::Image::named(itemModel_->icon), pf::ControlState::Normal);
            button_->setImage(pf::Image::named(itemModel_->icon), pf::ControlState::Highlighted);
        }
    }
    button_->setTitleColor(pf::Color::gray(), pf::ControlState::Normal);
    button_->titleLabel()->setFont(pf::Font::system(10));
    button_->titleLabel()->setTextAlignment(pf::TextAlignment::Center);
    addSubview(button_);
    iconView_ = std::make_shared<pf::Button>();
    iconView_->setImage(pf::Image::named(kDeleteBadge), pf::ControlState::Normal);
    iconView_->hidden = true;
    addSubview(iconView_);
}

void SDHomeGridViewListItemView::wire() {
    std::weak_ptr<SDHomeGridViewListItemView> weak = sharedSelf(this);
    button_->addAction(
        [weak](pf::Control&) {
            auto s = weak.lock();
            if (s && s->buttonClickedOperationBlock) s->buttonClickedOperationBlock(*s);
        },
        pf::ControlEvents::TouchUpInside);
    iconView_->addAction(
        [weak](pf::Control&) {
            auto s = weak.lock();
            if (s && s->iconViewClickedOperationBlock) s->iconViewClickedOperationBlock(*s);
        },
        pf::ControlEvents::TouchUpInside);
    addGestureRecognizer(std::make_shared<pf::LongPressGestureRecognizer>([weak](pf::GestureRecognizer& g) {
        auto s = weak.lock();
        if (s && s->itemLongPressedOperationBlock) s->itemLongPressedOperationBlock(g);
    }));
}

void SDHomeGridViewListItemView::setHidenIcon(bool hidden) {
    hidenIcon_ = hidden;
    iconView_->hidden = hidden;
}

void SDHomeGridViewListItemView::layoutSubviews() {
    const double w = bounds().width();
    button_->setFrame(bounds());
    iconView_->setFrame({w - kBadgeMargin - kBadgeSide, kBadgeMargin, kBadgeSide, kBadgeSide});
}
