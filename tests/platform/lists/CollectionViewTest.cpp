#include <gtest/gtest.h>

#include "ListsFixture.h"
#include "platform/foundation/Strings.h"
#include "platform/lists/CollectionView.h"
#include "platform/lists/CollectionViewFlowLayout.h"

using namespace pf;

namespace {

struct TitledCell : CollectionViewCell {
    std::string title;
    int reused = 0;
    void prepareForReuse() override {
        CollectionViewCell::prepareForReuse();
        ++reused;
    }
};

struct HeaderView : CollectionReusableView {};

// A collection's data source and flow delegate over sections of item titles, recording calls.
struct Items : CollectionViewDataSource, CollectionViewDelegateFlowLayout {
    std::vector<std::vector<std::string>> data;
    std::vector<std::string> log;
    std::function<Size(const IndexPath&)> size;  // unset: the layout's item size
    bool headers = false;

    long numberOfSectionsInCollectionView(CollectionView&) override { return long(data.size()); }
    long numberOfItemsInSection(CollectionView&, long s) override { return long(data[size_t(s)].size()); }
    std::shared_ptr<CollectionViewCell> cellForItemAtIndexPath(CollectionView& c, const IndexPath& p) override {
        log.push_back("cell " + p.describe());
        auto cell = std::static_pointer_cast<TitledCell>(c.dequeueReusableCell("Item", p));
        cell->title = data[size_t(p.section)][size_t(p.row)];
        return cell;
    }
    std::shared_ptr<CollectionReusableView> viewForSupplementaryElementOfKind(CollectionView& c, const std::string& kind,
                                                                             const IndexPath& p) override {
        log.push_back(kind + " " + p.describe());
        return c.dequeueReusableSupplementaryView(kind, "Header", p);
    }
    Size sizeForItemAtIndexPath(CollectionView& c, CollectionViewFlowLayout& l, const IndexPath& p) override {
        return size ? size(p) : l.itemSize;
    }
    void didSelectItemAtIndexPath(CollectionView&, const IndexPath& p) override { log.push_back("select " + p.describe()); }
    void didDeselectItemAtIndexPath(CollectionView&, const IndexPath& p) override {
        log.push_back("deselect " + p.describe());
    }
};

class CollectionViewTest : public ListsTest {
protected:
    void SetUp() override {
        ListsTest::SetUp();
        items = std::make_shared<Items>();
        layout = std::make_shared<CollectionViewFlowLayout>();
        collection = std::make_shared<CollectionView>(Rect(15, 8, 290, 480), layout);
        collection->registerClass<TitledCell>("Item");
        collection->registerSupplementaryClass(kCollectionElementKindSectionHeader, "Header",
                                               [] { return std::make_shared<HeaderView>(); });
        collection->setDataSource(items);
        collection->setDelegate(items);
    }
    Rect frameOf(long item, long section = 0) {
        return collection->layoutAttributesForItemAtIndexPath({section, item}).value_or(CollectionViewLayoutAttributes{}).frame;
    }
    std::vector<std::string> titles() {
        std::vector<std::string> out;
        for (auto& p : collection->indexPathsForVisibleItems()) {
            out.push_back(p.describe() + " " + std::static_pointer_cast<TitledCell>(collection->cellForItemAtIndexPath(p))->title);
        }
        return out;
    }
    std::shared_ptr<Items> items;
    std::shared_ptr<CollectionViewFlowLayout> layout;
    std::shared_ptr<CollectionView> collection;
};

std::vector<std::string> numberedItems(int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back("p" + std::to_string(i));
    return out;
}

}  // namespace

TEST_F(CollectionViewTest, FlowLayoutFillsLinesAndSpreadsThem) {
    // A photo grid: three 90 × 120 items a row in 290 points, 5 points between rows.
    items->data = {numberedItems(7)};
    layout->itemSize = {90, 120};
    layout->minimumLineSpacing = 5;
    layout->minimumInteritemSpacing = 0;
    layout->headerReferenceSize = {0, 40};
    layout->sectionInset = {10, 0, 10, 0};
    collection->reloadData();
    struct Case {
        long item;
        Rect frame;
    } cases[] = {
        {0, Rect(0, 50, 90, 120)},   {1, Rect(100, 50, 90, 120)},  // spread: 10 points between
        {2, Rect(200, 50, 90, 120)}, {3, Rect(0, 175, 90, 120)},
        {6, Rect(100, 300, 90, 120)},  // alone on its row: centred
    };
    for (const auto& c : cases) EXPECT_EQ(frameOf(c.item), c.frame) << c.item;
    EXPECT_EQ(collection->contentSize(), (Size{290, 430}));
    EXPECT_EQ(collection->indexPathForItemAtPoint({150, 200}), (IndexPath{0, 4}));
    EXPECT_EQ(collection->indexPathForItemAtPoint({95, 200}), std::nullopt);  // between items
    auto header = collection->supplementaryViewForElementKind(kCollectionElementKindSectionHeader, {0, 0});
    ASSERT_TRUE(header);
    EXPECT_EQ(header->frame(), Rect(0, 0, 290, 40));

    // Sizes from the delegate; items of different heights are centred on their row.
    items->size = [](const IndexPath& p) { return p.item() == 0 ? Size{100, 40} : Size{100, 60}; };
    items->data = {numberedItems(2), numberedItems(1)};
    layout->headerReferenceSize = {};
    layout->sectionInset = {};
    layout->minimumInteritemSpacing = 10;
    collection->reloadData();
    EXPECT_EQ(frameOf(0), Rect(0, 10, 100, 40));
    EXPECT_EQ(frameOf(1), Rect(190, 0, 100, 60));
    EXPECT_EQ(frameOf(0, 1), Rect(95, 60, 100, 40));  // the next section starts below
    EXPECT_EQ(frameOf(2), Rect());
}

