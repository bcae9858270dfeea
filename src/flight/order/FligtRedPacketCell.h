#pragma once
// FligtRedPacketCell: the row of one coupon on the flight order form: title "<name>  (满减|直减
// <amount>元)" (the amount as the service wrote it, a plain decimal with its sign and every digit,
// however long: "40.505", "-10", "0015", "100000000000000000000"; empty when it is no plain
// decimal, FlightNumbers::asWritten),
// expiry "过期时间 <first 11 characters of endeffectTime>", a use mark ("circleBoxSelected" when
// selected) and a rules button.
//
// A tap on the mark flips it first and then tells the delegate: use when it was not selected,
// give up when it was (amount = the integer value of the coupon's discount, Amounts::integerValue:
// "40.505" 40, "40元" 40; 0 below zero, without digits or past the ceiling). The form answers by reloading, which sets every mark again from its own
// coupon states. The rules button asks for rules kind 3 when `type` is 0, else 4.
#include <memory>
#include <string>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Button;
class ImageView;
class Label;
}  // namespace pf
class FlightCouponModel;

class FligtRedPacketCellDelegate {
public:
    virtual ~FligtRedPacketCellDelegate() = default;
    virtual void useRedPacketForPrice(long price, long type, long index) = 0;
    virtual void deuseRedPacketForPrice(long price, long type, long index) = 0;
    virtual void showUseInfoAboutType(int type) = 0;
};

class FligtRedPacketCell : public pf::TableViewCell {
public:
    static constexpr const char* kIdentifier = "RedPacketCell";
    static constexpr const char* kSelectedImage = "circleBoxSelected";
    static constexpr const char* kUnselectedImage = "circleBox";
    static constexpr const char* kRulesTitle = "使用规则";

    static std::shared_ptr<FligtRedPacketCell> create();
    FligtRedPacketCell();

    const std::shared_ptr<FlightCouponModel>& dataDic() const { return dataDic_; }
    void setDataDic(std::shared_ptr<FlightCouponModel> coupon);
    long index = 0;
    long type = 0;
    long totalPrice = 0;
    std::weak_ptr<FligtRedPacketCellDelegate> delegate;

    const std::shared_ptr<pf::Label>& title() const { return title_; }
    const std::shared_ptr<pf::Label>& endTime() const { return endTime_; }
    const std::shared_ptr<pf::Button>& useBtn() const { return useBtn_; }

    // The title and expiry texts of a coupon.
    static std::string titleText(const FlightCouponModel& coupon);
    static std::string expiryText(const FlightCouponModel& coupon);

    void useBtnClick();
    void useInfo();

    void layoutSubviews() override;
    std::string typeName() const override { return "FligtRedPacketCell"; }

private:
    void setUp();

    std::shared_ptr<FlightCouponModel> dataDic_;
    std::shared_ptr<pf::Label> title_, endTime_;
    std::shared_ptr<pf::Button> useBtn_, ruleBtn_;
    std::shared_ptr<pf::ImageView> iconImageView_;
    std::shared_ptr<pf::View> line_;
};
