#pragma once
// ZQQuestionDetailMyViewController: the detail of the logged-in member's own question (see
// QuestionDetailScreen for what both details share), titled "我的问答". Its openers give the
// question's id (setQtId) or the whole question (setQuestionModel, whose `qtId` it keeps).
//
// The header's edit button opens the question composer on the question with the pictures the
// strip shows (the composer tells the questions tab that opened this screen of the save); its
// close button asks "信息提示" / "确定要关闭问题？" ("确定", "取消"); "确定" sends "qa/updateState"
// {`qtId`}: "1000" tells the questions tab, says "问题关闭成功！", posts "refrishMyCommunityList"
// and leaves 2 s later; a refusal says "问题关闭失败，请稍后重试！" (as a failure). The answer rows offer the best answer (until one exists): "aw/updateAnswer"
// {`answerId`, `memberId`}; "1000" asks for the answers again and the header loses its close
// button; a refusal with a code or a failure says "设置失败，请稍后重试" (as a failure). The row
// menu offers "评论" and "举报评论" for every answer, and "删除评论" to an administrator. Opened by
// the other member's screen (setIsFromPublish), back returns to the community pane.
#include "community/questions/QuestionDetailScreen.h"

class ZQQuestionDetailMyViewController : public QuestionDetailScreen, public QuestionDetailMyHeadViewDelegate {
public:
    static constexpr const char* kClosedNotice = "refrishMyCommunityList";
    static constexpr long kCloseAlertTag = 76868;

    void setQuestionModel(std::shared_ptr<ZqvQuestionListModel> model) override;
    void setIsFromPublish(bool value) { isFromPublish_ = value; }
    void backHome() override;

    void questionMyHeadViewEditButtonDidClicked(QuestionDetailMyHeadView& header) override;
    void questionMyHeadViewCloseQuestionButtonDidClicked(QuestionDetailMyHeadView& header) override;
    void clickedButtonAtIndex(pf::AlertView& alert, long index) override;
    using QuestionDetailScreen::clickedButtonAtIndex;
    std::string typeName() const override { return "ZQQuestionDetailMyViewController"; }

private:
    void afterSetUp() override { requestAllAnswerList(); }
    std::shared_ptr<QuestionDetailHeadView> makeHeader(double height) override;
    std::string screenTitle() const override { return "我的问答"; }
    double headerReduction() const override;
    double rowBase(bool best) const override { return best ? 59 : 21; }
    double rowTextInset() const override { return 60; }
    void configureRow(QuestionAnswerCell& cell) override;
    void openRowMenu(const std::shared_ptr<ZQQuestionAnswerListModel>& answer) override;
    void firstPageTaken() override;
    void reportMenuChosen() override;

    void closeQuestionWithMode(long mode);
    void bestAnswerHandleWithModel(const std::shared_ptr<ZQQuestionAnswerListModel>& answer);

    bool isFromPublish_ = false;
    bool existBestAnswer_ = false;
};
