#pragma once
// ZQQuestionDetailViewController: the detail of a question asked by another member (see
// QuestionDetailScreen for what both details share), titled "%@的问答" with the asker's name
// ("TA的问答" without one). Its openers give the question's id (setQtId) or the whole question
// (setQuestionModel); a question that turns out to be the member's own hands over at once to the
// asker's screen (pushed without animation), without asking for answers here.
//
// The header's follow button sends "fc/focusQuestion" or, while following, "fc/cancelFocus"
// ({`qtId`, `fmemberId` the asker}); "1000" restyles the button, a refused follow shows "提示"
// with the service's message and "取消"; every reply posts "refrishCellList". The answer button
// opens the composer. The row menu (a tap on an answer) offers, for the member's own answer,
// "删除评论" (not the best) or "评论" (the best); for another's "评论" and "举报评论"; an
// administrator also gets "删除评论". Follow, answer and the row menu ask a logged-out member to
// log in first; logging in as the asker hands over to the asker's screen.
#include "community/questions/QuestionDetailScreen.h"

class ZQQuestionDetailViewController : public QuestionDetailScreen, public QuestionDetailOtherHeadViewDelegate {
public:
    static constexpr const char* kFollowRefreshNotice = "refrishCellList";

    void questionOtherHeadViewDidClicked(QuestionDetailOtherHeadView& header, const std::string& focusStatus) override;
    std::string typeName() const override { return "ZQQuestionDetailViewController"; }

private:
    void afterSetUp() override;
    std::shared_ptr<QuestionDetailHeadView> makeHeader(double height) override;
    std::string screenTitle() const override;
    double rowBase(bool best) const override { return best ? 54 : 16; }
    double rowTextInset() const override { return 61; }
    void openRowMenu(const std::shared_ptr<ZQQuestionAnswerListModel>& answer) override;

    bool isAsker() const;
    bool questionIdentified() const;
    void handOverToAsker();
    // Runs `then` at once for a logged-in member; else after the login sheet, handing over to the
    // asker's screen when the member who logged in is the asker (and then not running `then`
    // unless runAfterLogin).
    void afterLogin(std::function<void()> then, bool runAfterLogin);
    void focusQuestion();
    void cancelFocus();
    void followReplied(const ServiceReply& reply, const std::string& state, bool showRefusal);
};
