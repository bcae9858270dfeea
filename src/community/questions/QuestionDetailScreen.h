#pragma once
// QuestionDetailScreen: what the two question details share: the question loaded by id
// ("qa/getQuestionsById", on every appearance while no record is held) or given whole, its
// header, and its answers a page at a time ("aw/answersList" with `qtId` and `memberId`, `toPage`
// after the first page; the first answer's `answerNums` titles the header's bar "共%@条回答", or
// "暂无回答"; an empty later page ends the list with "已显示全部回复"), one table section an answer,
// up-votes ("up/addUpvote"; "1000" turns the vote and the count, with the floating "+ 1" when
// voting), the "…" menu ("举报": the report screen for the question), the row menus ("评论",
// "举报评论", "删除评论" by who wrote the answer and the administrator flag), deleting an answer
// ("aw/deleteAnswer": the row goes when the service confirms), the photo browser and the members'
// home pages. Every appearance rebuilds the header and asks for the first page again. The table
// waits hidden under the loading view while the question and the first page load; a first page
// that fails keeps the answers shown and takes the load-more footer away.
//
// ZQQuestionDetailViewController (another member's question) and
// ZQQuestionDetailMyViewController (the asker's) say what differs.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "community/PCMNWE+Community.h"
#include "community/questions/QuestionAnswerCell.h"
#include "community/questions/QuestionChange.h"
#include "community/questions/QuestionDetailHeadView.h"
#include "community/questions/ZQQuestionAnswerListModel.h"
#include "core/ServiceReply.h"
#include "core/ZqvQuestionListModel.h"
#include "platform/controllers/ActionSheet.h"
#include "platform/lists/TableView.h"
#include "platform/ui/PopoverMenu.h"

namespace pf {
class Button;
}

class PagedList;

class QuestionDetailScreen : public BaseViewController,
                             public pf::TableViewDataSource,
                             public pf::TableViewDelegate,
                             public QuestionAnswerCellDelegate,
                             public pf::PopoverMenuDelegate,
                             public pf::ActionSheetDelegate {
public:
    using Answers = std::vector<std::shared_ptr<ZQQuestionAnswerListModel>>;
    static constexpr const char* kListId = "answerList";
    static constexpr const char* kMenuImage = "dian_icon_image";
    static constexpr const char* kNoAnswers = "暂无回答";
    static constexpr const char* kEndText = "已显示全部回复";

    void setQtId(const std::string& value) { qtId_ = value; }
    virtual void setQuestionModel(std::shared_ptr<ZqvQuestionListModel> model);
    // Whom to tell when the asker edits or closes the question (the questions tab that opened it).
    void setQuestionChanged(QuestionChanged changed) { questionChanged_ = std::move(changed); }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // The answers.
    long numberOfSectionsInTableView(pf::TableView& tableView) override;
    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    double heightForHeaderInSection(pf::TableView& tableView, long section) override { return 0; }
    double heightForFooterInSection(pf::TableView& tableView, long section) override { return 0; }
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    void questionAnswerCellUpvoteButtonDidClicked(QuestionAnswerCell& cell) override;
    // The "…" menu and the sheets.
    void menuPopoverDidSelectMenuItemAtIndex(pf::PopoverMenu& menu, long index) override;
    void clickedButtonAtIndex(pf::ActionSheet& sheet, long index) override;
    using BaseViewController::clickedButtonAtIndex;

protected:
    // Builds the header, the title and the list once the question is known, then the screen's
    // own next step (afterSetUp).
    void replaceLoadViewAndWillAppear();
    virtual void afterSetUp() = 0;
    virtual std::shared_ptr<QuestionDetailHeadView> makeHeader(double height) = 0;
    virtual std::string screenTitle() const = 0;
    // Header height less than the full formula (the asker's header without its button row).
    virtual double headerReduction() const { return 0; }
    // Row height constants: the base with and without the best-answer badge, and the text width
    // reduction.
    virtual double rowBase(bool best) const = 0;
    virtual double rowTextInset() const = 0;
    virtual void configureRow(QuestionAnswerCell& cell) {}
    // The row menu of an answer (a tap on its row).
    virtual void openRowMenu(const std::shared_ptr<ZQQuestionAnswerListModel>& answer) = 0;
    // A first page was taken.
    virtual void firstPageTaken() {}
    virtual void reportMenuChosen();

    void requestAllAnswerList();
    void requestDataWithQId();
    void requestMoreAnswerList();
    void showRotateView();
    void dismissRotateView();
    void showActionSheetWithTitle(const std::string& title, const std::vector<std::string>& buttonArray,
                                  const std::string& cancelButton, std::function<void(long)> buttonEvent);
    // The row menu by the answer's author and the administrator flag.
    // ownAnswersAsOthers: every answer gets the menu of another member's (the asker's screen).
    void commentButtonHandleWithModel(const std::shared_ptr<ZQQuestionAnswerListModel>& answer, bool ownAnswersAsOthers);
    void deleteCommentWithModel(const std::shared_ptr<ZQQuestionAnswerListModel>& answer);
    void openComposer(const std::shared_ptr<ZQQuestionAnswerListModel>& answer, unsigned postType);
    void openComments(const std::shared_ptr<ZQQuestionAnswerListModel>& answer);
    void openReport(PCMNWE::ReportKind kind, const std::string& matId);
    void openHomePage(const std::string& memberId);
    void setAnswerCount(const std::string& text);
    const std::shared_ptr<pf::TableView>& tableView() const { return tableview_; }
    const Answers& answers() const { return dataTableArray_; }

    std::string qtId_;
    std::shared_ptr<ZqvQuestionListModel> questionModel_;
    QuestionChanged questionChanged_;
    std::weak_ptr<QuestionDetailHeadView> questionHeaderView_;

private:
    bool takePage(long page, const ServiceReply& reply);
    void setRightButton();
    void menuPush();
    static bool isAdministrator();

    Answers dataTableArray_;
    std::shared_ptr<pf::TableView> tableview_;
    std::shared_ptr<PagedList> paged_;
    bool isFirstLoding_ = true;
    std::shared_ptr<pf::Button> menuButton_;
    std::shared_ptr<pf::PopoverMenu> menuPopover_;
    std::function<void(long)> actionSheetEvent_;
};
