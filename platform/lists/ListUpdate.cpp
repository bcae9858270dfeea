#include "platform/lists/ListUpdate.h"

#include "platform/foundation/Strings.h"

namespace pf {

std::optional<IndexPath> ListUpdateMapping::map(const IndexPath& old) const {
    if (old.section < 0 || size_t(old.section) >= sectionMap.size()) return std::nullopt;
    long s = sectionMap[size_t(old.section)];
    const auto& rows = rowMap[size_t(old.section)];
    if (s < 0 || old.row < 0 || size_t(old.row) >= rows.size() || rows[size_t(old.row)] < 0) return std::nullopt;
    return IndexPath{s, rows[size_t(old.row)]};
}

ListUpdateMapping resolveListUpdate(const std::vector<long>& oldCounts, const std::vector<long>& newCounts,
                                    const ListUpdate& u, const std::string& container, const std::string& element) {
    ListUpdateMapping m;
    long oldN = long(oldCounts.size()), newN = long(newCounts.size());
    const char* c = container.c_str();
    const char* e = element.c_str();
    auto fail = [&m](std::string msg) {
        m.error = "Invalid update: " + msg;
        return m;
    };
    for (long s : u.deletedSections) {
        if (s < 0 || s >= oldN) return fail(format("attempt to delete section %ld, but there are only %ld sections before the update", s, oldN));
    }
    for (long s : u.reloadedSections) {
        if (s < 0 || s >= oldN) return fail(format("attempt to reload section %ld, but there are only %ld sections before the update", s, oldN));
    }
    for (long s : u.insertedSections) {
        if (s < 0 || s >= newN) return fail(format("attempt to insert section %ld, but there are only %ld sections after the update", s, newN));
    }
    long expected = oldN - long(u.deletedSections.size()) + long(u.insertedSections.size());
    if (newN != expected) {
        return fail(format("invalid number of sections. The number of sections contained in the %s after the update "
                           "(%ld) must be equal to the number of sections contained in the %s before the update (%ld), "
                           "plus or minus the number of sections inserted or deleted (%zu inserted, %zu deleted).",
                           c, newN, c, oldN, u.insertedSections.size(), u.deletedSections.size()));
    }
    for (const auto& p : u.deletedRows) {
        if (p.section < 0 || p.section >= oldN || p.row < 0 || p.row >= oldCounts[size_t(p.section)]) {
            return fail(format("attempt to delete %s %ld from section %ld which only contains %ld %ss before the update", e,
                               p.row, p.section, p.section >= 0 && p.section < oldN ? oldCounts[size_t(p.section)] : 0L, e));
        }
    }
    for (const auto& p : u.reloadedRows) {
        if (p.section < 0 || p.section >= oldN || p.row < 0 || p.row >= oldCounts[size_t(p.section)]) {
            return fail(format("attempt to reload %s %ld from section %ld which only contains %ld %ss before the update", e,
                               p.row, p.section, p.section >= 0 && p.section < oldN ? oldCounts[size_t(p.section)] : 0L, e));
        }
    }
    for (const auto& p : u.insertedRows) {
        if (p.section < 0 || p.section >= newN || p.row < 0 || p.row >= newCounts[size_t(p.section)]) {
            return fail(format("attempt to insert %s %ld into section %ld, but there are only %ld %ss in section %ld after the update",
                               e, p.row, p.section, p.section >= 0 && p.section < newN ? newCounts[size_t(p.section)] : 0L,
                               e, p.section));
        }
    }

    // Surviving old sections take the new sections that were not inserted, in order.
    m.sectionMap.assign(size_t(oldN), -1);
    m.rowMap.resize(size_t(oldN));
    long next = 0;
    for (long s = 0; s < oldN; ++s) {
        m.rowMap[size_t(s)].assign(size_t(oldCounts[size_t(s)]), -1);
        if (u.deletedSections.count(s)) continue;
        while (u.insertedSections.count(next)) ++next;
        m.sectionMap[size_t(s)] = next++;
    }
    for (long s = 0; s < oldN; ++s) {
        long ns = m.sectionMap[size_t(s)];
        if (ns < 0 || u.reloadedSections.count(s)) continue;
        long deleted = 0, inserted = 0;
        for (const auto& p : u.deletedRows) deleted += p.section == s;
        for (const auto& p : u.insertedRows) inserted += p.section == ns;
        long before = oldCounts[size_t(s)], after = newCounts[size_t(ns)];
        if (after != before - deleted + inserted) {
            m.sectionMap.clear();
            m.rowMap.clear();
            return fail(format("invalid number of %ss in section %ld. The number of %ss contained in an existing section "
                               "after the update (%ld) must be equal to the number of %ss contained in that section "
                               "before the update (%ld), plus or minus the number of %ss inserted or deleted from that "
                               "section (%ld inserted, %ld deleted).",
                               e, ns, e, after, e, before, e, inserted, deleted));
        }
        long row = 0;
        for (long r = 0; r < before; ++r) {
            if (u.deletedRows.count({s, r})) continue;
            while (u.insertedRows.count({ns, row})) ++row;
            m.rowMap[size_t(s)][size_t(r)] = u.reloadedRows.count({s, r}) ? -1 : row;
            ++row;
        }
    }
    return m;
}

}  // namespace pf
