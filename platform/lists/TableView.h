#pragma once
// TableView: a vertical list of rows in sections, fed by a weak data source and a weak
// delegate (which is also its scroll delegate). Row counts and heights are read when the data
// is (re)loaded; cells are asked for only for the rows in view (the bounds) when the table is
// laid out, and cells scrolled out of view go to a queue from which dequeueReusableCell hands
// them out again. Updates (insert/delete/reload of rows and sections) are checked against the
// data source's new counts as the phone checks them; a mismatch is reported (errors(),
// reportListError) and the table reloads instead of aborting.
//
// Queries about what is shown (visibleCells, cellForRowAtIndexPath, indexPathsForVisibleRows…)
// lay the table out first when it needs it, so they are current even outside a window.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "platform/lists/IndexPath.h"
#include "platform/lists/ListSupport.h"
#include "platform/lists/ListUpdate.h"
#include "platform/lists/ScrollView.h"
#include "platform/lists/TableViewCell.h"
#include "platform/lists/TableViewHeaderFooterView.h"
#include "platform/ui/Touch.h"

namespace pf {

class TableView;

enum class TableViewStyle { Plain, Grouped };
enum class TableViewScrollPosition { None, Top, Middle, Bottom };
enum class TableViewRowAnimation { Fade, Right, Left, Top, Bottom, None, Middle, Automatic };
enum class TableViewCellSeparatorStyle { None, SingleLine, SingleLineEtched };

// The value of heights meaning "the table's own": rowHeight, sectionHeaderHeight…, and for
// those the style's default.
inline constexpr double kTableViewAutomaticDimension = -1;

// Sections that follow one another with as many rows each.
struct SectionRowCounts {
    long sections = 0;
    long rows = 0;
};

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual long numberOfSectionsInTableView(TableView& tableView) { return 1; }
    virtual long numberOfRowsInSection(TableView& tableView, long section) = 0;
    // The row counts of every section at once, as runs from section 0 on (runs is empty when
    // asked): each section is asked by default. A data source of thousands of sections nearly
    // all alike (a few with rows among empty ones) answers in as many runs as it has changes of
    // count. Sections past the runs' end have no rows; runs past `sections` are cut there.
    virtual void numberOfRowsInSectionRuns(TableView& tableView, long sections, std::vector<SectionRowCounts>& runs) {
        for (long s = 0; s < sections; ++s) {
            const long rows = numberOfRowsInSection(tableView, s);
            if (!runs.empty() && runs.back().rows == rows) ++runs.back().sections;
            else runs.push_back({1, rows});
        }
    }
    // Must return a cell (usually from dequeueReusableCell); nullptr is reported as an error.
    virtual std::shared_ptr<TableViewCell> cellForRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) = 0;
    virtual std::string titleForHeaderInSection(TableView& tableView, long section) { return {}; }
    virtual std::string titleForFooterInSection(TableView& tableView, long section) { return {}; }
    // Swipe-to-delete is offered only when the data source handles commitEditingStyle: such a
    // data source answers true here.
    virtual bool hasCommitEditingStyle() const { return false; }
    virtual void commitEditingStyle(TableView& tableView, TableViewCellEditingStyle style, const IndexPath& indexPath) {}
    virtual bool canEditRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) { return true; }
    // The section index at the right edge (empty: none).
    virtual std::vector<std::string> sectionIndexTitlesForTableView(TableView& tableView) { return {}; }
    virtual long sectionForSectionIndexTitle(TableView& tableView, const std::string& title, long index) { return index; }
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    // Heights: kTableViewAutomaticDimension means the table's default. In the grouped style a
    // header or footer height of 0 also means the default (return a tiny height for "none").
    virtual double heightForRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {
        return kTableViewAutomaticDimension;
    }
    // An estimate (> 0) defers heightForRowAtIndexPath for the row until it comes into view.
    virtual double estimatedHeightForRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {
        return kTableViewAutomaticDimension;
    }
    // True when both answers above are the same for every row of the table: the table then
    // asks them for one row per load instead of for each row.
    virtual bool rowHeightsAreUniform(TableView& tableView) { return false; }
    // True when every section has the header and footer of the first (heights and the data
    // source's titles): the table then asks them for the first section only, once per load.
    virtual bool sectionsAreAlike(TableView& tableView) { return false; }
    virtual double heightForHeaderInSection(TableView& tableView, long section) { return kTableViewAutomaticDimension; }
    virtual double heightForFooterInSection(TableView& tableView, long section) { return kTableViewAutomaticDimension; }
    virtual std::shared_ptr<View> viewForHeaderInSection(TableView& tableView, long section) { return nullptr; }
    virtual std::shared_ptr<View> viewForFooterInSection(TableView& tableView, long section) { return nullptr; }

    virtual void willDisplayCell(TableView& tableView, TableViewCell& cell, const IndexPath& indexPath) {}
    virtual void didEndDisplayingCell(TableView& tableView, TableViewCell& cell, const IndexPath& indexPath) {}

    // Selection, in the order a tap runs them.
    virtual bool shouldHighlightRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) { return true; }
    virtual void didHighlightRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {}
    virtual void didUnhighlightRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {}
    // Return another row to select it instead, nullopt to select nothing.
    virtual std::optional<IndexPath> willSelectRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {
        return indexPath;
    }
    virtual std::optional<IndexPath> willDeselectRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {
        return indexPath;
    }
    virtual void didSelectRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {}
    virtual void didDeselectRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {}

    // Editing.
    virtual TableViewCellEditingStyle editingStyleForRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {
        return TableViewCellEditingStyle::Delete;
    }
    // The default is the system title in the application's language.
    virtual std::string titleForDeleteConfirmationButtonForRowAtIndexPath(TableView& tableView,
                                                                          const IndexPath& indexPath) {
        return "删除";
    }
    virtual void willBeginEditingRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {}
    virtual void didEndEditingRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {}
};

