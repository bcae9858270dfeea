#pragma once
// TotalServeViewController: the all-services grid "全部服务" (the title while it is shown, "" once it
// goes), opened by the wallet for a logged-in member (route home/totalServe). Three groups, one a
// row: "购物" (机票, 酒店), "便捷" (钱包, 我的订单, 代金券, 我的信使, 充值; its row twice as high as the
// others: W/320 × 160 + 35 against W/320 × 80 + 35) and "娱乐" (抽奖, 积分时时乐, 时来运转). Group
// titles are bold, 14 points plus the screen's font step, grey 77/255. It sends no request.
//
// An icon's code opens (prama): 0 the flight search, 1 the hotel search home, 10 a wallet in
// pushed mode with the navigation bar shown, 11 the order list of status "1" titled "我的订单",
// 12 the vouchers, 13 the older message centre, 14 the points top-up (recharge type 0), 20 and 21
// the lottery hall of game type 0 and 1, 22 the slot game "时来运转" for the member; any other
// code nothing.
#include <memory>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "home/discover/TotalServeCell.h"
#include "platform/lists/TableView.h"

class TotalServeViewController : public BaseViewController,
                                 public pf::TableViewDataSource,
                                 public pf::TableViewDelegate,
                                 public TotalServeCellDelegate {
public:
    static constexpr const char* kTitle = "全部服务";
    static constexpr const char* kOrdersTitle = "我的订单";

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // Opens the screen of an icon's code.
    void prama(const std::string& code) override;

    // Table.
    long numberOfSectionsInTableView(pf::TableView& tableView) override { return long(totalServeArray_.size()); }
    long numberOfRowsInSection(pf::TableView& tableView, long section) override { return 1; }
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    double heightForHeaderInSection(pf::TableView& tableView, long section) override { return 10; }
    double heightForFooterInSection(pf::TableView& tableView, long section) override { return 0.000001; }

    std::string typeName() const override { return "TotalServeViewController"; }

private:
    std::shared_ptr<pf::TableView> tableview_;
    std::vector<std::string> totalServeArray_;
    std::vector<std::vector<std::string>> titles_, images_;
};
