#pragma once
// FlightOffersRows: the offers of the flight order form and their rows, bound to its pricing: the
// header "优惠权益" (folded at first; `offersFold` unfolds it), then, while unfolded, the points
// ("可用积分(N) 可抵￥N元" with its switch `pointsSwitch`; switched on, the amount row: the field
// "500积分等于1元 系统自动取整" and what the points take off, or " 暂无余额,无法使用" without a balance)
// and the coupons ("可用优惠券(N张)" with its switch `couponSwitch`; switched on, one row a coupon
// with its tick and rules, or " 暂无优惠券,无法使用"), and the staff benefit
// ("员工特权:满 <amount> 减 <cut>", "-￥<cut>") whenever the member has one.
//
// The points field takes digits only; returning or leaving it applies the points (the pricing
// cuts them to the balance and the price) and shows them again. A coupon below its minimum spend
// keeps its tick off and warns "此优惠券必须消费满N元才能使用" ("警告"; N the minimum's integer
// value); one worth nothing keeps its tick off and warns of nothing. Each change has the form work
// the price out and show its rows anew.
#include <memory>
#include <string>

#include "flight/order/FlightOrderSection.h"
#include "flight/order/FligtRedPacketCell.h"
#include "platform/ui/TextField.h"

namespace pf {
class Label;
class Switch;
class TableView;
class TableViewCell;
class View;
}  // namespace pf
class BaseViewController;
class FlightCouponRulesPopup;
class FlightOrderPricing;

class FlightOffersRowsDelegate : public FlightOrderSectionDelegate {
public:
    // The coupons were switched on or off (the form may bring them into view).
    virtual void couponsSwitched() = 0;
};

class FlightOffersRows : public FligtRedPacketCellDelegate,
                         public pf::TextFieldDelegate,
                         public std::enable_shared_from_this<FlightOffersRows> {
public:
    static constexpr const char* kNoCoupon = " 暂无优惠券,无法使用";
    static constexpr const char* kNoPoints = " 暂无余额,无法使用";
    static constexpr const char* kPointsPlaceholder = "500积分等于1元 系统自动取整";
    static constexpr double kHeaderHeight = 55;
    // Tags.
    static constexpr long kCouponCountTag = 1111;
    static constexpr long kCouponSwitchTag = 2005;
    static constexpr long kPointsSwitchTag = 2006;
    static constexpr long kPointsFieldTag = 2002;
    static constexpr long kPointsLabelTag = 4005;
    static constexpr long kStaffLeftTag = 17777;
    static constexpr long kStaffRightTag = 18888;

    // `screen` is the form, which the coupon rules cover.
    FlightOffersRows(FlightOrderPricing& pricing, std::weak_ptr<BaseViewController> screen,
                     std::weak_ptr<FlightOffersRowsDelegate> delegate);

    // Registers the rows' cell classes with the table.
    void registerIn(pf::TableView& table);
    std::shared_ptr<pf::View> header();
    long pointsRowCount() const;
    long couponRowCount() const;
    long staffRowCount() const;
    std::shared_ptr<pf::TableViewCell> pointsCell(pf::TableView& table, long row);
    std::shared_ptr<pf::TableViewCell> couponCell(pf::TableView& table, long row);
    std::shared_ptr<pf::TableViewCell> staffCell(pf::TableView& table);
    // What the points take off, in the amount row (when it shows).
    void setPointsLabelText(const std::string& text);

    // FligtRedPacketCellDelegate.
    void useRedPacketForPrice(long price, long type, long index) override;
    void deuseRedPacketForPrice(long price, long type, long index) override;
    void showUseInfoAboutType(int type) override;
    // pf::TextFieldDelegate: the points field.
    bool shouldChangeCharactersInRange(pf::TextField& field, pf::Range range, const std::string& replacement) override;
    bool shouldReturn(pf::TextField& field) override;
    bool shouldEndEditing(pf::TextField& field) override;
    void didEndEditing(pf::TextField& field) override;

private:
    // A row of a label and a switch at its end, made once for its reuse identifier.
    struct SwitchRow {
        const char* identifier;
        long labelTag, switchTag;
        const char* switchId;
        const char* caption;
        bool lineBelow;  // else above
        void (FlightOffersRows::*switched)(pf::Switch&);
    };
    std::shared_ptr<pf::TableViewCell> switchRow(pf::TableView& table, const SwitchRow& kind);
    std::shared_ptr<pf::TableViewCell> noUseCell(pf::TableView& table, const std::string& text, bool coupon);
    std::shared_ptr<pf::TableViewCell> pointsSwitchCell(pf::TableView& table);
    void foldTapped();
    void pointsSwitched(pf::Switch& sender);
    void couponsSwitched(pf::Switch& sender);
    bool applyPoints(pf::TextField& field);
    void refreshAndReload();

    FlightOrderPricing& pricing_;
    std::weak_ptr<FlightOffersRowsDelegate> delegate_;
    std::shared_ptr<FlightCouponRulesPopup> rules_;
    std::weak_ptr<pf::Label> pointsLabel_;
    bool unfolded_ = false;
    bool inPointsEntry_ = false;
};
