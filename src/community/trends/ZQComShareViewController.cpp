#include "community/trends/ZQComShareViewController.h"

#include "base/KTBTabBarController.h"
#include "base/Contracts.h"
#include "base/RootRoutes.h"
#include "base/Router.h"
#include "community/MemberHomePage.h"
#include "community/trends/ZQTrendsDetailViewController.h"
#include "community/trends/PCMNWE+Trends.h"
#include "community/trends/TrendsNavigationView.h"
#include "community/trends/ZQSubmitTrendsViewController.h"
#include "community/trends/ZQTrendMyTableViewCell.h"
#include "core/GlobalUtils+Member.h"
#include "core/SharedSelf.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/vendor/Analytics.h"
#include "widgets/PagedList.h"
#include "widgets/QRVRefreshFooter.h"
#include "widgets/QRVRefreshHeader.h"
#include "widgets/ViewLoading.h"

namespace {

constexpr long kLatestBlankPage = 23;
constexpr long kFocusBlankPage = 24;
constexpr double kFeedTop = 64;
constexpr double kFeedTabBar = 44;

}  // namespace

void ZQComShareViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    setTitle("炫炫");
    const pf::Size screen = pf::Screen::main().bounds().size;
    auto self = sharedSelf(this);
    std::weak_ptr<ZQComShareViewController> weak = self;

    navigationView_ = TrendsNavigationView::trendsNavigationView();
    navigationView_->newestBtnClick = [weak] {
        if (auto s = weak.lock()) s->newsestButtonClick();
    };
    navigationView_->focusBtnClick = [weak] {
        if (auto s = weak.lock()) s->focusButtonClick();
    };
    navigationView_->backBtnBtnClick = [weak] {
        if (auto s = weak.lock()) s->backHome();
    };
    view()->addSubview(navigationView_);

    tableview_ = std::make_shared<pf::TableView>(
        pf::Rect(0, kFeedTop, screen.width, screen.height - kFeedTop - kFeedTabBar));
    tableview_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    tableview_->accessibilityIdentifier = kListId;
    tableview_->setDataSource(self);
    tableview_->setDelegate(self);
    tableview_->registerClass(ZQTrendMyTableViewCell::kReuseIdentifier, [] { return ZQTrendMyTableViewCell::create(); });
    view()->addSubview(tableview_);
    paged_ = PagedList::attach(
        tableview_, view(),
        {.fetch = [weak](long page, ZqvNetAPIClient::Handler done) {
             auto s = weak.lock();
             return PCMNWE::trendList(s && s->isFocus, page, std::move(done));
         },
         .takePage = [weak](long page, const ServiceReply& reply) {
             auto s = weak.lock();
             return s && s->takePage(page, reply);
         },
         .rowCount = [weak] { return weak.lock() ? weak.lock()->trendArray_.size() : size_t(0); },
         .reload = [weak] {
             if (auto s = weak.lock()) s->tableview_->reloadData();
         },
         .onRefusal = [weak](const ServiceReply& reply) {
             if (auto s = weak.lock()) s->settleRefusal(reply);
         },
         .showsFooter = [weak] { return weak.lock() && weak.lock()->trendArray_.size() >= kFullPage; },
         .blankPages = false,
         .loadingFrame = pf::Rect(0, kFeedTop, screen.width, screen.height - kFeedTop)});

    const double side = screen.width * 36 / 320;
    publishButton_ = std::make_shared<pf::Button>(
        pf::Rect(screen.width - side - 20, screen.height - side - screen.width * 44 / 320 - 20, side, side));
    publishButton_->layer().cornerRadius = side / 2;
    publishButton_->clipsToBounds = true;
    publishButton_->setImage(pf::Image::named("edit_sign_button"), pf::ControlState::Normal);
    publishButton_->accessibilityLabel = "发布炫炫";
    publishButton_->addTarget(self, &ZQComShareViewController::publishButtonDidClicked, pf::ControlEvents::TouchUpInside);
    view()->addSubview(publishButton_);

    if (!reloadData) reloadData = [weak] {
        if (auto s = weak.lock()) s->appearanceReload();
    };
}

void ZQComShareViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(true, false);
    pf::Analytics::shared().event("dynamic_list");
    if (noRefresh) return;
    appearanceReload();
}

void ZQComShareViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    if (publishButton_) view()->bringSubviewToFront(publishButton_);
}

void ZQComShareViewController::appearanceReload() {
    if (GlobalUtils::isUserLogin()) {
        setScrolling(true);
        ViewLoading::configWithisLogin(view(), true, {});
        requestTrendListDataWithPage(-1);
    } else if (isFocus) {
        tableview_->setContentOffset({0, 0});
        showLoginPage(false);
    } else {
        requestTrendListDataWithPage(-1);
    }
}

