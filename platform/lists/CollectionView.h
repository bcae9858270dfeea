#pragma once
// CollectionView: items in sections placed by a layout object (usually a flow layout: a grid
// that fills lines and wraps), fed by a weak data source and a weak delegate (which is also
// its scroll delegate). Counts are read when the data is (re)loaded; cells and supplementary
// views are asked for only for what is in view when the collection is laid out, and those
// scrolled away are queued for reuse. Cells must be registered by identifier before they are
// dequeued. Updates are checked against the data source's new counts as the phone checks
// them; a mismatch is reported (errors(), reportListError) and the collection reloads.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/lists/CollectionViewCell.h"
#include "platform/lists/CollectionViewLayout.h"
#include "platform/lists/IndexPath.h"
#include "platform/lists/ListSupport.h"
#include "platform/lists/ListUpdate.h"
#include "platform/lists/ScrollView.h"
#include "platform/ui/Touch.h"

namespace pf {

enum class CollectionViewScrollPosition { None, Top, CenteredVertically, Bottom, Left, CenteredHorizontally, Right };

class CollectionViewDataSource {
public:
    virtual ~CollectionViewDataSource() = default;
    virtual long numberOfSectionsInCollectionView(CollectionView& collectionView) { return 1; }
    virtual long numberOfItemsInSection(CollectionView& collectionView, long section) = 0;
    // Must return a cell from dequeueReusableCell; nullptr is reported as an error.
    virtual std::shared_ptr<CollectionViewCell> cellForItemAtIndexPath(CollectionView& collectionView,
                                                                       const IndexPath& indexPath) = 0;
    // Section headers and footers (kind kCollectionElementKindSectionHeader/Footer, row 0).
    virtual std::shared_ptr<CollectionReusableView> viewForSupplementaryElementOfKind(CollectionView& collectionView,
                                                                                     const std::string& kind,
                                                                                     const IndexPath& indexPath) {
        return nullptr;
    }
};

class CollectionViewDelegate : public ScrollViewDelegate {
public:
    virtual bool shouldHighlightItemAtIndexPath(CollectionView& collectionView, const IndexPath& indexPath) { return true; }
    virtual void didHighlightItemAtIndexPath(CollectionView& collectionView, const IndexPath& indexPath) {}
    virtual void didUnhighlightItemAtIndexPath(CollectionView& collectionView, const IndexPath& indexPath) {}
    virtual bool shouldSelectItemAtIndexPath(CollectionView& collectionView, const IndexPath& indexPath) { return true; }
    virtual bool shouldDeselectItemAtIndexPath(CollectionView& collectionView, const IndexPath& indexPath) { return true; }
    virtual void didSelectItemAtIndexPath(CollectionView& collectionView, const IndexPath& indexPath) {}
    virtual void didDeselectItemAtIndexPath(CollectionView& collectionView, const IndexPath& indexPath) {}
    virtual void willDisplayCell(CollectionView& collectionView, CollectionViewCell& cell, const IndexPath& indexPath) {}
    virtual void didEndDisplayingCell(CollectionView& collectionView, CollectionViewCell& cell,
                                      const IndexPath& indexPath) {}
};

class CollectionView : public ScrollView {
public:
    using CellFactory = std::function<std::shared_ptr<CollectionViewCell>()>;
    using SupplementaryFactory = std::function<std::shared_ptr<CollectionReusableView>()>;

    CollectionView(const Rect& frame, std::shared_ptr<CollectionViewLayout> layout);
    ~CollectionView() override;

    const std::shared_ptr<CollectionViewLayout>& collectionViewLayout() const { return layout_; }
    void setCollectionViewLayout(std::shared_ptr<CollectionViewLayout> layout);

    // Both are held weakly; the delegate is also the scroll delegate.
    void setDataSource(const std::shared_ptr<CollectionViewDataSource>& dataSource);
    std::shared_ptr<CollectionViewDataSource> dataSource() const { return dataSource_.lock(); }
    void setDelegate(const std::shared_ptr<CollectionViewDelegate>& delegate);
    std::shared_ptr<CollectionViewDelegate> delegate() const { return delegate_.lock(); }

    const std::shared_ptr<View>& backgroundView() const { return backgroundView_; }
    void setBackgroundView(std::shared_ptr<View> view);
    bool allowsSelection = true;
    bool allowsMultipleSelection = false;

    // Reuse: a queued view (after its prepareForReuse), else a new one from the registered
    // factory; an unregistered identifier is reported and gives nullptr.
    void registerClass(const std::string& identifier, CellFactory factory);
    template <class Cell>
    void registerClass(const std::string& identifier) {
        registerClass(identifier, [] { return std::make_shared<Cell>(); });
    }
    void registerSupplementaryClass(const std::string& kind, const std::string& identifier, SupplementaryFactory factory);
    std::shared_ptr<CollectionViewCell> dequeueReusableCell(const std::string& identifier, const IndexPath& indexPath);
    std::shared_ptr<CollectionReusableView> dequeueReusableSupplementaryView(const std::string& kind,
                                                                             const std::string& identifier,
                                                                             const IndexPath& indexPath);

