#pragma once
// TimeAndCountIngTableViewCell: the records' row of a time-and-count treasure draw still running:
// the prize picture (`productImageView`), the title (`productTitle`), the countdown
// (`hourlabel`, `minuteLabel`, `secondLabel`) on the screen's timer (updateTime with the seconds
// counted since `serverTime`), three grey count lines (`allneedLabel`, `lastlabel`,
// `yourjoinLabel`), the progress bar in `processView` (setProcess jumps to the share) and the
// join button (`joinBtn`, 55 points of the 320-point design wide), whose tap calls joinClick with
// the button's tag.
//
// The bar's track is as large as `processView`; in the 750 × 1334 screen mode it is drawn 39
// points of the 320-point design wider, in the 1242 × 2208 mode 40 points wider with the
// countdown 10 points further right (`end_left`; −5 on a 320-point screen).
#include <functional>
#include <memory>
#include <string>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Button;
class ImageView;
class Label;
}  // namespace pf
class LotteryProgressBar;

class TimeAndCountIngTableViewCell : public pf::TableViewCell {
public:
    static constexpr const char* kIdentifier = "TimeAndCountIngTableViewCell";

    TimeAndCountIngTableViewCell();

    void updateTime(long elapsed);
    void setProcess(double fraction);

    void layoutSubviews() override;
    std::string typeName() const override { return "TimeAndCountIngTableViewCell"; }

    std::shared_ptr<pf::ImageView> productImageView;
    std::shared_ptr<pf::Label> productTitle;
    std::shared_ptr<pf::Label> hourlabel;
    std::shared_ptr<pf::Label> minuteLabel;
    std::shared_ptr<pf::Label> secondLabel;
    std::shared_ptr<pf::Label> allneedLabel;
    std::shared_ptr<pf::Label> lastlabel;
    std::shared_ptr<pf::Label> yourjoinLabel;
    std::shared_ptr<pf::Button> joinBtn;
    std::shared_ptr<pf::View> processView;
    std::shared_ptr<LotteryProgressBar> bgLayer;
    std::function<void(long tag)> joinClick;
    std::string serverTime;
    std::string endTime;

private:
    double end_left_ = 0;
};
