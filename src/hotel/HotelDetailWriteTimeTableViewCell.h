#pragma once
// HotelDetailWriteTimeTableViewCell: the booking form's arrival time ("到店时间", the time, an arrow).
//
// setArriveTime keeps the time given ("12:00" when none). On the check-in day from noon on, the
// earliest arrival is the next full hour: it is reported through restArriveTime and shown unless
// the time given is later (and at least 13:00). On other days and before noon the time stays.
#include <functional>
#include <memory>
#include <string>

#include "platform/lists/TableViewCell.h"

namespace pf {
class ImageView;
class Label;
class TableView;
}  // namespace pf

class HotelDetailWriteTimeTableViewCell : public pf::TableViewCell {
public:
    static constexpr const char* kIdentifier = "HotelDetailWriteTimeTableViewCell";
    static constexpr const char* kDefaultTime = "12:00";

    HotelDetailWriteTimeTableViewCell();
    static std::shared_ptr<HotelDetailWriteTimeTableViewCell> hotelDetailWriteTimeTableViewCellWithTableView(
        pf::TableView& tableView);

    std::function<void(long hour)> restArriveTime;
    void setRestArriveTime(std::function<void(long)> block) { restArriveTime = std::move(block); }
    void setIdate(const std::string& date) { idate_ = date; }
    const std::string& idate() const { return idate_; }
    void setArriveTime(const std::string& time);
    const std::string& arriveTime() const { return arriveTime_; }
    void setTimeLabelStr(const std::string& text);
    static double returnWidthWithStr(const std::string& text, double fontSize);


    void layoutSubviews() override;
    std::string typeName() const override { return "HotelDetailWriteTimeTableViewCell"; }

private:
    std::string idate_, arriveTime_ = kDefaultTime;
    std::shared_ptr<pf::Label> title_label_, timeLabel_;
    std::shared_ptr<pf::ImageView> arrowImageView_;
};
