#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "ListsFixture.h"
#include "platform/foundation/Strings.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Touch.h"
#include "platform/ui/Window.h"

using namespace pf;

namespace {

struct CountingCell : TableViewCell {
    using TableViewCell::TableViewCell;
    static inline int created = 0;
    int reused = 0;
    void prepareForReuse() override {
        TableViewCell::prepareForReuse();
        ++reused;
    }
};

// A table's data source and delegate over a list of sections of row titles, recording calls.
struct Rows : TableViewDataSource, TableViewDelegate {
    std::vector<std::vector<std::string>> data;
    std::vector<std::string> log;
    std::function<double(const IndexPath&)> height;         // unset: the table's row height
    std::function<double(long)> headerHeight;
    std::function<double(long)> footerHeight;  // unset: the table's footer height
    std::vector<std::string> headerTitles;
    bool deletable = false;
    std::optional<IndexPath> redirect;  // willSelect answers this when set
    bool uniform = false;               // says every row has the same height
    bool blockSelection = false;

    long numberOfSectionsInTableView(TableView&) override { return long(data.size()); }
    long numberOfRowsInSection(TableView&, long s) override { return long(data[size_t(s)].size()); }
    std::shared_ptr<TableViewCell> cellForRowAtIndexPath(TableView& t, const IndexPath& p) override {
        log.push_back("cell " + p.describe());
        auto cell = t.dequeueReusableCell("Cell", p);
        cell->textLabel()->setText(data[size_t(p.section)][size_t(p.row)]);
        return cell;
    }
    std::string titleForHeaderInSection(TableView&, long s) override {
        return size_t(s) < headerTitles.size() ? headerTitles[size_t(s)] : "";
    }
    bool hasCommitEditingStyle() const override { return deletable; }
    void commitEditingStyle(TableView& t, TableViewCellEditingStyle, const IndexPath& p) override {
        log.push_back("commit " + p.describe());
        auto& rows = data[size_t(p.section)];
        rows.erase(rows.begin() + p.row);
        t.deleteRows({p});
    }
    double heightForRowAtIndexPath(TableView& t, const IndexPath& p) override {
        log.push_back("height " + p.describe());
        return height ? height(p) : kTableViewAutomaticDimension;
    }
    bool rowHeightsAreUniform(TableView&) override { return uniform; }
    bool alike = false;  // says every section has the header and footer of the first
    bool sectionsAreAlike(TableView&) override { return alike; }
    // Gives every count at once, as runs: some split in two, the empty sections at the end left
    // out, or the last run reaching past the last section.
    bool inRuns = false;
    void numberOfRowsInSectionRuns(TableView& t, long sections, std::vector<SectionRowCounts>& runs) override {
        if (!inRuns) return TableViewDataSource::numberOfRowsInSectionRuns(t, sections, runs);
        long last = sections;
        while (last > 0 && data[size_t(last - 1)].empty()) --last;
        for (long s = 0; s < last; ++s) {
            const long rows = long(data[size_t(s)].size());
            if (!runs.empty() && runs.back().rows == rows && s % 97 != 0) ++runs.back().sections;
            else runs.push_back({1, rows});
        }
        if (last == sections && last > 0) runs.back().sections += 5;
    }
    double heightForHeaderInSection(TableView&, long s) override {
        log.push_back("headerHeight " + std::to_string(s));
        return headerHeight ? headerHeight(s) : kTableViewAutomaticDimension;
    }
    double heightForFooterInSection(TableView&, long s) override {
        return footerHeight ? footerHeight(s) : kTableViewAutomaticDimension;
    }
    std::optional<IndexPath> willSelectRowAtIndexPath(TableView&, const IndexPath& p) override {
        if (blockSelection) return std::nullopt;
        return redirect ? redirect : p;
    }
    void didSelectRowAtIndexPath(TableView&, const IndexPath& p) override { log.push_back("select " + p.describe()); }
    void didDeselectRowAtIndexPath(TableView&, const IndexPath& p) override { log.push_back("deselect " + p.describe()); }
    void didEndEditingRowAtIndexPath(TableView&, const IndexPath& p) override { log.push_back("endEditing " + p.describe()); }

    // Takes the calls that start with `prefix` out of the log.
    std::vector<std::string> take(const std::string& prefix = "") {
        std::vector<std::string> out, rest;
        for (auto& l : log) (prefix.empty() || hasPrefix(l, prefix) ? out : rest).push_back(l);
        log = rest;
        return out;
    }
};

std::vector<std::string> numbered(int n, const std::string& prefix = "row ") {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back(prefix + std::to_string(i));
    return out;
}

class TableViewTest : public ListsTest {
protected:
    void SetUp() override {
        ListsTest::SetUp();
        CountingCell::created = 0;
        rows = std::make_shared<Rows>();
        rows->data = {numbered(100)};
        table = makeTable(TableViewStyle::Plain);
    }
    std::shared_ptr<TableView> makeTable(TableViewStyle style) {
        auto t = std::make_shared<TableView>(Rect(0, 0, 320, 440), style);  // ten 44-point rows in view
        t->registerClass("Cell", [] {
            ++CountingCell::created;
            return std::make_shared<CountingCell>();
        });
        t->setDataSource(rows);
        t->setDelegate(rows);
        return t;
    }
    // The texts of the visible cells, with their rows.
    std::vector<std::string> shown() {
        std::vector<std::string> out;
        for (auto& p : table->indexPathsForVisibleRows()) {
            out.push_back(p.describe() + " " + table->cellForRowAtIndexPath(p)->textLabel()->text());
        }
        return out;
    }
    std::shared_ptr<Rows> rows;
    std::shared_ptr<TableView> table;
};

}  // namespace

