#pragma once
// The day groups of the order lists: items sorted newest first, gathered by the first ten
// characters of their time ("yyyy-MM-dd"; a shorter time is its own day under its whole text).
// Groups keep the order of their first items, each its items in list order.
#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/Strings.h"

namespace DayGroups {

inline std::string dayOf(const std::string& time) { return pf::substringTo(time, 10); }

template <class T, class TimeOf>
std::vector<std::vector<std::shared_ptr<T>>> siftArray(const std::vector<std::shared_ptr<T>>& items, TimeOf timeOf) {
    std::vector<std::vector<std::shared_ptr<T>>> groups;
    std::vector<std::string> days;
    for (const auto& item : items) {
        const std::string day = dayOf(timeOf(*item));
        size_t i = 0;
        while (i < days.size() && days[i] != day) ++i;
        if (i == days.size()) {
            days.push_back(day);
            groups.emplace_back();
        }
        groups[i].push_back(item);
    }
    return groups;
}

}  // namespace DayGroups
