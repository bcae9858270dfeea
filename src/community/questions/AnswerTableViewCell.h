#pragma once
// AnswerTableViewCell: one comment in the comments of an answer (reuse identifier
// "AnswerTableViewCell"): the commenter's round avatar (a tap runs clickHeadIcon), display name
// and time, and the comment text (13 + the screen font step): the content of a comment on the
// answer, or "回复" + the name replied to in red (its member id when no name came) + ":" + the
// content for a reply to a comment.
#include <functional>
#include <memory>

#include "community/questions/ZQQuestionSubAnswerModel.h"
#include "platform/lists/TableViewCell.h"

namespace pf {
class ImageView;
class TableView;
class Label;
}  // namespace pf

class AnswerTableViewCell : public pf::TableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "AnswerTableViewCell";
    using Block = std::function<void(AnswerTableViewCell& cell, const std::shared_ptr<ZQQuestionSubAnswerModel>& model)>;

    static std::shared_ptr<AnswerTableViewCell> create();
    static void registerIn(pf::TableView& tableView);
    AnswerTableViewCell();

    void setSubModel(std::shared_ptr<ZQQuestionSubAnswerModel> model);
    void headIconDidClicked(Block block) { if (block) clickHeadIcon_ = std::move(block); }

    void layoutSubviews() override;
    std::string typeName() const override { return "AnswerTableViewCell"; }

private:
    std::shared_ptr<ZQQuestionSubAnswerModel> subModel_;
    Block clickHeadIcon_;
    std::shared_ptr<pf::ImageView> user_head_image_;
    std::shared_ptr<pf::Label> user_name_label_;
    std::shared_ptr<pf::Label> user_time_label_;
    std::shared_ptr<pf::Label> body_label_;
};
