#pragma once
// The lines of a price breakdown on screen, as a person reads them: each row's title and amount,
// top to bottom, from the list that holds the text `heading` (the flight payment page's fee
// detail, captioned "费用明细").
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/automation/ScreenDriver.h"
#include "platform/lists/TableView.h"
#include "platform/lists/TableViewCell.h"
#include "platform/ui/Label.h"

namespace harness {

using PriceLines = std::vector<std::pair<std::string, std::string>>;

// Every row of the list holding `heading` (each scrolled into view in turn): its two columns, left
// to right, the row's own caption aside. A row of any other shape fails the test; no such list
// fails it too.
inline PriceLines priceLinesUnder(const pf::ScreenDriver& d, const std::string& heading) {
    PriceLines out;
    std::shared_ptr<pf::TableView> table;
    for (auto v = d.find(heading); v && !table; v = v->superview()) table = std::dynamic_pointer_cast<pf::TableView>(v);
    if (!table) {
        ADD_FAILURE() << "no list under " << heading << "\n" << d.describe();
        return out;
    }
    for (long row = 0; row < table->numberOfRowsInSection(0); ++row) {
        table->scrollToRowAtIndexPath(pf::IndexPath::forRow(row, 0), pf::TableViewScrollPosition::Top, false);
        table->layoutIfNeeded();
        auto cell = table->cellForRowAtIndexPath(pf::IndexPath::forRow(row, 0));
        std::vector<std::shared_ptr<pf::Label>> columns;
        for (const auto& v : cell ? cell->contentView()->subviews() : std::vector<std::shared_ptr<pf::View>>{}) {
            auto label = std::dynamic_pointer_cast<pf::Label>(v);
            if (label && label != cell->textLabel()) columns.push_back(label);
        }
        std::sort(columns.begin(), columns.end(), [](const auto& a, const auto& b) { return a->frame().x() < b->frame().x(); });
        if (columns.size() != 2) {
            ADD_FAILURE() << "row " << row << " under " << heading << " shows " << columns.size() << " columns";
            continue;
        }
        out.push_back({columns[0]->text(), columns[1]->text()});
    }
    return out;
}

}  // namespace harness
