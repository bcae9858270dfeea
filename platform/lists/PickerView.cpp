#include "platform/lists/PickerView.h"

#include <algorithm>

#include "platform/foundation/Strings.h"
#include "platform/lists/ListErrors.h"
#include "platform/ui/DrawContext.h"

namespace pf {

PickerView::PickerView(const Rect& frame) : View(frame) { backgroundColor = Color::white(); }

void PickerView::setDataSource(const std::shared_ptr<PickerViewDataSource>& dataSource) {
    dataSource_ = dataSource;
    loaded_ = false;
    views_.clear();
}

void PickerView::setDelegate(const std::shared_ptr<PickerViewDelegate>& delegate) {
    delegate_ = delegate;
    views_.clear();
}

void PickerView::reportError(const std::string& message) {
    errors_.push_back(message);
    reportListError(*this, message);
}

void PickerView::ensureLoaded() {
    if (!loaded_) reloadAllComponents();
}

void PickerView::reloadAllComponents() {
    auto ds = dataSource();
    long n = ds ? std::max(0L, ds->numberOfComponentsInPickerView(*this)) : 0;
    loaded_ = true;
    rows_.assign(size_t(n), 0);
    selected_.resize(size_t(n), 0);
    views_.clear();
    for (long c = 0; c < n; ++c) reloadComponent(c);
}

void PickerView::reloadComponent(long component) {
    if (!loaded_) {
        reloadAllComponents();
        return;
    }
    if (component < 0 || size_t(component) >= rows_.size()) return;
    auto ds = dataSource();
    long rows = ds ? std::max(0L, ds->numberOfRowsInComponent(*this, component)) : 0;
    rows_[size_t(component)] = rows;
    long& sel = selected_[size_t(component)];
    sel = std::clamp(sel, 0L, std::max(0L, rows - 1));
    std::erase_if(views_, [component](const auto& e) { return e.first.first == component; });
}

long PickerView::numberOfComponents() {
    ensureLoaded();
    return long(rows_.size());
}

long PickerView::numberOfRowsInComponent(long component) {
    ensureLoaded();
    if (component < 0 || size_t(component) >= rows_.size()) return 0;
    return rows_[size_t(component)];
}

Size PickerView::rowSizeForComponent(long component) {
    long n = numberOfComponents();
    auto dl = delegate();
    double w = dl ? dl->widthForComponent(*this, component) : 0;
    double h = dl ? dl->rowHeightForComponent(*this, component) : 0;
    if (w <= 0) w = n > 0 ? bounds().width() / double(n) : 0;
    if (h <= 0) h = kDefaultRowHeight;
    return {w, h};
}

long PickerView::selectedRowInComponent(long component) {
    if (numberOfRowsInComponent(component) == 0) return -1;
    return selected_[size_t(component)];
}

void PickerView::selectRow(long row, long component, bool animated) {
    if (row < 0 || row >= numberOfRowsInComponent(component)) {
        reportError(format("row %ld of component %ld does not exist", row, component));
        return;
    }
    selected_[size_t(component)] = row;
}

std::shared_ptr<View> PickerView::viewForRow(long row, long component) {
    if (row < 0 || row >= numberOfRowsInComponent(component)) return nullptr;
    auto key = std::make_pair(component, row);
    if (auto it = views_.find(key); it != views_.end()) return it->second;
    auto dl = delegate();
    if (!dl) return nullptr;
    // Every row keeps its own view while the data stays, so there is none to hand back.
    auto view = dl->viewForRow(*this, row, component, nullptr);
    views_[key] = view;
    return view;
}

std::string PickerView::titleForRow(long row, long component) {
    if (row < 0 || row >= numberOfRowsInComponent(component)) return {};
    if (auto view = viewForRow(row, component)) {
        // A view's text is that of the first view in it that shows some.
        std::vector<View*> stack{view.get()};
        while (!stack.empty()) {
            View* v = stack.front();
            stack.erase(stack.begin());
            if (auto t = v->displayText(); !t.empty()) return t;
            for (auto& s : v->subviews()) stack.push_back(s.get());
        }
        return {};
    }
    auto dl = delegate();
    return dl ? dl->titleForRow(*this, row, component) : std::string();
}

bool PickerView::pickRow(long row, long component) {
    if (row < 0 || row >= numberOfRowsInComponent(component)) {
        reportError(format("pick of row %ld of component %ld, which does not exist", row, component));
        return false;
    }
    auto keep = shared_from_this();
    selected_[size_t(component)] = row;
    if (auto dl = delegate()) dl->didSelectRow(*this, row, component);
    return true;
}

std::string PickerView::displayText() const {
    auto self = const_cast<PickerView*>(this);
    std::vector<std::string> parts;
    long n = self->numberOfComponents();
    for (long c = 0; c < n; ++c) {
        long r = self->selectedRowInComponent(c);
        if (r >= 0) parts.push_back(self->titleForRow(r, c));
    }
    return join(parts, " ");
}

void PickerView::draw(DrawContext& ctx) const {
    // The selection band, and in each wheel the selected row with its neighbours fading out.
    Rect b = bounds();
    double h = kDefaultRowHeight;
    Color line = Color::rgb255(200, 199, 204);
    ctx.fillRect(Rect(b.x(), b.midY() - h / 2, b.width(), 0.5), line);
    ctx.fillRect(Rect(b.x(), b.midY() + h / 2 - 0.5, b.width(), 0.5), line);
    // Titles only once the wheels were loaded: drawing asks no data source for counts.
    if (!loaded_ || rows_.empty()) return;
    auto dl = delegate();
    auto* self = const_cast<PickerView*>(this);
    // A row's text: that of the view already made for it, else the delegate's title (no view
    // is made while drawing).
    auto title = [&](long row, long component) -> std::string {
        if (auto it = views_.find({component, row}); it != views_.end() && it->second) {
            std::vector<const View*> queue{it->second.get()};
            for (size_t i = 0; i < queue.size(); ++i) {
                if (!queue[i]) continue;
                if (auto t = queue[i]->displayText(); !t.empty()) return t;
                for (auto& sub : queue[i]->subviews()) queue.push_back(sub.get());
            }
            return {};
        }
        return dl ? dl->titleForRow(*self, row, component) : std::string();
    };
    double column = b.width() / double(rows_.size());
    for (size_t c = 0; c < rows_.size(); ++c) {
        long selected = c < selected_.size() ? selected_[c] : -1;
        if (selected < 0) continue;
        for (long d = -2; d <= 2; ++d) {
            long row = selected + d;
            if (row < 0 || row >= rows_[c]) continue;
            TextStyle style;
            style.font = Font::system(d == 0 ? 21 : 18);
            style.color = Color::white(0, d == 0 ? 1 : 0.35);
            style.alignment = TextAlignment::Center;
            Rect cell(b.x() + column * double(c), b.midY() - h / 2 + double(d) * h, column, h);
            ctx.drawText(title(row, long(c)), cell, style);
        }
    }
}

}  // namespace pf
