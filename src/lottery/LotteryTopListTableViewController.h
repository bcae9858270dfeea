#pragma once
// LotteryTopListTableViewController: the honour roll's rules, "上榜规则" (white, bold, in a title
// view under the red bar "navBgRed", which goes back to "navBg" when the screen leaves; a "‹"
// button pops it). Five rows, one a place (its icon, "<n> <title>" with the number in red, the
// place's rule), then the remark. A place row is its rule's height at the screen width − 150
// (12 + step, letter spacing 1.5) + one title line + 35 (+ 20 for places 1 to 4 on a 480-point
// tall screen); the remark row its text's height at the screen width − 20 (at most 60) + 20.
#include <memory>
#include <string>
#include <vector>

#include "platform/controllers/ViewController.h"
#include "platform/lists/TableView.h"

class LotteryTopListTableViewController : public pf::ViewController,
                                          public pf::TableViewDataSource,
                                          public pf::TableViewDelegate {
public:
    static constexpr const char* kTitle = "上榜规则";
    static const std::vector<std::string>& textArray();
    static constexpr const char* kRemark =
        "备注：若存在多人购买次数相同的情况，将以时间判定上榜条件，投注时间靠前的优先上榜。";

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void back();

    long numberOfSectionsInTableView(pf::TableView&) override { return 1; }
    long numberOfRowsInSection(pf::TableView&, long) override { return 6; }
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;

    std::string typeName() const override { return "LotteryTopListTableViewController"; }

private:
    void setNavigationBarBackground(const char* image);
    double width() const;

    std::shared_ptr<pf::TableView> tableView_;
};
