#pragma once
// myFriendViewController: "我的好友", the member's intimate friend (at most one) and the friends the
// member invited, with the points they earned the member this month and in all.
//
// Loading (on load and after every bind or unbind the service accepts) asks
// "share/searchMemberBind" {mainMember = the member} under the loading view: `shareBean` is the
// intimate friend, `shareBeanlist` the invited friends, whose month and total points, each by its
// integer value (Amounts::integerValue: "12.7" 12, "1e3" 1, "-10" 0), add up to the summary (the
// intimate friend counts in neither sum); a row says its month points the same way. A refused load empties everything
// without a message; a failed one keeps what was shown.
//
// The summary row says "我已有<n>位好友" (intimate and invited friends) with the month and total
// sums, or "您有0位好友快去添加好友吧!"; its icon "coponinfo" opens the points-return rules over the
// window, which a tap fades out in 0.2 s. The intimate-friend row binds ("添加好友": the bind pop-up)
// or unbinds ("取消关联": the unbind pop-up naming the friend). A bind entry that is empty asks
// "请输入好友邀请码"; one of exactly 11 characters must be a mainland mobile number ("请输入正确的
// 手机号码"), any other is taken as an invitation code; "share/addMemberBand" {minorMember = the
// member, chars}; a refusal shows its message, a failure "好友邀请失败". "狠心断绝" sends
// "share/unbindMember" {mainMember = the friend, minorMember = the member}; a refusal shows its
// message. "邀请好友" (the navigation bar, reported as "invitation_friends", and the invited
// friends' header) opens the invite screen.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "friends/DeleteMyFriendView.h"
#include "friends/RelateMyFriendView.h"
#include "friends/myHoneyFriendTableViewCell.h"
#include "platform/lists/TableView.h"

namespace pf {
struct Notification;
}
class InviteFriendListModel;
struct ServiceReply;

class myFriendViewController : public BaseViewController,
                               public pf::TableViewDataSource,
                               public pf::TableViewDelegate,
                               public myHoneyFriendTableViewCellDelegate,
                               public RelateMyFriendViewDelegate,
                               public DeleteMyFriendViewDelegate {
public:
    static constexpr const char* kTitle = "我的好友";
    static constexpr const char* kInviteTitle = "邀请好友";
    static constexpr const char* kIntimateKind = "亲密好友";
    static constexpr const char* kListId = "myFriendsList";
    static constexpr const char* kRulesIcon = "coponinfo";
    static constexpr const char* kRulesCoverId = "pointsReturnRules";
    static constexpr double kCoverFade = 0.2;

    ~myFriendViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // Whether an 11-character entry is a mainland mobile number: nothing when it is, else why not.
    static std::optional<std::string> valiMobile(const std::string& entry);

    // pf::TableViewDataSource / pf::TableViewDelegate
    long numberOfSectionsInTableView(pf::TableView& tableView) override;
    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    double heightForHeaderInSection(pf::TableView& tableView, long section) override;
    double heightForFooterInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::View> viewForHeaderInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::View> viewForFooterInSection(pf::TableView& tableView, long section) override;
    bool shouldHighlightRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;

    // The rows' and pop-ups' delegates.
    void myHoneyFriend(myHoneyFriendTableViewCell& cell, pf::Button& action) override;
    void relateMyFriend(RelateMyFriendView& view, pf::Button& action, pf::TextField& textField) override;
    void deleteMyFriend(DeleteMyFriendView& view, pf::Button& action) override;

    std::string typeName() const override { return "myFriendViewController"; }

private:
    void getListData();
    void takeFriends(const ServiceReply& reply);
    void openInvite();
    std::shared_ptr<pf::TableViewCell> summaryCell(pf::TableView& tableView);
    void createCover();
    void removecoverView();
    void keyboardWillShow(const pf::Notification& note);
    void keyboardWillHide(const pf::Notification& note);

    std::shared_ptr<pf::TableView> tableView_;
    std::shared_ptr<InviteFriendListModel> honey_;  // the intimate friend, or none
    std::string honeymemberId_;
    std::vector<std::shared_ptr<InviteFriendListModel>> titleArrM_;
    long scorenumber_ = 0;
    long allscorenumber_ = 0;
    std::string btntypeStr_;
    std::shared_ptr<pf::View> cover_;
};
