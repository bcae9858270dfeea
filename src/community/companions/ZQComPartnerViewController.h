#pragma once
// ZQComPartnerViewController: the companions square, first tab ("约伴") of the community tab bar:
// every member's companion posts a page of 10 at a time ("tripmate/searchMate"), in the order the
// service sends them, under the top bar (the search box "输入关键词搜索约伴" opens the search in
// companion mode with the square's posts; "home_arrow_left" is the tab bar's gestureTap), with
// the banner carousel ("common/ad" scope "5", asked after every page reply; the local "banner1"
// without banners) heading the list and the round publish button over it.
//
// Loading the view asks for the first page with the loading view; the swipe container does the
// same every time the tab is selected, and so does the square when the composer it opened
// publishes a post or a post detail it opened (directly or from its search) closes one
// (requestMateListDataWithPage(-1)). A page of more than 9 posts says that
// more follow; fewer than 10 posts hide the footer. A first page that is refused empties the list
// ("暂无约伴"); one that fails empties it, removes the carousel and shows the failure page, whose
// "重新加载" asks for the first page again; a later page that is refused or fails leaves the rows
// as they were (and the same page is asked for next time).
//
// A row opens the post detail (after the login sheet when logged out), its avatar the author's
// home page, a picture the photo browser; the publish button opens the composer (after the login
// sheet when logged out). A banner opens what the banner router makes of it: a share-bonus page
// after the login sheet when logged out; a community tab bar of tab 3 the home page of the
// banner's `productCode`, of another tab that tab of the square's own tab bar.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "community/companions/ZQPartenerListModel.h"
#include "core/AdvertModels.h"
#include "core/ServiceReply.h"
#include "platform/lists/TableView.h"
#include "widgets/EScrollerView.h"

namespace pf {
class Button;
}

class KTBTabBarController;
class PagedList;

class ZQComPartnerViewController : public BaseViewController,
                                   public pf::TableViewDataSource,
                                   public pf::TableViewDelegate,
                                   public EScrollerViewDelegate {
public:
    using Mates = std::vector<std::shared_ptr<ZQPartenerListModel>>;
    static constexpr const char* kSearchPlaceholder = "输入关键词搜索约伴";
    static constexpr const char* kListId = "mateList";
    static constexpr const char* kBannerScope = "5";
    static constexpr const char* kLocalBanner = "banner1";
    static constexpr long kBlankPageKind = 20;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    // Loads one page; -1 is a first load (page 0 with the loading view), 0 the first page again,
    // any other number the page after the last one shown.
    void requestMateListDataWithPage(long page);
    // The back action: the tab bar's gestureTap.
    void backHome() override;
    // Shows the holding stack's navigation bar and pushes `vc` there, animated.
    void pushViewController(const std::shared_ptr<pf::ViewController>& vc);
    std::weak_ptr<KTBTabBarController> weakLastVC;

    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    void EScrollerViewDidClicked(size_t index) override;

    std::string typeName() const override { return "ZQComPartnerViewController"; }

private:
    bool takePage(long page, const ServiceReply& reply);
    void settleRefusal(const ServiceReply& reply);
    void requestMateBannerData();
    void rebuildCarousel();
    void openHomePage(const std::string& memberId);
    // What the composer and the details the square opens run after a post is published or closed.
    std::function<void()> firstPageAgain();
    void openBehindLogin(const std::shared_ptr<pf::ViewController>& vc);
    void searchTapped();
    void publishTapped();

    Mates mateArray_;
    std::vector<std::shared_ptr<AdvertModels>> advertArr_;
    std::shared_ptr<pf::TableView> tableview_;
    std::shared_ptr<pf::Button> publishButton_;
    std::shared_ptr<PagedList> paged_;
};
