#pragma once
// QuestionAnswerCell: one answer in the question details (reuse identifier "QuestionAnswerCell"):
// the author's round avatar (a tap runs clickHeadIcon), display name and time, the best-answer
// badge, the answer text (13 + the screen font step; a tap runs answerLabelClick and does not
// select the row), the up-vote button with its count, the best-answer button and the comments
// button ("%zd条评论", hidden with its arrow when there are none).
//
// The host sets, in this order: setDelegate, setIsHaveBeatAnswer (the asker's screen), then
// setQuestionModel and setModel, which fills the row from what was set before.
//
// Best-answer button: the asker (the question's `memberId` is the logged-in member) without a
// best answer yet sees it on every answer; otherwise it shows on the best answer only. The
// asker's tap asks "提示" / "确定将此条回答设定为最佳答案吗？最佳答案只能设置一次哦~" with "取消" and
// "确定" (which runs bestAnswerBtnClickBlock); once a best answer exists the tap says
// "已经设置过最佳答案！" (as a refusal); another member's tap does nothing.
#include <functional>
#include <memory>

#include "community/questions/ZQQuestionAnswerListModel.h"
#include "core/ZqvQuestionListModel.h"
#include "platform/controllers/AlertView.h"
#include "platform/lists/TableViewCell.h"

namespace pf {
class Button;
class TableView;
class ImageView;
class Label;
}  // namespace pf

class QuestionAnswerCell;

class QuestionAnswerCellDelegate {
public:
    virtual ~QuestionAnswerCellDelegate() = default;
    virtual void questionAnswerCellUpvoteButtonDidClicked(QuestionAnswerCell& cell) = 0;
};

class QuestionAnswerCell : public pf::TableViewCell, public pf::AlertViewDelegate {
public:
    static constexpr const char* kReuseIdentifier = "QuestionAnswerCell";
    static constexpr const char* kAvatarPlaceholder = "set_news";
    static constexpr const char* kBestImage = "bestAnswer";
    static constexpr const char* kBestSelectedImage = "bestAnswerSelect";
    static constexpr const char* kBestBadgeImage = "bestAnswerBadge";
    static constexpr const char* kUpvoteImage = "upvote_like";
    static constexpr const char* kNotUpvotedImage = "upvote_dislike";
    static constexpr const char* kArrowImage = "answer_comment_arrow";
    static constexpr const char* kAlreadyChosen = "已经设置过最佳答案！";
    static constexpr const char* kConfirmMessage = "确定将此条回答设定为最佳答案吗？最佳答案只能设置一次哦~";
    static constexpr const char* kNoComments = "暂无回复!";
    using Block = std::function<void(QuestionAnswerCell& cell, const std::shared_ptr<ZQQuestionAnswerListModel>& model)>;

    static std::shared_ptr<QuestionAnswerCell> create();
    static void registerIn(pf::TableView& tableView);
    QuestionAnswerCell();

    void setDelegate(std::weak_ptr<QuestionAnswerCellDelegate> delegate) { delegate_ = std::move(delegate); }
    void setIsHaveBeatAnswer(bool value) { isHaveBeatAnswer_ = value; }
    void setQuestionModel(std::shared_ptr<ZqvQuestionListModel> question) { questionModel_ = std::move(question); }
    void setModel(std::shared_ptr<ZQQuestionAnswerListModel> model);
    const std::shared_ptr<ZQQuestionAnswerListModel>& model() const { return model_; }

    void setBestButtonHandleWithStatus(long bestAnswer);
    void setupvoteStatus(const std::string& state, const std::string& count);

    // Block setters; an empty block keeps the one set before (setBestAnswerBtnClickBlock sets).
    void headIconDidClicked(Block block) { if (block) clickHeadIcon_ = std::move(block); }
    void showSubCommentButtonDidClicked(Block block) { if (block) subCommenHandle_ = std::move(block); }
    void commentAnswerButtonDidClicked(Block block) { if (block) commentHandle_ = std::move(block); }
    void answerLabelDidClicked(Block block) { if (block) answerLabelClick_ = std::move(block); }
    void setBestAnswerBtnClickBlock(Block block) { bestAnswerBtnClickBlock_ = std::move(block); }
    // Kept for the host, which runs it when the row is selected.
    const Block& commentHandle() const { return commentHandle_; }

    // The floating "+ 1" label over the up-vote button, made on first use; makeViewM is the
    // distance between it and the top of the button.
    std::shared_ptr<pf::Label> upLabel();
    void dropUpLabel();
    double makeViewM() const { return makeViewM_; }
    const std::shared_ptr<pf::Button>& number_button() const { return number_button_; }
    const std::shared_ptr<pf::View>& lineView() const { return lineView_; }
    const std::shared_ptr<pf::View>& line_allView() const { return line_allView_; }

    void clickedButtonAtIndex(pf::AlertView& alert, long index) override;
    void layoutSubviews() override;
    std::string typeName() const override { return "QuestionAnswerCell"; }

private:
    bool viewerIsAsker() const;
    void likeButtonDidClicked();
    void subCommentButtonDidClicked();
    void commentButtonDidClicked();
    void run(const Block& block);

    std::shared_ptr<ZQQuestionAnswerListModel> model_;
    std::shared_ptr<ZqvQuestionListModel> questionModel_;
    bool isHaveBeatAnswer_ = false;
    std::weak_ptr<QuestionAnswerCellDelegate> delegate_;
    Block clickHeadIcon_, subCommenHandle_, commentHandle_, answerLabelClick_, bestAnswerBtnClickBlock_;

    std::shared_ptr<pf::ImageView> user_head_image_;
    std::shared_ptr<pf::Label> user_name_label_;
    std::shared_ptr<pf::Label> user_time_label_;
    std::shared_ptr<pf::Label> body_label_;
    std::shared_ptr<pf::Button> number_button_;
    std::shared_ptr<pf::Button> commentAnswerBtn_;
    std::shared_ptr<pf::ImageView> bestAnswerButton_;
    std::shared_ptr<pf::Button> subCommentButton_;
    std::shared_ptr<pf::ImageView> arrowImage_;
    std::shared_ptr<pf::View> lineView_;
    std::shared_ptr<pf::View> line_allView_;
    std::weak_ptr<pf::Label> upLabel_;
    double makeViewM_ = 0;
};