void ZQComShareViewController::showLoginPage(bool refreshAfter) {
    setScrolling(false);
    std::weak_ptr<ZQComShareViewController> weak = sharedSelf(this);
    ViewLoading::configWithisLogin(view(), false, [weak, refreshAfter] {
        auto s = weak.lock();
        if (!s) return;
        Router::perform(Contracts::kLogin, {}, s, [weak, refreshAfter](const Contracts::LoggedIn&) {
            auto s = weak.lock();
            if (!s) return;
            Router::perform(Routes::kHomePaneAppear, {}, s);
            s->setScrolling(true);
            ViewLoading::configWithisLogin(s->view(), true, {});
            if (refreshAfter) {
                s->requestTrendListDataWithPage(0);
            } else {
                s->requestTrendListDataWithPage(-1);
            }
        });
    });
}

void ZQComShareViewController::setScrolling(bool on) { tableview_->scrollEnabled = on; }

void ZQComShareViewController::newsestButtonClick() {
    if (paged_->isLoading()) return;
    ViewLoading::configWithisLogin(view(), true, {});
    isFocus = false;
    setScrolling(true);
    requestTrendListDataWithPage(0);
}

void ZQComShareViewController::focusButtonClick() {
    if (paged_->isLoading()) return;
    isFocus = true;
    if (GlobalUtils::isUserLogin()) {
        setScrolling(true);
        ViewLoading::configWithisLogin(view(), true, {});
        requestTrendListDataWithPage(0);
    } else {
        showLoginPage(true);
    }
}

void ZQComShareViewController::requestTrendListDataWithPage(long page) {
    loadViewIfNeeded();
    // One list request at a time: a request made while one is in flight is dropped.
    if (paged_->isLoading()) return;
    paged_->requestPage(page);
}

bool ZQComShareViewController::takePage(long page, const ServiceReply& reply) {
    if (page == 0) trendArray_.clear();
    if (const auto* posts = reply.mappedAs<PCMNWE::Trends>()) {
        trendArray_.insert(trendArray_.end(), posts->begin(), posts->end());
    }
    setScrolling(!trendArray_.empty());
    ViewLoading::configBlankPage(view(), isFocus ? kFocusBlankPage : kLatestBlankPage, !trendArray_.empty(), false, {});
    if (page == 0) tableview_->scrollRectToVisible({0, 0, 1, 1}, false);
    return reply.data.size() == kFullPage;
}

void ZQComShareViewController::settleRefusal(const ServiceReply& reply) {
    // A first page that was not accepted leaves no rows; a later one leaves them as they were.
    if (paged_->requestedPage() == 0) {
        trendArray_.clear();
        tableview_->reloadData();
    }
    if (auto footer = paged_->footer()) footer->setHidden(trendArray_.size() < kFullPage);
    if (!trendArray_.empty()) return;
    setScrolling(false);
    std::weak_ptr<ZQComShareViewController> weak = sharedSelf(this);
    ViewLoading::configBlankPage(view(), isFocus ? kFocusBlankPage : kLatestBlankPage, false, reply.failed(), [weak] {
        if (auto s = weak.lock()) s->requestTrendListDataWithPage(-1);
    });
}

void ZQComShareViewController::deleteTableViewCellAtIndexPath(const pf::IndexPath& indexPath) {
    if (indexPath.row < 0 || size_t(indexPath.row) >= trendArray_.size()) return;
    trendArray_.erase(trendArray_.begin() + indexPath.row);
    tableview_->deleteRows({indexPath}, pf::TableViewRowAnimation::None);
}

void ZQComShareViewController::showLatestFromTop() {
    loadViewIfNeeded();
    // The feed shows its first page again when it reappears.
    noRefresh = false;
    isFocus = false;
    navigationView_->setNewestButtonSelected(true);
    tableview_->setContentOffset({0, 0});
}

long ZQComShareViewController::numberOfRowsInSection(pf::TableView&, long) { return long(trendArray_.size()); }

