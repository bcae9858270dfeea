#pragma once
// myInviteFriendTableViewCell: an invited friend of the friends screen (reuse identifier
// "myInviteFriendCell"): the round photo, the name, "返还积分活动结束还有<days>天" and
// "本月已经帮我赚了<points>积分" (the whole points of the month).
#include <memory>
#include <string>

#include "platform/lists/TableView.h"
#include "platform/lists/TableViewCell.h"

namespace pf {
class ImageView;
class Label;
}  // namespace pf

class InviteFriendListModel;

class myInviteFriendTableViewCell : public pf::TableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "myInviteFriendCell";

    static void registerIn(pf::TableView& tableView);
    myInviteFriendTableViewCell();

    void fill(const InviteFriendListModel& friendRecord);

    void layoutSubviews() override;
    std::string typeName() const override { return "myInviteFriendTableViewCell"; }

private:
    std::shared_ptr<pf::ImageView> photoImage_;
    std::shared_ptr<pf::Label> name_;
    std::shared_ptr<pf::Label> finishTime_;
    std::shared_ptr<pf::Label> score_;
};