class TableView : public ScrollView {
public:
    using CellFactory = std::function<std::shared_ptr<TableViewCell>()>;
    using HeaderFooterFactory = std::function<std::shared_ptr<TableViewHeaderFooterView>()>;

    explicit TableView(const Rect& frame = Rect(), TableViewStyle style = TableViewStyle::Plain);
    ~TableView() override;

    TableViewStyle style() const { return style_; }
    // A plain table's section headers and footers float over the rows.
    bool keepsInPlace(const View& subview) const override;

    // Both are held weakly; the delegate is also the scroll delegate.
    void setDataSource(const std::shared_ptr<TableViewDataSource>& dataSource);
    std::shared_ptr<TableViewDataSource> dataSource() const { return dataSource_.lock(); }
    void setDelegate(const std::shared_ptr<TableViewDelegate>& delegate);
    std::shared_ptr<TableViewDelegate> delegate() const { return delegate_.lock(); }

    // Geometry. Changes take effect at the next reloadData (or update).
    double rowHeight = 44;
    double sectionHeaderHeight = kTableViewAutomaticDimension;
    double sectionFooterHeight = kTableViewAutomaticDimension;
    double estimatedRowHeight = 0;  // > 0: heights are asked for when rows come into view
    static constexpr double kPlainTitleHeight = 22;      // a plain header or footer with a title
    static constexpr double kGroupedHeaderHeight = 35;
    static constexpr double kGroupedFooterHeight = 17;
    // Above the first section / below the last; the table keeps their height, sets their width.
    const std::shared_ptr<View>& tableHeaderView() const { return tableHeaderView_; }
    void setTableHeaderView(std::shared_ptr<View> view);
    const std::shared_ptr<View>& tableFooterView() const { return tableFooterView_; }
    void setTableFooterView(std::shared_ptr<View> view);
    // Fills the table behind everything.
    const std::shared_ptr<View>& backgroundView() const { return backgroundView_; }
    void setBackgroundView(std::shared_ptr<View> view);

    TableViewCellSeparatorStyle separatorStyle = TableViewCellSeparatorStyle::SingleLine;
    Color separatorColor = Color::rgb255(200, 199, 204);
    EdgeInsets separatorInset{0, 15, 0, 0};
    Color sectionIndexColor = Color::systemBlue();
    Color sectionIndexBackgroundColor = Color::clear();

    bool allowsSelection = true;
    bool allowsMultipleSelection = false;
    bool allowsSelectionDuringEditing = false;

    // Reuse. dequeueReusableCell(id) returns a queued cell (after its prepareForReuse), else a
    // new one from the registered factory, else nullptr. The form with an index path also sizes
    // the cell for that row, and reports an error when it has nothing to return.
    void registerClass(const std::string& identifier, CellFactory factory);
    template <class Cell>
    void registerClass(const std::string& identifier) {
        registerClass(identifier, [identifier] { return std::make_shared<Cell>(TableViewCellStyle::Default, identifier); });
    }
    std::shared_ptr<TableViewCell> dequeueReusableCell(const std::string& identifier);
    std::shared_ptr<TableViewCell> dequeueReusableCell(const std::string& identifier, const IndexPath& indexPath);
    void registerHeaderFooterClass(const std::string& identifier, HeaderFooterFactory factory);
    std::shared_ptr<TableViewHeaderFooterView> dequeueReusableHeaderFooterView(const std::string& identifier);

