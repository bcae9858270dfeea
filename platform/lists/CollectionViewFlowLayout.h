#pragma once
// CollectionViewFlowLayout: items in lines that wrap, section after section. Scrolling
// vertically, a line is a row across the width: items go left to right while they fit
// (with at least the interitem spacing between them), then a new row starts below (after the
// line spacing). A row of several items is spread to fill the width, a lone item is centred,
// and items are centred vertically in their row. Each section has its insets and an optional
// header and footer (their reference height; the width is the collection's). Scrolling
// horizontally swaps the axes: lines are columns, filled top to bottom.
// Sizes and spacings come from the properties, or per item / per section from a delegate
// that is a CollectionViewDelegateFlowLayout.
#include <vector>

#include "platform/lists/CollectionView.h"
#include "platform/lists/CollectionViewLayout.h"

namespace pf {

enum class CollectionViewScrollDirection { Vertical, Horizontal };

class CollectionViewFlowLayout : public CollectionViewLayout {
public:
    Size itemSize{50, 50};
    double minimumLineSpacing = 10;
    double minimumInteritemSpacing = 10;
    EdgeInsets sectionInset;
    Size headerReferenceSize;
    Size footerReferenceSize;
    CollectionViewScrollDirection scrollDirection = CollectionViewScrollDirection::Vertical;

    void prepareLayout() override;
    Size collectionViewContentSize() const override { return contentSize_; }
    std::vector<CollectionViewLayoutAttributes> layoutAttributesForElementsInRect(const Rect& rect) const override;
    std::optional<CollectionViewLayoutAttributes> layoutAttributesForItemAtIndexPath(const IndexPath& p) const override;
    std::optional<CollectionViewLayoutAttributes> layoutAttributesForSupplementaryViewOfKind(
        const std::string& kind, const IndexPath& p) const override;

private:
    struct SectionFrames {
        Rect header, footer;  // empty when the section has none
        std::vector<Rect> items;
    };
    std::vector<SectionFrames> sections_;
    Size contentSize_;
};

// A collection delegate that sizes the flow layout per item and per section. Every method
// defaults to the layout's property.
class CollectionViewDelegateFlowLayout : public CollectionViewDelegate {
public:
    virtual Size sizeForItemAtIndexPath(CollectionView& collectionView, CollectionViewFlowLayout& layout,
                                        const IndexPath& indexPath) {
        return layout.itemSize;
    }
    virtual EdgeInsets insetForSectionAtIndex(CollectionView& collectionView, CollectionViewFlowLayout& layout,
                                              long section) {
        return layout.sectionInset;
    }
    virtual double minimumLineSpacingForSectionAtIndex(CollectionView& collectionView, CollectionViewFlowLayout& layout,
                                                       long section) {
        return layout.minimumLineSpacing;
    }
    virtual double minimumInteritemSpacingForSectionAtIndex(CollectionView& collectionView,
                                                            CollectionViewFlowLayout& layout, long section) {
        return layout.minimumInteritemSpacing;
    }
    virtual Size referenceSizeForHeaderInSection(CollectionView& collectionView, CollectionViewFlowLayout& layout,
                                                 long section) {
        return layout.headerReferenceSize;
    }
    virtual Size referenceSizeForFooterInSection(CollectionView& collectionView, CollectionViewFlowLayout& layout,
                                                 long section) {
        return layout.footerReferenceSize;
    }
};

}  // namespace pf
