#pragma once
// MateDetailAnswerCell: a comment row of a travel-companion post's detail (reuse identifier
// "MateDetailAnswerCell"): the commenter's round avatar, name and relative time, the text with
// its face pictures, and a separator under it inset by line_view_left / line_view_trailing (both
// 0 for a full-width separator, as the first row has). A tap on the avatar or the name runs
// selectTitlecClickBack with memberId, when both are set.
#include <functional>
#include <memory>
#include <string>

#include "platform/lists/TableViewCell.h"

class ZQCommentMessageModel;

namespace pf {
class Button;
class ImageView;
class Label;
class TableView;
class View;
}  // namespace pf

class MateDetailAnswerCell : public pf::TableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "MateDetailAnswerCell";
    static std::shared_ptr<MateDetailAnswerCell> cellWithTableView(pf::TableView& tableView);
    static std::shared_ptr<MateDetailAnswerCell> create();
    MateDetailAnswerCell();

    // Fills the row from a comment: the text with face pictures, the avatar from `headUrl` over
    // the placeholder picture, the relative time, the name (or the masked mobile) and memberId.
    void setComment(const ZQCommentMessageModel& comment, const std::string& placeholderImage = "set_news");
    void setSelectTitlecClickBack(std::function<void(const std::string&)> block) {
        selectTitlecClickBack_ = std::move(block);
    }

    std::shared_ptr<pf::ImageView> user_image;
    std::shared_ptr<pf::Label> user_name;
    std::shared_ptr<pf::Label> submit_time;
    std::shared_ptr<pf::Label> body_label;
    std::string memberId;
    double line_view_left = 10;
    double line_view_trailing = 10;

    void layoutSubviews() override;
    std::string typeName() const override { return "MateDetailAnswerCell"; }

private:
    void gotoUserDetailMessage();

    std::function<void(const std::string&)> selectTitlecClickBack_;
    std::shared_ptr<pf::Button> userButton_;
    std::shared_ptr<pf::View> lineView_;
};
