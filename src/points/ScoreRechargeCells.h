#pragma once
// The rows of the points top-up list (ScoreRechargeViewController):
//   - ScoreRechargeSectionHeader: the header of a points method ("现金充值" / "卡券充值"), a button
//     whose tap flips its selected state and turns its arrow, then tells `tapHandle`;
//   - ScoreRechargeCell: the amount row ("充入账户" and the member's mobile, the amount field, "元");
//   - ScoreRechargeRulesCell: the bonus rules of a cash top-up under the amount row, a two-column
//     table "单次充值金额（元）" / "赠送（积分）";
//   - ScoreRechargeCardCell: the card-coupon row ("充入账户", the card password "密码", the code
//     "验证码" and its captcha, the partners whose points buy coupons with "敬请期待" last).
// The screen takes the fields and the captcha over from the rows and configures them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/lists/TableViewCell.h"
#include "platform/ui/Button.h"

namespace pf {
class ImageView;
class Label;
class ScrollView;
class TextField;
}  // namespace pf
class PartnerInfo;

// A label of the top-up's screens: the text in the system font of `size` plus the screen's font
// step, in `color`.
std::shared_ptr<pf::Label> pointsLabel(const pf::Rect& frame, const std::string& text, double size, const pf::Color& color);
class QRVCaptchaView;
class ScoreRecoIntroduceModel;

class ScoreRechargeSectionHeader : public pf::Button {
public:
    static constexpr double kHeight = 50;
    ScoreRechargeSectionHeader(const pf::Rect& frame, long section);
    static std::shared_ptr<ScoreRechargeSectionHeader> create(const pf::Rect& frame, long section);

    long section() const { return section_; }
    std::function<void(ScoreRechargeSectionHeader&)> tapHandle;
    void layoutSubviews() override;
    std::string typeName() const override { return "ScoreRechargeSectionHeader"; }

private:
    void tapped();

    long section_;
    std::shared_ptr<pf::ImageView> arrowImageView_;
};

class ScoreRechargeCell : public pf::TableViewCell {
public:
    static constexpr double kHeight = 100;
    static constexpr const char* kAmountId = "rechargeAmount";
    ScoreRechargeCell();

    const std::shared_ptr<pf::TextField>& moneyTextField() const { return moneyTextField_; }
    void setMobile(const std::string& mobile);

private:
    std::shared_ptr<pf::Label> accountLabel_;
    std::shared_ptr<pf::TextField> moneyTextField_;
};

class ScoreRechargeRulesCell : public pf::TableViewCell {
public:
    static constexpr double kTitleHeight = 36;
    static constexpr double kLineHeight = 30;
    static double heightFor(size_t rules) { return kTitleHeight + kLineHeight * double(rules) + 10; }
    ScoreRechargeRulesCell();
    void setRules(const std::vector<std::shared_ptr<ScoreRecoIntroduceModel>>& rules);
};

class ScoreRechargeCardCell : public pf::TableViewCell {
public:
    static constexpr const char* kPasswordId = "cardPassword";
    static constexpr const char* kCodeId = "cardCode";
    static constexpr const char* kCaptchaId = "cardCaptcha";
    static constexpr const char* kComingSoon = "敬请期待";
    static double height();
    ScoreRechargeCardCell();

    const std::shared_ptr<pf::TextField>& cardPasswordTextField() const { return cardPasswordTextField_; }
    const std::shared_ptr<pf::TextField>& codeTextField() const { return codeTextField_; }
    const std::shared_ptr<QRVCaptchaView>& captchaView() const { return captchaView_; }
    void setMobile(const std::string& mobile);
    // The partners' tiles, then "敬请期待"; redrawn only when given another list.
    void setPartners(const std::shared_ptr<const std::vector<std::shared_ptr<PartnerInfo>>>& partners);

private:
    void buildTiles();

    std::shared_ptr<pf::Label> accountLabel_;
    std::shared_ptr<pf::TextField> cardPasswordTextField_;
    std::shared_ptr<pf::TextField> codeTextField_;
    std::shared_ptr<QRVCaptchaView> captchaView_;
    std::shared_ptr<pf::ScrollView> logoStrip_;
    std::shared_ptr<const std::vector<std::shared_ptr<PartnerInfo>>> partners_;
    bool tilesBuilt_ = false;
};
