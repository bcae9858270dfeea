#pragma once
// ZQCommunityTableViewController: one page of a member's lists (questions asked, answers given,
// questions followed), hosted by a ZQCommunityListCell, which sets it up (setPage, the row action,
// the view that shows its blank page) and hands it its batches. It shows the batch it is handed and
// loads further batches with the load-more footer: "qa/questionList" (`memberId`, `type` "1",
// `toPage`), "aw/searchAnswers" or "fc/searchFoucus" (`toPage`, `memberId`) by the page's kind,
// the first load-more asking for "1". A batch of 15 or more shows the footer ("更多..."), fewer
// hide it; a load-more without rows writes "已显示全部问答信息" / "已显示全部回答信息" /
// "已显示全部关注信息" and ends the list until the next batch of 15. An empty batch shows "暂无问答"
// on the blank page's view. A load-more that fails or is refused changes nothing (its page is asked for again);
// one under way when the cell hands the page a new batch is given up.
//
// Rows: the member's own questions page shows CommunityQuestionCell, every other page
// CommunityAnswerCell (the answers page with the answers' texts and dates). A tap clears the
// row's new-answers mark and hands the question to the row action.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ZqvNetAPIClient.h"
#include "core/ZqvQuestionListModel.h"
#include "platform/controllers/ViewController.h"
#include "platform/lists/TableView.h"

class PagedList;

class ZQCommunityTableViewController : public pf::ViewController,
                                       public pf::TableViewDataSource,
                                       public pf::TableViewDelegate {
public:
    using Questions = std::vector<std::shared_ptr<ZqvQuestionListModel>>;
    using RowAction = std::function<void(const std::shared_ptr<ZqvQuestionListModel>& question)>;
    static constexpr size_t kFullBatch = 15;

    // Which list the page is: its kind (0 questions, 1 answers, 2 follows), the member (none: the
    // logged-in member), whether it is the member's own questions page or the answers page.
    struct Page {
        long kind = 0;
        std::string memberId;
        bool ownQuestions = false;
        bool answersPage = false;
    };

    void loadView() override;
    void viewDidLoad() override;

    // A batch from the container: the rows, and the page numbering starts again.
    void setDataList(Questions list);
    void setPage(Page page) { page_ = std::move(page); }
    void setState(const std::string& state) { state_ = state; }
    void setBlankPageHost(const std::shared_ptr<pf::View>& host) { blankPageHost_ = host; }
    RowAction selectTableViewRow;

    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;

    std::string typeName() const override { return "ZQCommunityTableViewController"; }

private:
    std::shared_ptr<ServiceRequest> fetch(long page, ZqvNetAPIClient::Handler done);
    // The footer and the blank page for the rows held.
    void showRows();

    Questions dataList_;
    Page page_;
    std::string state_;
    std::weak_ptr<pf::View> blankPageHost_;
    std::shared_ptr<pf::TableView> table_;
    std::shared_ptr<PagedList> paged_;
};
