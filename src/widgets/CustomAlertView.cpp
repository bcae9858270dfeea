#include "core/SharedSelf.h"
#include "widgets/CustomAlertView.h"

#include <algorithm>
#include <cmath>

#include "platform/lists/CollectionViewFlowLayout.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"

namespace {

// One share target: the icon over its title.
class ShareTargetCell : public pf::CollectionViewCell {
public:
    ShareTargetCell() {
        icon = std::make_shared<pf::ImageView>();
        title = std::make_shared<pf::Label>();
        title->setFont(pf::Font::system(12));
        title->setTextColor(pf::Color::rgb255(102, 102, 102));
        title->setTextAlignment(pf::TextAlignment::Center);
        contentView()->addSubview(icon);
        contentView()->addSubview(title);
    }
    void layoutSubviews() override {
        CollectionViewCell::layoutSubviews();
        double w = bounds().width();
        icon->setFrame(pf::Rect((w - CustomAlertView::kIconSize) / 2, 10, CustomAlertView::kIconSize,
                                CustomAlertView::kIconSize));
        title->setFrame(pf::Rect(0, 66, w, 18));
    }
    std::string typeName() const override { return "ShareTargetCell"; }

    std::shared_ptr<pf::ImageView> icon;
    std::shared_ptr<pf::Label> title;
};

}  // namespace

std::shared_ptr<CustomAlertView> CustomAlertView::create(const pf::Rect& frame) {
    auto view = std::make_shared<CustomAlertView>(frame);
    view->setUp();
    return view;
}

CustomAlertView::CustomAlertView(const pf::Rect& frame) : View(frame) {
    hidden = true;
    backdrop_ = std::make_shared<pf::View>(bounds());
    backdrop_->backgroundColor = pf::Color::black().withAlpha(kDimAlpha);
    addSubview(backdrop_);

    sheet_ = std::make_shared<pf::View>();
    sheet_->backgroundColor = pf::Color::rgb255(245, 245, 245);
    addSubview(sheet_);

    auto layout = std::make_shared<pf::CollectionViewFlowLayout>();
    double itemWidth = std::floor(frame.width() / kColumns);
    layout->itemSize = {itemWidth, kItemHeight};
    layout->minimumLineSpacing = 0;
    layout->minimumInteritemSpacing = 0;
    double spare = frame.width() - itemWidth * kColumns;
    layout->sectionInset = {0, spare / 2, 0, spare / 2};
    grid_ = std::make_shared<pf::CollectionView>(pf::Rect(0, 0, frame.width(), kItemHeight), layout);
    grid_->backgroundColor = pf::Color::white();
    grid_->registerClass<ShareTargetCell>(kCellIdentifier);
    sheet_->addSubview(grid_);

    cancel_ = std::make_shared<pf::Button>();
    cancel_->backgroundColor = pf::Color::white();
    cancel_->setTitleColor(pf::Color::rgb255(51, 51, 51), pf::ControlState::Normal);
    cancel_->titleLabel()->setFont(pf::Font::system(17));
    sheet_->addSubview(cancel_);
    placeSheet(false);
}

void CustomAlertView::setUp() {
    auto self = sharedSelf(this);
    grid_->setDataSource(self);
    grid_->setDelegate(self);
    cancel_->addTarget(self, &CustomAlertView::hide, pf::ControlEvents::TouchUpInside);
}

void CustomAlertView::setCancelButtonTitle(const std::string& title) {
    cancel_->setTitle(title, pf::ControlState::Normal);
}

void CustomAlertView::setTopViewDataArrayWithArray(const std::vector<std::string>& imageNames,
                                                   const std::vector<std::string>& titles) {
    if (imageNames.empty() || titles.empty()) return;
    size_t n = std::min(imageNames.size(), titles.size());
    images_.assign(imageNames.begin(), imageNames.begin() + long(n));
    titles_.assign(titles.begin(), titles.begin() + long(n));
    placeSheet(shown_);
    grid_->reloadData();
}

double CustomAlertView::gridHeight() const {
    long lines = (long(titles_.size()) + kColumns - 1) / kColumns;
    return double(std::clamp(lines, 1L, long(kMaxVisibleLines))) * kItemHeight;
}

pf::Rect CustomAlertView::shownSheetFrame() const {
    double h = gridHeight() + kCancelHeight;
    return pf::Rect(0, bounds().height() - h, bounds().width(), h);
}

void CustomAlertView::placeSheet(bool shown) {
    pf::Rect frame = shownSheetFrame();
    if (!shown) frame = frame.offsetBy(0, frame.height());
    sheet_->setFrame(frame);
    grid_->setFrame(pf::Rect(0, 0, frame.width(), gridHeight()));
    cancel_->setFrame(pf::Rect(0, gridHeight() + 1, frame.width(), kCancelHeight - 1));
    backdrop_->setFrame(bounds());
}

void CustomAlertView::show() {
    auto self = shared_from_this();
    ++generation_;
    if (!superview()) {
        auto key = pf::Window::keyWindow();
        if (!key) return;
        key->addSubview(self);
        addedByShow_ = true;
    } else {
        superview()->bringSubviewToFront(self);
    }
    hidden = false;
    shown_ = true;
    placeSheet(false);
    backdrop_->alpha = 0;
    grid_->setContentOffset(grid_->minimumContentOffset());
    pf::animate(kShowDuration, [self, this] {
        placeSheet(true);
        backdrop_->alpha = 1;
    });
}

void CustomAlertView::hideThen(std::function<void()> then) {
    if (!shown_) return;
    shown_ = false;
    auto self = sharedSelf(this);
    uint64_t generation = ++generation_;
    pf::animate(
        kHideDuration,
        [self] {
            self->placeSheet(false);
            self->backdrop_->alpha = 0;
        },
        [self, generation, then = std::move(then)](bool) {
            if (generation == self->generation_) {
                self->hidden = true;
                if (self->addedByShow_) {
                    self->addedByShow_ = false;
                    self->removeFromSuperview();
                }
            }
            if (then) then();
        });
}

void CustomAlertView::touchesEnded(const std::vector<std::shared_ptr<pf::Touch>>&) { hide(); }

long CustomAlertView::numberOfItemsInSection(pf::CollectionView&, long) { return long(titles_.size()); }

std::shared_ptr<pf::CollectionViewCell> CustomAlertView::cellForItemAtIndexPath(pf::CollectionView& collectionView,
                                                                              const pf::IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<ShareTargetCell>(
        collectionView.dequeueReusableCell(kCellIdentifier, indexPath));
    if (!cell) return nullptr;
    size_t i = size_t(indexPath.item());
    cell->icon->setImage(pf::Image::named(images_[i]));
    cell->title->setText(titles_[i]);
    return cell;
}

void CustomAlertView::didSelectItemAtIndexPath(pf::CollectionView& collectionView, const pf::IndexPath& indexPath) {
    collectionView.deselectItem(indexPath, false);
    if (!shown_) return;
    long index = indexPath.item();
    auto block = selected_;
    hideThen([block, index] {
        if (block) block(index);
    });
}
