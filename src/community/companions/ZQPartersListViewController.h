#pragma once
// ZQPartersListViewController: a member's companion posts, made with the plain initialiser and
// pushed. Own mode (setIsMyPartner(true), "我的约伴"): the logged-in member's posts in three tabs,
// 我发起的 ("tripmate/listMyMate"), 我报名的 ("tripmate/listApplyMate") and 我喜欢的
// ("tripmate/listFavMate"), each request naming the member (`memberId` when set, else the
// logged-in member). Other-member mode ("<name>的约伴", "Ta的约伴" without a name): the posts of
// `memberId` in progress (进行中的, "tripmate/listHisProcessingMate") and participated (已参与的,
// "tripmate/listHisCompleteMate", completed posts with their partners and appraisals).
//
// Every list asks for 10 posts a page; a first page of more than 9 shows the load-more footer, an
// empty one "暂无约伴"; an empty later page ends the list ("已显示全部约伴"). A first page that is
// refused empties a list that had posts and shows "提示" with the service's message; one that fails
// empties it silently; a later page that is refused or fails changes nothing. A tab switch asks
// for the new tab's first page; a reply still on its way for the tab left is dropped.
//
// Rows (PartnerTableViewCell; MyJoinTableViewCell on the participated tab): a post opens its
// detail (not on the participated tab); on the launched tab an ongoing post can be cancelled
// ("信息提示" / "您确定取消行程吗？", "确认": "tripmate/cancelMate", "取消约伴成功！" and the row turns
// "已取消") and its applicants opened, a completed one opens its appraisals ("去评价", also on
// the other member's posts in progress). On the liked tab a row swiped away asks "提示" /
// "您确定要取消喜欢吗" and "确定" takes the like back ("tripmate/cancelFavMate"; the row goes once
// the service confirms). The notification kCellIndexNotification with userInfo {"index": n}
// hides the unread dot of row n (an index outside the list only reloads the list). A cancelled
// post and a cleared dot are written into the post's record, so they survive a later rebuild.
#include <memory>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "community/companions/ZQPartenerListModel.h"
#include "community/companions/ZQHisMateEndModel.h"
#include "core/PersonalCenterHeadModel.h"
#include "core/ServiceReply.h"
#include "core/ZqvNetAPIClient.h"
#include "platform/lists/TableView.h"
#include "widgets/ZQSegmentedView.h"

namespace pf {
class Button;
class ImageView;
struct Notification;
}  // namespace pf

class PagedList;

class ZQPartersListViewController : public BaseViewController,
                                    public pf::TableViewDataSource,
                                    public pf::TableViewDelegate,
                                    public ZQSegmentedViewDelegate {
public:
    static constexpr const char* kCellIndexNotification = "PartnerListViewCellIndex";
    static constexpr const char* kListId = "partnerList";
    static constexpr long kBlankPageKind = 20;

    ~ZQPartersListViewController() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void setIsMyPartner(bool value) { isMyPartner_ = value; }
    void setMemberId(const std::string& value) { memberId_ = value; }
    void setHeaderModel(std::shared_ptr<PersonalCenterHeadModel> model) { headerModel_ = std::move(model); }

    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    bool hasCommitEditingStyle() const override { return true; }
    bool canEditRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    void commitEditingStyle(pf::TableView& tableView, pf::TableViewCellEditingStyle style,
                            const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    void segmentView(ZQSegmentedView& segmentedView, long index) override;

    std::string typeName() const override { return "ZQPartersListViewController"; }

private:
    enum Tab { kLaunched = 1, kApplied = 2, kLiked = 3, kParticipated = 4 };

    void buildOtherMemberBar(double barHeight);
    void onType(pf::Button& sender);
    void showTab(long tab, const char* event);
    std::shared_ptr<ServiceRequest> fetch(long page, ZqvNetAPIClient::Handler done);
    bool takePage(long page, const ServiceReply& reply);
    void settleRefusal(const ServiceReply& reply);
    void changeCireCleHidden(const pf::Notification& notification);
    void askToCancel(const std::shared_ptr<ZQPartenerListModel>& post);
    void postSignUpRequest(const std::shared_ptr<ZQPartenerListModel>& post);
    void openApplicants(const ZQPartenerListModel& post);
    void getoAssess(const ZQPartenerListModel& post);
    void cancelLike(const std::shared_ptr<ZQPartenerListModel>& post);
    void push(const std::shared_ptr<pf::ViewController>& vc);
    size_t rowCount() const;

    bool isMyPartner_ = false;
    std::string memberId_;
    std::shared_ptr<PersonalCenterHeadModel> headerModel_;
    long tabNum_ = kLaunched;
    long currentTipLab_ = 0;
    bool footerShown_ = false;
    std::vector<std::shared_ptr<ZQPartenerListModel>> myInitiateArray_;
    std::vector<std::shared_ptr<ZQHisMateEndModel>> msDataArray_;
    std::shared_ptr<ZQSegmentedView> segmentView_;
    std::shared_ptr<pf::Button> traverBtn_;
    std::shared_ptr<pf::Button> contactBtn_;
    std::shared_ptr<pf::ImageView> bannarImageView_;
    std::shared_ptr<pf::TableView> tableView_;
    std::shared_ptr<PagedList> paged_;
};
