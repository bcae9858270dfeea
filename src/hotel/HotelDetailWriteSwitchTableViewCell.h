#pragma once
// HotelDetailWriteSwitchTableViewCell: a title, an optional detail "可抵¥%@元" ("¥" and the amount in
// red), and a switch whose changes are reported through switchBtnClick. The booking form uses it
// for paying part with points and for coupons; it sets the switch's state itself.
#include <functional>
#include <memory>
#include <string>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Label;
class Switch;
class TableView;
class View;
}  // namespace pf

class HotelDetailWriteSwitchTableViewCell : public pf::TableViewCell {
public:
    static constexpr const char* kIdentifier = "HotelDetailWriteSwitchTableViewCell";

    HotelDetailWriteSwitchTableViewCell();
    static std::shared_ptr<HotelDetailWriteSwitchTableViewCell> hotelDetailWriteSwitchTableViewCellWithTableView(
        pf::TableView& tableView);

    std::function<void(bool on)> switchBtnClick;
    void setSwitchBtnClick(std::function<void(bool)> block) { switchBtnClick = std::move(block); }
    void setTitleWithString(const std::string& text);
    void setDetailTitleWithString(const std::string& amount);
    static double returnWidthWithString(const std::string& text, double fontSize);
    void switchChanged();

    const std::shared_ptr<pf::Label>& title() const { return title_; }
    const std::shared_ptr<pf::Label>& detailTitle() const { return detailTitle_; }
    const std::shared_ptr<pf::Switch>& switchBtn() const { return switchBtn_; }

    void layoutSubviews() override;
    std::string typeName() const override { return "HotelDetailWriteSwitchTableViewCell"; }

private:
    std::shared_ptr<pf::Label> title_, detailTitle_;
    std::shared_ptr<pf::Switch> switchBtn_;
    std::shared_ptr<pf::View> lineView_;
};