TEST_F(TableViewTest, CellsScrolledAwayAreReused) {
    auto first = table->visibleCells();
    ASSERT_EQ(first.size(), 10u);
    EXPECT_EQ(CountingCell::created, 10);
    EXPECT_EQ(rows->take("cell").size(), 10u);
    EXPECT_EQ(table->contentSize(), (Size{320, 4400}));

    table->simulateDrag(0, -440);  // the finger moves up ten rows
    EXPECT_EQ(table->contentOffset().y, 440);
    auto second = table->visibleCells();
    EXPECT_EQ(rows->take("cell").size(), 10u);
    ASSERT_EQ(second.size(), 10u);
    EXPECT_EQ(CountingCell::created, 10);  // every new row got a queued cell
    std::set<std::shared_ptr<TableViewCell>> a(first.begin(), first.end()), b(second.begin(), second.end());
    EXPECT_EQ(a, b);
    for (auto& c : second) EXPECT_EQ(std::static_pointer_cast<CountingCell>(c)->reused, 1);
    EXPECT_EQ(shown().front(), "[0, 10] row 10");
    EXPECT_EQ(second.front()->frame(), Rect(0, 440, 320, 44));
    EXPECT_EQ(second.front()->superview(), table);

    table->setContentOffset({0, 462});  // half rows at both ends: eleven in view
    EXPECT_EQ(table->indexPathsForVisibleRows().size(), 11u);
    EXPECT_EQ(CountingCell::created, 11);
    EXPECT_EQ(rows->take("cell"), (std::vector<std::string>{"cell [0, 20]"}));

    // Dequeue without a queued cell or a registered class.
    EXPECT_EQ(table->dequeueReusableCell("Other"), nullptr);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(table->dequeueReusableCell("Other", {0, 0}), nullptr);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(table->errors().size(), 1u);
}

TEST_F(TableViewTest, HeightsPlaceRowsSectionsAndHeaders) {
    rows->data = {numbered(3), numbered(2)};
    rows->height = [](const IndexPath& p) { return p.section == 0 ? 30.0 + 10 * p.row : kTableViewAutomaticDimension; };
    rows->headerHeight = [](long s) { return s == 0 ? 20.0 : kTableViewAutomaticDimension; };
    rows->headerTitles = {"", "B"};
    table->setTableHeaderView(std::make_shared<View>(Rect(0, 0, 10, 50)));
    table->setTableFooterView(std::make_shared<View>(Rect(0, 0, 10, 8)));
    table->reloadData();
    // Header view 50; section 0: header 20, rows 30, 40, 50; section 1: title header 22, rows 44, 44.
    EXPECT_EQ(table->rectForRowAtIndexPath({0, 0}), Rect(0, 70, 320, 30));
    EXPECT_EQ(table->rectForRowAtIndexPath({0, 2}), Rect(0, 140, 320, 50));
    EXPECT_EQ(table->rectForHeaderInSection(1), Rect(0, 190, 320, 22));
    EXPECT_EQ(table->rectForRowAtIndexPath({1, 1}), Rect(0, 256, 320, 44));
    EXPECT_EQ(table->rectForRowAtIndexPath({1, 2}), Rect());
    EXPECT_EQ(table->rectForSection(0), Rect(0, 50, 320, 140));
    EXPECT_EQ(table->contentSize().height, 308);
    EXPECT_EQ(table->indexPathForRowAtPoint({5, 139.5}), (IndexPath{0, 1}));
    EXPECT_EQ(table->indexPathForRowAtPoint({5, 200}), std::nullopt);  // a header
    table->layoutIfNeeded();
    EXPECT_EQ(table->tableFooterView()->frame(), Rect(0, 300, 320, 8));
    auto header = std::dynamic_pointer_cast<TableViewHeaderFooterView>(table->headerViewForSection(1));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->textLabel()->text(), "B");
    EXPECT_EQ(table->headerViewForSection(0), nullptr);  // a height but nothing to show
}

TEST_F(TableViewTest, HeaderHeightDefaultsDependOnStyle) {
    struct Case {
        TableViewStyle style;
        double asked;
        std::string title;
        double height;
    } cases[] = {
        {TableViewStyle::Plain, kTableViewAutomaticDimension, "", 0},
        {TableViewStyle::Plain, kTableViewAutomaticDimension, "A", TableView::kPlainTitleHeight},
        {TableViewStyle::Plain, 0, "A", 0},
        {TableViewStyle::Grouped, kTableViewAutomaticDimension, "", TableView::kGroupedHeaderHeight},
        {TableViewStyle::Grouped, 0, "", TableView::kGroupedHeaderHeight},  // 0 means the default
        {TableViewStyle::Grouped, 0.001, "", 0.001},
        {TableViewStyle::Grouped, 12, "A", 12},
    };
    rows->data = {numbered(1)};
    for (const auto& c : cases) {
        rows->headerTitles = {c.title};
        rows->headerHeight = [&c](long) { return c.asked; };
        auto t = makeTable(c.style);
        EXPECT_DOUBLE_EQ(t->rectForHeaderInSection(0).height(), c.height) << int(c.style) << " " << c.asked;
    }
}

