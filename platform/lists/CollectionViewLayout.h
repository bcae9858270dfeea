#pragma once
// CollectionViewLayout: decides where a collection view's items and supplementary views go.
// The collection view owns its layout and calls prepareLayout() before each layout pass and
// after its data changed; the layout then answers from what it computed.
#include <optional>
#include <string>
#include <vector>

#include "platform/lists/IndexPath.h"
#include "platform/ui/Geometry.h"

namespace pf {

class CollectionView;

inline const std::string kCollectionElementKindSectionHeader = "SectionHeader";
inline const std::string kCollectionElementKindSectionFooter = "SectionFooter";

enum class CollectionElementCategory { Cell, SupplementaryView };

struct CollectionViewLayoutAttributes {
    CollectionElementCategory category = CollectionElementCategory::Cell;
    std::string kind;  // of a supplementary view
    IndexPath indexPath;
    Rect frame;
    bool operator==(const CollectionViewLayoutAttributes&) const = default;
};

class CollectionViewLayout {
public:
    virtual ~CollectionViewLayout() = default;

    // The collection view this layout serves (set by the collection view), or nullptr.
    CollectionView* collectionView() const { return collectionView_; }

    virtual void prepareLayout() {}
    virtual Size collectionViewContentSize() const = 0;
    virtual std::vector<CollectionViewLayoutAttributes> layoutAttributesForElementsInRect(const Rect& rect) const = 0;
    virtual std::optional<CollectionViewLayoutAttributes> layoutAttributesForItemAtIndexPath(const IndexPath& p) const = 0;
    virtual std::optional<CollectionViewLayoutAttributes> layoutAttributesForSupplementaryViewOfKind(
        const std::string& kind, const IndexPath& p) const = 0;

private:
    friend class CollectionView;
    CollectionView* collectionView_ = nullptr;
};

}  // namespace pf
