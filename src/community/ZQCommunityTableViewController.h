#pragma once
// ZQCommunityTableViewController: one page of a member's lists (questions asked, answers given,
// questions followed), hosted by a ZQCommunityListCell. It shows the batch its cell hands it and
// loads further batches with the load-more footer: "qa/questionList" (`memberId`, `type` "1",
// `toPage`), "aw/searchAnswers" or "fc/searchFoucus" (`toPage`, `memberId`) by the page's kind,
// the first load-more asking for "1". A batch of 15 or more shows the footer ("更多..."), fewer
// hide it; a load-more without rows writes "已显示全部问答信息" / "已显示全部回答信息" /
// "已显示全部关注信息" and ends the list until the next batch of 15. An empty batch shows "暂无问答"
// on the cell. A load-more that fails or is refused changes nothing (its page is asked for again);
// one under way when the cell hands the page a new batch is given up.
//
// Rows: the member's own questions page shows CommunityQuestionCell, every other page
// CommunityAnswerCell (the answers page with the answers' texts and dates). A tap clears the
// row's new-answers mark and hands the question to the cell's row action.
#include <memory>
#include <string>
#include <vector>

#include "core/ZqvNetAPIClient.h"
#include "core/ZqvQuestionListModel.h"
#include "platform/controllers/ViewController.h"
#include "platform/lists/TableView.h"

class PagedList;
class ZQCommunityListCell;

class ZQCommunityTableViewController : public pf::ViewController,
                                       public pf::TableViewDataSource,
                                       public pf::TableViewDelegate {
public:
    using Questions = std::vector<std::shared_ptr<ZqvQuestionListModel>>;
    static constexpr size_t kFullBatch = 15;

    void loadView() override;
    void viewDidLoad() override;

    // A batch from the container: the rows, and the page numbering starts again.
    void setDataList(Questions list);
    void setCurrentTipLabel(long kind) { currentTipLabel_ = kind; }
    void setState(const std::string& state) { state_ = state; }
    void setLastCell(const std::shared_ptr<ZQCommunityListCell>& cell) { lastCell_ = cell; }
    const Questions& dataList() const { return dataList_; }
    const std::shared_ptr<pf::TableView>& tableView() const { return table_; }

    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;

    std::string typeName() const override { return "ZQCommunityTableViewController"; }

private:
    bool ownQuestions() const;
    bool answersPage() const;
    std::shared_ptr<ServiceRequest> fetch(long page, ZqvNetAPIClient::Handler done);
    // The footer and the blank page for the rows held.
    void showRows();

    Questions dataList_;
    long currentTipLabel_ = 0;
    std::string state_;
    std::weak_ptr<ZQCommunityListCell> lastCell_;
    std::shared_ptr<pf::TableView> table_;
    std::shared_ptr<PagedList> paged_;
};