TEST_F(TableViewTest, EstimatedHeightsAreResolvedAsRowsComeIntoView) {
    table->estimatedRowHeight = 20;
    rows->height = [](const IndexPath&) { return 50.0; };
    table->reloadData();
    EXPECT_TRUE(rows->take("height").empty());
    EXPECT_EQ(table->contentSize().height, 2000);
    EXPECT_EQ(table->visibleCells().size(), 9u);  // 440 points of 50-point rows
    EXPECT_EQ(rows->take("height").size(), 9u);
    EXPECT_EQ(table->rectForRowAtIndexPath({0, 9}), Rect(0, 450, 320, 20));
    EXPECT_EQ(table->contentSize().height, 2000 + 9 * 30);
}

TEST_F(TableViewTest, IndexPathsFollowInsertsAndDeletes) {
    rows->data = {numbered(5), numbered(3, "b")};
    table->reloadData();
    auto cellOfRow0 = table->cellForRowAtIndexPath({0, 0});
    table->selectRow(IndexPath{0, 3}, false);
    rows->take();
    ASSERT_TRUE(rows->log.empty());

    rows->data[0].insert(rows->data[0].begin(), "new");
    table->insertRows({{0, 0}});
    EXPECT_EQ(table->indexPathForCell(cellOfRow0), (IndexPath{0, 1}));
    EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{0, 4}));
    EXPECT_EQ(table->numberOfRowsInSection(0), 6);
    EXPECT_EQ(shown()[0], "[0, 0] new");
    EXPECT_EQ(rows->take("cell"), (std::vector<std::string>{"cell [0, 0]"}));  // only the new row

    // A batch: positions of deletions before it, of insertions after it.
    table->beginUpdates();
    rows->data[0].erase(rows->data[0].begin() + 1);  // "row 0"
    rows->data[0].erase(rows->data[0].begin() + 3);  // "row 3" (was [0, 4]: the selected one)
    rows->data.erase(rows->data.begin());            // then section 0 goes altogether
    rows->data.push_back({"c0"});
    table->deleteRows({{0, 1}, {0, 4}});
    table->deleteSections({0});
    table->insertSections({1});
    table->endUpdates();
    EXPECT_TRUE(errors.empty()) << errors[0];
    EXPECT_EQ(table->numberOfSections(), 2);
    EXPECT_EQ(table->indexPathForSelectedRow(), std::nullopt);
    EXPECT_EQ(table->indexPathForCell(cellOfRow0), std::nullopt);  // its row is gone
    EXPECT_EQ(shown(), (std::vector<std::string>{"[0, 0] b0", "[0, 1] b1", "[0, 2] b2", "[1, 0] c0"}));

    table->selectRow(IndexPath{0, 1}, false);
    table->reloadData();
    EXPECT_EQ(table->indexPathForSelectedRow(), std::nullopt);
}

TEST_F(TableViewTest, UpdatesThatDoNotAddUpAreReportedAndReload) {
    struct Case {
        std::function<void(Rows&, TableView&)> change;
        std::string message;
    } cases[] = {
        {[](Rows&, TableView& t) { t.deleteRows({{0, 1}}); }, "invalid number of rows in section 0"},
        {[](Rows& r, TableView& t) {
             r.data[0].pop_back();
             t.insertRows({{0, 0}});
         },
         "invalid number of rows in section 0"},
        {[](Rows& r, TableView& t) {
             r.data[0].pop_back();
             t.deleteRows({{0, 7}});
         },
         "attempt to delete row 7 from section 0"},
        {[](Rows&, TableView& t) { t.insertSections({1}); }, "attempt to insert section 1"},
        {[](Rows& r, TableView& t) {
             r.data.push_back({});
             t.reloadSections({0});
         },
         "invalid number of sections"},
    };
    for (const auto& c : cases) {
        rows->data = {numbered(5)};
        table->reloadData();
        table->visibleCells();
        errors.clear();
        c.change(*rows, *table);
        ASSERT_EQ(errors.size(), 1u) << c.message;
        EXPECT_TRUE(contains(errors[0], c.message)) << errors[0];
        // The table took the data source's counts as they are.
        EXPECT_EQ(table->numberOfSections(), long(rows->data.size()));
        EXPECT_EQ(table->numberOfRowsInSection(0), long(rows->data[0].size()));
        EXPECT_EQ(table->visibleCells().size(), rows->data[0].size());
    }
}

