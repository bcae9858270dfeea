#pragma once
// SelectionHotelDetialTableViewCell: the second row of the hotel detail, 44 points high: the four
// rate-plan filters (tag 0 pay at the hotel, 1 guarantee or prepay, 2 with breakfast, 3 without
// breakfast) and, at the right, the check-in day with the nights ("%@\n入住%li晚") over the
// button that shows or hides the stay-dates row.
#include <memory>
#include <string>
#include <vector>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Button;
class ImageView;
class Label;
}  // namespace pf

class SelectionHotelDetialTableViewCellDelegate {
public:
    virtual ~SelectionHotelDetialTableViewCellDelegate() = default;
    virtual void selectedType(long type) {}
    virtual void showDate(bool shown) {}
};

class SelectionHotelDetialTableViewCell : public pf::TableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "selectionID";
    static constexpr double kHeight = 44;
    static constexpr const char* kDatesLabel = "入住日期";
    // The filters' titles, by tag.
    static constexpr const char* kFilterTitles[4] = {"到店付", "在线付", "含早", "无早"};

    explicit SelectionHotelDetialTableViewCell(std::string reuseIdentifier = kReuseIdentifier);
    // A new row with its buttons wired.
    static std::shared_ptr<SelectionHotelDetialTableViewCell> selectionHotelDetialTableViewCell();

    std::weak_ptr<SelectionHotelDetialTableViewCellDelegate> delegte;

    // The filter buttons' action: the delegate's selectedType with the button's tag.
    void selectBtns(pf::Button& button);
    // The dates button's action: flips its selected state, shows "smallArrowDown" and tells the
    // delegate.
    void showDate(pf::Button& button);
    // A filter button as selected (red, white title) or not.
    void setSelectionBtnBackground(pf::Button& button, bool selected);

    const std::vector<std::shared_ptr<pf::Button>>& selectButtons() const { return selectButtons_; }
    const std::shared_ptr<pf::Button>& showDateBtn() const { return showDateBtn_; }
    const std::shared_ptr<pf::ImageView>& smallArrow() const { return smallArrow_; }
    const std::shared_ptr<pf::Label>& numOfNight() const { return numOfNight_; }
    const std::shared_ptr<pf::Label>& numsNightLabel() const { return numsNightLabel_; }

    void layoutSubviews() override;
    std::string typeName() const override { return "SelectionHotelDetialTableViewCell"; }

private:
    std::vector<std::shared_ptr<pf::Button>> selectButtons_;
    std::shared_ptr<pf::Button> showDateBtn_;
    std::shared_ptr<pf::ImageView> smallArrow_;
    std::shared_ptr<pf::Label> numOfNight_;
    std::shared_ptr<pf::Label> numsNightLabel_;
    std::shared_ptr<pf::View> line_;
};