std::shared_ptr<pf::TableViewCell> ZQComShareViewController::cellForRowAtIndexPath(pf::TableView& tableView,
                                                                                 const pf::IndexPath& indexPath) {
    auto cell = ZQTrendMyTableViewCell::zQTrendMyTableViewCellWithTableView(tableView);
    auto trend = trendArray_[size_t(indexPath.row)];
    cell->setTrendModel(trend);
    std::weak_ptr<ZQComShareViewController> weak = sharedSelf(this);
    std::weak_ptr<ZqvTrendModel> weakTrend = trend;
    cell->itemClick = ZQTrendMyTableViewCell::openPhotoBrowser;
    cell->editButtonClick = [weak, weakTrend] {
        auto s = weak.lock();
        auto t = weakTrend.lock();
        if (s && t) s->commentButtonClick(t);
    };
    cell->likeButtonClick = [weak, weakTrend](bool isLike, std::function<void(bool)> done) {
        auto s = weak.lock();
        auto t = weakTrend.lock();
        if (s && t) {
            s->likeButtonClick(t, isLike, std::move(done));
        } else if (done) {
            done(false);
        }
    };
    cell->iconButtonClick = [weak](const std::shared_ptr<ZqvTrendModel>& t) {
        if (auto s = weak.lock()) s->openHomePage(*t);
    };
    cell->deletebutton()->hidden = true;
    return cell;
}

double ZQComShareViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    if (size_t(indexPath.row) >= trendArray_.size()) return 0;
    return trendArray_[size_t(indexPath.row)]->trendFrames.cellHeight;
}

void ZQComShareViewController::didSelectRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    pushThroughTabBar(detailFor(trendArray_[size_t(indexPath.row)], true, indexPath));
}

std::shared_ptr<pf::ViewController> ZQComShareViewController::detailFor(const std::shared_ptr<ZqvTrendModel>& trend,
                                                                         bool fromRow, const pf::IndexPath& indexPath) {
    auto detail = std::make_shared<ZQTrendsDetailViewController>();
    detail->setHiddenBottomYes(fromRow);
    detail->setTrendModel(trend);
    if (!fromRow) return detail;
    std::weak_ptr<ZQComShareViewController> weak = sharedSelf(this);
    detail->setIndexPath(indexPath);
    detail->setVCType(0);
    detail->returnTableView = [weak]() -> std::shared_ptr<pf::TableView> {
        auto s = weak.lock();
        if (!s) return nullptr;
        s->noRefresh = true;
        return s->tableview_;
    };
    detail->deleteTableViewCell = [weak](const pf::IndexPath& path) {
        auto s = weak.lock();
        if (!s) return;
        s->noRefresh = true;
        s->deleteTableViewCellAtIndexPath(path);
    };
    return detail;
}

void ZQComShareViewController::commentButtonClick(const std::shared_ptr<ZqvTrendModel>& trend) {
    // The row has asked for the login already when nobody was logged in.
    pushThroughTabBar(detailFor(trend, false, {}));
}

void ZQComShareViewController::likeButtonClick(const std::shared_ptr<ZqvTrendModel>& trend, bool isLike,
                                               std::function<void(bool)> done) {
    if (trend->ctId.empty() || trend->memberId.empty()) {
        done(false);
        return;
    }
    std::weak_ptr<ZqvTrendModel> weakTrend = trend;
    requests().add(PCMNWE::likeTrend(isLike, trend->ctId, trend->memberId,
                                     [weakTrend, isLike, done = std::move(done)](const ServiceReply& reply) {
                                         const bool ok = reply.accepted();
                                         if (auto t = weakTrend.lock(); ok && t) t->existLike = isLike ? 1 : 0;
                                         done(ok);
                                     }));
}

void ZQComShareViewController::openHomePage(const ZqvTrendModel& trend) {
    if (auto page = memberHomePage(trend.memberId)) pushViewController(page);
}

void ZQComShareViewController::publishButtonDidClicked() {
    pf::Analytics::shared().event("submit_dynamic");
    std::weak_ptr<ZQComShareViewController> weak = sharedSelf(this);
    auto openComposer = [weak] {
        auto s = weak.lock();
        if (!s) return;
        auto composer = std::make_shared<ZQSubmitTrendsViewController>();
        composer->setPublished([weak] {
            if (auto feed = weak.lock()) feed->showLatestFromTop();
        });
        s->pushViewController(composer);
    };
    if (GlobalUtils::isUserLogin()) {
        openComposer();
        return;
    }
    Router::perform(Contracts::kLogin, {}, sharedSelf(this), [openComposer](const Contracts::LoggedIn&) { openComposer(); });
}

void ZQComShareViewController::backHome() {
    if (auto tab = weakLastVC.lock()) tab->gestureTap();
}

void ZQComShareViewController::pushThroughTabBar(const std::shared_ptr<pf::ViewController>& vc) {
    if (auto tab = weakLastVC.lock()) tab->pushViewController(vc);
}

void ZQComShareViewController::pushViewController(const std::shared_ptr<pf::ViewController>& vc) {
    auto nav = navigationController();
    if (!nav) return;
    nav->setNavigationBarHidden(false, false);
    nav->pushViewController(vc, true);
}
