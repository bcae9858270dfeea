#pragma once
// ZqvIntegralEquityViewController: "经验积分" (reports "points_experience"): the member's level,
// the experience points earned and still needed (each "0" when not given) with the explanation,
// and the table of the actions that earn them (the shipped "points/ScoreEquity.json"). The bar's
// "等级权益" (reports "points_grade") opens the level rights (ZqvLevelHelpViewController). It
// asks the service for nothing.
#include <memory>
#include <string>

#include "base/BaseViewController.h"
#include "base/screens/PointsScreens.h"
#include "platform/lists/TableView.h"

class IntegralHelpHeaderView;

class ZqvIntegralEquityViewController : public BaseViewController,
                                        public pf::TableViewDataSource,
                                        public pf::TableViewDelegate {
public:
    static constexpr const char* kTitle = "经验积分";
    static constexpr const char* kRightsTitle = "等级权益";

    explicit ZqvIntegralEquityViewController(Routes::IntegralEquity values = {});

    void viewDidLoad() override;

    long numberOfRowsInSection(pf::TableView&, long) override { return 1; }
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath&) override;

    std::string typeName() const override { return "ZqvIntegralEquityViewController"; }

private:
    void rightNavItemAction();

    Routes::IntegralEquity values_;
    std::shared_ptr<pf::TableView> showTableView_;
    std::shared_ptr<IntegralHelpHeaderView> headerView_;
};
