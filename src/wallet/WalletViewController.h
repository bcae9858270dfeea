#pragma once
// WalletViewController: the wallet "钱包": the container's right pane (3), made with the plain
// initialiser, showing its own navigation strip (a tap on it, or its arrow, returns to the home
// pane); or a pushed screen (isPushView, set before the view loads) under the navigation bar.
//
// The table, by mode:
//   logged out   the login row (ScoreOprationCell: "立即登录"), the shortcuts, the bottom bar;
//   points view  the member's summary row (CashOprationCell: "<points>积分", "相当于<yuan>元现金" at
//                500 points a yuan, "<cash>元", "现金账户"), the shortcuts, the bottom bar;
//   cash view    the summary row and the notice "多谢您的关注" / "本服务正在全力建设中" /
//                "完成后会第一时间向你发出体验邀请".
// A tap on the summary row's cash half shows the cash view, on its points half the points view.
//
// Balances: requestWalletData (the container, when a swipe brings the pane in) and every
// appearance of a pushed wallet or of the pane on screen show the mode again (the points view for
// a member) with the stored points (`usertotalscore`, "(null)" read as 0), then ask
// "score/queryScore" on the points base {`crvo.memberId`} under the loading view and
// "wallet/getWalletMoney" {`memberId`}; an appearance asks nothing while `firstLoad` is "YES" (the
// menu has just been built). Only a points reply of "1000" stores and shows `usable_score` (null
// markers read as 0); a cash reply of "1000" shows `bamances` ("0" without one). The cash balance
// shows as the service wrote it, whatever it reads as ("1080.555元", which a payment counts as
// 1080; "-1.5元"; "00012元"); a value that is neither a text nor a number is none, "0元". The points
// show as the service wrote them too ("1250.555积分", "-5积分"; null markers read as 0, a value that
// is neither a text nor a number as a missing one) and are worth their integer value
// (Amounts::integerValue: "1250.555" as 1250, "1e3" as 1; what has no leading number, is below
// zero or past the ceiling is worth "相当于0元现金"). A failure changes nothing. A pull on the
// table asks both again.
//
// Actions, each reporting its analytics event first; all but the first two need a member and
// open their screen after a login made from the login sheet:
//   "积分兑换" (tag 10, "purse_exchange")       the handpicked page (pushed form)
//   "积分娱乐" (tag 11, "purse_entertainment")  the games page (pushed form)
//   "积分明细" (tag 12, "purse_useDetailed", "points_list_base")  the points record, with the points
//   "积分红包" (tag 13, "redpaper_home")        the red envelopes
//   "积分充值" ("points_payment")               the points top-up (recharge type 0)
//   "订单" (bar 10000)                          the orders awaiting payment, "我的订单"
//   "钱包管理" (bar 10001, "wallet_manage")     the points-payment settings
//   "钱包充值" (bar 10002, "wallet_payment")    the top-up on its cash tab (recharge type 0)
//   "全部服务" (bar 10003, "all_service")       the all-services grid
// "立即登录" raises the login sheet; after the login the wallet shows the points view, asks both
// balances, and the home and games panes show the member's points (root/walletLogin).
#include <memory>
#include <string>

#include "base/BaseViewController.h"
#include "base/LYTabBar.h"
#include "core/ServiceReply.h"
#include "platform/lists/TableView.h"
#include "wallet/CashOprationCell.h"
#include "widgets/ScoreOprationCell.h"
#include "widgets/ScoreOprationCenterCell.h"

class WalletViewController : public BaseViewController,
                             public pf::TableViewDataSource,
                             public pf::TableViewDelegate,
                             public LYTabBarDelegate,
                             public ScoreOprationCellDelegate,
                             public ScoreOprationCenterDelegate,
                             public CashOprationDelegate {
public:
    enum WalletType : long { kLoggedOut = 0, kPointsView = 1, kCashView = 2 };
    static constexpr const char* kTitle = "钱包";
    static constexpr const char* kTopUpTitle = "积分充值";
    static constexpr const char* kStripArrow = "home_arrow_right";
    static constexpr double kStripHeight = 64;
    static constexpr double kBottomBarHeight = 110;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // Shows the mode again and asks for both balances (nothing to ask without a member).
    void requestWalletData();
    // Set before the view loads: a pushed wallet, without its own strip.
    bool isPushView = false;

    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;

    void tabBar(LYTabBar& bar, long index) override;
    void loginClick(pf::Button& button) override;
    void oprationClick(pf::Button& button) override;
    void integralClick(pf::Button& button) override;
    void cashClick(pf::Button& button) override;

    std::string typeName() const override { return "WalletViewController"; }

private:
    enum class Target { Exchange, Entertainment, PointsRecord, RedEnvelopes, TopUp, Orders, Manage, Recharge, AllServices };

    void buildStrip();
    void buildTable();
    // The mode for the member logged in (or none), with the stored points.
    void showMode();
    void reloadTable();
    void getTotalScore();
    void getWalletMoney();
    void fillSummary(CashOprationCell& cell) const;
    std::shared_ptr<pf::TableViewCell> operationsCell(pf::TableView& tableView, double height);
    std::shared_ptr<pf::TableViewCell> bottomBarCell();
    std::shared_ptr<pf::TableViewCell> noticeCell();
    void integralButtonClick();
    // Reports the events, then opens the target (after a login when it needs one).
    void act(Target target);
    void open(Target target);
    // Shows the navigation bar at once, then pushes the screen.
    void pushViewController(const std::shared_ptr<pf::ViewController>& screen);
    void gestureTap();
    void backPageHome();
    bool onScreen();

    long walletType_ = kLoggedOut;
    std::string totalScore_ = "0";
    std::string totalMoney_;
    std::string firstLoad_;
    std::shared_ptr<pf::View> navView_;
    std::shared_ptr<pf::TableView> walletTableView_;
};
