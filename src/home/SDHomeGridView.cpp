#include "home/SDHomeGridView.h"

#include <algorithm>

#include "core/CompanyModel.h"
#include "core/QorvaneDatabase.h"
#include "core/SharedSelf.h"
#include "home/SDHomeGridViewListItemView.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Image.h"

namespace {

constexpr double kSlideDuration = 0.5;
constexpr double kDropDuration = 0.4;

}  // namespace

SDHomeGridView::SDHomeGridView(const pf::Rect& frame) : pf::ScrollView(frame) {
    backgroundColor = pf::Color::clear();
    scrollEnabled = false;
    showsHorizontalScrollIndicator = false;
    showsVerticalScrollIndicator = false;
    placeholderButton_ = std::make_shared<pf::Button>();
}

long SDHomeGridView::separatorRows(size_t count) { return count + 3 < 16 ? 4 : long((count + 3) / 4) + 1; }

long SDHomeGridView::indexOf(const pf::View* view) const {
    auto it = std::find_if(itemsArray_.begin(), itemsArray_.end(), [view](const auto& v) { return v.get() == view; });
    return it == itemsArray_.end() ? -1 : long(it - itemsArray_.begin());
}

void SDHomeGridView::setGridModelsArray(CompanyList companies) {
    gridModelsArray_ = std::move(companies);
    tempArr_ = gridModelsArray_;
    for (auto& v : itemsArray_) v->removeFromSuperview();
    for (auto& v : rowSeparators_) v->removeFromSuperview();
    for (auto& v : columnSeparators_) v->removeFromSuperview();
    itemsArray_.clear();
    rowSeparators_.clear();
    columnSeparators_.clear();

    std::weak_ptr<SDHomeGridView> weak = sharedSelf(this);
    for (const auto& company : gridModelsArray_) {
        auto item = SDHomeGridViewListItemView::create(company);
        item->itemLongPressedOperationBlock = [weak](pf::GestureRecognizer& g) {
            if (auto s = weak.lock()) s->itemLongPressed(g);
        };
        item->iconViewClickedOperationBlock = [weak](SDHomeGridViewListItemView& v) {
            if (auto s = weak.lock()) s->deleteItem(v);
        };
        item->buttonClickedOperationBlock = [weak](SDHomeGridViewListItemView& v) {
            if (auto s = weak.lock()) s->itemSelected(v);
        };
        addSubview(item);
        itemsArray_.push_back(item);
    }

    moreItemButton_ = std::make_shared<pf::Button>();
    moreItemButton_->setImage(pf::Image::named(kMoreImage), pf::ControlState::Normal);
    moreItemButton_->backgroundColor = pf::Color::white();
    moreItemButton_->addAction(
        [weak](pf::Control&) {
            auto s = weak.lock();
            if (!s) return;
            if (auto d = s->delegate_.lock()) d->homeGrideViewmoreItemButtonClicked(*s);
        },
        pf::ControlEvents::TouchUpInside);
    addSubview(moreItemButton_);
    itemsArray_.push_back(moreItemButton_);

    const long rows = separatorRows(gridModelsArray_.size());
    for (long r = 0; r < rows + 1; ++r) rowSeparators_.push_back(std::make_shared<pf::View>());
    for (long c = 0; c < 5; ++c) columnSeparators_.push_back(std::make_shared<pf::View>());
    for (auto* list : {&rowSeparators_, &columnSeparators_}) {
        for (auto& v : *list) {
            v->backgroundColor = pf::Color::clear();
            addSubview(v);
        }
    }
    shouldAdjustedSeparators_ = true;
    setNeedsLayout();
}

void SDHomeGridView::layoutSubviews() {
    pf::ScrollView::layoutSubviews();
    setupSubViewsFrame();
}

void SDHomeGridView::setupSubViewsFrame() {
    const double W = bounds().width(), w = tileWidth(), h = tileHeight();
    for (size_t i = 0; i < itemsArray_.size(); ++i) {
        itemsArray_[i]->setFrame({double(i % 4) * w, double(i / 4) * h, w, h});
    }
    const double contentHeight = itemsArray_.empty() ? 0 : itemsArray_.back()->frame().maxY();
    setContentSize({W, contentHeight});
    if (!shouldAdjustedSeparators_) return;
    for (size_t r = 0; r < rowSeparators_.size(); ++r) {
        rowSeparators_[r]->setFrame({0, double(r) * h, W, kSeparatorWidth});
    }
    for (size_t c = 0; c < columnSeparators_.size(); ++c) {
        columnSeparators_[c]->setFrame({double(c) * w, 0, kSeparatorWidth, std::max(contentHeight, bounds().height())});
    }
    shouldAdjustedSeparators_ = false;
}

