#pragma once
// HCModel: one day of a calendar month grid: the day, its state and the caption under it.
#include <memory>
#include <string>

class HCModel {
public:
    // Day states.
    static constexpr long kSelectable = 1000;   // white, grey number
    static constexpr long kUnavailable = 1001;  // a past day or a filler of another month; not tappable
    static constexpr long kChosen = 1002;       // single pick: the chosen day (red, caption)
    static constexpr long kInStay = 1003;       // double pick: a night inside the stay (grey)
    static constexpr long kCheckIn = 1004;      // double pick: check-in (red, "入住")
    static constexpr long kCheckOut = 1005;     // double pick: check-out (purple, "离店")

    static std::shared_ptr<HCModel> create(double date, long type, std::string flag = {}) {
        auto model = std::make_shared<HCModel>();
        model->date = date;
        model->hcDateType = type;
        model->flagStr = std::move(flag);
        return model;
    }

    double date = 0;  // days of the month itself: the local midnight of the day
    long hcDateType = kSelectable;
    std::string flagStr;  // shown in the states 1002, 1004 and 1005
    bool filler = false;  // a day of the previous or next month that fills the grid
};
