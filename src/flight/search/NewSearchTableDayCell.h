#pragma once
// NewSearchTableDayCell: the date row of the flight search form: "出发日期" over the departure
// date ("yyyy-MM-dd", 21 points plus the size step) and its weekday on the left; for a round trip
// "返回日期" over the return date and its weekday on the right, with an icon and a separator.
// One way hides the return side and draws the line under the departure side screen width − 20
// points wide; a round trip draws it (screen width − 25) / 2 − 20 wide. Each side is a
// transparent button named after its caption. No selection highlight.
#include <memory>
#include <string>

#include "platform/lists/TableView.h"

namespace pf {
class Button;
class ImageView;
class Label;
}  // namespace pf

class NewSearchTableDayCell;

class NewSearchTableDayCellDelegate {
public:
    virtual ~NewSearchTableDayCellDelegate() = default;
    virtual void newSearchTableDayCellLeftDateClick(NewSearchTableDayCell& cell, pf::Button& button) = 0;
    virtual void newSearchTableDayCellRetrunDateClick(NewSearchTableDayCell& cell, pf::Button& button) = 0;
};

class NewSearchTableDayCell : public pf::TableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "cityCell";
    static constexpr const char* kDepartCaption = "出发日期";
    static constexpr const char* kReturnCaption = "返回日期";
    static constexpr const char* kReturnIcon = "flight_return_date";

    static std::shared_ptr<NewSearchTableDayCell> newSearchTalbeDayCellWithTabel(pf::TableView& tableView);
    static std::shared_ptr<NewSearchTableDayCell> create();
    NewSearchTableDayCell();

    std::weak_ptr<NewSearchTableDayCellDelegate> delegate;
    std::shared_ptr<pf::Label> chufa_day, leftDate, week_day;
    std::shared_ptr<pf::Label> return_day, returnDate, right_week_day;
    std::shared_ptr<pf::ImageView> rightIcon;
    std::shared_ptr<pf::View> returnLine;
    std::shared_ptr<pf::Button> backBtn;
    // The line under the departure side.
    std::shared_ptr<pf::View> leftLine;
    double left_line_width = 0;

    bool roundTrip() const { return roundTrip_; }
    // Shows the search state's dates and the return side for a round trip.
    void setRoundTrip(bool roundTrip);

    void orginBtn(pf::Button& button);
    void returnBtn(pf::Button& button);

    void layoutSubviews() override;
    std::string typeName() const override { return "NewSearchTableDayCell"; }

private:
    void wire();

    bool roundTrip_ = false;
    std::shared_ptr<pf::Button> orginButton_;
};
