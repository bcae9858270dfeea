#pragma once
// PCMInstructionsViewController: "使用说明", five questions about vouchers with their answers: a
// grouped table, a section a question (its header 30 points high on RGB(242,242,242)) and a row
// its answer (grey system 14, as many lines as it needs, 20 points of margin).
#include <string>

#include "base/BaseViewController.h"
#include "platform/lists/TableView.h"

class PCMInstructionsViewController : public BaseViewController,
                                      public pf::TableViewDataSource,
                                      public pf::TableViewDelegate {
public:
    static constexpr const char* kTitle = "使用说明";

    void viewDidLoad() override;

    long numberOfSectionsInTableView(pf::TableView&) override;
    long numberOfRowsInSection(pf::TableView&, long) override { return 1; }
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) override;
    double heightForHeaderInSection(pf::TableView&, long) override { return 30; }
    double heightForFooterInSection(pf::TableView&, long) override { return 0.01; }
    std::shared_ptr<pf::View> viewForHeaderInSection(pf::TableView&, long section) override;
    bool shouldHighlightRowAtIndexPath(pf::TableView&, const pf::IndexPath&) override { return false; }

    std::string typeName() const override { return "PCMInstructionsViewController"; }
};
