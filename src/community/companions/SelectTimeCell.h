#pragma once
// SelectTimeCell: the composer's date and time row: the labels `start_time_label` (the date) and
// `start_hour_abel` (the time), each taking taps; a tap on the date runs
// selectTimeWithStartAndReturn with 1, on the time with 2. The cell keeps no date or time.
#include <functional>
#include <memory>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Label;
}

class SelectTimeCell : public pf::TableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "SelectTimeCell";
    static constexpr long kDate = 1;
    static constexpr long kTime = 2;

    static std::shared_ptr<SelectTimeCell> create();
    SelectTimeCell();

    const std::shared_ptr<pf::Label>& start_time_label() const { return start_time_label_; }
    const std::shared_ptr<pf::Label>& start_hour_abel() const { return start_hour_abel_; }
    std::function<void(long which)> selectTimeWithStartAndReturn;

    void layoutSubviews() override;
    std::string typeName() const override { return "SelectTimeCell"; }

private:
    void report(long which);

    std::shared_ptr<pf::Label> start_time_label_;
    std::shared_ptr<pf::Label> start_hour_abel_;
};