TEST_F(TableViewTest, TapSelectsAndDeselectsThePreviousRow) {
    table->visibleCells();
    rows->take();
    EXPECT_TRUE(table->tapRow({0, 2}));
    EXPECT_TRUE(table->tapRow({0, 5}));
    EXPECT_EQ(rows->take(), (std::vector<std::string>{"select [0, 2]", "deselect [0, 2]", "select [0, 5]"}));
    EXPECT_TRUE(table->cellForRowAtIndexPath({0, 5})->isSelected());
    EXPECT_FALSE(table->cellForRowAtIndexPath({0, 2})->isSelected());

    table->deselectRow({0, 5}, true);  // the program's call: no delegate message
    EXPECT_EQ(table->indexPathForSelectedRow(), std::nullopt);
    EXPECT_FALSE(table->cellForRowAtIndexPath({0, 5})->isSelected());
    EXPECT_TRUE(rows->take().empty());

    rows->redirect = IndexPath{0, 7};
    EXPECT_TRUE(table->tapRow({0, 1}));
    EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{0, 7}));
    rows->redirect.reset();
    rows->blockSelection = true;
    EXPECT_FALSE(table->tapRow({0, 1}));
    rows->blockSelection = false;
    table->allowsSelection = false;
    EXPECT_FALSE(table->tapRow({0, 1}));
    table->allowsSelection = true;
    rows->take();

    // A row out of view is brought into view by the tap; a selected cell scrolled away and back
    // comes back selected.
    EXPECT_TRUE(table->tapRow({0, 50}));
    EXPECT_TRUE(table->cellForRowAtIndexPath({0, 50})->isSelected());
    table->setContentOffset({0, 0});
    table->setContentOffset({0, 2000});
    EXPECT_TRUE(table->cellForRowAtIndexPath({0, 50})->isSelected());
    EXPECT_FALSE(table->cellForRowAtIndexPath({0, 47})->isSelected());
    EXPECT_EQ(rows->take("select"), (std::vector<std::string>{"select [0, 50]"}));

    EXPECT_FALSE(table->tapRow({0, 100}));
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(TableViewTest, SwipeToDeleteCommitsThroughTheDataSource) {
    rows->data = {numbered(5)};
    table->reloadData();
    EXPECT_FALSE(table->swipeToDelete({0, 1}));  // the data source does not delete
    rows->deletable = true;
    ASSERT_TRUE(table->swipeToDelete({0, 1}));
    auto cell = table->cellForRowAtIndexPath({0, 1});
    ASSERT_TRUE(cell->showingDeleteConfirmation());
    EXPECT_EQ(cell->deleteConfirmationButton()->currentTitle(), "删除");
    EXPECT_EQ(table->deleteConfirmationTitle(), "删除");

    // Tapping the button on screen is the same as confirmDelete().
    cell->deleteConfirmationButton()->sendActionsForControlEvents(ControlEvents::TouchUpInside);
    EXPECT_EQ(rows->take("commit"), std::vector<std::string>{"commit [0, 1]"});
    EXPECT_TRUE(errors.empty());
    EXPECT_FALSE(cell->showingDeleteConfirmation());
    EXPECT_EQ(table->rowShowingDeleteConfirmation(), std::nullopt);
    EXPECT_EQ(shown(), (std::vector<std::string>{"[0, 0] row 0", "[0, 1] row 2", "[0, 2] row 3", "[0, 3] row 4"}));

    // A tap elsewhere or a scroll puts the row back without deleting.
    ASSERT_TRUE(table->swipeToDelete({0, 0}));
    EXPECT_FALSE(table->tapRow({0, 2}));
    EXPECT_EQ(table->rowShowingDeleteConfirmation(), std::nullopt);
    ASSERT_TRUE(table->swipeToDelete({0, 0}));
    table->setContentOffset({0, 10});
    EXPECT_FALSE(table->confirmDelete());
    EXPECT_EQ(rows->take("endEditing"),
              (std::vector<std::string>{"endEditing [0, 1]", "endEditing [0, 0]", "endEditing [0, 0]"}));
    EXPECT_EQ(rows->data[0].size(), 4u);
}

TEST_F(TableViewTest, ScrollToRowPositions) {
    struct Case {
        TableViewScrollPosition position;
        double from, to;
    } cases[] = {
        {TableViewScrollPosition::Top, 0, 880},
        {TableViewScrollPosition::Middle, 0, 880 + 22 - 220},
        {TableViewScrollPosition::Bottom, 0, 880 + 44 - 440},
        {TableViewScrollPosition::None, 0, 880 + 44 - 440},  // below: to the bottom
        {TableViewScrollPosition::None, 2000, 880},          // above: to the top
        {TableViewScrollPosition::None, 700, 700},           // in view: stays
        {TableViewScrollPosition::Top, 4400, 3960},          // never past the end
    };
    for (const auto& c : cases) {
        table->setContentOffset({0, c.from});
        IndexPath row{0, c.position == TableViewScrollPosition::Top && c.from == 4400 ? 99 : 20};
        table->scrollToRowAtIndexPath(row, c.position, false);
        EXPECT_EQ(table->contentOffset().y, c.to) << int(c.position) << " from " << c.from;
    }
}

TEST_F(TableViewTest, PlainHeadersStayAtTheTopWhileTheirSectionPasses) {
    rows->data = {numbered(20), numbered(20)};
    rows->headerTitles = {"A", "B"};
    table->reloadData();
    table->setContentOffset({0, 300});
    table->layoutIfNeeded();
    EXPECT_EQ(table->headerViewForSection(0)->frame(), Rect(0, 300, 320, 22));
    table->setContentOffset({0, 22 + 880 - 10});  // section 0 ends 10 points below the top
    table->layoutIfNeeded();
    EXPECT_EQ(table->headerViewForSection(0)->frame(), Rect(0, 880, 320, 22));  // pushed up by the end of its section
    EXPECT_EQ(table->headerViewForSection(1)->frame(), Rect(0, 902, 320, 22));
}