TEST_F(CollectionViewTest, HorizontalPagesAreSideBySide) {
    items->data = {numberedItems(3)};
    layout->scrollDirection = CollectionViewScrollDirection::Horizontal;
    layout->itemSize = collection->bounds().size;
    layout->minimumLineSpacing = 0;
    layout->minimumInteritemSpacing = 0;
    collection->pagingEnabled = true;
    collection->reloadData();
    EXPECT_EQ(collection->contentSize(), (Size{870, 480}));
    EXPECT_EQ(frameOf(2), Rect(580, 0, 290, 480));
    collection->simulateDrag(-200, 0);
    EXPECT_EQ(collection->contentOffset().x, 290);
    EXPECT_EQ(titles(), std::vector<std::string>{"[0, 1] p1"});
}

TEST_F(CollectionViewTest, CellsAreReusedAndTappedItemsSelected) {
    items->data = {numberedItems(60)};
    layout->itemSize = {90, 90};
    collection->reloadData();  // three a row, 100 points a row
    EXPECT_EQ(collection->visibleCells().size(), 15u);
    auto first = collection->cellForItemAtIndexPath({0, 0});
    collection->setContentOffset({0, 500});
    EXPECT_EQ(collection->visibleCells().size(), 15u);
    auto now = collection->indexPathForCell(first);
    ASSERT_TRUE(now);  // back in service for another item
    EXPECT_GE(now->item(), 15);
    EXPECT_EQ(std::static_pointer_cast<TitledCell>(first)->reused, 1);
    EXPECT_EQ(std::static_pointer_cast<TitledCell>(first)->title, "p" + std::to_string(now->item()));

    items->log.clear();
    EXPECT_TRUE(collection->tapItem({0, 16}));
    EXPECT_TRUE(collection->tapItem({0, 2}));  // out of view: scrolled to first
    std::erase_if(items->log, [](const std::string& l) { return hasPrefix(l, "cell"); });
    EXPECT_EQ(items->log, (std::vector<std::string>{"select [0, 16]", "deselect [0, 16]", "select [0, 2]"}));
    EXPECT_EQ(collection->contentOffset().y, 0);
    EXPECT_TRUE(collection->cellForItemAtIndexPath({0, 2})->isSelected());
    EXPECT_EQ(collection->indexPathsForSelectedItems(), (std::vector<IndexPath>{{0, 2}}));

    EXPECT_EQ(collection->dequeueReusableCell("Unknown", {0, 0}), nullptr);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(CollectionViewTest, UpdatesMoveItemsAndMismatchesAreReported) {
    items->data = {numberedItems(4)};
    layout->itemSize = {90, 90};
    collection->reloadData();
    collection->selectItem(IndexPath{0, 3}, false);
    auto cell = collection->cellForItemAtIndexPath({0, 3});

    collection->performBatchUpdates([&] {
        items->data[0].erase(items->data[0].begin());
        items->data[0].insert(items->data[0].begin() + 1, "new");
        collection->deleteItems({{0, 0}});
        collection->insertItems({{0, 1}});
    });
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(collection->indexPathForCell(cell), (IndexPath{0, 3}));  // p3: one out before it, one in
    EXPECT_EQ(collection->indexPathsForSelectedItems(), (std::vector<IndexPath>{{0, 3}}));
    EXPECT_EQ(titles(), (std::vector<std::string>{"[0, 0] p1", "[0, 1] new", "[0, 2] p2", "[0, 3] p3"}));

    items->data[0].push_back("late");
    collection->deleteItems({{0, 0}});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(contains(errors[0], "invalid number of items in section 0")) << errors[0];
    EXPECT_EQ(collection->numberOfItemsInSection(0), 5);
    EXPECT_EQ(collection->visibleCells().size(), 5u);
}
