#include "points/ZqvMedalViewController.h"

#include <algorithm>

#include "base/Router.h"
#include "base/screens/AppScreens.h"
#include "base/screens/FlightScreens.h"
#include "base/screens/HomeScreens.h"
#include "base/screens/PersonalScreens.h"
#include "core/DisplayHelpers.h"
#include "core/NotificationManager.h"
#include "core/SharedSelf.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/vendor/Analytics.h"
#include "points/PCMNWE+Points.h"
#include "points/ZqvMedalCells.h"
#include "points/ZqvMedalFlickView.h"
#include "widgets/ViewLoading.h"

const std::array<const char*, 8> ZqvMedalViewController::kLockedArtwork = {
    "tutujingling1", "shejiaomingxin1", "teyaodaren1",    "xieerduo1",
    "yihubaiying1",  "wanzhongzhumu1",  "haoqichongtian1", "zhongjiangmiji1"};

ZqvMedalViewController::ZqvMedalViewController(Routes::MedalWall wall) : wall_(std::move(wall)) {
    std::copy(kLockedArtwork.begin(), kLockedArtwork.end(), bgImageArray_.begin());
    if (!wall_.medals.empty()) setHaveGetImageArray(wall_.medals);
}

void ZqvMedalViewController::setHaveGetImageArray(const std::vector<std::shared_ptr<ZQMedalMessageModel>>& medals) {
    for (const auto& medal : medals) {
        if (!medal || medal->taskId < 1 || medal->taskId > 8) continue;
        std::string& artwork = bgImageArray_[size_t(medal->taskId - 1)];
        // Lit once: a medal listed twice leaves the lit name as it is.
        if (!artwork.empty() && artwork.back() == '1') artwork.pop_back();
    }
}

void ZqvMedalViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    edgesForExtendedLayout = pf::RectEdge::None;
    if (wall_.memberId.empty()) {
        setTitle("我的勋章");
        pf::Analytics::shared().event("my_medal");
    } else {
        setTitle(wall_.name.empty() ? std::string("TA的勋章") : wall_.name + "的勋章");
    }
    const pf::Size screen = pf::Screen::main().bounds().size;
    auto layout = std::make_shared<pf::CollectionViewFlowLayout>();
    const double side = (screen.width - 75) / 3;
    layout->itemSize = pf::Size(side, side * 1.25);
    layout->sectionInset = pf::EdgeInsets{20, 20, 20, 20};
    layout->minimumInteritemSpacing = 5;
    layout->headerReferenceSize = pf::Size(screen.width, screen.width / 2);
    zqvCollectionView_ = std::make_shared<pf::CollectionView>(pf::Rect(0, 0, screen.width, screen.height - 64), layout);
    zqvCollectionView_->accessibilityIdentifier = kGridId;
    zqvCollectionView_->backgroundColor = pf::Color::white();
    zqvCollectionView_->registerClass<ZqvMedalCollectionViewCell>(ZqvMedalCollectionViewCell::kReuseIdentifier);
    zqvCollectionView_->registerClass<ZqvMedalLatCollectionViewCell>(ZqvMedalLatCollectionViewCell::kReuseIdentifier);
    zqvCollectionView_->registerSupplementaryClass(pf::kCollectionElementKindSectionHeader,
                                                   ZqvHeaderCollectionReusableView::kReuseIdentifier,
                                                   [] { return std::make_shared<ZqvHeaderCollectionReusableView>(); });
    auto self = sharedSelf(this);
    zqvCollectionView_->setDataSource(self);
    zqvCollectionView_->setDelegate(self);
    view()->addSubview(zqvCollectionView_);
    getMedalMessage();
    if (!wall_.isFromPersonalCenter) getUnLockMedalMessage();
}

void ZqvMedalViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false, animated);
}

void ZqvMedalViewController::getMedalMessage() {
    ViewLoading::beginLoading(view());
    std::weak_ptr<ZqvMedalViewController> weak = sharedSelf(this);
    // The medals are made off the main thread, in the order of their slots; the account they
    // name is the last one named in the service's order.
    auto mapper = ZqvNetAPIClient::mapping<Wall>([](ReplyData& data) {
        Wall wall{.medals = data.records<ZQMedalMessageModel>(), .adminId = {}};
        for (const auto& medal : wall.medals) {
            if (!medal->adminId.empty()) wall.adminId = medal->adminId;
        }
        std::stable_sort(wall.medals.begin(), wall.medals.end(),
                         [](const auto& a, const auto& b) { return a->taskId < b->taskId; });
        return wall;
    });
    requests().add(PCMNWE::getAllMedals(std::move(mapper), [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s) return;
        ViewLoading::endLoading(s->view());
        // Every accepted reply is mapped.
        const Wall* wall = reply.accepted() ? reply.mappedAs<Wall>() : nullptr;
        if (!wall || wall->medals.empty()) {
            ViewLoading::configBlankPage(s->view(), kNoMedalPage, false, false, {});
            return;
        }
        if (!wall->adminId.empty()) s->adminId_ = wall->adminId;
        s->modelList_ = wall->medals;
        s->zqvCollectionView_->reloadData();
    }));
}

