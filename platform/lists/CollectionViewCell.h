#pragma once
// CollectionViewCell: one item of a collection view. Content goes into contentView(), which
// fills the cell; the selected background shows while the cell is selected or highlighted.
#include <memory>

#include "platform/lists/CollectionReusableView.h"

namespace pf {

class CollectionViewCell : public CollectionReusableView {
public:
    CollectionViewCell() : CollectionViewCell(Rect(0, 0, 50, 50)) {}
    explicit CollectionViewCell(const Rect& frame);

    const std::shared_ptr<View>& contentView() const { return contentView_; }
    const std::shared_ptr<View>& backgroundView() const { return backgroundView_; }
    void setBackgroundView(std::shared_ptr<View> view);
    const std::shared_ptr<View>& selectedBackgroundView() const { return selectedBackgroundView_; }
    void setSelectedBackgroundView(std::shared_ptr<View> view);

    // The collection sets these; subclasses may override to restyle.
    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected);
    bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted);

    void prepareForReuse() override;
    void layoutSubviews() override;
    std::string typeName() const override { return "CollectionViewCell"; }

private:
    void refreshSelectionLook();

    std::shared_ptr<View> contentView_;
    std::shared_ptr<View> backgroundView_;
    std::shared_ptr<View> selectedBackgroundView_;
    bool selected_ = false;
    bool highlighted_ = false;
};

}  // namespace pf