TEST_F(TableViewTest, HeadersComeAndGoWithTheirSectionsAsTheTableScrolls) {
    for (auto style : {TableViewStyle::Grouped, TableViewStyle::Plain}) {
        SCOPED_TRACE(int(style));
        rows->data.assign(60, numbered(2));
        rows->headerTitles = numbered(60, "header ");
        table = makeTable(style);
        for (double y : {0.0, 2000.0, 5000.0, 1000.0, 0.0}) {
            table->setContentOffset({0, y});
            table->layoutIfNeeded();
            for (long s = 0; s < 60; ++s) {
                // A grouped header stays at the top of its section; a plain one floats in view
                // while any of its section is in view.
                const Rect visible(0, y, 320, 440);
                const bool inView = style == TableViewStyle::Grouped
                                        ? table->rectForHeaderInSection(s).intersects(visible)
                                        : table->rectForSection(s).intersects(visible);
                EXPECT_EQ(table->headerViewForSection(s) != nullptr, inView) << "section " << s << " at " << y;
            }
        }
    }
}

TEST_F(TableViewTest, TouchesOnARowTapIt) {
    auto window = std::make_shared<Window>(Rect(0, 0, 320, 480));
    window->makeKeyAndVisible();
    window->addSubview(table);
    window->layoutIfNeeded();
    rows->take();
    auto touch = [&](TouchPhase phase, Point at) {
        auto t = std::make_shared<Touch>();
        t->phase = phase;
        t->windowLocation = at;
        window->sendTouch(t);
        return t;
    };
    auto t = touch(TouchPhase::Began, {100, 3 * 44 + 20});  // on the text label of row 3
    t->phase = TouchPhase::Ended;
    window->sendTouch(t);
    EXPECT_EQ(rows->take("select"), std::vector<std::string>{"select [0, 3]"});

    // A touch that wanders off its row is no tap.
    t = touch(TouchPhase::Began, {100, 20});
    t->phase = TouchPhase::Moved;
    t->previousWindowLocation = t->windowLocation;
    t->windowLocation = {100, 120};
    window->sendTouch(t);
    t->phase = TouchPhase::Ended;
    window->sendTouch(t);
    EXPECT_TRUE(rows->take("select").empty());
}

TEST_F(TableViewTest, CellStylesPlaceTheirLabels) {
    auto cell = std::make_shared<TableViewCell>(TableViewCellStyle::Value1, "c");
    cell->setFrame(Rect(0, 0, 320, 44));
    cell->textLabel()->setText("会员");
    cell->detailTextLabel()->setText("12");
    cell->setAccessoryType(TableViewCellAccessoryType::DisclosureIndicator);
    cell->layoutIfNeeded();
    EXPECT_EQ(cell->contentView()->frame(), Rect(0, 0, 287, 44));
    EXPECT_EQ(cell->textLabel()->frame().x(), 15);
    EXPECT_EQ(cell->detailTextLabel()->frame().maxX(), 287 - 15);
    EXPECT_EQ(cell->textLabel()->frame().height(), 44);

    auto subtitle = std::make_shared<TableViewCell>(TableViewCellStyle::Subtitle);
    subtitle->setFrame(Rect(0, 0, 320, 60));
    subtitle->textLabel()->setText("A");
    subtitle->detailTextLabel()->setText("b");
    subtitle->layoutIfNeeded();
    EXPECT_EQ(subtitle->detailTextLabel()->frame().y(), subtitle->textLabel()->frame().maxY());
    EXPECT_NEAR(subtitle->textLabel()->frame().minY(), 60 - subtitle->detailTextLabel()->frame().maxY(), 1e-9);
    EXPECT_EQ(std::make_shared<TableViewCell>()->detailTextLabel(), nullptr);

    // Selection lights the labels and shows the selected background until the cell is reused.
    auto selectedBackground = std::make_shared<View>();
    cell->setSelectedBackgroundView(selectedBackground);
    cell->setSelected(true);
    EXPECT_TRUE(cell->textLabel()->highlighted);
    EXPECT_EQ(selectedBackground->superview(), cell);
    cell->prepareForReuse();
    EXPECT_FALSE(cell->isSelected());
    EXPECT_FALSE(cell->textLabel()->highlighted);
    EXPECT_EQ(selectedBackground->superview(), nullptr);
    cell->selectionStyle = TableViewCellSelectionStyle::None;
    cell->setSelected(true);
    EXPECT_EQ(selectedBackground->superview(), nullptr);
}

