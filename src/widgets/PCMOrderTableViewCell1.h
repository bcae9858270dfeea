#pragma once
// PCMOrderTableViewCell1: the row of one hotel order in the order lists: the chain logo and the
// hotel's name (`productName`), the status with its check-in icon, the check-in and check-out
// days ("%02li月%02li日 %@" with the weekday), the room type and the total ("￥ %ld" of its
// integer value, as it is paid: "1800.99" shows 1800; one that is no plain decimal 0), a delete
// button whose visibility and meaning belong to the host (deleteButtonClick), and, while the
// order awaits payment (status 1, "待支付"), the buttons "取消订单" and "去支付", which the row
// reports to its delegate.
//
// Status texts and icons by the integer value of `orderStatus`: 1 "待支付" checkIn2, 2 "已支付"
// checkIn1, 3 "已预订" checkIn1, 6 "退订失败" checkIn2, 8 "已取消" checkIn0, 9 "" checkIn1,
// 13 "已完成" checkIn1, 19 "预订失败" checkIn2, 20 "未入住" checkIn0, 21 "退款中" checkIn0,
// 22 "已退款" checkIn1; any other "" without an icon.
//
// Sizes scale with the screen width w: the row is w / 320 × 181 high, w / 320 × 220 with the
// payment buttons; hosts add 10 points of gap (rowHeightFor).
#include <functional>
#include <memory>
#include <string>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Button;
class ImageView;
class Label;
class TableView;
}  // namespace pf
class PCMOrderListModel;
class PCMOrderTableViewCell1;

// The host of the row's pay and cancel buttons.
class OrderDelegate {
public:
    virtual ~OrderDelegate() = default;
    // isPay: true from "去支付", false from "取消订单"; `item` is the row's order.
    virtual void order(PCMOrderTableViewCell1& cell, bool isPay, const std::shared_ptr<PCMOrderListModel>& item) {}
};

class PCMOrderTableViewCell1 : public pf::TableViewCell {
public:
    static constexpr const char* kIdentifier = "orderCell";
    static constexpr const char* kPayTitle = "去支付";
    static constexpr const char* kCancelTitle = "取消订单";
    static constexpr const char* kDeleteTitle = "删除";

    // A row of the table under "orderCell" (reused when one is queued): clear background, no
    // selection highlight.
    static std::shared_ptr<PCMOrderTableViewCell1> cellToTableView(pf::TableView& tableView);
    explicit PCMOrderTableViewCell1(const std::string& reuseIdentifier = kIdentifier);

    // Keeps the order and fills the row (the payment buttons only for status 1).
    void setDataMode(std::shared_ptr<PCMOrderListModel> item);
    void setDelegate(std::weak_ptr<OrderDelegate> delegate) { delegate_ = std::move(delegate); }
    void setDeleteButtonClick(std::function<void()> block) { deleteButtonClick_ = std::move(block); }

    // The status text and check-in icon name of a status code; the weekday text of a weekday
    // number (1 Sunday … 7 Saturday, "" otherwise); the logo of a chain name ("" for none).
    static std::string statusText(const std::string& code);
    static std::string statusIcon(const std::string& code);
    static std::string stringWithWeek(int weekday);
    static std::string stringWithLogo(const std::string& chainName);
    // "%02li月%02li日 %@" of a "yyyy-MM-dd" date; "" when it does not read.
    static std::string dayText(const std::string& date);
    // The row's height for an order, with the 10-point gap: w / 320 × 220 + 10 for status 1,
    // else w / 320 × 181 + 10.
    static double rowHeightFor(const PCMOrderListModel& item);

    // Outlets.
    std::shared_ptr<pf::Label> hotelNameLab, roomTypeNameLab, roomTypePriceLab, checkInLab, checkOutLab;
    std::shared_ptr<pf::ImageView> hotelLogoView, checkInStatusView, payingBg;
    std::shared_ptr<pf::Button> orderStatusBtn, payBtn, cancelBtn;
    std::weak_ptr<pf::Button> deleteBtn;
    std::weak_ptr<pf::Label> inlabel, outlabel, check_inlabel;
    bool payControlsShown() const;

    void payClick();
    void cancelOrderClick();
    void deleteButtonClick();

    void layoutSubviews() override;
    std::string typeName() const override { return "PCMOrderTableViewCell1"; }

private:
    void build();

    std::shared_ptr<PCMOrderListModel> dataMode_;
    std::weak_ptr<OrderDelegate> delegate_;
    std::function<void()> deleteButtonClick_;
    std::shared_ptr<pf::View> card_;
    double statusWidth_ = 0;
};
