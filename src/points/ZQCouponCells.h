#pragma once
// The rows of the vouchers screen.
//
// ZQCoponAddCell: the binding row, 44 points high: the code field and "添加" (white on
// "couponbtnbg", corner radius 3), a 0.5-point line along its bottom. "添加" hands the field's
// text to `addBtnClick`.
//
// ZQCouponCell: one voucher drawn as a ticket: the face value ("￥" and the whole yuan), the
// condition ("满%zd减%zd" for a threshold voucher, "付款时可用" for one usable at payment), the
// title with the kind's icon, "券码  %@", "仅能在%@时使用" with the place ("购买机票" / "入住酒店"),
// the kind's rule ("若退票…" / "若退订…") and "请于 %@ 前使用" with the batch's expiry date, and
// the state's stamp. A usable voucher is red on "couponbg_red" ("circle_use"); a used one
// ("circle_useout") and an expired one ("circle_timeout") grey on "couponbg_grey".
#include <functional>
#include <memory>
#include <string>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Button;
class ImageView;
class Label;
class TextField;
}  // namespace pf
class ZQCouponModel;

class ZQCoponAddCell : public pf::TableViewCell {
public:
    static constexpr double kHeight = 44;
    static constexpr const char* kFieldId = "couponCodeField";
    static constexpr const char* kAddTitle = "添加";

    ZQCoponAddCell();

    const std::shared_ptr<pf::TextField>& textField() const { return textField_; }
    std::function<void(const std::string& code)> addBtnClick;

    std::string typeName() const override { return "ZQCoponAddCell"; }

private:
    void addCopon();

    std::shared_ptr<pf::TextField> textField_;
    std::shared_ptr<pf::Button> addBtn_;
};

class ZQCouponCell : public pf::TableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "ZQCouponCell";

    ZQCouponCell();

    void setCouponModel(const std::shared_ptr<ZQCouponModel>& coupon);
    const std::shared_ptr<ZQCouponModel>& couponModel() const { return couponModel_; }

    void layoutSubviews() override;
    std::string typeName() const override { return "ZQCouponCell"; }

private:
    std::shared_ptr<ZQCouponModel> couponModel_;
    std::shared_ptr<pf::ImageView> couponBackgroundView_;
    std::shared_ptr<pf::Label> couponPriceLabel_;
    std::shared_ptr<pf::Label> couponDetailLabel_;
    std::shared_ptr<pf::ImageView> couponUseImage_;
    std::shared_ptr<pf::Button> couponTitleButton_;
    std::shared_ptr<pf::Label> codeLabel_;
    std::shared_ptr<pf::Label> useSpaceLabel_;
    std::shared_ptr<pf::Label> rulesLabel_;
    std::shared_ptr<pf::Label> expireLabel_;
    double leftViewWidth_ = 0;
};
