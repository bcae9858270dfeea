#pragma once
// NewTicketProductCell: one cabin in the more-cabins table: the price "¥<adult price>" rounded
// to whole yuan (bold 20 + step, the "¥" at 15 + step), the class, the seats ("充足" for ">9",
// else the status) and the discount ("7.5折", "全价"), and the rules button "退改签".
//
// Class: on the "WQ" channel the class of the cabin code (GlobalUtils::getCangWeiStrWithCode:
// "头等舱F1", "经济舱Y", "经济舱G" for a code it does not list), elsewhere cabinText followed by
// the cabin code. recource and cangWeiStr are set before the cabin (setting it fills the row).
//
// Rules: the button tells the row's delegate (the list showing it), which asks for the rules of
// the row's cabin.
#include <memory>
#include <string>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Button;
class Label;
}  // namespace pf
class NewCabinModel;
class NewFlightModel;
class NewTicketProductCell;

// What a cabin row tells the screen that shows it.
class NewTicketProductCellDelegate {
public:
    virtual ~NewTicketProductCellDelegate() = default;
    // The rules button "退改签" of the row: its cabin (twoNewCabin), flight (hangBangModel) and
    // airline code (fliCompanyStr).
    virtual void newTicketProductCellRulesTapped(NewTicketProductCell& cell) = 0;
};

class NewTicketProductCell : public pf::TableViewCell {
public:
    static constexpr const char* kRulesTitle = "退改签";

    static std::shared_ptr<NewTicketProductCell> newTicketProductCell();
    NewTicketProductCell();

    std::weak_ptr<NewTicketProductCellDelegate> delegate;
    std::string recource;
    std::string cangWeiStr;
    std::string fliCompanyStr;
    std::shared_ptr<NewFlightModel> hangBangModel;
    bool isRoundTrip = false;
    std::string basePrice;

    void setTwoNewCabin(std::shared_ptr<NewCabinModel> cabin);
    const std::shared_ptr<NewCabinModel>& twoNewCabin() const { return twoNewCabin_; }

    // The rules button.
    void backBtn();

    std::shared_ptr<pf::Label> ticketPriceLabel, cangWeiLabel, shengYuLabel, daZheLabel;
    std::shared_ptr<pf::Button> rulesButton;

    void layoutSubviews() override;
    std::string typeName() const override { return "NewTicketProductCell"; }

private:
    std::shared_ptr<NewCabinModel> twoNewCabin_;
};
