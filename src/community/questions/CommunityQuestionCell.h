#pragma once
// CommunityQuestionCell: one of the member's own questions in the member's lists (reuse
// identifier "CommunityQuestionCell"): the title (bold 15 + the screen font step; with a reward
// the coin, "+<points> " in RGB(253,55,96) and the title, unless the question's essence was
// granted), the date (14, RGB(105,105,105)), the answer count, the closed mark "已关闭" (light grey,
// for a question whose state's number is 0) or the new-answers mark "新回答" (when it has unseen
// answers), over the rounded band "round_rectangle_image".
#include <memory>
#include <string>

#include "core/ZqvQuestionListModel.h"
#include "platform/lists/TableViewCell.h"

namespace pf {
class ImageView;
class Label;
}  // namespace pf

class CommunityQuestionCell : public pf::TableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "CommunityQuestionCell";
    static constexpr const char* kClosedText = "已关闭";
    static constexpr const char* kNewAnswersText = "新回答";
    static constexpr const char* kBandImage = "round_rectangle_image";

    CommunityQuestionCell();
    // The new-answers mark of the member's list rows: "新回答" in white on RGB(253,55,96), rounded,
    // hidden at first.
    static std::shared_ptr<pf::Label> makeNewAnswersMark();

    // The marks: closed when `state` reads as 0, else the new-answers mark when `newanswerNums` is
    // 1 or more.
    void setquestionStationShow(const std::string& state, const std::string& newanswerNums);
    // The title with its reward when `score` reads as 1 or more, else the plain title.
    void setContentLabel(const std::string& title, int notNumber, const std::string& score);
    void setContentLabelWithImageAndContent(const std::string& title);
    // The whole row for a question.
    void show(const ZqvQuestionListModel& question);


    void layoutSubviews() override;
    std::string typeName() const override { return "CommunityQuestionCell"; }

private:
    std::shared_ptr<pf::Label> content_;
    std::shared_ptr<pf::Label> time_;
    std::shared_ptr<pf::Label> answerNumber_;
    std::shared_ptr<pf::Label> answerState_;
    std::shared_ptr<pf::Label> closed_;
    std::shared_ptr<pf::Label> newAnswers_;
    std::shared_ptr<pf::ImageView> band_;
};
