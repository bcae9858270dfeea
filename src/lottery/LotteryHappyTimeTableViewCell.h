#pragma once
// LotteryHappyTimeTableViewCell: the row of a happy draw decided by time: the prize picture
// (`productImgView`), the name (`productNameLabel`), all participations and the member's
// (`alljoinNumLabel`, `yourjoinLabel`), the join button (`joinbtn`, its tap calls joinBtnBlock)
// and the red countdown strip (`timeView`, at x 118, y 50, 198 points of the 320-point design
// wide, 26 high): "揭晓倒计时:" and the hours, minutes and seconds (`hourtimeLabel`,
// `mintimeLabel`, `sectimeLabel`, " 05 " and the like) with their units.
//
// The row counts down by itself: each draw shown (setTimes with its end and the server's time)
// starts the count anew on a 1-second timer (common run-loop modes, so it also ticks while the
// list scrolls) that ends at zero, when the fields and `lisectimeLabel` read " 00 ". The timer
// ends with the row.
#include <functional>
#include <memory>
#include <string>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Button;
class ImageView;
class Label;
class Timer;
}  // namespace pf

class LotteryHappyTimeTableViewCell : public pf::TableViewCell {
public:
    static constexpr const char* kIdentifier = "LotteryHappyTimeTableViewCell";

    LotteryHappyTimeTableViewCell();
    ~LotteryHappyTimeTableViewCell() override;

    // The draw's end and the server's time of its reply: the count starts again from them.
    void setTimes(const std::string& endTime, const std::string& serverTime);

    std::string typeName() const override { return "LotteryHappyTimeTableViewCell"; }

    std::shared_ptr<pf::ImageView> productImgView;
    std::shared_ptr<pf::Label> productNameLabel;
    std::shared_ptr<pf::Label> alljoinNumLabel;
    std::shared_ptr<pf::Label> yourjoinLabel;
    std::shared_ptr<pf::Button> joinbtn;
    std::shared_ptr<pf::Label> lisectimeLabel;
    std::shared_ptr<pf::View> timeView;
    std::shared_ptr<pf::Label> hourtimeLabel;
    std::shared_ptr<pf::Label> mintimeLabel;
    std::shared_ptr<pf::Label> sectimeLabel;
    std::function<void()> joinBtnBlock;
    std::string endTime;
    std::string serverTime;

private:
    // createViewWith: the strip's caption, fields and units.
    void createViewWith(pf::View& strip);
    void timerFired(pf::Timer& timer);
    // dealTime: one second on.
    void dealTime();
    void stopTimer();

    std::shared_ptr<pf::Timer> timer_;
    long secondCount_ = 0;
};
