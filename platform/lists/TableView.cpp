#include "platform/lists/TableView.h"

#include <algorithm>
#include <cmath>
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
    alikeShape_.reset();
    recycleAll();
    selection_.clear();
    loaded_ = false;
    setNeedsLayout();
}

void TableView::setDelegate(const std::shared_ptr<TableViewDelegate>& delegate) {
    delegate_ = delegate;
    alikeShape_.reset();
    ScrollView::setDelegate(delegate);
    if (loaded_) {
        recycleAll();
        loaded_ = false;
    }
    setNeedsLayout();
}

// ---- Model -----------------------------------------------------------------------------------------

const std::vector<long>& TableView::queryCounts() {
    // Into storage kept between loads: a large block asked of the allocator on every reload makes
    // it tidy its small free blocks first.
    std::vector<long>& counts = counts_;
    counts.clear();
    auto ds = dataSource();
    if (!ds) return counts;
    long n = std::max(0L, ds->numberOfSectionsInTableView(*this));
    counts.resize(size_t(n));
    ds->numberOfRowsInSections(*this, counts);
    for (long& count : counts) count = std::max(0L, count);
    return counts;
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
    return detail ? detail->headerTitle : none;
}

const std::string& TableView::Section::footerTitle() const {
    static const std::string none;
    return detail ? detail->footerTitle : none;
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

void TableView::buildModel(const std::vector<long>& counts) {
    auto ds = dataSource();
    auto dl = delegate();
    // Rows of one height for the whole table (no delegate, or one that says so) are asked once;
    // with an estimate every row is still asked, as each is resolved on its own.
    const bool uniformRows = !dl || dl->rowHeightsAreUniform(*this);
    // Sections alike: the first section's titles, header and footer serve for every section.
    const bool alike = dl && dl->sectionsAreAlike(*this) && !counts.empty();
    std::optional<double> uniformHeight;
    bool uniformAsked = false;
    // A shape is kept only for rows of one height: asked and answered, or none to ask.
    const auto keepsShape = [&](const AlikeShape& shape) {
        return uniformRows && (shape.rowHeight || !shape.rowsAsked);
    };
    // An alike table's answers are asked before its sections are set (in the order a load of
    // separate sections asks them): the first section's, then the rows' one height of the first
    // section with rows. The same answers with the same counts make the sections the table has:
    // they are kept as they are (a sort or a reload of as many rows places nothing anew).
    AlikeShape shape;
    if (alike) {
        if (ds) {
            shape.headerTitle = ds->titleForHeaderInSection(*this, 0);
            shape.footerTitle = ds->titleForFooterInSection(*this, 0);
        }
        shape.header = supplementaryHeight(0, true, dl.get(), shape.headerTitle);
        shape.footer = supplementaryHeight(0, false, dl.get(), shape.footerTitle);
        if (uniformRows) {
            const auto withRows = std::find_if(counts.begin(), counts.end(), [](long c) { return c > 0; });
            if (withRows != counts.end()) {
                uniformAsked = true;
                uniformHeight = askUniformHeight(IndexPath{long(withRows - counts.begin()), 0}, dl.get());
            }
        }
        shape.rowHeight = uniformHeight;
        shape.rowsAsked = uniformAsked;
        shape.tableHeader = tableHeaderHeight();
        shape.tableFooter = tableFooterHeight();
        if (loaded_ && alikeShape_ && keepsShape(shape) && *alikeShape_ == shape &&
            sections_.size() == counts.size() && alikeCounts_ == counts) {
            return;
        }
    }
    alikeShape_.reset();
    // The storage of the last load is kept: a reload of as many sections allocates nothing, and
    // each section is set afresh in the one pass.
    sections_.resize(counts.size());
    const bool titled = !shape.headerTitle.empty() || !shape.footerTitle.empty();
    for (size_t s = 0; s < counts.size(); ++s) {
        Section& sec = sections_[s];
        long section = long(s);
        if (alike) {
            // A few stores: the first section's figures over the section's count.
            sec.detail.reset();
            sec.rows = counts[s];
            sec.header = shape.header;
            sec.footer = shape.footer;
            sec.uniform = false;
            sec.uniformHeight = 0;
            sec.top = sec.bottom = 0;
            if (titled) {
                sec.details().headerTitle = shape.headerTitle;
                sec.detail->footerTitle = shape.footerTitle;
            }
        } else {
            sec = Section{};
            sec.rows = counts[s];
            if (ds) {
                std::string headerTitle = ds->titleForHeaderInSection(*this, section);
                std::string footerTitle = ds->titleForFooterInSection(*this, section);
                if (!headerTitle.empty() || !footerTitle.empty()) {
                    sec.details().headerTitle = std::move(headerTitle);
                    sec.detail->footerTitle = std::move(footerTitle);
                }
            }
            sec.header = supplementaryHeight(section, true, dl.get(), sec.headerTitle());
            sec.footer = supplementaryHeight(section, false, dl.get(), sec.footerTitle());
            if (uniformRows && sec.rows > 0 && !uniformAsked) {
                uniformAsked = true;
                uniformHeight = askUniformHeight(IndexPath{section, 0}, dl.get());
            }
        }
        if (uniformHeight) {
            sec.uniform = true;
            sec.uniformHeight = *uniformHeight;
            continue;
        }
        if (sec.rows == 0) continue;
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
    }
    loaded_ = true;
    recomputePositions();
    if (alike && keepsShape(shape)) {
        alikeShape_ = std::move(shape);
        alikeCounts_.assign(counts.begin(), counts.end());
    }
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
    static_assert(sizeof(Section) <= 64, "a section is kept to one cache line");
    double y = tableHeaderHeight();
    for (auto& sec : sections_) {
        sec.top = y;
        y += sec.header;
        if (sec.uniform && !addsExactly(y, sec.uniformHeight, sec.rows)) {
            // Kept row by row where multiplying would not land exactly where adding does.
            sec.uniform = false;
            sec.details().heights.assign(size_t(sec.rows), sec.uniformHeight);
            sec.detail->resolved.assign(size_t(sec.rows), 1);
        }
        if (sec.uniform) {
            y += double(sec.rows) * sec.uniformHeight;
        } else if (sec.detail) {
            SectionDetail& d = *sec.detail;
            d.rowTops.resize(d.heights.size());
            for (size_t r = 0; r < d.heights.size(); ++r) {
                d.rowTops[r] = y;
                y += d.heights[r];
            }
        }
        y += sec.footer;
        sec.bottom = y;
    }
    y += tableFooterHeight();
    setContentSize({bounds().width(), y});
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
    return p.section >= 0 && size_t(p.section) < sections_.size() && p.row >= 0 &&
           p.row < sections_[size_t(p.section)].rows;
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
    return long(sections_.size());
}

long TableView::numberOfRowsInSection(long section) {
    ensureLoaded();
    if (section < 0 || size_t(section) >= sections_.size()) return 0;
    return sections_[size_t(section)].rows;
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
        cell->setFrame(Rect(0, 0, bounds().width(), sections_[size_t(p.section)].heightOf(size_t(p.row))));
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
    for (const auto& sec : sections_) before.push_back(sec.rows);
    std::vector<long> after = queryCounts();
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
    buildModel(after);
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
        double end = sections_.empty() ? tableHeaderHeight()
                                       : sections_.back().bottom;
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
    for (size_t s = firstSectionReaching(visible.minY(), true); s < sections_.size(); ++s) {
        Section& sec = sections_[s];
        if (sec.top >= visible.maxY()) break;
        if (sec.uniform) continue;
        for (size_t r = sec.firstRowReaching(visible.minY()); r < sec.keptRows(); ++r) {
            SectionDetail& d = *sec.detail;
            if (d.rowTops[r] >= visible.maxY()) break;
            if (d.resolved[r] || !inView(d.rowTops[r], d.heights[r], visible)) continue;
            d.heights[r] = resolveRowHeight({long(s), long(r)});
            d.resolved[r] = 1;
            recomputePositions();
        }
    }

    // Sections lie top to bottom: the first that reaches the visible rectangle is found by
    // position, and those after the last one in it are not looked at.
    std::set<IndexPath> needed;
    for (size_t s = firstSectionReaching(visible.minY(), true); s < sections_.size(); ++s) {
        const Section& sec = sections_[s];
        if (sec.top >= visible.maxY()) break;
        for (size_t r = sec.firstRowReaching(visible.minY()); r < size_t(sec.rows); ++r) {
            const double top = sec.topOf(r);
            if (top >= visible.maxY()) break;
            if (inView(top, sec.heightOf(r), visible)) needed.insert({long(s), long(r)});
        }
    }
    dropShownUnless(
        visible_, [&](const IndexPath& p) { return needed.count(p) > 0; },
        [this](const IndexPath& p, const auto& cell) { recycle(p, cell); });

    auto ds = dataSource();
    auto dl = delegate();
    for (const auto& p : needed) {
        if (!validPath(p)) break;  // the data source changed the table while we went
        const Section& sec = sections_[size_t(p.section)];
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

void TableView::tileSupplementary(bool header, const Rect& visible) {
    SupplementaryMap& map = header ? headers_ : footers_;
    auto dl = delegate();
    double w = visible.width();
    EdgeInsets inset = contentInset();
    // A header or footer lies inside its section (a plain one floats only within it), so only
    // the sections reaching into the visible rectangle can show one; those before and after
    // only let go of what they showed.
    auto dropShownOf = [&](size_t from, size_t to) {
        for (auto it = map.lower_bound(long(from)); it != map.end() && it->first < long(to);) {
            SupplementaryMap one{{it->first, it->second}};
            it = map.erase(it);
            dropSupplementary(one);
        }
    };
    const size_t first = firstSectionReaching(visible.minY(), false);
    dropShownOf(0, first);
    size_t s = first;
    for (; s < sections_.size() && sections_[s].top < visible.maxY(); ++s) {
        const Section& sec = sections_[s];
        long section = long(s);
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
        if (size_t(section) >= sections_.size()) return;  // reloaded by the delegate
        map[section] = view;  // nullptr remembers "nothing to show"
        if (view) {
            view->setFrame(f);
            addSubview(view);
        }
    }
    dropShownOf(s, sections_.size());
}

size_t TableView::firstSectionReaching(double y, bool orTouching) const {
    auto at = std::partition_point(sections_.begin(), sections_.end(), [&](const Section& sec) {
        return orTouching ? sec.bottom < y : sec.bottom <= y;
    });
    return size_t(at - sections_.begin());
}

// ---- Geometry --------------------------------------------------------------------------------------------

Rect TableView::rectForSection(long section) {
    ensureLoaded();
    if (section < 0 || size_t(section) >= sections_.size()) return Rect();
    const Section& sec = sections_[size_t(section)];
    return Rect(0, sec.top, bounds().width(), sec.bottom - sec.top);
}

Rect TableView::rectForHeaderInSection(long section) {
    ensureLoaded();
    if (section < 0 || size_t(section) >= sections_.size()) return Rect();
    const Section& sec = sections_[size_t(section)];
    return Rect(0, sec.top, bounds().width(), sec.header);
}

Rect TableView::rectForFooterInSection(long section) {
    ensureLoaded();
    if (section < 0 || size_t(section) >= sections_.size()) return Rect();
    const Section& sec = sections_[size_t(section)];
    return Rect(0, sec.bottom - sec.footer, bounds().width(), sec.footer);
}

Rect TableView::rectForRowAtIndexPath(const IndexPath& p) {
    ensureLoaded();
    if (!validPath(p)) return Rect();
    const Section& sec = sections_[size_t(p.section)];
    return Rect(0, sec.topOf(size_t(p.row)), bounds().width(), sec.heightOf(size_t(p.row)));
}

std::optional<IndexPath> TableView::indexPathForRowAtPoint(Point point) {
    ensureLoaded();
    for (size_t s = 0; s < sections_.size(); ++s) {
        const Section& sec = sections_[s];
        if (point.y < sec.top || point.y >= sec.bottom) continue;
        for (size_t r = sec.firstRowReaching(point.y); r < size_t(sec.rows); ++r) {
            const double top = sec.topOf(r);
            if (top > point.y) break;
            if (point.y >= top && point.y < top + sec.heightOf(r)) return IndexPath{long(s), long(r)};
        }
    }
    return std::nullopt;
}

std::vector<IndexPath> TableView::indexPathsForRowsInRect(const Rect& rect) {
    ensureLoaded();
    std::vector<IndexPath> out;
    for (size_t s = 0; s < sections_.size(); ++s) {
        const Section& sec = sections_[s];
        for (size_t r = 0; r < size_t(sec.rows); ++r) {
            if (inView(sec.topOf(r), sec.heightOf(r), rect)) out.push_back({long(s), long(r)});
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
    if (section < 0 || size_t(section) >= sections_.size()) return false;
    double y = sections_[size_t(section)].top - contentInset().top;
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
