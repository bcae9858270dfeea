#pragma once
// FlightOrderRow: what the one-way and the round-trip flight order rows of the order lists share:
// the card ("back_image", or "hui_back_image" when greyed), the outbound texts, the status and
// amount, the main button ("round_red_full_image", white title), the cancel button, the large
// ("shanchu", in the right column) and small ("shanchuxiao") delete icons, the stamp of a
// cancelled order, the right column whose width the status sets, and the dashed separators.
//
// The cancel button asks "取消订单" / "确定要取消此订单？" ("取消", "确定"); a tap on either delete
// icon asks "删除订单" / "确定删除此订单？" and "确定" runs the delete block when one is set.
// "取消" sends nothing. Rows are made new for every table row and filled once.
#include <functional>
#include <memory>
#include <string>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Button;
class ImageView;
class Label;
}  // namespace pf
class PCMFlightOrderModel;
class PCMOrderListModel;

class FlightOrderRow : public pf::TableViewCell {
public:
    static constexpr const char* kCancelTitle = "取消订单";
    static constexpr const char* kCancelMessage = "确定要取消此订单？";
    static constexpr const char* kDeleteTitle = "删除订单";
    static constexpr const char* kDeleteMessage = "确定删除此订单？";

    // Keeps the order and fills the row.
    virtual void setOrderModel(std::shared_ptr<PCMFlightOrderModel> order) = 0;
    // Keeps the list item and fills the row with its flight order.
    void setFlightOrderModel(std::shared_ptr<PCMOrderListModel> item);
    void setDeleteButtonClick(std::function<void()> block) { deleteButtonClick_ = std::move(block); }
    const std::shared_ptr<PCMFlightOrderModel>& orderModel() const { return orderModel_; }

    // Whether a class code may not be refunded: "T", "Z", "D" or "S".
    static bool isUnrefundableClass(const std::string& classCode);

    std::shared_ptr<pf::Label> dateAndTime, flightNo, leftCity, arriveCity, leftAirPort, arriveAirPort, leftDate,
        arriveDate, payStatue, ticketPrice;
    std::shared_ptr<pf::ImageView> back_image, stamp_image, shanchu, shanchuxiao;
    std::shared_ptr<pf::Button> myBuyBtn, myCancleBtn, cancleBtn;
    std::shared_ptr<pf::View> top_view, left_top_view, state_view, right_view;
    double right_view_width = 0;

    void layoutSubviews() override;

protected:
    // The width of the left column (cities, airports, times): W / 2 + 27 of the 320-point design,
    // less what the status column needs beyond its own width to hold the status and the amount whole.
    double leftColumnWidth() const;
    // The look a status gives the row.
    struct Look {
        bool buyShown = true;
        std::string buyTitle = "查看";
        bool cancelShown = false;
        bool bigDeleteShown = false;
        std::string bigDeleteImage = "shanchuhui";
        bool smallDeleteShown = false;
        bool stampShown = false;
        std::string back = "back_image";
        double rightWidth = 50;  // of the 320-point design
        bool grey = false;
    };

    // Builds the views; `height` is the card's height of the 320-point design.
    void build(double height, double leftTopHeight);
    void apply(const Look& look);
    // The dashed separators added after filling.
    void addFilledSeparators();
    // The cancel confirmation; "确定" runs `confirmed`.
    void askCancel(std::function<void()> confirmed);
    void askDelete();
    // The grey RGB 138/138/138 of a greyed row.
    static pf::Color cancelColor();

    std::shared_ptr<PCMFlightOrderModel> orderModel_;
    std::shared_ptr<PCMOrderListModel> flightOrderModel_;
    std::function<void()> deleteButtonClick_;
    double cardHeight_ = 140;
    std::shared_ptr<pf::View> leftSeparator_;
};