void ZqvMedalViewController::getUnLockMedalMessage() {
    std::weak_ptr<ZqvMedalViewController> weak = sharedSelf(this);
    using Medals = std::vector<std::shared_ptr<ZQMedalMessageModel>>;
    auto mapper = ZqvNetAPIClient::mapping<Medals>([](ReplyData& data) { return data.records<ZQMedalMessageModel>(); });
    requests().add(PCMNWE::listUserMedals(std::move(mapper), [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s || !reply.accepted()) return;
        // Every accepted reply is mapped.
        const Medals* mapped = reply.mappedAs<Medals>();
        const Medals medals = mapped ? *mapped : Medals();
        s->setHaveGetImageArray(medals);
        s->medalCount_ = std::to_string(medals.size());
        s->zqvCollectionView_->reloadData();
    }));
}

std::shared_ptr<ZQMedalMessageModel> ZqvMedalViewController::medalInSlot(long slot) const {
    for (const auto& medal : modelList_) {
        if (medal->taskId == slot + 1) return medal;
    }
    return nullptr;
}

std::shared_ptr<pf::CollectionViewCell> ZqvMedalViewController::cellForItemAtIndexPath(pf::CollectionView& collectionView,
                                                                                       const pf::IndexPath& indexPath) {
    if (indexPath.row >= 8) {
        return collectionView.dequeueReusableCell(ZqvMedalLatCollectionViewCell::kReuseIdentifier, indexPath);
    }
    auto cell = std::dynamic_pointer_cast<ZqvMedalCollectionViewCell>(
        collectionView.dequeueReusableCell(ZqvMedalCollectionViewCell::kReuseIdentifier, indexPath));
    const auto medal = medalInSlot(indexPath.row);
    cell->setMedal(bgImageArray_[size_t(indexPath.row)], medal ? medal->name : std::string());
    return cell;
}

std::shared_ptr<pf::CollectionReusableView> ZqvMedalViewController::viewForSupplementaryElementOfKind(
    pf::CollectionView& collectionView, const std::string& kind, const pf::IndexPath& indexPath) {
    auto header = std::dynamic_pointer_cast<ZqvHeaderCollectionReusableView>(collectionView.dequeueReusableSupplementaryView(
        kind, ZqvHeaderCollectionReusableView::kReuseIdentifier, indexPath));
    if (!header) return nullptr;
    if (wall_.isFromPersonalCenter) medalCount_ = DisplayHelpers::zeroIfNullText(pf::Value(wall_.medalCount));
    header->setMedalCount(medalCount_.empty() ? std::string("0") : medalCount_);
    return header;
}

bool ZqvMedalViewController::shouldSelectItemAtIndexPath(pf::CollectionView&, const pf::IndexPath& indexPath) {
    return indexPath.row < 8;
}

void ZqvMedalViewController::didSelectItemAtIndexPath(pf::CollectionView& collectionView, const pf::IndexPath& indexPath) {
    collectionView.deselectItem(indexPath, false);
    if (indexPath.row >= 8) return;
    const auto medal = medalInSlot(indexPath.row);
    ZqvMedalModel model;
    model.iconImage = bgImageArray_[size_t(indexPath.row)];
    if (medal) {
        model.title = medal->name;
        model.subheadingTitle = medal->slogan;
        model.contentTitle = medal->method;
        model.buttonTitle = medal->actionName;
    }
    auto popUp = ZqvMedalFlickView::create(model);
    std::weak_ptr<ZqvMedalViewController> weak = sharedSelf(this);
    popUp->clickToNextController = [weak](const std::string& name) {
        if (auto s = weak.lock()) s->route(name);
    };
    popUp->showView();
}

void ZqvMedalViewController::route(const std::string& name) {
    std::shared_ptr<pf::ViewController> next;
    if (name == "途途精灵") {
        next = Router::screen(Routes::kFindCompany, {});
    } else if (name == "社交明星" || name == "谢耳朵") {
        return gotoZqvCommunity(1);
    } else if (name == "特邀达人") {
        next = Router::screen(Routes::kMemberHomePage, {.memberId = adminId_, .isFromPCM = true});
    } else if (name == "一呼百应" || name == "万众瞩目") {
        return gotoZqvCommunity(0);
    } else if (name == "壕气冲天") {
        next = Router::screen(Routes::kFlightSearch, {});
    } else if (name == "中奖秘籍") {
        next = Router::screen(Routes::kScoreRecharge, {});
    }
    auto nav = navigationController();
    if (next && nav) nav->pushViewController(next, true);
}

void ZqvMedalViewController::gotoZqvCommunity(long tab) {
    auto tabBar = Router::screen(Routes::kCommunityTabBar, {.selectedIndex = tab});
    auto nav = navigationController();
    if (!tabBar || !nav) return;
    NotificationManager::shareManager()->setIsTask("medal");
    nav->pushViewController(tabBar, true);
}
