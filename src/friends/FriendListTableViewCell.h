#pragma once
// FriendListTableViewCell: a row of the follows and fans lists (reuse identifier
// "FriendListTableViewCell", 70 points high): the round avatar (placeholder "set_news"), the name as
// sent, the sex icon ("medal_nan" for "0", else "medal_nv"), the grade badge (the grade modulo
// 1000) and the follow button, whose title says the member's relation to the row. A tap on the
// button tells the delegate the button's tag (the row index + 1000).
#include <memory>
#include <string>

#include "platform/lists/TableView.h"
#include "platform/lists/TableViewCell.h"

namespace pf {
class Button;
class ImageView;
class Label;
}  // namespace pf

class ZqvFriendListModel;

class FriendListTableViewCellDelegate {
public:
    virtual ~FriendListTableViewCellDelegate() = default;
    virtual void cancleAttentionFriendIndex(long tag) = 0;
};

class FriendListTableViewCell : public pf::TableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "FriendListTableViewCell";
    static constexpr double kRowHeight = 70;
    static constexpr long kFirstTag = 1000;

    static std::shared_ptr<FriendListTableViewCell> create();
    static void registerIn(pf::TableView& tableView);
    FriendListTableViewCell();

    // Fills the row; `buttonShown` is false for the viewer's own row in another member's list.
    void fill(const ZqvFriendListModel& row, long index, bool buttonShown);
    // The badge's text and width (the text in the 10-point system font, plus 15); nothing for "".
    void setrankLabelWithNSString(const std::string& text);
    // The follow button's title for a relation ("1" 互相关注, "2" 取消关注, else 关注).
    static std::string buttonTitle(const std::string& focusState);

    std::weak_ptr<FriendListTableViewCellDelegate> delegate;

    void layoutSubviews() override;
    std::string typeName() const override { return "FriendListTableViewCell"; }

private:
    void cancle(pf::Button& sender);

    std::shared_ptr<pf::ImageView> headImageView_;
    std::shared_ptr<pf::Button> cancelButton_;
    std::shared_ptr<pf::View> rankView_;
    std::shared_ptr<pf::Label> titleLabel_;
    std::shared_ptr<pf::Label> rankLabel_;
    std::shared_ptr<pf::ImageView> sexImage_;
    double rankViewWidth_ = 20;
};
