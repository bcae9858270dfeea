#pragma once
// PCMGameRecordViewController: "抽奖记录", every draw of the two points games the member joined
// ("stob/searchMyGame" with `memberId`, under the loading view, each time the screen is made). One
// card a record, headed by its date: "积分夺宝-<name>" or "积分时时乐-<name>", the state badge
// ("已开奖" and "暂未开奖" on grey, "已中奖" on red, none for any other state) and the link
// "查看详情", which opens the member's records of that game (`Routes::kLotteryRecords`, the
// revealed tab for a drawn or won record). No record: the blank page "暂无抽奖纪录"; a failure:
// the error page, whose "重新加载" asks again; a refusal changes nothing.
#include <memory>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "platform/lists/TableView.h"

class PCMGameRecordModel;

class PCMGameRecordViewController : public BaseViewController,
                                    public pf::TableViewDataSource,
                                    public pf::TableViewDelegate {
public:
    static constexpr const char* kTitle = "抽奖记录";
    static constexpr const char* kDetailLink = "查看详情";
    static constexpr long kBlankPageKind = 15;

    // The state's text: 0 "已开奖", 1 "暂未开奖", 2 "已中奖", any other "".
    static std::string swithResultCode(long state);

    void viewDidLoad() override;
    void requestRecordList();
    std::string typeName() const override { return "PCMGameRecordViewController"; }

    long numberOfSectionsInTableView(pf::TableView&) override { return long(records_.size()); }
    long numberOfRowsInSection(pf::TableView&, long) override { return 1; }
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    std::string titleForHeaderInSection(pf::TableView& tableView, long section) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    double heightForHeaderInSection(pf::TableView&, long) override { return 30; }
    double heightForFooterInSection(pf::TableView&, long) override { return 0.01; }
    bool shouldHighlightRowAtIndexPath(pf::TableView&, const pf::IndexPath&) override { return false; }

private:
    void openRecords(const PCMGameRecordModel& record);

    std::vector<std::shared_ptr<PCMGameRecordModel>> records_;
    std::shared_ptr<pf::TableView> tableView_;
};
