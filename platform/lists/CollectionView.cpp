#include "platform/lists/CollectionView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/lists/ListErrors.h"

namespace pf {
namespace {
std::string queueKey(const std::string& kind, const std::string& identifier) { return kind + "/" + identifier; }
}  // namespace

CollectionView::CollectionView(const Rect& frame, std::shared_ptr<CollectionViewLayout> layout)
    : ScrollView(frame),
      layout_(std::move(layout)),
      tapTracker_(
          this, [this](Point p) { return indexPathForItemAtPoint(p); }, [this](const IndexPath& p) { tapItem(p); }) {
    if (layout_) layout_->collectionView_ = this;
}

CollectionView::~CollectionView() {
    if (layout_ && layout_->collectionView_ == this) layout_->collectionView_ = nullptr;
}

void CollectionView::reportError(const std::string& message) {
    errors_.push_back(message);
    reportListError(*this, message);
}

void CollectionView::setCollectionViewLayout(std::shared_ptr<CollectionViewLayout> layout) {
    if (layout_ && layout_->collectionView_ == this) layout_->collectionView_ = nullptr;
    layout_ = std::move(layout);
    if (layout_) layout_->collectionView_ = this;
    if (loaded_) prepare();
    setNeedsLayout();
}

void CollectionView::setDataSource(const std::shared_ptr<CollectionViewDataSource>& dataSource) {
    dataSource_ = dataSource;
    recycleAll();
    selection_.clear();
    loaded_ = false;
    setNeedsLayout();
}

void CollectionView::setDelegate(const std::shared_ptr<CollectionViewDelegate>& delegate) {
    delegate_ = delegate;
    ScrollView::setDelegate(delegate);
    if (loaded_) prepare();  // sizes may come from the delegate
    setNeedsLayout();
}

void CollectionView::setBackgroundView(std::shared_ptr<View> view) {
    if (backgroundView_) backgroundView_->removeFromSuperview();
    backgroundView_ = std::move(view);
    if (backgroundView_) insertSubview(backgroundView_, 0);
    setNeedsLayout();
}

// ---- Reuse ----------------------------------------------------------------------------------------

void CollectionView::registerClass(const std::string& identifier, CellFactory factory) {
    cellPool_.registerFactory(identifier, std::move(factory));
}

void CollectionView::registerSupplementaryClass(const std::string& kind, const std::string& identifier,
                                                SupplementaryFactory factory) {
    supplementaryPool_.registerFactory(queueKey(kind, identifier), std::move(factory));
}

std::shared_ptr<CollectionViewCell> CollectionView::dequeueReusableCell(const std::string& identifier,
                                                                        const IndexPath& p) {
    auto cell = cellPool_.dequeue(identifier, [&](CollectionViewCell& c) { c.reuseIdentifier_ = identifier; });
    if (!cell) {
        reportError("could not dequeue a view of kind: Cell with identifier " + identifier +
                    " - a class must be registered for the identifier");
        return nullptr;
    }
    if (layout_) {
        if (auto a = layout_->layoutAttributesForItemAtIndexPath(p)) cell->setFrame(a->frame);
    }
    return cell;
}

std::shared_ptr<CollectionReusableView> CollectionView::dequeueReusableSupplementaryView(const std::string& kind,
                                                                                         const std::string& identifier,
                                                                                         const IndexPath& p) {
    auto view = supplementaryPool_.dequeue(queueKey(kind, identifier), [&](CollectionReusableView& v) {
        v.reuseIdentifier_ = identifier;
        v.elementKind_ = kind;
    });
    if (!view) {
        reportError("could not dequeue a view of kind: " + kind + " with identifier " + identifier +
                    " - a class must be registered for the identifier");
        return nullptr;
    }
    if (layout_) {
        if (auto a = layout_->layoutAttributesForSupplementaryViewOfKind(kind, p)) view->setFrame(a->frame);
    }
    return view;
}

void CollectionView::recycle(const IndexPath& p, const std::shared_ptr<CollectionViewCell>& cell) {
    cell->removeFromSuperview();
    if (auto dl = delegate()) dl->didEndDisplayingCell(*this, *cell, p);
    if (!cell->reuseIdentifier().empty()) cellPool_.enqueue(cell->reuseIdentifier(), cell);
}

void CollectionView::recycleSupplementary(const std::shared_ptr<CollectionReusableView>& view) {
    if (!view) return;
    view->removeFromSuperview();
    if (!view->reuseIdentifier().empty()) {
        supplementaryPool_.enqueue(queueKey(view->elementKind_, view->reuseIdentifier()), view);
    }
}

void CollectionView::recycleAll() {
    auto cells = std::move(visible_);
    visible_.clear();
    for (auto& [p, cell] : cells) recycle(p, cell);
    auto views = std::move(supplementary_);
    supplementary_.clear();
    for (auto& [key, view] : views) recycleSupplementary(view);
}

// ---- Data -----------------------------------------------------------------------------------------

std::vector<long> CollectionView::queryCounts() {
    std::vector<long> counts;
    auto ds = dataSource();
    if (!ds) return counts;
    long n = std::max(0L, ds->numberOfSectionsInCollectionView(*this));
    for (long s = 0; s < n; ++s) counts.push_back(std::max(0L, ds->numberOfItemsInSection(*this, s)));
    return counts;
}

void CollectionView::load(const std::vector<long>& counts) {
    counts_ = counts;
    loaded_ = true;
    prepare();
}

void CollectionView::prepare() {
    if (!layout_) return;
    layout_->collectionView_ = this;
    layout_->prepareLayout();
    setContentSize(layout_->collectionViewContentSize());
}

void CollectionView::ensureLoaded() {
    if (!loaded_) load(queryCounts());
}

void CollectionView::ensureLaidOut() {
    if (needsLayout() && !tiling_) layoutIfNeeded();
}

bool CollectionView::validPath(const IndexPath& p) const {
    return p.section >= 0 && size_t(p.section) < counts_.size() && p.row >= 0 && p.row < counts_[size_t(p.section)];
}

void CollectionView::reloadData() {
    pending_ = {};
    recycleAll();
    selection_.clear();
    load(queryCounts());
    setNeedsLayout();
}

long CollectionView::numberOfSections() {
    ensureLoaded();
    return long(counts_.size());
}

long CollectionView::numberOfItemsInSection(long section) {
    ensureLoaded();
    if (section < 0 || size_t(section) >= counts_.size()) return 0;
    return counts_[size_t(section)];
}

// ---- Updates ----------------------------------------------------------------------------------------

void CollectionView::performBatchUpdates(const std::function<void()>& updates,
                                         const std::function<void(bool)>& completion) {
    auto keep = shared_from_this();
    ++updateDepth_;
    if (updates) updates();
    if (--updateDepth_ == 0) applyPending();
    if (completion) completion(true);
}

void CollectionView::queueUpdate(const std::function<void(ListUpdate&)>& add) {
    add(pending_);
    if (updateDepth_ == 0) applyPending();
}

void CollectionView::insertItems(const std::vector<IndexPath>& paths) {
    queueUpdate([&](ListUpdate& u) { u.insertedRows.insert(paths.begin(), paths.end()); });
}

void CollectionView::deleteItems(const std::vector<IndexPath>& paths) {
    queueUpdate([&](ListUpdate& u) { u.deletedRows.insert(paths.begin(), paths.end()); });
}

void CollectionView::reloadItems(const std::vector<IndexPath>& paths) {
    queueUpdate([&](ListUpdate& u) { u.reloadedRows.insert(paths.begin(), paths.end()); });
}

void CollectionView::insertSections(const std::vector<long>& sections) {
    queueUpdate([&](ListUpdate& u) { u.insertedSections.insert(sections.begin(), sections.end()); });
}

void CollectionView::deleteSections(const std::vector<long>& sections) {
    queueUpdate([&](ListUpdate& u) { u.deletedSections.insert(sections.begin(), sections.end()); });
}

void CollectionView::reloadSections(const std::vector<long>& sections) {
    queueUpdate([&](ListUpdate& u) { u.reloadedSections.insert(sections.begin(), sections.end()); });
}

void CollectionView::applyPending() {
    ListUpdate u = std::move(pending_);
    pending_ = {};
    auto keep = shared_from_this();
    if (!loaded_) {
        load(queryCounts());
        setNeedsLayout();
        return;
    }
    std::vector<long> after = queryCounts();
    ListUpdateMapping m = resolveListUpdate(counts_, after, u, "collection view", "item");
    if (!m.ok()) {
        reportError(m.error);
        reloadData();
        return;
    }
    remapShown(visible_, m, [this](const IndexPath& p, const auto& cell) { recycle(p, cell); });
    selection_ = remapSelection(selection_, m);
    auto views = std::move(supplementary_);
    supplementary_.clear();
    for (auto& [key, view] : views) recycleSupplementary(view);
    load(after);
    setNeedsLayout();
}

// ---- Layout -----------------------------------------------------------------------------------------

void CollectionView::layoutSubviews() {
    ensureLoaded();
    prepare();  // the layout may depend on the bounds or on properties changed since
    if (backgroundView_) backgroundView_->setFrame(bounds());
    tile();
}

void CollectionView::tile() {
    if (tiling_ || !layout_) return;
    tiling_ = true;
    auto keep = shared_from_this();
    Rect visible = bounds();
    std::map<IndexPath, Rect> cells;
    std::map<SupplementaryKey, Rect> views;
    for (const auto& a : layout_->layoutAttributesForElementsInRect(visible)) {
        if (!a.frame.intersects(visible)) continue;
        if (a.category == CollectionElementCategory::Cell) {
            if (validPath(a.indexPath)) cells[a.indexPath] = a.frame;
        } else {
            views[{a.kind, a.indexPath}] = a.frame;
        }
    }
    dropShownUnless(
        visible_, [&](const IndexPath& p) { return cells.count(p) > 0; },
        [this](const IndexPath& p, const auto& cell) { recycle(p, cell); });
    dropShownUnless(
        supplementary_, [&](const SupplementaryKey& key) { return views.count(key) > 0; },
        [this](const SupplementaryKey&, const auto& view) { recycleSupplementary(view); });

    auto ds = dataSource();
    auto dl = delegate();
    for (const auto& [p, frame] : cells) {
        if (auto it = visible_.find(p); it != visible_.end()) {
            it->second->setFrame(frame);
            continue;
        }
        if (!ds) break;
        auto cell = ds->cellForItemAtIndexPath(*this, p);
        if (!cell) {
            reportError("the data source returned no cell for item " + p.describe());
            continue;
        }
        if (!validPath(p)) break;  // the data source changed the collection while we went
        cell->setFrame(frame);
        cell->setSelected(selection_.count(p) > 0);
        insertSubview(cell, backgroundView_ ? 1 : 0);
        visible_[p] = cell;
        if (dl) dl->willDisplayCell(*this, *cell, p);
    }
    for (const auto& [key, frame] : views) {
        if (auto it = supplementary_.find(key); it != supplementary_.end()) {
            if (it->second) it->second->setFrame(frame);
            continue;
        }
        if (!ds) break;
        auto view = ds->viewForSupplementaryElementOfKind(*this, key.first, key.second);
        if (!view) reportError("the data source returned no " + key.first + " view for " + key.second.describe());
        supplementary_[key] = view;  // nullptr: asked once, nothing to show
        if (view) {
            view->setFrame(frame);
            addSubview(view);
        }
    }
    tiling_ = false;
}

// ---- What is shown ---------------------------------------------------------------------------------------

std::vector<std::shared_ptr<CollectionViewCell>> CollectionView::visibleCells() {
    ensureLaidOut();
    return shownValues(visible_);
}

std::vector<IndexPath> CollectionView::indexPathsForVisibleItems() {
    ensureLaidOut();
    return shownKeys(visible_);
}

std::shared_ptr<CollectionViewCell> CollectionView::cellForItemAtIndexPath(const IndexPath& p) {
    ensureLaidOut();
    return shownAt(visible_, p);
}

std::optional<IndexPath> CollectionView::indexPathForCell(const CollectionViewCell* cell) {
    return keyOfShown(visible_, cell);
}

std::optional<IndexPath> CollectionView::indexPathForItemAtPoint(Point point) {
    ensureLoaded();
    if (!layout_) return std::nullopt;
    for (const auto& a : layout_->layoutAttributesForElementsInRect(Rect(point.x - 1, point.y - 1, 2, 2))) {
        if (a.category == CollectionElementCategory::Cell && a.frame.contains(point)) return a.indexPath;
    }
    return std::nullopt;
}

std::shared_ptr<CollectionReusableView> CollectionView::supplementaryViewForElementKind(const std::string& kind,
                                                                                       const IndexPath& p) {
    ensureLaidOut();
    return shownAt(supplementary_, SupplementaryKey{kind, p});
}

std::optional<CollectionViewLayoutAttributes> CollectionView::layoutAttributesForItemAtIndexPath(const IndexPath& p) {
    ensureLoaded();
    if (!layout_) return std::nullopt;
    return layout_->layoutAttributesForItemAtIndexPath(p);
}

void CollectionView::scrollToItemAtIndexPath(const IndexPath& p, CollectionViewScrollPosition position, bool animated) {
    ensureLoaded();
    auto a = validPath(p) && layout_ ? layout_->layoutAttributesForItemAtIndexPath(p) : std::nullopt;
    if (!a) {
        reportError("attempt to scroll to invalid index path " + p.describe());
        return;
    }
    Rect r = a->frame;
    Size b = bounds().size;
    EdgeInsets in = contentInset();
    Point off = contentOffset();
    double w = b.width - in.left - in.right, h = b.height - in.top - in.bottom;
    switch (position) {
        case CollectionViewScrollPosition::None: scrollRectToVisible(r, animated); return;
        case CollectionViewScrollPosition::Top: off.y = r.minY() - in.top; break;
        case CollectionViewScrollPosition::CenteredVertically: off.y = r.midY() - h / 2 - in.top; break;
        case CollectionViewScrollPosition::Bottom: off.y = r.maxY() - h - in.top; break;
        case CollectionViewScrollPosition::Left: off.x = r.minX() - in.left; break;
        case CollectionViewScrollPosition::CenteredHorizontally: off.x = r.midX() - w / 2 - in.left; break;
        case CollectionViewScrollPosition::Right: off.x = r.maxX() - w - in.left; break;
    }
    setContentOffset(clampedOffset(off), animated);
}

// ---- Selection ---------------------------------------------------------------------------------------------

void CollectionView::selectItem(const std::optional<IndexPath>& p, bool animated, CollectionViewScrollPosition position) {
    if (!p || !allowsMultipleSelection) {
        auto old = selection_;
        for (const auto& q : old) {
            if (p && q == *p) continue;
            deselectItem(q, animated);
        }
    }
    if (!p) return;
    ensureLoaded();
    if (!validPath(*p)) {
        reportError("attempt to select invalid index path " + p->describe());
        return;
    }
    selection_.insert(*p);
    if (auto it = visible_.find(*p); it != visible_.end()) it->second->setSelected(true);
    if (position != CollectionViewScrollPosition::None) scrollToItemAtIndexPath(*p, position, animated);
}

void CollectionView::deselectItem(const IndexPath& p, bool animated) {
    selection_.erase(p);
    if (auto it = visible_.find(p); it != visible_.end()) it->second->setSelected(false);
}

bool CollectionView::tapItem(const IndexPath& p) {
    auto keep = shared_from_this();
    ensureLoaded();
    if (!validPath(p)) {
        reportError("tap on an item that does not exist: " + p.describe());
        return false;
    }
    if (!allowsSelection) return false;
    ensureLaidOut();
    if (!visible_.count(p)) {
        scrollToItemAtIndexPath(p, CollectionViewScrollPosition::None, false);
        ensureLaidOut();
    }
    auto cell = cellForItemAtIndexPath(p);
    auto dl = delegate();
    if (dl && !dl->shouldHighlightItemAtIndexPath(*this, p)) return false;
    if (cell) cell->setHighlighted(true);
    if (dl) dl->didHighlightItemAtIndexPath(*this, p);
    if (cell) cell->setHighlighted(false);
    if (dl) dl->didUnhighlightItemAtIndexPath(*this, p);

    if (allowsMultipleSelection && selection_.count(p)) {
        if (dl && !dl->shouldDeselectItemAtIndexPath(*this, p)) return false;
        deselectItem(p, false);
        if (dl) dl->didDeselectItemAtIndexPath(*this, p);
        return true;
    }
    if (dl && !dl->shouldSelectItemAtIndexPath(*this, p)) return false;
    if (!allowsMultipleSelection) {
        auto old = selection_;
        for (const auto& q : old) {
            if (q == p) continue;
            deselectItem(q, false);
            if (dl) dl->didDeselectItemAtIndexPath(*this, q);
        }
    }
    selection_.insert(p);
    if (auto it = visible_.find(p); it != visible_.end()) it->second->setSelected(true);
    if (dl) dl->didSelectItemAtIndexPath(*this, p);
    return true;
}

// ---- Touches ------------------------------------------------------------------------------------------------

void CollectionView::touchesBegan(const std::vector<std::shared_ptr<Touch>>& touches) {
    if (!tapTracker_.began(touches)) View::touchesBegan(touches);
}

void CollectionView::touchesMoved(const std::vector<std::shared_ptr<Touch>>& touches) {
    if (!tapTracker_.moved(touches)) View::touchesMoved(touches);
}

void CollectionView::touchesEnded(const std::vector<std::shared_ptr<Touch>>& touches) {
    if (!tapTracker_.ended(touches)) View::touchesEnded(touches);
}

void CollectionView::touchesCancelled(const std::vector<std::shared_ptr<Touch>>& touches) {
    if (!tapTracker_.cancelled()) View::touchesCancelled(touches);
}

}  // namespace pf