void SDHomeGridView::itemSelected(SDHomeGridViewListItemView& item) {
    if (auto pressed = currentPressedView_.lock(); pressed && !pressed->hidenIcon()) {
        pressed->setHidenIcon(true);
        return;
    }
    const long index = indexOf(&item);
    if (index < 0) return;
    if (auto d = delegate_.lock()) d->homeGrideViewWithItems(tempArr_, index);
}

void SDHomeGridView::deleteItem(SDHomeGridViewListItemView& item) {
    const long index = indexOf(&item);
    if (index < 0) return;
    item.removeFromSuperview();
    itemsArray_.erase(itemsArray_.begin() + index);
    if (size_t(index) < tempArr_.size()) tempArr_.erase(tempArr_.begin() + index);
    std::weak_ptr<SDHomeGridView> weak = sharedSelf(this);
    pf::animate(kDropDuration, [weak] {
        if (auto s = weak.lock()) s->setupSubViewsFrame();
    });
}

void SDHomeGridView::itemLongPressed(pf::GestureRecognizer& recognizer) {
    auto pressedView = recognizer.view() ? recognizer.view()->self() : nullptr;
    auto item = std::dynamic_pointer_cast<SDHomeGridViewListItemView>(pressedView);
    if (!item) return;
    const pf::Point finger = recognizer.locationIn(this);
    const auto state = recognizer.state();
    if (state == pf::GestureState::Began) {
        if (auto previous = currentPressedView_.lock()) previous->setHidenIcon(true);
        currentPressedView_ = item;
        currentPresssViewFrame_ = item->frame();
        item->backgroundColor = pf::Color::clear();
        item->setHidenIcon(false);
        fromIndex_ = indexOf(item.get());
        if (fromIndex_ < 0) return;
        itemsArray_[size_t(fromIndex_)] = placeholderButton_;
        lastPoint_ = finger;
        bringSubviewToFront(item);
    }
    if (state == pf::GestureState::Began || state == pf::GestureState::Changed) {
        if (indexOf(placeholderButton_.get()) < 0) return;
        const pf::Rect f = item->frame();
        item->setFrame({f.x() + finger.x - lastPoint_.x, f.y() + finger.y - lastPoint_.y, f.width(), f.height()});
        lastPoint_ = finger;
        for (size_t i = 0; i < itemsArray_.size(); ++i) {
            const auto& target = itemsArray_[i];
            if (target == moreItemButton_ || target == placeholderButton_ || !target->frame().contains(finger)) continue;
            itemsArray_.erase(itemsArray_.begin() + indexOf(placeholderButton_.get()));
            itemsArray_.insert(itemsArray_.begin() + long(i), placeholderButton_);
            std::weak_ptr<SDHomeGridView> weak = sharedSelf(this);
            pf::animate(kSlideDuration, [weak] {
                if (auto s = weak.lock()) s->setupSubViewsFrame();
            });
            break;
        }
        return;
    }
    // Ended, and a press the system cancelled, drop the item into the gap.
    if (state == pf::GestureState::Ended || state == pf::GestureState::Cancelled) dropped(item);
}

void SDHomeGridView::dropped(const std::shared_ptr<SDHomeGridViewListItemView>& item) {
    const long gap = indexOf(placeholderButton_.get());
    if (gap < 0) return;
    toIndex_ = gap;
    itemsArray_[size_t(gap)] = item;
    sendSubviewToBack(item);
    std::weak_ptr<SDHomeGridView> weak = sharedSelf(this);
    std::weak_ptr<SDHomeGridViewListItemView> weakItem = item;
    pf::animate(
        kDropDuration,
        [weak, weakItem] {
            auto s = weak.lock();
            auto i = weakItem.lock();
            if (!s || !i) return;
            i->backgroundColor = pf::Color::white();
            s->setupSubViewsFrame();
        },
        [weak, weakItem](bool) {
            auto s = weak.lock();
            auto i = weakItem.lock();
            if (!s || !i || i->frame() == s->currentPresssViewFrame_) return;
            i->setHidenIcon(true);
            if (s->fromIndex_ < 0 || size_t(s->fromIndex_) >= s->tempArr_.size() ||
                size_t(s->toIndex_) >= s->tempArr_.size()) {
                return;
            }
            auto moved = s->tempArr_[size_t(s->fromIndex_)];
            s->tempArr_.erase(s->tempArr_.begin() + s->fromIndex_);
            s->tempArr_.insert(s->tempArr_.begin() + s->toIndex_, moved);
            QorvaneDatabase::sharedInstance()->updateCompanyModels(s->tempArr_);
        });
}
