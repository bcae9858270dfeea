#include "platform/lists/TableView.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "platform/foundation/Strings.h"
#include "platform/lists/ListErrors.h"
#include "platform/ui/Button.h"

namespace pf {
namespace {

// A row of height 0 counts as shown when its top edge is in view.
bool inView(double top, double height, const Rect& visible) {
    if (height > 0) return top < visible.maxY() && top + height > visible.minY();
    return top >= visible.minY() && top < visible.maxY();
}

}  // namespace

TableView::TableView(const Rect& frame, TableViewStyle style)
    : ScrollView(frame),
      style_(style),
      tapTracker_(
          this, [this](Point p) { return indexPathForRowAtPoint(p); }, [this](const IndexPath& p) { tapRow(p); }) {
    alwaysBounceVertical = true;
    backgroundColor = style == TableViewStyle::Grouped ? Color::rgb255(239, 239, 244) : Color::white();
}

TableView::~TableView() = default;

void TableView::reportError(const std::string& message) {
    errors_.push_back(message);
    reportListError(*this, message);
}

// ---- Data source and delegate ------------------------------------------------------------------

void TableView::setDataSource(const std::shared_ptr<TableViewDataSource>& dataSource) {
    dataSource_ = dataSource;
    recycleAll();
    selection_.clear();
    loaded_ = false;
    setNeedsLayout();
}

void TableView::setDelegate(const std::shared_ptr<TableViewDelegate>& delegate) {
    delegate_ = delegate;
    ScrollView::setDelegate(delegate);
    if (loaded_) {
        recycleAll();
        loaded_ = false;
    }
    setNeedsLayout();
}

// ---- Model -----------------------------------------------------------------------------------------

std::span<const SectionRowCounts> TableView::queryCounts() {
    // Into storage kept between loads: a reload of as many runs asks the allocator for nothing.
    // The runs are made to cover the sections exactly: past the last, sections are empty; a run
    // past the last section is cut; a negative count is read as none.
    counts_.clear();
    auto ds = dataSource();
    if (!ds) return {};
    const long n = std::max(0L, ds->numberOfSectionsInTableView(*this));
    ds->numberOfRowsInSectionRuns(*this, n, counts_);
    long covered = 0;
    size_t kept = 0;
    for (size_t i = 0; i < counts_.size() && covered < n; ++i) {
        SectionRowCounts run = counts_[i];
        run.sections = std::min(run.sections, n - covered);
        if (run.sections <= 0) continue;
        run.rows = std::max(0L, run.rows);
        covered += run.sections;
        if (kept > 0 && counts_[kept - 1].rows == run.rows) counts_[kept - 1].sections += run.sections;
        else counts_[kept++] = run;
    }
    counts_.resize(kept);
    if (covered < n) {
        if (kept > 0 && counts_.back().rows == 0) counts_.back().sections += n - covered;
        else counts_.push_back({n - covered, 0});
    }
    return counts_;
}

double TableView::resolveRowHeight(const IndexPath& p) { return resolveRowHeight(p, delegate().get()); }

double TableView::resolveRowHeight(const IndexPath& p, TableViewDelegate* dl) {
    double h = dl ? dl->heightForRowAtIndexPath(*this, p) : kTableViewAutomaticDimension;
    if (h < 0) h = rowHeight;
    if (h < 0) h = 44;
    return h;
}

double TableView::supplementaryHeight(long section, bool header, TableViewDelegate* dl, const std::string& title) {
    double h = kTableViewAutomaticDimension;
    if (dl) h = header ? dl->heightForHeaderInSection(*this, section) : dl->heightForFooterInSection(*this, section);
    if (h < 0) h = header ? sectionHeaderHeight : sectionFooterHeight;
    bool grouped = style_ == TableViewStyle::Grouped;
    double groupedDefault = header ? kGroupedHeaderHeight : kGroupedFooterHeight;
    if (h < 0) h = grouped ? groupedDefault : (title.empty() ? 0 : kPlainTitleHeight);
    if (grouped && h == 0) h = groupedDefault;
    return h;
}

const std::string& TableView::Section::headerTitle() const {
    static const std::string none;
    return run->detail ? run->detail->headerTitle : none;
}

const std::string& TableView::Section::footerTitle() const {
    static const std::string none;
    return run->detail ? run->detail->footerTitle : none;
}

// The one height of a table's rows, asked of its first row that has any: none when the delegate
// gives an estimate (each row is then resolved on its own as it comes into view).
std::optional<double> TableView::askUniformHeight(const IndexPath& p, TableViewDelegate* dl) {
    double estimate = dl ? dl->estimatedHeightForRowAtIndexPath(*this, p) : kTableViewAutomaticDimension;
    if (estimate < 0) estimate = estimatedRowHeight;
    if (estimate > 0) return std::nullopt;
    return resolveRowHeight(p, dl);
}

double TableView::tableHeaderHeight() const { return tableHeaderView_ ? tableHeaderView_->bounds().height() : 0; }
double TableView::tableFooterHeight() const { return tableFooterView_ ? tableFooterView_->bounds().height() : 0; }

bool TableView::Run::takes(const Run& next) const {
    if (keepsRows() || next.keepsRows()) return false;
    if (rows != next.rows || header != next.header || footer != next.footer) return false;
    if (rows > 0 && (uniform != next.uniform || uniformHeight != next.uniformHeight)) return false;
    static const SectionDetail none;
    const SectionDetail& a = detail ? *detail : none;
    const SectionDetail& b = next.detail ? *next.detail : none;
    return a.headerTitle == b.headerTitle && a.footerTitle == b.footerTitle;
}

void TableView::appendSections(Run&& shape, long count) {
    if (shape.rows == 0) {
        // An empty section is placed the same with any row height.
        shape.uniform = true;
        shape.uniformHeight = 0;
    }
    if (!runs_.empty() && runs_.back().takes(shape)) {
        runs_.back().count += count;
    } else {
        shape.first = sectionCount_;
        shape.count = count;
        runs_.push_back(std::move(shape));
    }
    sectionCount_ += count;
}

void TableView::buildModel(std::span<const SectionRowCounts> counts) {
    auto ds = dataSource();
    auto dl = delegate();
    // Rows of one height for the whole table (no delegate, or one that says so) are asked once;
    // with an estimate every row is still asked, as each is resolved on its own.
    const bool uniformRows = !dl || dl->rowHeightsAreUniform(*this);
    // Sections alike: the first section's titles, header and footer serve for every section.
    const bool alike = dl && dl->sectionsAreAlike(*this) && !counts.empty();
    std::optional<double> uniformHeight;
    bool uniformAsked = false;
    // An alike table's answers are asked before its sections are set (in the order a load of
    // separate sections asks them): the first section's, then the rows' one height of the first
    // section with rows.
    Run shape;
    if (alike) {
        std::string headerTitle, footerTitle;
        if (ds) {
            headerTitle = ds->titleForHeaderInSection(*this, 0);
            footerTitle = ds->titleForFooterInSection(*this, 0);
        }
        shape.header = supplementaryHeight(0, true, dl.get(), headerTitle);
        shape.footer = supplementaryHeight(0, false, dl.get(), footerTitle);
        if (!headerTitle.empty() || !footerTitle.empty()) {
            shape.details().headerTitle = std::move(headerTitle);
            shape.detail->footerTitle = std::move(footerTitle);
        }
        if (uniformRows) {
            long withRows = 0;
            for (const auto& run : counts) {
                if (run.rows > 0) {
                    uniformAsked = true;
                    uniformHeight = askUniformHeight(IndexPath{withRows, 0}, dl.get());
                    break;
                }
                withRows += run.sections;
            }
        }
    }
    // The storage of the last load is kept: a reload of as many runs allocates nothing.
    runs_.clear();
    sectionCount_ = 0;
    size_t at = 0;      // the run of counts of section s
    long atStart = 0;   // its first section
    const long n = std::accumulate(counts.begin(), counts.end(), 0L,
                                   [](long sum, const SectionRowCounts& run) { return sum + run.sections; });
    for (long s = 0; s < n;) {
        while (s >= atStart + counts[at].sections) atStart += counts[at++].sections;
        const long section = s;
        const long runEnd = atStart + counts[at].sections;
        Run sec;
        sec.rows = counts[at].rows;
        if (alike) {
            sec.header = shape.header;
            sec.footer = shape.footer;
            if (shape.detail) {
                sec.details().headerTitle = shape.detail->headerTitle;
                sec.detail->footerTitle = shape.detail->footerTitle;
            }
        } else {
            if (ds) {
                std::string headerTitle = ds->titleForHeaderInSection(*this, section);
                std::string footerTitle = ds->titleForFooterInSection(*this, section);
                if (!headerTitle.empty() || !footerTitle.empty()) {
                    sec.details().headerTitle = std::move(headerTitle);
                    sec.detail->footerTitle = std::move(footerTitle);
                }
            }
            static const std::string none;
            sec.header = supplementaryHeight(section, true, dl.get(), sec.detail ? sec.detail->headerTitle : none);
            sec.footer = supplementaryHeight(section, false, dl.get(), sec.detail ? sec.detail->footerTitle : none);
            if (uniformRows && sec.rows > 0 && !uniformAsked) {
                uniformAsked = true;
                uniformHeight = askUniformHeight(IndexPath{section, 0}, dl.get());
            }
        }
        if (uniformHeight || sec.rows == 0) {
            sec.uniform = true;
            sec.uniformHeight = uniformHeight.value_or(0);
            // Alike sections of one count need nothing asked: they join the run at once.
            const long end = alike ? runEnd : s + 1;
            appendSections(std::move(sec), end - s);
            s = end;
            continue;
        }
        SectionDetail& d = sec.details();
        d.heights.assign(size_t(sec.rows), 0);
        d.resolved.assign(size_t(sec.rows), 1);
        for (long r = 0; r < sec.rows; ++r) {
            IndexPath p{section, r};
            double estimate = dl ? dl->estimatedHeightForRowAtIndexPath(*this, p) : kTableViewAutomaticDimension;
            if (estimate < 0) estimate = estimatedRowHeight;
            if (estimate > 0) {
                d.heights[size_t(r)] = estimate;
                d.resolved[size_t(r)] = 0;
            } else {
                d.heights[size_t(r)] = resolveRowHeight(p, dl.get());
            }
        }
        appendSections(std::move(sec), 1);
        ++s;
    }
    loaded_ = true;
    recomputePositions();
}

namespace {

// Whether adding `height` `rows` times to `start` rounds nowhere, so that start + r * height is
// exactly the sum of the first r heights: both are multiples of 1/65536 and stay far below 2^36.
bool addsExactly(double start, double height, long rows) {
    if (rows <= 1) return true;  // start + 0 * h and start + 1 * h are that one addition itself
    const auto onGrid = [](double v) { return v == std::ldexp(std::trunc(std::ldexp(v, 16)), -16); };
    return height >= 0 && onGrid(start) && onGrid(height) &&
           std::fabs(start) + double(rows) * height < std::ldexp(1.0, 36);
}

}  // namespace

void TableView::recomputePositions() {
    double y = tableHeaderHeight();
    for (auto& run : runs_) {
        run.top = y;
        if (run.count > 1) {
            // Sections of one shape: the k-th at top + k * stride (where the heights are
            // multiples of 1/65536, as the points of a screen are, exactly where adding them one
            // by one puts it).
            run.stride = (run.header + double(run.rows) * run.uniformHeight) + run.footer;
            y = run.top + double(run.count) * run.stride;
            run.bottom = y;
            continue;
        }
        y += run.header;
        if (run.uniform && !addsExactly(y, run.uniformHeight, run.rows)) {
            // Kept row by row where multiplying would not land exactly where adding does.
            run.uniform = false;
            run.details().heights.assign(size_t(run.rows), run.uniformHeight);
            run.detail->resolved.assign(size_t(run.rows), 1);
        }
        if (run.uniform) {
            y += double(run.rows) * run.uniformHeight;
        } else if (run.detail) {
            SectionDetail& d = *run.detail;
            d.rowTops.resize(d.heights.size());
            for (size_t r = 0; r < d.heights.size(); ++r) {
                d.rowTops[r] = y;
                y += d.heights[r];
            }
        }
        y += run.footer;
        run.bottom = y;
        run.stride = y - run.top;
    }
    y += tableFooterHeight();
    setContentSize({bounds().width(), y});
}

size_t TableView::runOf(long section) const {
    auto after = std::upper_bound(runs_.begin(), runs_.end(), section,
                                  [](long s, const Run& run) { return s < run.first; });
    return size_t(after - runs_.begin()) - 1;
}

TableView::Section TableView::sectionAt(long section) const {
    const Run& run = runs_[runOf(section)];
    const long k = section - run.first;
    return Section{.run = &run,
                   .rows = run.rows,
                   .header = run.header,
                   .footer = run.footer,
                   .top = run.topAt(k),
                   .bottom = run.topAt(k + 1)};
}

size_t TableView::Section::firstRowReaching(double y) const {
    size_t lo = 0, hi = size_t(rows);
    while (lo < hi) {
        size_t mid = lo + (hi - lo) / 2;
        if (topOf(mid) + heightOf(mid) < y) {
            lo = mid + 1;
        } else {
            hi = mid;
        }
    }
    return lo;
}

void TableView::ensureLoaded() {
    if (!loaded_) buildModel(queryCounts());
}

void TableView::ensureLaidOut() {
    if (needsLayout() && !tiling_) layoutIfNeeded();
}

bool TableView::validPath(const IndexPath& p) const {
    return p.section >= 0 && p.section < sectionCount_ && p.row >= 0 && p.row < runs_[runOf(p.section)].rows;
}

void TableView::reloadData() {
    cancelDeleteConfirmation();
    pending_ = {};
    recycleAll();
    selection_.clear();
    buildModel(queryCounts());
    setNeedsLayout();
}

long TableView::numberOfSections() {
    ensureLoaded();
    return sectionCount_;
}

long TableView::numberOfRowsInSection(long section) {
    ensureLoaded();
    if (section < 0 || section >= sectionCount_) return 0;
    return runs_[runOf(section)].rows;
}

// ---- Reuse ----------------------------------------------------------------------------------------

void TableView::registerClass(const std::string& identifier, CellFactory factory) {
    cellPool_.registerFactory(identifier, std::move(factory));
}

std::shared_ptr<TableViewCell> TableView::dequeueReusableCell(const std::string& identifier) {
    return cellPool_.dequeue(identifier, [&](TableViewCell& cell) { cell.setReuseIdentifier(identifier); });
}

std::shared_ptr<TableViewCell> TableView::dequeueReusableCell(const std::string& identifier, const IndexPath& p) {
    auto cell = dequeueReusableCell(identifier);
    if (!cell) {
        reportError("unable to dequeue a cell with identifier " + identifier +
                    " - a class must be registered for the identifier");
        return nullptr;
    }
    ensureLoaded();
    if (validPath(p)) {
        cell->setFrame(Rect(0, 0, bounds().width(), sectionAt(p.section).heightOf(size_t(p.row))));
    }
    return cell;
}

void TableView::registerHeaderFooterClass(const std::string& identifier, HeaderFooterFactory factory) {
    headerFooterPool_.registerFactory(identifier, std::move(factory));
}

std::shared_ptr<TableViewHeaderFooterView> TableView::dequeueReusableHeaderFooterView(const std::string& identifier) {
    return headerFooterPool_.dequeue(identifier,
                                     [&](TableViewHeaderFooterView& view) { view.reuseIdentifier_ = identifier; });
}

void TableView::recycle(const IndexPath& p, const std::shared_ptr<TableViewCell>& cell) {
    cell->removeFromSuperview();
    if (auto dl = delegate()) dl->didEndDisplayingCell(*this, *cell, p);
    if (!cell->reuseIdentifier().empty()) cellPool_.enqueue(cell->reuseIdentifier(), cell);
}

void TableView::dropSupplementary(SupplementaryMap& map) {
    auto views = std::move(map);
    map.clear();
    for (auto& [section, view] : views) {
        if (!view) continue;
        view->removeFromSuperview();
        auto hf = std::dynamic_pointer_cast<TableViewHeaderFooterView>(view);
        if (hf && !hf->reuseIdentifier().empty()) headerFooterPool_.enqueue(hf->reuseIdentifier(), hf);
    }
}

void TableView::recycleAll() {
    auto cells = std::move(visible_);
    visible_.clear();
    for (auto& [p, cell] : cells) recycle(p, cell);
    dropSupplementary(headers_);
    dropSupplementary(footers_);
}

// ---- Updates ----------------------------------------------------------------------------------------

void TableView::beginUpdates() { ++updateDepth_; }

void TableView::endUpdates() {
    if (updateDepth_ > 0 && --updateDepth_ == 0) applyPending();
}

void TableView::queueUpdate(const std::function<void(ListUpdate&)>& add) {
    add(pending_);
    if (updateDepth_ == 0) applyPending();
}

void TableView::insertRows(const std::vector<IndexPath>& paths, TableViewRowAnimation) {
    queueUpdate([&](ListUpdate& u) { u.insertedRows.insert(paths.begin(), paths.end()); });
}

void TableView::deleteRows(const std::vector<IndexPath>& paths, TableViewRowAnimation) {
    queueUpdate([&](ListUpdate& u) { u.deletedRows.insert(paths.begin(), paths.end()); });
}

void TableView::reloadRows(const std::vector<IndexPath>& paths, TableViewRowAnimation) {
    queueUpdate([&](ListUpdate& u) { u.reloadedRows.insert(paths.begin(), paths.end()); });
}

void TableView::insertSections(const std::vector<long>& sections, TableViewRowAnimation) {
    queueUpdate([&](ListUpdate& u) { u.insertedSections.insert(sections.begin(), sections.end()); });
}

void TableView::deleteSections(const std::vector<long>& sections, TableViewRowAnimation) {
    queueUpdate([&](ListUpdate& u) { u.deletedSections.insert(sections.begin(), sections.end()); });
}

void TableView::reloadSections(const std::vector<long>& sections, TableViewRowAnimation) {
    queueUpdate([&](ListUpdate& u) { u.reloadedSections.insert(sections.begin(), sections.end()); });
}

void TableView::applyPending() {
    ListUpdate u = std::move(pending_);
    pending_ = {};
    auto keep = shared_from_this();
    if (!loaded_) {
        // Never loaded: the first load takes the counts as they are now.
        buildModel(queryCounts());
        setNeedsLayout();
        return;
    }
    cancelDeleteConfirmation();
    std::vector<long> before;
    for (const auto& run : runs_) before.insert(before.end(), size_t(run.count), run.rows);
    const std::span<const SectionRowCounts> asked = queryCounts();
    const std::vector<SectionRowCounts> runs(asked.begin(), asked.end());
    std::vector<long> after;
    for (const auto& run : runs) after.insert(after.end(), size_t(run.sections), run.rows);
    ListUpdateMapping m = resolveListUpdate(before, after, u, "table view", "row");
    if (!m.ok()) {
        reportError(m.error);
        reloadData();
        return;
    }
    remapShown(visible_, m, [this](const IndexPath& p, const auto& cell) { recycle(p, cell); });
    selection_ = remapSelection(selection_, m);
    dropSupplementary(headers_);
    dropSupplementary(footers_);
    buildModel(runs);
    setNeedsLayout();
}

// ---- Layout --------------------------------------------------------------------------------------------

void TableView::setTableHeaderView(std::shared_ptr<View> view) {
    if (tableHeaderView_) tableHeaderView_->removeFromSuperview();
    tableHeaderView_ = std::move(view);
    if (tableHeaderView_) {
        tableHeaderView_->setFrame(Rect(0, 0, bounds().width(), tableHeaderView_->bounds().height()));
        addSubview(tableHeaderView_);
    }
    if (loaded_) recomputePositions();
    setNeedsLayout();
}

void TableView::setTableFooterView(std::shared_ptr<View> view) {
    if (tableFooterView_) tableFooterView_->removeFromSuperview();
    tableFooterView_ = std::move(view);
    if (tableFooterView_) addSubview(tableFooterView_);
    if (loaded_) recomputePositions();
    setNeedsLayout();
}

void TableView::setBackgroundView(std::shared_ptr<View> view) {
    if (backgroundView_) backgroundView_->removeFromSuperview();
    backgroundView_ = std::move(view);
    if (backgroundView_) insertSubview(backgroundView_, 0);
    setNeedsLayout();
}

void TableView::layoutSubviews() {
    ensureLoaded();
    double w = bounds().width();
    if (contentSize().width != w) recomputePositions();
    if (tableHeaderView_) tableHeaderView_->setFrame(Rect(0, 0, w, tableHeaderView_->bounds().height()));
    if (tableFooterView_) {
        double end = runs_.empty() ? tableHeaderHeight() : runs_.back().bottom;
        tableFooterView_->setFrame(Rect(0, end, w, tableFooterView_->bounds().height()));
    }
    if (backgroundView_) backgroundView_->setFrame(bounds());
    tile();
}

void TableView::tile() {
    if (tiling_) return;
    tiling_ = true;
    auto keep = shared_from_this();
    Rect visible = bounds();
    double w = visible.width();

    // Rows shown with only an estimate get their real height now, top to bottom. Rows and
    // sections that end above the visible rectangle cannot be in it and are passed over by
    // position; resolving a row moves only what lies below it.
    for (long s = firstSectionReaching(visible.minY(), true); s < sectionCount_; ++s) {
        const Section sec = sectionAt(s);
        if (sec.top >= visible.maxY()) break;
        if (sec.uniform()) continue;
        for (size_t r = sec.firstRowReaching(visible.minY()); r < sec.keptRows(); ++r) {
            SectionDetail& d = *sec.run->detail;
            if (d.rowTops[r] >= visible.maxY()) break;
            if (d.resolved[r] || !inView(d.rowTops[r], d.heights[r], visible)) continue;
            d.heights[r] = resolveRowHeight({s, long(r)});
            d.resolved[r] = 1;
            recomputePositions();
        }
    }

    const std::vector<IndexPath> inRect = indexPathsForRowsInRect(visible);
    const std::set<IndexPath> needed(inRect.begin(), inRect.end());
    dropShownUnless(
        visible_, [&](const IndexPath& p) { return needed.count(p) > 0; },
        [this](const IndexPath& p, const auto& cell) { recycle(p, cell); });

    auto ds = dataSource();
    auto dl = delegate();
    for (const auto& p : needed) {
        if (!validPath(p)) break;  // the data source changed the table while we went
        const Section sec = sectionAt(p.section);
        Rect f(0, sec.topOf(size_t(p.row)), w, sec.heightOf(size_t(p.row)));
        if (auto it = visible_.find(p); it != visible_.end()) {
            it->second->setFrame(f);
            continue;
        }
        if (!ds) break;
        auto cell = ds->cellForRowAtIndexPath(*this, p);
        if (!cell) {
            reportError("the data source returned no cell for row " + p.describe());
            continue;
        }
        if (!validPath(p)) break;
        cell->setFrame(f);
        cell->setSelected(selection_.count(p) > 0, false);
        cell->setEditing(editing_, false);
        insertSubview(cell, backgroundView_ ? 1 : 0);
        visible_[p] = cell;
        if (dl) dl->willDisplayCell(*this, *cell, p);
    }
    tileSupplementary(true, visible);
    tileSupplementary(false, visible);
    tiling_ = false;
}

bool TableView::keepsInPlace(const View& subview) const {
    if (style_ != TableViewStyle::Plain) return false;
    for (const SupplementaryMap* map : {&headers_, &footers_}) {
        for (const auto& [section, view] : *map) {
            if (view.get() == &subview) return true;
        }
    }
    return false;
}

void TableView::tileSupplementary(bool header, const Rect& visible) {
    SupplementaryMap& map = header ? headers_ : footers_;
    auto dl = delegate();
    double w = visible.width();
    EdgeInsets inset = contentInset();
    // A header or footer lies inside its section (a plain one floats only within it), so only
    // the sections reaching into the visible rectangle can show one; those before and after
    // only let go of what they showed.
    auto dropShownOf = [&](long from, long to) {
        for (auto it = map.lower_bound(from); it != map.end() && it->first < to;) {
            SupplementaryMap one{{it->first, it->second}};
            it = map.erase(it);
            dropSupplementary(one);
        }
    };
    const long first = firstSectionReaching(visible.minY(), false);
    dropShownOf(0, first);
    long s = first;
    for (; s < sectionCount_; ++s) {
        const Section sec = sectionAt(s);
        if (sec.top >= visible.maxY()) break;
        long section = s;
        double h = header ? sec.header : sec.footer;
        double y = header ? sec.top : sec.bottom - h;
        if (style_ == TableViewStyle::Plain) {
            // Plain headers stay at the top of the view while their section passes, footers at
            // the bottom.
            if (header) {
                y = std::max(sec.top, std::min(visible.minY() + inset.top, sec.bottom - sec.footer - h));
            } else {
                y = std::max(sec.top + sec.header, std::min(sec.bottom - h, visible.maxY() - inset.bottom - h));
            }
        }
        Rect f(0, y, w, h);
        auto it = map.find(section);
        if (h <= 0 || !f.intersects(visible)) {
            if (it != map.end()) {
                SupplementaryMap one{{section, it->second}};
                map.erase(it);
                dropSupplementary(one);
            }
            continue;
        }
        if (it != map.end()) {
            if (it->second) it->second->setFrame(f);
            continue;
        }
        std::shared_ptr<View> view;
        if (dl) view = header ? dl->viewForHeaderInSection(*this, section) : dl->viewForFooterInSection(*this, section);
        const std::string& title = header ? sec.headerTitle() : sec.footerTitle();
        if (!view && !title.empty()) {
            auto hf = std::make_shared<TableViewHeaderFooterView>();
            hf->textLabel()->setText(title);
            view = hf;
        }
        if (section >= sectionCount_) return;  // reloaded by the delegate
        map[section] = view;  // nullptr remembers "nothing to show"
        if (view) {
            view->setFrame(f);
            addSubview(view);
        }
    }
    dropShownOf(s, sectionCount_);
}

long TableView::firstSectionReaching(double y, bool orTouching) const {
    const auto above = [&](double bottom) { return orTouching ? bottom < y : bottom <= y; };
    // The run of the section, then the section within it: its bottoms lie a stride apart, so
    // the place is worked out and then checked against the bottoms themselves.
    auto at = std::partition_point(runs_.begin(), runs_.end(), [&](const Run& run) { return above(run.bottom); });
    if (at == runs_.end()) return sectionCount_;
    const Run& run = *at;
    long k = 0;
    if (run.count > 1 && run.stride > 0) {
        const double guess = std::floor((y - run.top) / run.stride) - 1;
        if (guess > 0) k = guess < double(run.count - 1) ? long(guess) : run.count - 1;
    }
    while (k > 0 && !above(run.topAt(k))) --k;
    while (k < run.count - 1 && above(run.topAt(k + 1))) ++k;
    return run.first + k;
}

// ---- Geometry --------------------------------------------------------------------------------------------

Rect TableView::rectForSection(long section) {
    ensureLoaded();
    if (section < 0 || section >= sectionCount_) return Rect();
    const Section sec = sectionAt(section);
    return Rect(0, sec.top, bounds().width(), sec.bottom - sec.top);
}

Rect TableView::rectForHeaderInSection(long section) {
    ensureLoaded();
    if (section < 0 || section >= sectionCount_) return Rect();
    const Section sec = sectionAt(section);
    return Rect(0, sec.top, bounds().width(), sec.header);
}

Rect TableView::rectForFooterInSection(long section) {
    ensureLoaded();
    if (section < 0 || section >= sectionCount_) return Rect();
    const Section sec = sectionAt(section);
    return Rect(0, sec.bottom - sec.footer, bounds().width(), sec.footer);
}

Rect TableView::rectForRowAtIndexPath(const IndexPath& p) {
    ensureLoaded();
    if (!validPath(p)) return Rect();
    const Section sec = sectionAt(p.section);
    return Rect(0, sec.topOf(size_t(p.row)), bounds().width(), sec.heightOf(size_t(p.row)));
}

std::optional<IndexPath> TableView::indexPathForRowAtPoint(Point point) {
    ensureLoaded();
    // Sections lie top to bottom: only those from the first whose bottom is below the point, up
    // to the first that starts below it, can hold it.
    for (long s = firstSectionReaching(point.y, false); s < sectionCount_; ++s) {
        const Section sec = sectionAt(s);
        if (point.y < sec.top) break;
        for (size_t r = sec.firstRowReaching(point.y); r < size_t(sec.rows); ++r) {
            const double top = sec.topOf(r);
            if (top > point.y) break;
            if (point.y >= top && point.y < top + sec.heightOf(r)) return IndexPath{s, long(r)};
        }
    }
    return std::nullopt;
}

std::vector<IndexPath> TableView::indexPathsForRowsInRect(const Rect& rect) {
    ensureLoaded();
    // Sections lie top to bottom: the first that reaches the rectangle is found by position, and
    // those after the last one in it are not looked at.
    std::vector<IndexPath> out;
    for (long s = firstSectionReaching(rect.minY(), true); s < sectionCount_; ++s) {
        const Section sec = sectionAt(s);
        if (sec.top >= rect.maxY()) break;
        for (size_t r = sec.firstRowReaching(rect.minY()); r < size_t(sec.rows); ++r) {
            const double top = sec.topOf(r);
            if (top >= rect.maxY()) break;
            if (inView(top, sec.heightOf(r), rect)) out.push_back({s, long(r)});
        }
    }
    return out;
}

// ---- What is shown --------------------------------------------------------------------------------------

std::shared_ptr<TableViewCell> TableView::cellForRowAtIndexPath(const IndexPath& p) {
    ensureLaidOut();
    return shownAt(visible_, p);
}

std::optional<IndexPath> TableView::indexPathForCell(const TableViewCell* cell) { return keyOfShown(visible_, cell); }

std::vector<IndexPath> TableView::indexPathsForVisibleRows() {
    ensureLaidOut();
    return shownKeys(visible_);
}

std::vector<std::shared_ptr<TableViewCell>> TableView::visibleCells() {
    ensureLaidOut();
    return shownValues(visible_);
}

std::shared_ptr<View> TableView::headerViewForSection(long section) {
    ensureLaidOut();
    return shownAt(headers_, section);
}

std::shared_ptr<View> TableView::footerViewForSection(long section) {
    ensureLaidOut();
    return shownAt(footers_, section);
}

Point TableView::offsetForRow(const IndexPath& p, TableViewScrollPosition position) {
    Rect r = rectForRowAtIndexPath(p);
    Point off = contentOffset();
    EdgeInsets in = contentInset();
    double viewHeight = bounds().height() - in.top - in.bottom;
    double top = off.y + in.top;
    if (position == TableViewScrollPosition::None) {
        if (r.minY() < top) {
            position = TableViewScrollPosition::Top;
        } else if (r.maxY() > top + viewHeight) {
            position = TableViewScrollPosition::Bottom;
        } else {
            return off;
        }
    }
    double y = off.y;
    switch (position) {
        case TableViewScrollPosition::Top: y = r.minY() - in.top; break;
        case TableViewScrollPosition::Middle: y = r.midY() - viewHeight / 2 - in.top; break;
        case TableViewScrollPosition::Bottom: y = r.maxY() - viewHeight - in.top; break;
        case TableViewScrollPosition::None: break;
    }
    return {off.x, clampedOffset({off.x, y}).y};
}

void TableView::scrollToRowAtIndexPath(const IndexPath& p, TableViewScrollPosition position, bool animated) {
    ensureLoaded();
    if (!validPath(p)) {
        reportError("attempt to scroll to invalid index path " + p.describe());
        return;
    }
    setContentOffset(offsetForRow(p, position), animated);
}

// ---- Selection ---------------------------------------------------------------------------------------------

std::optional<IndexPath> TableView::indexPathForSelectedRow() const {
    if (selection_.empty()) return std::nullopt;
    return *selection_.begin();
}

void TableView::selectRow(const std::optional<IndexPath>& indexPath, bool animated, TableViewScrollPosition position) {
    if (!indexPath || !allowsMultipleSelection) {
        auto old = selection_;
        for (const auto& p : old) {
            if (indexPath && p == *indexPath) continue;
            deselectRow(p, animated);
        }
    }
    if (!indexPath) return;
    ensureLoaded();
    if (!validPath(*indexPath)) {
        reportError("attempt to select invalid index path " + indexPath->describe());
        return;
    }
    selection_.insert(*indexPath);
    if (auto it = visible_.find(*indexPath); it != visible_.end()) it->second->setSelected(true, animated);
    if (position != TableViewScrollPosition::None) scrollToRowAtIndexPath(*indexPath, position, animated);
}

void TableView::deselectRow(const IndexPath& indexPath, bool animated) {
    selection_.erase(indexPath);
    if (auto it = visible_.find(indexPath); it != visible_.end()) it->second->setSelected(false, animated);
}

void TableView::setEditing(bool editing, bool animated) {
    if (editing == editing_) return;
    cancelDeleteConfirmation();
    editing_ = editing;
    for (auto& [p, cell] : visible_) cell->setEditing(editing, animated);
}

// ---- Simulated input ----------------------------------------------------------------------------------------

bool TableView::tapRow(const IndexPath& p) {
    auto keep = shared_from_this();
    ensureLoaded();
    if (!validPath(p)) {
        reportError("tap on a row that does not exist: " + p.describe());
        return false;
    }
    if (!allowsSelection || (editing_ && !allowsSelectionDuringEditing)) return false;
    if (swiped_) {
        // A tap while a delete button shows only puts the row back.
        cancelDeleteConfirmation();
        return false;
    }
    ensureLaidOut();
    if (!visible_.count(p)) {
        scrollToRowAtIndexPath(p, TableViewScrollPosition::None, false);
        ensureLaidOut();
    }
    auto cell = cellForRowAtIndexPath(p);
    auto dl = delegate();
    if (dl && !dl->shouldHighlightRowAtIndexPath(*this, p)) return false;
    if (cell) cell->setHighlighted(true);
    if (dl) dl->didHighlightRowAtIndexPath(*this, p);
    if (cell) cell->setHighlighted(false);
    if (dl) dl->didUnhighlightRowAtIndexPath(*this, p);

    if (allowsMultipleSelection && selection_.count(p)) {
        auto target = dl ? dl->willDeselectRowAtIndexPath(*this, p) : std::optional<IndexPath>(p);
        if (!target) return false;
        deselectRow(*target, false);
        if (dl) dl->didDeselectRowAtIndexPath(*this, *target);
        return true;
    }
    auto target = dl ? dl->willSelectRowAtIndexPath(*this, p) : std::optional<IndexPath>(p);
    if (!target || !validPath(*target)) return false;
    if (!allowsMultipleSelection) {
        auto old = selection_;
        for (const auto& q : old) {
            if (q == *target) continue;
            auto t = dl ? dl->willDeselectRowAtIndexPath(*this, q) : std::optional<IndexPath>(q);
            if (!t) continue;
            deselectRow(*t, false);
            if (dl) dl->didDeselectRowAtIndexPath(*this, *t);
        }
    }
    selection_.insert(*target);
    if (auto it = visible_.find(*target); it != visible_.end()) it->second->setSelected(true, false);
    if (dl) dl->didSelectRowAtIndexPath(*this, *target);
    return true;
}

bool TableView::swipeToDelete(const IndexPath& p) {
    auto keep = shared_from_this();
    ensureLoaded();
    if (!validPath(p)) {
        reportError("swipe on a row that does not exist: " + p.describe());
        return false;
    }
    auto ds = dataSource();
    if (!ds || !ds->hasCommitEditingStyle() || editing_) return false;
    if (!ds->canEditRowAtIndexPath(*this, p)) return false;
    auto dl = delegate();
    auto style = dl ? dl->editingStyleForRowAtIndexPath(*this, p) : TableViewCellEditingStyle::Delete;
    if (style != TableViewCellEditingStyle::Delete) return false;
    cancelDeleteConfirmation();
    ensureLaidOut();
    if (!visible_.count(p)) {
        scrollToRowAtIndexPath(p, TableViewScrollPosition::None, false);
        ensureLaidOut();
    }
    if (dl) dl->willBeginEditingRowAtIndexPath(*this, p);
    swiped_ = p;
    swipedTitle_ = dl ? dl->titleForDeleteConfirmationButtonForRowAtIndexPath(*this, p) : "删除";
    if (auto it = visible_.find(p); it != visible_.end()) {
        auto button = std::make_shared<Button>(ButtonType::Custom);
        button->setTitle(swipedTitle_, ControlState::Normal);
        button->setTitleColor(Color::white(), ControlState::Normal);
        button->backgroundColor = Color::rgb255(255, 59, 48);
        std::weak_ptr<View> weak = weak_from_this();
        button->addAction(
            [weak](Control&) {
                if (auto t = weak.lock()) static_cast<TableView*>(t.get())->confirmDelete();
            },
            ControlEvents::TouchUpInside);
        it->second->showDeleteConfirmation(button);
    }
    return true;
}

std::optional<IndexPath> TableView::hideDeleteConfirmation() {
    auto p = swiped_;
    if (!p) return p;
    if (auto it = visible_.find(*p); it != visible_.end()) it->second->hideDeleteConfirmation();
    swiped_.reset();
    swipedTitle_.clear();
    return p;
}

bool TableView::confirmDelete() {
    auto keep = shared_from_this();
    auto p = hideDeleteConfirmation();
    if (!p) return false;
    if (auto ds = dataSource()) ds->commitEditingStyle(*this, TableViewCellEditingStyle::Delete, *p);
    if (auto dl = delegate()) dl->didEndEditingRowAtIndexPath(*this, *p);
    return true;
}

void TableView::cancelDeleteConfirmation() {
    auto p = hideDeleteConfirmation();
    if (!p) return;
    if (auto dl = delegate()) dl->didEndEditingRowAtIndexPath(*this, *p);
}

void TableView::contentOffsetDidChange() {
    // Scrolling puts a swiped row back.
    if (swiped_) cancelDeleteConfirmation();
}

std::vector<std::string> TableView::sectionIndexTitles() {
    auto ds = dataSource();
    return ds ? ds->sectionIndexTitlesForTableView(*this) : std::vector<std::string>{};
}

bool TableView::tapSectionIndex(long index) {
    auto ds = dataSource();
    if (!ds) return false;
    auto titles = ds->sectionIndexTitlesForTableView(*this);
    if (index < 0 || size_t(index) >= titles.size()) return false;
    long section = ds->sectionForSectionIndexTitle(*this, titles[size_t(index)], index);
    ensureLoaded();
    if (section < 0 || section >= sectionCount_) return false;
    double y = sectionAt(section).top - contentInset().top;
    setContentOffset({contentOffset().x, clampedOffset({0, y}).y});
    return true;
}

// ---- Touches ------------------------------------------------------------------------------------------------

void TableView::touchesBegan(const std::vector<std::shared_ptr<Touch>>& touches) {
    if (!tapTracker_.began(touches)) View::touchesBegan(touches);
}

void TableView::touchesMoved(const std::vector<std::shared_ptr<Touch>>& touches) {
    if (!tapTracker_.moved(touches)) View::touchesMoved(touches);
}

void TableView::touchesEnded(const std::vector<std::shared_ptr<Touch>>& touches) {
    if (!tapTracker_.ended(touches)) View::touchesEnded(touches);
}

void TableView::touchesCancelled(const std::vector<std::shared_ptr<Touch>>& touches) {
    if (!tapTracker_.cancelled()) View::touchesCancelled(touches);
}

}  // namespace pf