TEST_F(TableViewTest, RowsOfOneHeightArePlacedAsWhenAskedRowByRow) {
    // The same large table twice, once with a delegate that says its rows are of one height; at
    // every offset both show the same rows and headers in the same places. Heights of a third
    // of a point do not add up exactly, 44 does.
    const auto exact = [](double v) {
        char text[40];
        std::snprintf(text, sizeof text, "%a", v);
        return std::string(text);
    };
    for (double height : {44.0, 100.0 / 3}) {
        SCOPED_TRACE(height);
        std::vector<std::string> seen[2];
        for (bool uniform : {false, true}) {
            rows->data = {numbered(3000), numbered(1), {}, numbered(2500)};
            rows->headerTitles = {"A", "B", "C", "D"};
            rows->height = [height](const IndexPath&) { return height; };
            rows->uniform = uniform;
            table = makeTable(TableViewStyle::Plain);
            table->setTableHeaderView(std::make_shared<View>(Rect(0, 0, 10, 7.3)));
            rows->take();
            table->reloadData();
            EXPECT_EQ(rows->take("height").size(), uniform ? 1u : 5501u);
            auto& out = seen[uniform];
            out.push_back("content " + exact(table->contentSize().height));
            const double end = table->contentSize().height;
            for (double y : {0.0, 50000.0, 100021.7, end - 440 - 500 * height, end - 440, 300.0}) {
                table->setContentOffset({0, y});
                for (auto& line : shown()) out.push_back(line);
                for (auto& c : table->visibleCells()) {
                    auto f = c->frame();
                    out.push_back(exact(f.minY()) + "+" + exact(f.height()));
                }
                for (long s = 0; s < 4; ++s) {
                    if (auto h = table->headerViewForSection(s)) out.push_back("header " + std::to_string(s) + " " + exact(h->frame().minY()));
                }
                const Point mid{5, y + 220};
                auto at = table->indexPathForRowAtPoint(mid);
                out.push_back("at " + (at ? at->describe() : "none"));
                if (at) out.push_back("rect " + exact(table->rectForRowAtIndexPath(*at).minY()));
            }
            out.push_back("last " + exact(table->rectForRowAtIndexPath({3, 2499}).maxY()));
        }
        EXPECT_EQ(seen[0], seen[1]);
        EXPECT_GT(seen[0].size(), 60u);
    }
}

static std::string alikeRectText(const Rect& r) {
    char text[120];
    std::snprintf(text, sizeof text, "%a,%a,%a,%a", r.minX(), r.minY(), r.width(), r.height());
    return text;
}

TEST_F(TableViewTest, SectionsDeclaredAlikeAreAskedOnceAndPlacedAsWhenAskedOneByOne) {
    // Many sections of 0, 1 or 2 rows under the same titled header, in both styles: a delegate
    // that declares its sections alike is asked the header once per load, and the table shows
    // the same rows, headers (with their titles) and footers in the same places as when every
    // section is asked.
    for (auto style : {TableViewStyle::Plain, TableViewStyle::Grouped}) {
        SCOPED_TRACE(int(style));
        std::vector<std::string> seen[2];
        for (bool alike : {false, true}) {
            rows->data.clear();
            for (int s = 0; s < 600; ++s) rows->data.push_back(numbered(s % 3, "s" + std::to_string(s) + " "));
            rows->headerTitles.assign(600, "航班");
            rows->headerHeight = [](long) { return 31.5; };
            rows->alike = alike;
            table = makeTable(style);
            rows->take();
            table->reloadData();
            EXPECT_EQ(rows->take("headerHeight").size(), alike ? 1u : 600u);
            auto& out = seen[alike];
            out.push_back("content " + std::to_string(table->contentSize().height));
            for (long s : {0L, 1L, 2L, 299L, 599L}) {
                out.push_back(std::to_string(s) + " " + alikeRectText(table->rectForSection(s)) + " " +
                              alikeRectText(table->rectForHeaderInSection(s)) + " " +
                              alikeRectText(table->rectForFooterInSection(s)));
            }
            for (double y : {0.0, 7000.0, table->contentSize().height - 440}) {
                table->setContentOffset({0, y});
                for (auto& line : shown()) out.push_back(line);
                for (auto& c : table->visibleCells()) out.push_back(alikeRectText(c->frame()));
                for (long s = 0; s < 600; ++s) {
                    auto h = std::dynamic_pointer_cast<TableViewHeaderFooterView>(table->headerViewForSection(s));
                    if (h) out.push_back("header " + std::to_string(s) + " " + h->textLabel()->text() + " " + alikeRectText(h->frame()));
                }
            }
        }
        EXPECT_EQ(seen[0], seen[1]);
        EXPECT_GT(seen[0].size(), 40u);
    }
}

