#pragma once
// HCMonthView: the heading of a calendar month, 70 points high on grey (242,242,242): the month
// title ("yyyy年MM月") centred in the top 50 points, system 20, grey (76,76,76); under it the
// weekday names "日" … "六", each a seventh of the width and 20 high, system 13.
#include <memory>
#include <string>

#include "platform/ui/View.h"

namespace pf {
class Label;
}

class HCMonthView : public pf::View {
public:
    static constexpr double kHeight = 70;
    explicit HCMonthView(const pf::Rect& frame);

    const std::string& monthStr() const { return monthStr_; }
    void setMonthStr(const std::string& month);

    std::string typeName() const override { return "HCMonthView"; }

private:
    std::string monthStr_;
    std::shared_ptr<pf::Label> monthLabel_;
};
