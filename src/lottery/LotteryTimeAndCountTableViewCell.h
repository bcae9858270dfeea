#pragma once
// LotteryTimeAndCountTableViewCell: the hall's row of a treasure draw decided by time and count:
// the prize picture (`productImageView`), the title (`productTitle`, two lines at most), the tags
// "天天开" and "到点开" (`openLabel1`, `openLabel2`), the countdown "距结束" with its hours,
// minutes and seconds (`hourLabel`, `mintureLabel`, `secondLabel`) and the join button
// (`joinBtn`, on the picture "redbg"), whose tap calls joinClick with the button's tag. The
// countdown runs on the screen's timer: updateTime with the seconds the screen has counted since
// it took `serverTime`.
#include <functional>
#include <memory>
#include <string>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Button;
class ImageView;
class Label;
}  // namespace pf

class LotteryTimeAndCountTableViewCell : public pf::TableViewCell {
public:
    static constexpr const char* kIdentifier = "LotteryTimeAndCountTableViewCell";

    LotteryTimeAndCountTableViewCell();

    // The countdown `elapsed` seconds after `serverTime`.
    void updateTime(long elapsed);
    // Shows three countdown fields.
    void showTime(const std::string& hours, const std::string& minutes, const std::string& seconds);

    void layoutSubviews() override;
    std::string typeName() const override { return "LotteryTimeAndCountTableViewCell"; }

    std::shared_ptr<pf::ImageView> productImageView;
    std::shared_ptr<pf::Label> productTitle;
    std::shared_ptr<pf::Label> openLabel1;
    std::shared_ptr<pf::Label> openLabel2;
    std::shared_ptr<pf::Label> hourLabel;
    std::shared_ptr<pf::Label> mintureLabel;
    std::shared_ptr<pf::Label> secondLabel;
    std::shared_ptr<pf::Label> leftToEndLabel;
    std::shared_ptr<pf::Button> joinBtn;
    std::function<void(long tag)> joinClick;
    std::string endTime;
    std::string serverTime;
};