TEST_F(TableViewTest, AnAlikeTableReloadedAfterAChangeIsPlacedAsANewTableWouldBe) {
    // Alike sections of rows of one height, loaded, changed, and loaded again: each is placed
    // (sections, headers with their titles, rows, content) as a table made afresh for the changed
    // data; unchanged, the answers are still asked once per load.
    auto base = [&] {
        rows->data.clear();
        for (int s = 0; s < 500; ++s) rows->data.push_back(numbered(s % 3 == 1 ? 1 : 0, "s" + std::to_string(s) + " "));
        rows->headerTitles.assign(500, "航班");
        rows->headerHeight = nullptr;  // a titled header's own height
        rows->height = nullptr;
        rows->alike = true;
        rows->uniform = true;
    };
    double tableHeader = 12;
    auto placed = [&](TableView& t) {
        t.layoutIfNeeded();
        std::vector<std::string> out{"content " + std::to_string(t.contentSize().height)};
        for (long s : {0L, 1L, 2L, 250L, 251L, 499L}) {
            out.push_back(std::to_string(s) + " " + alikeRectText(t.rectForSection(s)) + " " +
                          alikeRectText(t.rectForHeaderInSection(s)));
            if (t.numberOfRowsInSection(s) > 0) out.push_back(alikeRectText(t.rectForRowAtIndexPath({s, 0})));
        }
        for (double y : {0.0, 5000.0}) {
            t.setContentOffset({0, y});
            for (auto& p : t.indexPathsForVisibleRows()) out.push_back("row " + p.describe());
            for (long s = 0; s < 500; ++s) {
                auto h = std::dynamic_pointer_cast<TableViewHeaderFooterView>(t.headerViewForSection(s));
                if (h) out.push_back("header " + std::to_string(s) + " " + h->textLabel()->text() + " " + alikeRectText(h->frame()));
            }
        }
        return out;
    };
    struct Change {
        const char* name;
        std::function<void()> apply;
        bool uniform = true;  // rows of one height before the change
    } changes[] = {
        {"nothing", [] {}},
        {"a section's rows", [&] { rows->data[250].push_back("more"); }},
        {"a row moved to a later section", [&] {
             rows->data[1].clear();
             rows->data[3].push_back("moved");
         }},
        {"the header height", [&] { rows->headerHeight = [](long) { return 40.0; }; }},
        {"the header title", [&] { rows->headerTitles.assign(500, ""); }},
        {"the row height", [&] { rows->height = [](const IndexPath&) { return 61.0; }; }},
        {"the table header", [&] { tableHeader = 30; }},
        {"rows of heights of their own, changed",
         [&] { rows->height = [](const IndexPath& p) { return 35.0 + double(p.section % 7); }; }, false},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.name);
        base();
        if (!change.uniform) {
            rows->uniform = false;
            rows->height = [](const IndexPath& p) { return 30.0 + double(p.section % 5); };
        }
        tableHeader = 12;
        table = makeTable(TableViewStyle::Plain);
        table->setTableHeaderView(std::make_shared<View>(Rect(0, 0, 10, tableHeader)));
        table->reloadData();
        placed(*table);
        change.apply();
        table->tableHeaderView()->setFrame(Rect(0, 0, 10, tableHeader));
        table->setContentOffset({0, 0});
        rows->take();
        table->reloadData();
        EXPECT_EQ(rows->take("headerHeight").size(), 1u);
        if (rows->uniform) {
            EXPECT_LE(rows->take("height").size(), 1u);
        }
        const auto again = placed(*table);
        auto fresh = makeTable(TableViewStyle::Plain);
        fresh->setTableHeaderView(std::make_shared<View>(Rect(0, 0, 10, tableHeader)));
        std::swap(table, fresh);
        const auto made = placed(*table);
        EXPECT_EQ(again, made);
        EXPECT_GT(made.size(), 20u);
    }
}

