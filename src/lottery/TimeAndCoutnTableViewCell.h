#pragma once
// TimeAndCoutnTableViewCell: row 1 of a time-and-count draw: the progress bar (`bgLayer`, x 10,
// y 0, the screen's width − 20 wide, 6 high) and, 15 below it, the countdown band (`timeView`,
// 40 high, red (249, 27, 78)): "距结束: ", the hour, minute and second fields (`hourtimeLabel`,
// `mintimeLabel`, `sectimeLabel`) with their units "时", "分", "秒", and at the right end the
// participations (`rightJoinNumLabel`, at first "2000/3000人次"), all white. The screen hosts the
// member's box below the band. timeAndCoutnCellHeight is 68. No selection highlight.
#include <memory>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Label;
}
class LotteryProgressBar;

class TimeAndCoutnTableViewCell : public pf::TableViewCell {
public:
    static constexpr const char* kIdentifier = "TimeAndCoutnTableViewCell";
    static constexpr const char* kCaption = "距结束: ";
    static constexpr double kBandHeight = 40;

    TimeAndCoutnTableViewCell(pf::TableViewCellStyle style = pf::TableViewCellStyle::Default,
                              std::string reuseIdentifier = kIdentifier);

    long timeAndCoutnCellHeight() const { return 68; }
    // setProcess: the fraction of the bar filled.
    void setProcess(double fraction);
    // Shows the three fields.
    void showTime(const std::string& hours, const std::string& minutes, const std::string& seconds);

    std::shared_ptr<LotteryProgressBar> bgLayer;
    std::shared_ptr<pf::View> timeView;
    std::shared_ptr<pf::Label> hourtimeLabel;
    std::shared_ptr<pf::Label> mintimeLabel;
    std::shared_ptr<pf::Label> sectimeLabel;
    std::shared_ptr<pf::Label> rightJoinNumLabel;

    std::string typeName() const override { return "TimeAndCoutnTableViewCell"; }

private:
    // createViewWith: the band's caption, fields, units and participations.
    void createViewWith(const std::shared_ptr<pf::View>& band);
};
