#pragma once
// CommunityAnswerCell: a question among the member's answers or follows, or another member's
// question, in the member's lists (reuse identifier "CommunityAnswerCell"): the badged title
// (bold 15 + the screen font step), the member's answer (answers page) or the question's text
// (14), the date of the answer or of the question (14, RGB(105,105,105)) and the new-answers mark
// "新回答" when the question has unseen answers.
#include <memory>

#include "core/ZqvQuestionListModel.h"
#include "platform/lists/TableViewCell.h"

namespace pf {
class Label;
}

class CommunityAnswerCell : public pf::TableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "CommunityAnswerCell";
    CommunityAnswerCell();

    // setContentLabelWithImageAndContent: the row for a question; `answers` picks the answer's
    // text and date.
    void setContentLabelWithImageAndContent(std::shared_ptr<ZqvQuestionListModel> question, bool answers);

    void layoutSubviews() override;
    std::string typeName() const override { return "CommunityAnswerCell"; }

private:
    std::shared_ptr<ZqvQuestionListModel> question_;
    std::shared_ptr<pf::Label> question_label_;
    std::shared_ptr<pf::Label> answer_label_;
    std::shared_ptr<pf::Label> time_label_;
    std::shared_ptr<pf::Label> stateLabel_;
    std::shared_ptr<pf::Label> unread_;
};
