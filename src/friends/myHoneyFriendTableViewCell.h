#pragma once
// myHoneyFriendTableViewCell: the intimate-friend row of the friends screen (reuse identifier
// "myHoneyFriendCell"). With a friend: the round photo, the name and "取消关联" (tag row × 2 + 1);
// without: the reminder and "添加好友" (tag row × 2). The button tells the delegate.
#include <memory>
#include <string>

#include "platform/lists/TableView.h"
#include "platform/lists/TableViewCell.h"

namespace pf {
class Button;
class ImageView;
class Label;
}  // namespace pf

class InviteFriendListModel;
class myHoneyFriendTableViewCell;

class myHoneyFriendTableViewCellDelegate {
public:
    virtual ~myHoneyFriendTableViewCellDelegate() = default;
    virtual void myHoneyFriend(myHoneyFriendTableViewCell& cell, pf::Button& action) = 0;
};

class myHoneyFriendTableViewCell : public pf::TableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "myHoneyFriendCell";
    static constexpr const char* kUnbindTitle = "取消关联";
    static constexpr const char* kAddTitle = "添加好友";
    static constexpr const char* kRemind = "您还没有亲密好友,快去添加吧";

    static std::shared_ptr<myHoneyFriendTableViewCell> create();
    static void registerIn(pf::TableView& tableView);
    myHoneyFriendTableViewCell();

    // The friend (nullptr: none) of row `row`.
    void fill(const InviteFriendListModel* friendRecord, long row);

    std::weak_ptr<myHoneyFriendTableViewCellDelegate> delegate;

    void layoutSubviews() override;
    std::string typeName() const override { return "myHoneyFriendTableViewCell"; }

private:
    void buttonClick(pf::Button& sender);

    std::shared_ptr<pf::ImageView> photoImage_;
    std::shared_ptr<pf::Label> name_;
    std::shared_ptr<pf::Button> button_;
    std::shared_ptr<pf::Label> remindLabel_;
};
