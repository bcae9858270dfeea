#pragma once
// ZQCommentTableViewCell: a comment row of a travel-companion post's comments screen (reuse
// identifier "ZQCommentTableViewCell"): the round avatar (placeholder "set_news"), the name (or
// the masked mobile), the relative time, and the text "  %@" with its face pictures below. A tap
// on the avatar runs the block given to headIconDidClicked with the row and its comment.
#include <functional>
#include <memory>

#include "community/companions/ZQCommentMessageModel.h"
#include "platform/lists/TableViewCell.h"

namespace pf {
class Button;
class ImageView;
class Label;
class TableView;
}  // namespace pf

class ZQCommentTableViewCell : public pf::TableViewCell {
public:
    using HeadClick = std::function<void(ZQCommentTableViewCell&, const std::shared_ptr<ZQCommentMessageModel>&)>;
    static constexpr const char* kReuseIdentifier = "ZQCommentTableViewCell";
    static std::shared_ptr<ZQCommentTableViewCell> cellWithTableView(pf::TableView& tableView);
    static std::shared_ptr<ZQCommentTableViewCell> create();
    ZQCommentTableViewCell();

    // The row's height for a comment: the avatar, 31 points of margins and the text at W - 40.
    static double heightForComment(const ZQCommentMessageModel& comment);

    void setSubModel(std::shared_ptr<ZQCommentMessageModel> model);
    // Keeps the block; an empty one leaves the stored block in place.
    void headIconDidClicked(HeadClick block);

    void layoutSubviews() override;
    std::string typeName() const override { return "ZQCommentTableViewCell"; }

private:
    void headTapped();

    std::shared_ptr<ZQCommentMessageModel> subModel_;
    HeadClick clickHeadIcon_;
    std::shared_ptr<pf::ImageView> user_head_image_;
    std::shared_ptr<pf::Button> headButton_;
    std::shared_ptr<pf::Label> user_name_label_;
    std::shared_ptr<pf::Label> user_time_label_;
    std::shared_ptr<pf::Label> body_label_;
};
