#include "community/companions/ZQComPartnerViewController.h"

#include "base/BannerPushManager.h"
#include "base/KTBTabBarController.h"
#include "base/Contracts.h"
#include "base/Router.h"
#include "base/Routes.h"
#include "community/CommunityTabTop.h"
#include "community/MemberHomePage.h"
#include "community/ZQQuestionSearchController.h"
#include "community/companions/MateDetailViewController.h"
#include "community/companions/MateSearchResults.h"
#include "community/companions/MateTableViewCell.h"
#include "community/companions/PartnerRowHeights.h"
#include "community/companions/InitiateMateViewController.h"
#include "community/companions/PCMNWE+MateList.h"
#include "core/GlobalUtils+Member.h"
#include "core/PCMNWE+Adverts.h"
#include "core/SharedSelf.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Button.h"
#include "platform/vendor/Analytics.h"
#include "widgets/PagedList.h"
#include "widgets/PhotoListView.h"
#include "widgets/QRVRefreshFooter.h"
#include "widgets/ViewLoading.h"

namespace {

constexpr double kSquareTabBarArea = 44;
constexpr double kSquareEstimatedRowHeight = 220;
// A page of more posts than this says that more follow; fewer posts than a full page hide the footer.
constexpr size_t kSquareMoreAfter = 9;
constexpr size_t kSquareFullPage = 10;

pf::Size squareScreen() { return pf::Screen::main().bounds().size; }

}  // namespace

void ZQComPartnerViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    pf::Analytics::shared().event("meet_list");
    const pf::Size screen = squareScreen();
    auto self = sharedSelf(this);
    std::weak_ptr<ZQComPartnerViewController> weak = self;

    view()->addSubview(CommunityTabTop::searchBar(
        kSearchPlaceholder,
        [weak] {
            if (auto s = weak.lock()) s->searchTapped();
        },
        [weak] {
            if (auto s = weak.lock()) s->backHome();
        }));

    const double top = CommunityTabTop::kHeight;
    tableview_ = std::make_shared<pf::TableView>(pf::Rect(0, top, screen.width, screen.height - top - kSquareTabBarArea));
    tableview_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    tableview_->accessibilityIdentifier = kListId;
    tableview_->estimatedRowHeight = kSquareEstimatedRowHeight;
    tableview_->setDataSource(self);
    tableview_->setDelegate(self);
    MateTableViewCell::registerIn(*tableview_);
    view()->addSubview(tableview_);
    paged_ = PagedList::attach(
        tableview_, view(),
        {.fetch = [](long page, ZqvNetAPIClient::Handler done) { return PCMNWE::squareMates(page, std::move(done)); },
         .takePage = [weak](long page, const ServiceReply& reply) {
             auto s = weak.lock();
             return s && s->takePage(page, reply);
         },
         .rowCount = [weak] { return weak.lock() ? weak.lock()->mateArray_.size() : size_t(0); },
         .reload = [weak] {
             if (auto s = weak.lock()) s->tableview_->reloadData();
         },
         .onRefusal = [weak](const ServiceReply& reply) {
             if (auto s = weak.lock()) s->settleRefusal(reply);
         },
         .blankPageKind = kBlankPageKind,
         .showsFooter = [weak] { return weak.lock() && weak.lock()->mateArray_.size() >= kSquareFullPage; },
         .blankPages = false,
         .loadingFrame = pf::Rect(0, top, screen.width, screen.height - top)});

    publishButton_ = CommunityTabTop::publishButton([weak] {
        if (auto s = weak.lock()) s->publishTapped();
    });
    view()->addSubview(publishButton_);
    requestMateListDataWithPage(-1);
}

void ZQComPartnerViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // The square has its own top bar where the navigation bar would be.
    if (auto nav = navigationController()) nav->setNavigationBarHidden(true, false);
}

void ZQComPartnerViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    if (publishButton_) view()->bringSubviewToFront(publishButton_);
}

void ZQComPartnerViewController::backHome() {
    if (auto tab = weakLastVC.lock()) tab->gestureTap();
}

void ZQComPartnerViewController::requestMateListDataWithPage(long page) {
    loadViewIfNeeded();
    paged_->requestPage(page);
}

bool ZQComPartnerViewController::takePage(long page, const ServiceReply& reply) {
    if (page == 0) mateArray_.clear();
    size_t received = 0;
    if (const auto* rows = reply.mappedAs<PCMNWE::Mates>()) {
        received = rows->size();
        mateArray_.insert(mateArray_.end(), rows->begin(), rows->end());
    }
    requestMateBannerData();
    ViewLoading::configBlankPage(view(), kBlankPageKind, !mateArray_.empty(), false, {});
    if (page == 0) tableview_->scrollRectToVisible({0, 0, 1, 1}, false);
    return received > kSquareMoreAfter;
}

void ZQComPartnerViewController::settleRefusal(const ServiceReply& reply) {
    const bool firstPage = paged_->requestedPage() == 0;
    if (auto footer = paged_->footer()) footer->setHidden(mateArray_.size() < kSquareFullPage);
    // A later page that is refused or fails leaves the rows as they were.
    if (!firstPage) {
        if (!reply.failed()) requestMateBannerData();
        return;
    }
    mateArray_.clear();
    std::weak_ptr<ZQComPartnerViewController> weak = sharedSelf(this);
    if (reply.failed()) {
        tableview_->setTableHeaderView(nullptr);
        tableview_->reloadData();
        ViewLoading::configBlankPage(view(), kBlankPageKind, false, true, [weak] {
            if (auto s = weak.lock()) s->requestMateListDataWithPage(-1);
        });
        return;
    }
    tableview_->reloadData();
    requestMateBannerData();
    ViewLoading::configBlankPage(view(), kBlankPageKind, false, false, [weak] {
        if (auto s = weak.lock()) {
            s->mateArray_.clear();
            s->tableview_->reloadData();
        }
    });
}

