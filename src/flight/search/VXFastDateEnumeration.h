#pragma once
// VXFastDateEnumeration: the dates from `fromDate` in steps of one unit: fromDate + k units for
// k = 0 … n, n being the whole units from fromDate to toDate (months, years, or days for any
// other unit). Callers pass a fromDate not later than toDate.
#include <vector>

#include "platform/foundation/Calendar.h"

class VXFastDateEnumeration {
public:
    enum class Unit { Day, Month, Year };

    VXFastDateEnumeration(double fromDate, double toDate, pf::Calendar calendar, Unit unit);

    // The whole units between the two dates.
    int components() const { return components_; }
    std::vector<double> dates() const;
    // Range-for over the dates.
    std::vector<double>::const_iterator begin() const;
    std::vector<double>::const_iterator end() const;

private:
    double fromDate_;
    double toDate_;
    pf::Calendar calendar_;
    Unit unit_;
    int components_ = 0;
    std::vector<double> dates_;
};
