#include "platform/lists/CollectionViewCell.h"

namespace pf {

CollectionViewCell::CollectionViewCell(const Rect& frame) : CollectionReusableView(frame) {
    contentView_ = std::make_shared<View>(bounds());
    addSubview(contentView_);
}

void CollectionViewCell::setBackgroundView(std::shared_ptr<View> view) {
    if (backgroundView_ == view) return;
    if (backgroundView_) backgroundView_->removeFromSuperview();
    backgroundView_ = std::move(view);
    if (backgroundView_) {
        backgroundView_->setFrame(bounds());
        insertSubview(backgroundView_, 0);
    }
}

void CollectionViewCell::setSelectedBackgroundView(std::shared_ptr<View> view) {
    if (selectedBackgroundView_ == view) return;
    if (selectedBackgroundView_) selectedBackgroundView_->removeFromSuperview();
    selectedBackgroundView_ = std::move(view);
    refreshSelectionLook();
}

void CollectionViewCell::setSelected(bool selected) {
    selected_ = selected;
    refreshSelectionLook();
}

void CollectionViewCell::setHighlighted(bool highlighted) {
    highlighted_ = highlighted;
    refreshSelectionLook();
}

void CollectionViewCell::refreshSelectionLook() {
    if (!selectedBackgroundView_) return;
    bool lit = selected_ || highlighted_;
    if (lit && selectedBackgroundView_->superviewPtr() != this) {
        selectedBackgroundView_->setFrame(bounds());
        insertSubviewBelow(selectedBackgroundView_, contentView_);
    } else if (!lit) {
        selectedBackgroundView_->removeFromSuperview();
    }
}

void CollectionViewCell::prepareForReuse() {
    selected_ = false;
    highlighted_ = false;
    refreshSelectionLook();
}

void CollectionViewCell::layoutSubviews() {
    contentView_->setFrame(bounds());
    if (backgroundView_) backgroundView_->setFrame(bounds());
    if (selectedBackgroundView_) selectedBackgroundView_->setFrame(bounds());
}

}  // namespace pf