    // Data.
    void reloadData();
    long numberOfSections();
    long numberOfItemsInSection(long section);
    // The changes made inside `updates` are applied together; `completion` runs right after.
    void performBatchUpdates(const std::function<void()>& updates, const std::function<void(bool)>& completion = nullptr);
    void insertItems(const std::vector<IndexPath>& indexPaths);
    void deleteItems(const std::vector<IndexPath>& indexPaths);
    void reloadItems(const std::vector<IndexPath>& indexPaths);
    void insertSections(const std::vector<long>& sections);
    void deleteSections(const std::vector<long>& sections);
    void reloadSections(const std::vector<long>& sections);

    // What is shown (laid out first when needed).
    std::vector<std::shared_ptr<CollectionViewCell>> visibleCells();
    std::vector<IndexPath> indexPathsForVisibleItems();
    std::shared_ptr<CollectionViewCell> cellForItemAtIndexPath(const IndexPath& indexPath);  // visible only
    std::optional<IndexPath> indexPathForCell(const CollectionViewCell* cell);
    std::optional<IndexPath> indexPathForCell(const std::shared_ptr<CollectionViewCell>& cell) {
        return indexPathForCell(cell.get());
    }
    std::optional<IndexPath> indexPathForItemAtPoint(Point point);
    std::shared_ptr<CollectionReusableView> supplementaryViewForElementKind(const std::string& kind, const IndexPath& p);
    std::optional<CollectionViewLayoutAttributes> layoutAttributesForItemAtIndexPath(const IndexPath& indexPath);
    void scrollToItemAtIndexPath(const IndexPath& indexPath, CollectionViewScrollPosition position, bool animated);

    // Selection (no delegate calls; tapItem is the user's way).
    std::vector<IndexPath> indexPathsForSelectedItems() const { return {selection_.begin(), selection_.end()}; }
    void selectItem(const std::optional<IndexPath>& indexPath, bool animated,
                    CollectionViewScrollPosition position = CollectionViewScrollPosition::None);
    void deselectItem(const IndexPath& indexPath, bool animated);

    // Simulated tap on an item: highlight, then select (deselecting the previous item) and tell
    // the delegate; the item is scrolled into view first. False when nothing was selected.
    bool tapItem(const IndexPath& indexPath);

    const std::vector<std::string>& errors() const { return errors_; }
    void clearErrors() { errors_.clear(); }

    // A touch that starts and ends on the same item (without moving away) taps it.
    void touchesBegan(const std::vector<std::shared_ptr<Touch>>& touches) override;
    void touchesMoved(const std::vector<std::shared_ptr<Touch>>& touches) override;
    void touchesEnded(const std::vector<std::shared_ptr<Touch>>& touches) override;
    void touchesCancelled(const std::vector<std::shared_ptr<Touch>>& touches) override;

    void layoutSubviews() override;
    std::string typeName() const override { return "CollectionView"; }

private:
    using SupplementaryKey = std::pair<std::string, IndexPath>;

    void reportError(const std::string& message);
    void ensureLoaded();
    void ensureLaidOut();
    std::vector<long> queryCounts();
    void load(const std::vector<long>& counts);
    void prepare();
    bool validPath(const IndexPath& p) const;
    void recycle(const IndexPath& p, const std::shared_ptr<CollectionViewCell>& cell);
    void recycleSupplementary(const std::shared_ptr<CollectionReusableView>& view);
    void recycleAll();
    void queueUpdate(const std::function<void(ListUpdate&)>& add);
    void applyPending();
    void tile();

    std::shared_ptr<CollectionViewLayout> layout_;
    std::weak_ptr<CollectionViewDataSource> dataSource_;
    std::weak_ptr<CollectionViewDelegate> delegate_;
    std::shared_ptr<View> backgroundView_;

    std::vector<long> counts_;
    bool loaded_ = false;
    bool tiling_ = false;
    int updateDepth_ = 0;
    ListUpdate pending_;

    std::map<IndexPath, std::shared_ptr<CollectionViewCell>> visible_;
    std::map<SupplementaryKey, std::shared_ptr<CollectionReusableView>> supplementary_;
    ReusePool<CollectionViewCell> cellPool_;
    ReusePool<CollectionReusableView> supplementaryPool_;  // by kind/id
    std::set<IndexPath> selection_;
    std::vector<std::string> errors_;
    ListTapTracker tapTracker_;
};

}  // namespace pf