TEST_F(TableViewTest, ManySectionsArePlacedAsWhenWorkedOutSectionBySection) {
    // Tables of thousands of sections in runs (empty ones, ones with rows, headers of differing
    // heights), loaded and loaded again with other counts (given as runs): every section, header, footer and row
    // lies where adding the heights section by section puts it, a point finds the row under it,
    // and scrolling to a section shows the rows and headers of what is then in view.
    struct Case {
        const char* name;
        TableViewStyle style;
        bool alike, uniform;
        long sections, sectionsAfter;
        std::function<long(long)> count, countAfter;  // rows of a section, first load and second
        std::function<double(long)> header, footer;
        std::function<std::string(long)> title;
        std::function<double(const IndexPath&)> height;
    } cases[] = {
        {"alike sections, most of them empty", TableViewStyle::Plain, true, true, 3000, 2500,
         [](long s) { return s % 37 == 3 ? 1L : 0L; }, [](long s) { return s % 11 == 0 || s == 2499 ? 1L : 0L; },
         [](long) { return 61.5; }, [](long) { return 0.25; }, [](long) { return std::string("航班"); },
         [](const IndexPath&) { return 155.0; }},
        {"runs with rows between empty runs, headers of differing heights", TableViewStyle::Plain, false, true, 2000, 2100,
         [](long s) { return (s / 7) % 3 == 0 ? 2L : 0L; }, [](long s) { return (s / 5) % 4 == 1 ? 3L : 0L; },
         [](long s) { return (s / 20) % 2 ? 28.0 : 40.5; }, [](long s) { return (s / 6) % 2 ? 0.0 : 8.0; },
         [](long s) { return std::string(s < 1000 ? "A" : "B"); }, [](const IndexPath&) { return 44.0; }},
        {"rows of heights of their own", TableViewStyle::Plain, false, false, 1500, 1500,
         [](long s) { return s % 5 == 0 ? 3L : 0L; }, [](long s) { return s % 4 == 1 ? 2L : 0L; },
         [](long) { return 22.0; }, [](long) { return 0.0; }, [](long) { return std::string("C"); },
         [](const IndexPath& p) { return 30.0 + double((p.section + p.row) % 4) * 0.5; }},
        {"grouped, alike", TableViewStyle::Grouped, true, true, 2000, 1999,
         [](long s) { return s % 4 == 0 ? 0L : 2L; }, [](long s) { return s < 1000 ? 0L : 1L; },
         [](long) { return 12.5; }, [](long) { return 6.0; }, [](long) { return std::string("D"); },
         [](const IndexPath&) { return 50.0; }},
    };
    constexpr double kTableHeader = 12, kWidth = 320, kHeight = 440;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rows->alike = c.alike;
        rows->uniform = c.uniform;
        rows->height = c.height;
        rows->headerHeight = c.header;
        rows->footerHeight = c.footer;
        table = makeTable(c.style);
        table->setTableHeaderView(std::make_shared<View>(Rect(0, 0, 10, kTableHeader)));
        for (bool after : {false, true}) {
            SCOPED_TRACE(after ? "reloaded, the counts given as runs" : "loaded");
            rows->inRuns = after;
            const long sections = after ? c.sectionsAfter : c.sections;
            const auto& count = after ? c.countAfter : c.count;
            rows->data.clear();
            rows->headerTitles.clear();
            for (long s = 0; s < sections; ++s) {
                rows->data.push_back(numbered(int(count(s))));
                rows->headerTitles.push_back(c.title(s));
            }
            table->reloadData();

            // Section by section.
            struct Placed {
                double top = 0, bottom = 0;
                std::vector<double> rowTops;
            };
            std::vector<Placed> placed;
            double y = kTableHeader;
            for (long s = 0; s < sections; ++s) {
                Placed p;
                p.top = y;
                y += c.header(s);
                for (long r = 0; r < count(s); ++r) {
                    p.rowTops.push_back(y);
                    y += c.height({s, r});
                }
                y += c.footer(s);
                p.bottom = y;
                placed.push_back(p);
            }
            ASSERT_EQ(table->numberOfSections(), sections);
            EXPECT_EQ(table->contentSize().height, y);

            std::vector<std::string> wrong;
            const auto expect = [&wrong](bool ok, const std::string& what) {
                if (!ok && wrong.size() < 12) wrong.push_back(what);
            };
            for (long s = 0; s < sections; ++s) {
                const Placed& p = placed[size_t(s)];
                const std::string at = "section " + std::to_string(s);
                expect(table->numberOfRowsInSection(s) == count(s), at + " rows");
                expect(table->rectForSection(s) == Rect(0, p.top, kWidth, p.bottom - p.top), at);
                expect(table->rectForHeaderInSection(s) == Rect(0, p.top, kWidth, c.header(s)), at + " header");
                expect(table->rectForFooterInSection(s) == Rect(0, p.bottom - c.footer(s), kWidth, c.footer(s)), at + " footer");
                expect(table->indexPathForRowAtPoint({5, p.top + c.header(s) / 2}) == std::nullopt, at + " header point");
                for (long r = 0; r < count(s); ++r) {
                    const double h = c.height({s, r});
                    const IndexPath path{s, r};
                    expect(table->rectForRowAtIndexPath(path) == Rect(0, p.rowTops[size_t(r)], kWidth, h), path.describe());
                    expect(table->indexPathForRowAtPoint({5, p.rowTops[size_t(r)]}) == path, path.describe() + " top");
                    expect(table->indexPathForRowAtPoint({5, p.rowTops[size_t(r)] + h / 2}) == path, path.describe() + " middle");
                }
            }
            EXPECT_EQ(wrong, std::vector<std::string>{});

            // Scrolled to the first row of sections near the start, the middle and the end: the
            // rows in view are those the sections' places put there, each section out of view
            // shows no header and the one scrolled to shows its own when it is in view.
            std::vector<long> withRows;
            for (long s = 0; s < sections; ++s) {
                if (count(s) > 0) withRows.push_back(s);
            }
            ASSERT_GT(withRows.size(), 3u);
            for (long s : {withRows[1], withRows[withRows.size() / 2], withRows.back()}) {
                SCOPED_TRACE(s);
                table->scrollToRowAtIndexPath({s, 0}, TableViewScrollPosition::Top, false);
                const double offset = std::clamp(placed[size_t(s)].rowTops[0], 0.0, y - kHeight);
                EXPECT_EQ(table->contentOffset().y, offset);
                const Rect visible(0, offset, kWidth, kHeight);
                std::vector<IndexPath> inView;
                for (long t = 0; t < sections; ++t) {
                    const Placed& p = placed[size_t(t)];
                    for (long r = 0; r < count(t); ++r) {
                        if (p.rowTops[size_t(r)] < visible.maxY() && p.rowTops[size_t(r)] + c.height({t, r}) > visible.minY()) {
                            inView.push_back({t, r});
                        }
                    }
                    if (!Rect(0, p.top, kWidth, p.bottom - p.top).intersects(visible)) {
                        EXPECT_EQ(table->headerViewForSection(t), nullptr) << t;
                    }
                }
                EXPECT_EQ(table->indexPathsForVisibleRows(), inView);
                EXPECT_EQ(table->indexPathsForRowsInRect(visible), inView);
                // A plain header floats over its section's rows; a grouped one stays above them.
                auto header = std::dynamic_pointer_cast<TableViewHeaderFooterView>(table->headerViewForSection(s));
                const bool headerInView = c.style == TableViewStyle::Plain ||
                                          Rect(0, placed[size_t(s)].top, kWidth, c.header(s)).intersects(visible);
                EXPECT_EQ(header != nullptr, headerInView);
                if (header) {
                    EXPECT_EQ(header->textLabel()->text(), c.title(s));
                }
            }
        }
    }
}
