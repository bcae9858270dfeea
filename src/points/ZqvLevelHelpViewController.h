#pragma once
// ZqvLevelHelpViewController: the level rights (the opener gives its title, "等级权益"): the
// member's level and the table of the levels with their rights and the experience each needs
// (the shipped "points/RankEquity.json"). No score lines, tip, explanation or dividing lines.
#include <memory>
#include <string>

#include "base/BaseViewController.h"
#include "platform/lists/TableView.h"

class IntegralHelpHeaderView;

class ZqvLevelHelpViewController : public BaseViewController, public pf::TableViewDataSource, public pf::TableViewDelegate {
public:
    explicit ZqvLevelHelpViewController(std::string level);

    void viewDidLoad() override;

    long numberOfRowsInSection(pf::TableView&, long) override { return 1; }
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath&) override;

    std::string typeName() const override { return "ZqvLevelHelpViewController"; }

private:
    std::string level_;
    std::shared_ptr<pf::TableView> tableView_;
    std::shared_ptr<IntegralHelpHeaderView> headerView_;
};
