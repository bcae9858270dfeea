#pragma once
// PersonCenterFriendListViewController: the members one member follows (the follows tab, the list
// on the left) and the members following him (the fans tab, on the right), under a header of its
// own (the navigation bar is hidden while it shows). isShow opens it on the follows tab (NO, the
// default: the fans tab); memberId names the member whose lists are shown ("" the logged-in
// member's own).
//
// Each appearance selects the tab of isShow, reports "follow_list" or "fans_list" and loads page 0
// of that tab; a tab button loads page 0 of its tab. The container moves only with the tab buttons.
// A list asks "fans/searchFocus" / "fans/searchFans" {toPage, pageSize "10", memberId} page by
// page, each tab with its own page number (a reply for the tab left behind stays with its own
// list); a first page of more than 9 rows shows the load-more footer, an empty later page ends it
// ("已显示全部关注好友" / "已显示全部粉丝"). An empty or refused first page shows "暂无关注" /
// "暂无粉丝"; a failed one the error page, whose "重新加载" asks for the first page again.
//
// The follow button of a row: focusState "1" "互相关注" and "2" "取消关注" unfollow
// ("fans/deleteFocus"), any other state "关注" follows ("fans/focusOther"), each naming the
// logged-in member and the row's member; "1000" reloads page 0 of the current tab, a refusal with a
// code shows its message ("提示" / msg / "确认"). On another member's lists the viewer's own row
// has no button. A tap on a row opens that member's home page (the own page for the viewer).
#include <memory>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "friends/FriendListTableViewCell.h"
#include "platform/lists/TableView.h"

namespace pf {
class Button;
class Label;
class ScrollView;
}  // namespace pf

class PagedList;
struct ServiceReply;
class ZqvFriendListModel;

class PersonCenterFriendListViewController : public BaseViewController,
                                             public pf::TableViewDataSource,
                                             public pf::TableViewDelegate,
                                             public FriendListTableViewCellDelegate {
public:
    static constexpr long kAttentionTag = 1000;
    static constexpr long kFansTag = 1001;
    static constexpr long kFollowsBlankKind = 26;
    static constexpr long kFansBlankKind = 28;
    static constexpr const char* kFollowsEnd = "已显示全部关注好友";
    static constexpr const char* kFansEnd = "已显示全部粉丝";
    static constexpr const char* kFollowsListId = "followsList";
    static constexpr const char* kFansListId = "fansList";

    ~PersonCenterFriendListViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void setIsShow(bool value) { isShow_ = value; }
    void setMemberId(const std::string& value) { memberId_ = value; }

    // pf::TableViewDataSource / pf::TableViewDelegate
    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;

    // FriendListTableViewCellDelegate: the follow button of the row `tag` − 1000.
    void cancleAttentionFriendIndex(long tag) override;

    std::string typeName() const override { return "PersonCenterFriendListViewController"; }

private:
    // One tab: its list view, its rows and its paging.
    using Rows = std::vector<std::shared_ptr<ZqvFriendListModel>>;
    struct Tab {
        bool follows = true;
        std::shared_ptr<pf::TableView> table{};
        Rows rows{};
        std::shared_ptr<PagedList> paged{};
        bool footerShown = false;
    };

    void buildHeader();
    void buildTab(Tab& tab, double x, double height);
    void attentionOrFriendButtonClick(pf::Button& sender);
    void selectAttentionOrFriendButtonClickWith(bool follows, bool animated);
    void loadFirstPage(Tab& tab);
    bool takePage(Tab& tab, long page, const ServiceReply& reply);
    void settleRefusal(Tab& tab, const ServiceReply& reply);
    Tab& tabOf(const pf::TableView& tableView);
    Tab& currentTab() { return isShow_ ? follows_ : fans_; }
    // The member whose lists are shown.
    std::string listedMember() const;
    // The member a row stands for: the one followed on the follows tab, the follower on the fans tab.
    static const std::string& rowMember(const Tab& tab, const ZqvFriendListModel& row);

    bool isShow_ = false;
    std::string memberId_;
    Tab follows_;
    Tab fans_{.follows = false, .table = nullptr, .rows = {}, .paged = nullptr, .footerShown = false};
    std::shared_ptr<pf::Button> attentionButton_;
    std::shared_ptr<pf::Button> friendButton_;
    std::shared_ptr<pf::View> topSelectLineView_;
    std::shared_ptr<pf::ScrollView> scrollview_;
};
