#pragma once
// PCMViewController: the personal centre "我的世界" ("<name>的世界" for a member with a name),
// pushed plainly by the home pane and the channel panes.
//
// From top to bottom: the header (logged out "欢迎回来" and "请登录"; logged in the round avatar,
// which opens the profile editor, and the level badge), the summary row (logged out the offer
// "注册澜享汇赠送1000积分"; logged in the points, cash and vouchers tiles), the "我的订单" button
// with the count of orders awaiting payment, and the menu:
//
//   我的星享册 (always)  我的好友 (always)  我的权益 (always)  我的信息 (logged in)
//   员工福利 (the member record of the last summary marks a member of staff: `msg` 1)
//   设置 (always)  意见反馈 (always)  会员数/下载量 (the user default `isAdmin` is "1")
//
// A tap on a menu row goes by the row's picture name. The orders button and the rows for a member
// (我的星享册, 我的好友, 我的权益, 员工福利, 意见反馈) raise the login sheet when nobody is logged
// in; a login made there returns the navigation stack to its root instead of opening the row.
//
// Every appearance: the navigation bar shown, `firstLoad` := "NO", the points balance asked for
// ("score/queryScore", with an empty member id when logged out), the member summary for a
// logged-in member ("member/queryMembCommonInfo", under the loading view with the back button
// disabled), the header rebuilt. An accepted summary keeps the record (level, staff flag, orders
// count, cash, vouchers), stores `usertotalamount`, `userName`, `rank`, `regisNumber`,
// `createTime` and the account record, and `avatarUrl` from `headImgPath` when none is kept. A
// refusal or failure shows nothing. The points and cash tiles show the balances as the service
// wrote them ("88.555", "-88.5"; "(null)" read as "0"); a missing one, or one that is neither a
// text nor a number, shows "0". Loading the view shows the registration card once for a member
// whose `loginNumber` is "1".
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "core/PCMAccountModel.h"
#include "platform/lists/TableView.h"

namespace pf {
class Button;
class ImageView;
}  // namespace pf
struct ServiceReply;

class PCMViewController : public BaseViewController, public pf::TableViewDataSource, public pf::TableViewDelegate {
public:
    static constexpr const char* kTitle = "我的世界";
    static constexpr const char* kOrdersTitle = "我的订单";
    static constexpr const char* kLoginTitle = "请登录";
    static constexpr const char* kWelcome = "欢迎回来";
    static constexpr const char* kRegisterOffer = "注册澜享汇赠送1000积分";

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void backHome() override;
    std::string typeName() const override { return "PCMViewController"; }

    // pf::TableViewDataSource / pf::TableViewDelegate.
    long numberOfSectionsInTableView(pf::TableView& tableView) override;
    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    double heightForHeaderInSection(pf::TableView& tableView, long section) override;
    double heightForFooterInSection(pf::TableView& tableView, long section) override;
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;

    // The level digit a level code shows: its value modulo 10, else "10" for a code, "1" for none.
    static std::string levelDigit(const std::string& rank);

private:
    void getTotalScore();
    void requestUserInfoData();
    void takeUserInfo(const ServiceReply& reply);
    void UpdateTitleDate();
    void setTableViewHeaderViewLogin();
    std::shared_ptr<pf::View> loggedOutHeader(double width);
    std::shared_ptr<pf::View> loggedInHeader(double width);
    void fillSummaryCell(pf::TableViewCell& cell);
    void fillOrdersCell(pf::TableViewCell& cell);
    void fillMenuCell(pf::TableViewCell& cell, long row);
    void onTap(long tag);
    void queryBtn_click();
    void onLoginAction();
    void openMenuRow(const std::string& imageName);
    // Opens `open` for a logged-in member; otherwise the login sheet, after which the stack
    // returns to its root.
    void whenLoggedIn(bool loggedIn, const std::function<void(PCMViewController&)>& open);
    void didSelctCommunity();
    void didSelctRank();
    void didPersonalRights();
    void didSelectInfo();
    void goMessageCenter();
    void didSelctSet();
    void didSelctOnline();
    void didDownload();
    void setBackEnabled(bool enabled);
    void pushScreen(const std::shared_ptr<pf::ViewController>& screen);

    std::shared_ptr<pf::TableView> tableView_;
    std::vector<std::string> titles_;
    std::vector<std::string> images_;
    std::shared_ptr<PCMAccountModel> accountModel_;
    std::string totalScorce_;
    std::string countStr_;
    std::string rank_;
};
