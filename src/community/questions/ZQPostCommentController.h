#pragma once
// ZQPostCommentController: the composer of an answer to a question (post type 0, "回答问题",
// "aw/saveAnswers" {`memberId`, `qtId`, `answers.answerContent`, `answers.anMemberId` the asker})
// or of a reply to an answer (1) or to a comment under it (2; any other type too), titled
// "回复%@的评论" with the name replied to and sent to "aw/saveAnswersAnswer" {`qtId`, `answerId` of
// the answer, `answers.answerContent`, `answers.anMemberId` and `frontContent` of the author and
// text replied to, `answerType` "1" or "2"}. Keys without a value are left out.
//
// The text (at most 500 characters; Return closes the keyboard and inserts nothing; a paste is
// cut to what fits) goes with "提交": an empty one says "请输入内容!" (answers) or "请输入评价!"
// (replies) and sends nothing. "1000": an answer says "回答成功", leaves and, when `data` is 1,
// shows "+ 2" over the screen below a second later; a reply says "评论成功", puts the new comment
// first in the answer's `awList` and returns to the screen that opened it (the detail or the
// comments screen). A refusal says "回答失败" / "评论失败" as a failure and keeps the text; a
// reply the service client handled only hides the busy overlay.
//
// On a screen 480 points high the keyboard does not come up by itself and the text view shows
// "说你想说的"; when the keyboard comes up for it, the navigation bar hides and the inputs move up
// (the question box hides while answering; a reply moves the whole screen 44 points up), and all
// comes back when the keyboard goes.
#include <memory>
#include <string>

#include "base/BaseViewController.h"
#include "community/questions/PCMNWE+Questions.h"
#include "community/questions/ZQQuestionAnswerListModel.h"
#include "core/ServiceReply.h"
#include "core/ZqvQuestionListModel.h"
#include "platform/ui/TextView.h"

class PlaceholderTextView;
namespace pf {
class Label;
struct Notification;
}

class ZQPostCommentController : public BaseViewController, public pf::TextViewDelegate {
public:
    static constexpr size_t kMaxLength = 500;

    void setQuestionModel(std::shared_ptr<ZqvQuestionListModel> question) { questionModel_ = std::move(question); }
    void setModel(std::shared_ptr<ZQQuestionAnswerListModel> answer) { model_ = std::move(answer); }
    void setSubModel(std::shared_ptr<ZQQuestionSubAnswerModel> comment) { subModel_ = std::move(comment); }
    void setPostType(unsigned type) { postType_ = type; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    bool shouldChangeTextInRange(pf::TextView& view, pf::Range range, const std::string& replacement) override;
    void didChange(pf::TextView& view) override;
    std::string typeName() const override { return "ZQPostCommentController"; }

private:
    bool answering() const { return postType_ == 0; }
    // The reply to send in modes 1 and 2: to the answer's or the comment's question, author and
    // text.
    PCMNWE::ReplyToSave replyToSave(const std::string& text) const;
    void postComment();
    void replied(const ServiceReply& reply, const std::string& text);
    void setupAnswerCellWithAnswerId(const std::string& answerId, const std::string& text);
    void refreshContentTextView();
    static void addPointWith(const std::string& value);
    void keyboardWillShow(const pf::Notification& note);
    void keyboardWillHide(const pf::Notification& note);
    void moveInputBarWithKeyboardHeight(double height, double duration);

    std::shared_ptr<ZqvQuestionListModel> questionModel_;
    std::shared_ptr<ZQQuestionAnswerListModel> model_;
    std::shared_ptr<ZQQuestionSubAnswerModel> subModel_;
    unsigned postType_ = 0;
    std::shared_ptr<PlaceholderTextView> contentTextView_;
    std::shared_ptr<pf::View> contentView_;
    std::shared_ptr<pf::View> bottomLabel_;
    pf::Rect textFrame_;
    pf::Rect viewFrame_;
    bool observingKeyboard_ = false;
};
