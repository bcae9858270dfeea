#pragma once
// ZQQuestionSubCommentController: the comments under one answer ("评论"), ten a page from
// "aw/anAnList" {`answerId`, `toPage`} (a page of fewer ends the list), asked again from page 0 on
// every appearance, with "添加评论" at the bottom (the composer's reply to the answer). A tap on a
// comment (after the login sheet for a logged-out member) opens its menu: on the member's own
// "删除评论" ("aw/deleteAnswer" {`answerId`}: the row goes when the service confirms, and the
// answer's `awList` follows); on another's "评论" (the composer's reply to the comment) and
// "举报评论" (the report screen with kind 1 and the comment's `answerFrontId`), and "删除评论" for
// an administrator. The avatar opens the commenter's home page.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "community/questions/ZQQuestionAnswerListModel.h"
#include "core/ServiceReply.h"
#include "core/ZqvQuestionListModel.h"
#include "platform/controllers/ActionSheet.h"
#include "platform/lists/TableView.h"

class PagedList;

class ZQQuestionSubCommentController : public BaseViewController,
                                       public pf::TableViewDataSource,
                                       public pf::TableViewDelegate,
                                       public pf::ActionSheetDelegate {
public:
    static constexpr const char* kListId = "commentList";
    static constexpr size_t kFullPage = 10;

    void setQuestionModel(std::shared_ptr<ZqvQuestionListModel> question) { questionModel_ = std::move(question); }
    void setModel(std::shared_ptr<ZQQuestionAnswerListModel> answer) { model_ = std::move(answer); }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    void clickedButtonAtIndex(pf::ActionSheet& sheet, long index) override;
    using BaseViewController::clickedButtonAtIndex;
    std::string typeName() const override { return "ZQQuestionSubCommentController"; }

private:
    void commitButtonClicked();
    void commendButtonHandleWithModel(const std::shared_ptr<ZQQuestionSubAnswerModel>& comment);
    void deleteCommentWithModel(const std::shared_ptr<ZQQuestionSubAnswerModel>& comment);
    void pushComposer(unsigned postType, const std::shared_ptr<ZQQuestionSubAnswerModel>& comment);

    std::shared_ptr<ZqvQuestionListModel> questionModel_;
    std::shared_ptr<ZQQuestionAnswerListModel> model_;
    std::vector<std::shared_ptr<ZQQuestionSubAnswerModel>> dataList_;
    std::shared_ptr<pf::TableView> tableView_;
    std::shared_ptr<PagedList> paged_;
    std::function<void(long)> actionSheetEvent_;
};
