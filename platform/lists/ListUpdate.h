#pragma once
// ListUpdate: the insertions, deletions and reloads of one batch of changes to a sectioned
// list (table or collection), and their check against the data source's counts after the
// change, as the phone checks them. Deletions and reloads are in the positions before the
// batch, insertions in the positions after it.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/lists/IndexPath.h"

namespace pf {

struct ListUpdate {
    std::set<long> deletedSections, insertedSections, reloadedSections;
    std::set<IndexPath> deletedRows, insertedRows, reloadedRows;

    bool empty() const {
        return deletedSections.empty() && insertedSections.empty() && reloadedSections.empty() &&
               deletedRows.empty() && insertedRows.empty() && reloadedRows.empty();
    }
};

// Where each position before the batch went.
struct ListUpdateMapping {
    std::string error;                       // empty when the counts add up
    std::vector<long> sectionMap;            // old section → new section, -1 when deleted
    std::vector<std::vector<long>> rowMap;   // old row → new row, -1 when deleted or reloaded

    bool ok() const { return error.empty(); }
    // The new position of an old row whose contents survive; nullopt when deleted or reloaded.
    std::optional<IndexPath> map(const IndexPath& old) const;
};

// `container` and `element` name the list and its rows in messages ("table view", "row").
ListUpdateMapping resolveListUpdate(const std::vector<long>& oldCounts, const std::vector<long>& newCounts,
                                    const ListUpdate& update, const std::string& container,
                                    const std::string& element);

}  // namespace pf
