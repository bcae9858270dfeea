#pragma once
// ZQComShareViewController: the photo feed ("炫炫"), the third tab of the community tab bar: the
// latest posts of everybody ("dt/findAllList") or those of the members followed
// ("dt/findFocusContents"), switched by the top bar (TrendsNavigationView), 15 to a page with the
// saved position, as photo post rows with their author block. A row opens the post detail (pushed
// through the tab bar; coming back sets noRefresh, so the feed is not reloaded), its comment
// button the detail too, its avatar the author's home page, a photo the photo browser; the round
// button ("edit_sign_button") opens the composer. The followed posts, liking, commenting and
// publishing need a member: logged out, the login sheet comes first (the followed posts show
// "您还未登录" with "请登录后查看" over a locked list) and the action follows the login.
//
// The owner sets weakLastVC; selecting the tab sets noRefresh = NO and runs reloadData. Each
// appearance reloads the first page unless noRefresh is set. An empty list shows "暂无炫炫" or
// "暂无关注"; a failure with no rows the network page, whose "重新加载" loads the first page
// again. Each like request completes its own row.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "community/trends/ZqvTrendModel.h"
#include "core/ServiceReply.h"
#include "platform/lists/TableView.h"

namespace pf {
class Button;
}

class KTBTabBarController;
class PagedList;
class TrendsNavigationView;

class ZQComShareViewController : public BaseViewController,
                                 public pf::TableViewDataSource,
                                 public pf::TableViewDelegate {
public:
    using Trends = std::vector<std::shared_ptr<ZqvTrendModel>>;
    static constexpr const char* kListId = "trendList";
    static constexpr size_t kFullPage = 15;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void backHome() override;

    // -1: the first page with the loading view; 0: the first page; else the page after the last.
    void requestTrendListDataWithPage(long page);
    // Removes the post of the row at `indexPath` (the detail deleted it).
    void deleteTableViewCellAtIndexPath(const pf::IndexPath& indexPath);
    // Switches to the latest posts and shows the top of the list, reloaded when the feed
    // reappears (after a publication).
    void showLatestFromTop();

    bool noRefresh = false;
    bool isFocus = false;
    std::function<void()> reloadData;
    std::weak_ptr<KTBTabBarController> weakLastVC;

    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;

    std::string typeName() const override { return "ZQComShareViewController"; }

private:
    void appearanceReload();
    void newsestButtonClick();
    void focusButtonClick();
    void showLoginPage(bool refreshAfter);
    void setScrolling(bool on);
    bool takePage(long page, const ServiceReply& reply);
    void settleRefusal(const ServiceReply& reply);
    void likeButtonClick(const std::shared_ptr<ZqvTrendModel>& trend, bool isLike, std::function<void(bool)> done);
    void commentButtonClick(const std::shared_ptr<ZqvTrendModel>& trend);
    void openHomePage(const ZqvTrendModel& trend);
    void publishButtonDidClicked();
    std::shared_ptr<pf::ViewController> detailFor(const std::shared_ptr<ZqvTrendModel>& trend, bool fromRow,
                                                  const pf::IndexPath& indexPath);
    void pushThroughTabBar(const std::shared_ptr<pf::ViewController>& vc);
    void pushViewController(const std::shared_ptr<pf::ViewController>& vc);

    Trends trendArray_;
    std::shared_ptr<pf::TableView> tableview_;
    std::shared_ptr<TrendsNavigationView> navigationView_;
    std::shared_ptr<pf::Button> publishButton_;
    std::shared_ptr<PagedList> paged_;
};
