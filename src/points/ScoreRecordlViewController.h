#pragma once
// ScoreRecordlViewController: "积分记录", the member's points movements of one kind at a time, as
// the points service lists them ("score/querymemList", ten a page), grouped by day: a section a
// day, in the order of each day's first movement. The tab strip chooses the kind: "基础积分"
// ("0"), "游戏积分" ("7"), "星享册积分" ("17"); a tap on the chosen tab, or on any while the first
// page loads, does nothing. Each kind starts again from its first page, behind the loading view
// over the list; a reply for a kind left is dropped.
//
// The load-more footer ("加载中...") asks for the next page when the member drags past the end.
// It hides after a first page of fewer than ten movements and shows again after one of ten; an
// accepted empty page ends it with "已显示全部内容". Pages advance only when accepted; a refused
// or failed page changes nothing and shows nothing.
//
// The opener may give the points it holds (setTotalScore); nothing shown depends on them.
#include <memory>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "platform/lists/TableView.h"

namespace pf {
class Button;
class ImageView;
}  // namespace pf
class PagedList;
struct ServiceReply;
class ScoreRecordModel;

class ScoreRecordlViewController : public BaseViewController, public pf::TableViewDataSource, public pf::TableViewDelegate {
public:
    static constexpr const char* kTitle = "积分记录";
    static constexpr const char* kListId = "scoreRecordList";

    using Records = std::vector<std::shared_ptr<ScoreRecordModel>>;

    ~ScoreRecordlViewController() override;

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void setTotalScore(const std::string& points) { totalScore_ = points; }

    // Groups movements by day (the first ten characters of `expense_time`): groups in the order
    // of each day's first movement, movements in their order within a group.
    static std::vector<Records> siftArray(const Records& records);

    long numberOfSectionsInTableView(pf::TableView&) override;
    long numberOfRowsInSection(pf::TableView&, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath&) override;
    double heightForHeaderInSection(pf::TableView&, long) override { return 0; }
    double heightForFooterInSection(pf::TableView&, long) override { return 0; }

    std::string typeName() const override { return "ScoreRecordlViewController"; }

private:
    void buildTabs();
    void onType(pf::Button& tab);
    bool takePage(long page, const ServiceReply& reply);

    std::string totalScore_;
    long scoretype_ = 0;
    bool footerShown_ = true;
    Records scoreDataList_;
    std::vector<Records> scoreTimeDataList_;
    std::vector<std::shared_ptr<pf::Button>> tabs_;
    std::shared_ptr<pf::ImageView> underline_;
    std::shared_ptr<pf::TableView> tableView_;
    std::shared_ptr<PagedList> paged_;
};
