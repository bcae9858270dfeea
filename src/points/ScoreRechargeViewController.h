#pragma once
// ScoreRechargeViewController: "充值中心", the top-up. Two tabs: "积分账户充值" buys points with cash
// (500 points a yuan, "现金充值") or a card coupon ("卡券充值"), "现金账户充值" tops up the cash
// wallet with the same amount of cash. The opener sets the recharge type (kept only), the points
// a shortfall needs (`needScore`: the amount is preset to needScore / 500 yuan from 5000 points,
// else 10) and the tab (`isBack`: the cash tab). On the points tab the amount field holds no
// amount whose points pass Amounts::kCeiling (200,000 yuan at most): an edit past it is refused.
//
// Each appearance asks for the bonus rules ("score/giftScoreRule", behind the loading view) and
// shows them under the cash amount as "单次充值金额（元）" / "赠送（积分）". A cash order
// ("wallet/integralTopUp" {memberId, payScore} for points, "wallet/addPayRecord" {memberId,
// payMoney, payRealMoney} for the wallet) goes to the payment screen with the amount it was made
// for, whatever a reload has put back in the field since; a refused one leaves the screen as it
// was. A card coupon ("cardCoupon/exchangeCard") is checked against the captcha on
// the device first (the service checks nothing of it) and, once taken, the screen closes 1.1 s
// after "充值成功". A top-up whose opener takes the member back (`setReturnToOpener`) hands that
// way back to the payment screen.
//
// While the card coupon is open, a keyboard that would cover the field being typed in (the code,
// else the card password) scrolls the list up until the field's top lies 39 points above the
// keyboard; when the keyboard goes the list returns to its top.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "core/Amounts.h"
#include "platform/lists/TableView.h"
#include "platform/ui/TextField.h"

namespace pf {
class Button;
struct Notification;
class ImageView;
}  // namespace pf
class PartnerInfo;
class QRVCaptchaView;
class ScoreRechargeCardCell;
class ScoreRechargeCell;
class ScoreRechargeRulesCell;
class ScoreRechargeSectionHeader;
class ScoreRecoIntroduceModel;

class ScoreRechargeViewController : public BaseViewController,
                                    public pf::TableViewDataSource,
                                    public pf::TableViewDelegate,
                                    public pf::TextFieldDelegate {
public:
    static constexpr const char* kTitle = "充值中心";
    static constexpr const char* kPointsTab = "积分账户充值";
    static constexpr const char* kCashTab = "现金账户充值";
    static constexpr const char* kRechargeTitle = "立即充值";
    static constexpr long kPointsPerYuan = 500;
    static constexpr long kMostPoints = Amounts::kCeiling;  // the most points one top-up buys

    ~ScoreRechargeViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void setRechargeType(long type) { rechargeType_ = type; }
    void setNeedScore(long points) { needScore_ = points; }
    void setIsBack(bool back) { isBack_ = back; }
    // The way back to the opener, run after a confirmed payment: of any payment (a draw opened the
    // top-up), else of a payment in points while `needScore` is not 0.
    void setReturnToOpener(std::function<void()> back, bool afterAnyPayment) {
        returnToOpener_ = std::move(back);
        returnAfterAnyPayment_ = afterAnyPayment;
    }

    // pf::TableViewDataSource / pf::TableViewDelegate.
    long numberOfSectionsInTableView(pf::TableView&) override;
    long numberOfRowsInSection(pf::TableView&, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) override;
    double heightForHeaderInSection(pf::TableView&, long section) override;
    double heightForFooterInSection(pf::TableView&, long) override { return 0; }
    std::shared_ptr<pf::View> viewForHeaderInSection(pf::TableView&, long section) override;

    // pf::TextFieldDelegate: the amount takes 7 characters, the card password 30, the code 4.
    bool shouldChangeCharactersInRange(pf::TextField& field, pf::Range range, const std::string& replacement) override;
    bool shouldReturn(pf::TextField& field) override;

    std::string typeName() const override { return "ScoreRechargeViewController"; }

private:
    bool pointsTab() const;
    void buildTabs();
    void onType(pf::Button& tab);
    void buildFooter();
    std::string presetAmount() const;
    void configureAmountRow(ScoreRechargeCell& cell);
    void configureCardRow(ScoreRechargeCardCell& cell);
    void getLogoList();
    void getGiftRules();
    void changeCode();
    void recharge();
    void createPointsOrder(long amount);
    void createCashOrder(long amount);
    void payOrder(const std::string& orderNum, const std::string& prodType, long amount);
    void rechargeScoreWithCardPassword(const std::string& cardPassword);
    void keyboardWillShow(const pf::Notification& note);
    void keyboardWillHide(const pf::Notification& note);

    long rechargeType_ = 0;
    long needScore_ = 0;
    bool isBack_ = false;
    std::function<void()> returnToOpener_;
    bool returnAfterAnyPayment_ = false;
    long scoreRechargeType_ = 0;  // 0 none open, 1 cash, 2 card coupon

    std::shared_ptr<pf::Button> pointsTabButton_;
    std::shared_ptr<pf::Button> cashTabButton_;
    std::shared_ptr<pf::ImageView> underline_;
    std::shared_ptr<pf::TableView> rechargeTableView_;
    std::shared_ptr<ScoreRechargeSectionHeader> headers_[2];
    std::shared_ptr<ScoreRechargeCell> amountRow_;
    std::shared_ptr<ScoreRechargeRulesCell> rulesRow_;
    std::shared_ptr<ScoreRechargeCardCell> cardRow_;
    std::shared_ptr<pf::TextField> moneyTextField_;
    std::shared_ptr<pf::TextField> cardPasswordTextField_;
    std::shared_ptr<pf::TextField> codeTextField_;
    std::shared_ptr<QRVCaptchaView> captchaView_;
    std::vector<std::shared_ptr<ScoreRecoIntroduceModel>> introduceArray_;
    std::shared_ptr<const std::vector<std::shared_ptr<PartnerInfo>>> partners_;
};