    // Data.
    void reloadData();
    long numberOfSections();
    long numberOfRowsInSection(long section);
    // Changes between beginUpdates and endUpdates are applied together; outside they apply at
    // once. endUpdates with no changes still reads every height again.
    void beginUpdates();
    void endUpdates();
    void insertRows(const std::vector<IndexPath>& indexPaths, TableViewRowAnimation animation = TableViewRowAnimation::Automatic);
    void deleteRows(const std::vector<IndexPath>& indexPaths, TableViewRowAnimation animation = TableViewRowAnimation::Automatic);
    void reloadRows(const std::vector<IndexPath>& indexPaths, TableViewRowAnimation animation = TableViewRowAnimation::Automatic);
    void insertSections(const std::vector<long>& sections, TableViewRowAnimation animation = TableViewRowAnimation::Automatic);
    void deleteSections(const std::vector<long>& sections, TableViewRowAnimation animation = TableViewRowAnimation::Automatic);
    void reloadSections(const std::vector<long>& sections, TableViewRowAnimation animation = TableViewRowAnimation::Automatic);

    // Geometry in content coordinates (empty rectangles for positions that do not exist).
    Rect rectForSection(long section);
    Rect rectForHeaderInSection(long section);
    Rect rectForFooterInSection(long section);
    Rect rectForRowAtIndexPath(const IndexPath& indexPath);
    std::optional<IndexPath> indexPathForRowAtPoint(Point point);
    std::vector<IndexPath> indexPathsForRowsInRect(const Rect& rect);

    // What is shown.
    std::shared_ptr<TableViewCell> cellForRowAtIndexPath(const IndexPath& indexPath);  // visible rows only
    std::optional<IndexPath> indexPathForCell(const TableViewCell* cell);
    std::optional<IndexPath> indexPathForCell(const std::shared_ptr<TableViewCell>& cell) { return indexPathForCell(cell.get()); }
    std::vector<IndexPath> indexPathsForVisibleRows();
    std::vector<std::shared_ptr<TableViewCell>> visibleCells();
    std::shared_ptr<View> headerViewForSection(long section);
    std::shared_ptr<View> footerViewForSection(long section);
    void scrollToRowAtIndexPath(const IndexPath& indexPath, TableViewScrollPosition position, bool animated);

    // Selection (no delegate calls; tapRow is the user's way).
    std::optional<IndexPath> indexPathForSelectedRow() const;
    std::vector<IndexPath> indexPathsForSelectedRows() const { return {selection_.begin(), selection_.end()}; }
    // nullopt deselects every row. A position other than None scrolls the row into view.
    void selectRow(const std::optional<IndexPath>& indexPath, bool animated,
                   TableViewScrollPosition position = TableViewScrollPosition::None);
    void deselectRow(const IndexPath& indexPath, bool animated);

    bool isEditing() const { return editing_; }
    virtual void setEditing(bool editing, bool animated = false);

    // Simulated input. tapRow: highlight, then select (deselecting the previous row) and tell the
    // delegate, as a tap on the row does; the row is scrolled into view first. False when the
    // tap selects nothing. swipeToDelete: shows the delete button on the row when the data
    // source and delegate allow it; confirmDelete taps it (commitEditingStyle Delete).
    bool tapRow(const IndexPath& indexPath);
    bool swipeToDelete(const IndexPath& indexPath);
    std::optional<IndexPath> rowShowingDeleteConfirmation() const { return swiped_; }
    std::string deleteConfirmationTitle() const { return swipedTitle_; }
    bool confirmDelete();
    void cancelDeleteConfirmation();
    // The section index and a tap on its entry (scrolls to that section).
    std::vector<std::string> sectionIndexTitles();
    bool tapSectionIndex(long index);

    // Misuse reported by this table (also sent to the list error handler).
    const std::vector<std::string>& errors() const { return errors_; }
    void clearErrors() { errors_.clear(); }

    // A touch that starts and ends on the same row (without moving away) taps it.
    void touchesBegan(const std::vector<std::shared_ptr<Touch>>& touches) override;
    void touchesMoved(const std::vector<std::shared_ptr<Touch>>& touches) override;
    void touchesEnded(const std::vector<std::shared_ptr<Touch>>& touches) override;
    void touchesCancelled(const std::vector<std::shared_ptr<Touch>>& touches) override;