void ZQComPartnerViewController::requestMateBannerData() {
    std::weak_ptr<ZQComPartnerViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::advertListWithScope(kBannerScope, [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s) return;
        if (reply.accepted()) {
            s->advertArr_ = reply.records<AdvertModels>("ads");
            s->rebuildCarousel();
            s->tableview_->reloadData();
        } else if (reply.failed() && !s->mateArray_.empty()) {
            s->rebuildCarousel();
        }
    }));
}

void ZQComPartnerViewController::rebuildCarousel() {
    const double w = squareScreen().width;
    std::vector<std::string> images;
    for (const auto& advert : advertArr_) images.push_back(advert->imageUrl);
    if (images.empty()) images.push_back(kLocalBanner);
    auto carousel = EScrollerView::create({0, 0, w, w / 2}, images);
    carousel->setDelegate(std::weak_ptr<EScrollerViewDelegate>(sharedSelf(this)));
    auto line = std::make_shared<pf::View>(pf::Rect(0, w / 2 - 1, w, 1));
    line->backgroundColor = pf::Color::rgb255(217, 217, 217);
    carousel->addSubview(line);
    tableview_->setTableHeaderView(carousel);
}

void ZQComPartnerViewController::EScrollerViewDidClicked(size_t index) {
    pf::Analytics::shared().event("meet_banner");
    if (index >= advertArr_.size()) return;
    const auto& advert = advertArr_[index];
    auto target = BannerPushManager::createBannerPushControllerWithModel(advert);
    if (advert->clickTo != "APP") {
        if (!target) return;
        if (pf::hasSuffix(advert->productUrl, BannerPushManager::kBonusContentPath)) {
            openBehindLogin(target);
        } else {
            pushViewController(target);
        }
        return;
    }
    if (!target) return;
    if (auto tabBar = std::dynamic_pointer_cast<KTBTabBarController>(target)) {
        const long tab = tabBar->selectedIndex();
        if (tab == 3) {
            openHomePage(advert->productCode);
        } else if (auto own = weakLastVC.lock()) {
            own->didSelectItemAtIndex(tab);
        }
        return;
    }
    pushViewController(target);
}

long ZQComPartnerViewController::numberOfRowsInSection(pf::TableView&, long) { return long(mateArray_.size()); }

std::shared_ptr<pf::TableViewCell> ZQComPartnerViewController::cellForRowAtIndexPath(pf::TableView& tableView,
                                                                                   const pf::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<MateTableViewCell>(
        tableView.dequeueReusableCell(MateTableViewCell::kReuseIdentifier, indexPath));
    auto mate = mateArray_[size_t(indexPath.row)];
    cell->line_view_height = 10;
    cell->line_view()->hidden = false;
    cell->setMateModel(mate);
    std::weak_ptr<ZQComPartnerViewController> weak = sharedSelf(this);
    const std::string author = mate->memberId;
    cell->setSelectButtonClickBack([weak, author] {
        if (auto s = weak.lock()) s->openHomePage(author);
    });
    std::weak_ptr<MateTableViewCell> weakCell = cell;
    cell->setMateTableViewCellCollectionSelected([weakCell](const pf::IndexPath& photo, const pf::Value& photos) {
        if (auto c = weakCell.lock()) {
            PhotoListView::photoListView()->clickCollectionViewCellAction()(c->images_collection_view(), photo, photos);
        }
    });
    return cell;
}

double ZQComPartnerViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    const bool last = size_t(indexPath.row) + 1 == mateArray_.size();
    return PartnerRowHeights::searchMateRow(*mateArray_[size_t(indexPath.row)], last);
}

void ZQComPartnerViewController::didSelectRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    auto detail = std::make_shared<MateDetailViewController>();
    detail->setMateId(pf::format("%lld", static_cast<long long>(mateArray_[size_t(indexPath.row)]->mateId)));
    detail->setClosed(firstPageAgain());
    openBehindLogin(detail);
}

std::function<void()> ZQComPartnerViewController::firstPageAgain() {
    std::weak_ptr<ZQComPartnerViewController> weak = sharedSelf(this);
    return [weak] {
        if (auto s = weak.lock()) s->requestMateListDataWithPage(-1);
    };
}

void ZQComPartnerViewController::openHomePage(const std::string& memberId) {
    if (auto page = memberHomePage(memberId)) pushViewController(page);
}

void ZQComPartnerViewController::openBehindLogin(const std::shared_ptr<pf::ViewController>& vc) {
    if (GlobalUtils::isUserLogin()) {
        pushViewController(vc);
        return;
    }
    std::weak_ptr<ZQComPartnerViewController> weak = sharedSelf(this);
    Router::perform(Contracts::kLogin, {}, sharedSelf(this), [weak, vc](const Contracts::LoggedIn&) {
        if (auto s = weak.lock()) s->pushViewController(vc);
    });
}

void ZQComPartnerViewController::searchTapped() {
    auto search = std::make_shared<ZQQuestionSearchController>();
    search->setResults(std::make_shared<MateSearchResults>(firstPageAgain()));
    if (auto tab = weakLastVC.lock()) tab->pushViewController(search);
}

void ZQComPartnerViewController::publishTapped() {
    auto composer = std::make_shared<InitiateMateViewController>();
    composer->setPublished(firstPageAgain());
    openBehindLogin(composer);
}

void ZQComPartnerViewController::pushViewController(const std::shared_ptr<pf::ViewController>& vc) {
    auto nav = navigationController();
    if (!nav) return;
    nav->setNavigationBarHidden(false, false);
    nav->pushViewController(vc, true);
}