    void layoutSubviews() override;
    std::string typeName() const override { return "TableView"; }

protected:
    void contentOffsetDidChange() override;

private:
    // What a run keeps only when it needs it: per-row figures (a run of one section), titles.
    struct SectionDetail {
        std::vector<double> heights;
        std::vector<char> resolved;  // false while a row has only its estimate
        std::vector<double> rowTops;
        std::string headerTitle, footerTitle;
    };
    // Sections of one shape that follow one another (as many rows, of one height, the same
    // header, footer and titles) are kept as one run: the k-th lies at top + k * stride. A
    // section whose rows keep heights of their own is a run by itself. A table of thousands of
    // sections, nearly all alike (most of them empty, say), is set and placed in
    // as many steps as it has runs, and a section is found among them by halving.
    struct Run {
        long first = 0;  // the run's first section
        long count = 0;  // its sections
        long rows = 0;   // of each
        double header = 0, footer = 0;
        // Rows of one height (uniform) keep no per-row figures: row r lies at
        // top + header + r * uniformHeight, which in a run of one section is exactly where adding
        // the heights one by one puts it (the run takes this form only then).
        double uniformHeight = 0;
        double top = 0;     // of the first section's header
        double stride = 0;  // one section's height, header to footer
        double bottom = 0;  // below the last section's footer
        std::unique_ptr<SectionDetail> detail;  // none for uniform rows without titles
        bool uniform = false;

        SectionDetail& details() {
            if (!detail) detail = std::make_unique<SectionDetail>();
            return *detail;
        }
        bool keepsRows() const { return detail && !detail->heights.empty(); }
        // Whether `next` is a section of this run's shape.
        bool takes(const Run& next) const;
        // The top of the k-th section (k == count: the bottom of the last).
        double topAt(long k) const { return k == count ? bottom : top + double(k) * stride; }
    };
    // One section where it lies, read from its run.
    struct Section {
        const Run* run = nullptr;
        long rows = 0;
        double header = 0, footer = 0;
        double top = 0;     // of the header
        double bottom = 0;  // below the footer

        const std::string& headerTitle() const;
        const std::string& footerTitle() const;
        bool uniform() const { return run->uniform; }
        size_t keptRows() const { return run->detail ? run->detail->heights.size() : 0; }
        double heightOf(size_t r) const { return run->uniform ? run->uniformHeight : run->detail->heights[r]; }
        double topOf(size_t r) const {
            return run->uniform ? (top + header) + double(r) * run->uniformHeight : run->detail->rowTops[r];
        }
        // The first row whose bottom is not above y (rows before it cannot reach y or below).
        size_t firstRowReaching(double y) const;
    };
    using SupplementaryMap = std::map<long, std::shared_ptr<View>>;

    void reportError(const std::string& message);
    void ensureLoaded();
    void ensureLaidOut();
    // The data source's row counts as runs (none negative, covering every section exactly).
    std::span<const SectionRowCounts> queryCounts();
    void buildModel(std::span<const SectionRowCounts> counts);
    // Adds `count` sections of `shape` (its place not yet set) after the last.
    void appendSections(Run&& shape, long count);
    size_t runOf(long section) const;
    Section sectionAt(long section) const;
    double resolveRowHeight(const IndexPath& p);
    // The same with the delegate already at hand (one look-up per load, not per section).
    double resolveRowHeight(const IndexPath& p, TableViewDelegate* dl);
    double supplementaryHeight(long section, bool header, TableViewDelegate* dl, const std::string& title);
    std::optional<double> askUniformHeight(const IndexPath& p, TableViewDelegate* dl);
    double tableHeaderHeight() const;
    double tableFooterHeight() const;
    void recomputePositions();
    bool validPath(const IndexPath& p) const;
    void recycle(const IndexPath& p, const std::shared_ptr<TableViewCell>& cell);
    void recycleAll();
    void dropSupplementary(SupplementaryMap& map);
    void queueUpdate(const std::function<void(ListUpdate&)>& add);
    void applyPending();
    void tile();
    void tileSupplementary(bool header, const Rect& visible);
    // The first section whose bottom is below y (orTouching: or at y).
    long firstSectionReaching(double y, bool orTouching) const;
    std::optional<IndexPath> hideDeleteConfirmation();
    Point offsetForRow(const IndexPath& p, TableViewScrollPosition position);

    TableViewStyle style_;
    std::weak_ptr<TableViewDataSource> dataSource_;
    std::weak_ptr<TableViewDelegate> delegate_;
    std::shared_ptr<View> tableHeaderView_;
    std::shared_ptr<View> tableFooterView_;
    std::shared_ptr<View> backgroundView_;

    std::vector<Run> runs_;
    long sectionCount_ = 0;
    std::vector<SectionRowCounts> counts_;  // queryCounts's storage
    bool loaded_ = false;
    bool tiling_ = false;
    int updateDepth_ = 0;
    ListUpdate pending_;

    std::map<IndexPath, std::shared_ptr<TableViewCell>> visible_;
    SupplementaryMap headers_, footers_;
    ReusePool<TableViewCell> cellPool_;
    ReusePool<TableViewHeaderFooterView> headerFooterPool_;

    std::set<IndexPath> selection_;
    bool editing_ = false;
    std::optional<IndexPath> swiped_;
    std::string swipedTitle_;
    std::vector<std::string> errors_;
    ListTapTracker tapTracker_;
};

}  // namespace pf
