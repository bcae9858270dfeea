#include "app/KLCircleViewController.h"

#include <cmath>

#include "app/KLContainerViewController.h"
#include "community/companions/ZQComPartnerViewController.h"
#include "community/questions/ZQComQuestionViewController.h"
#include "community/trends/ZQComShareViewController.h"
#include "home/discover/Discover_RootViewController.h"
#include "home/GameHomeRootViewController.h"
#include "home/HomeViewController.h"
#include "personal/ZQPersonCenterViewController.h"
#include "core/SharedSelf.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Animation.h"
#include "platform/ui/PanGestureRecognizer.h"
#include "platform/vendor/Analytics.h"
#include "wallet/WalletViewController.h"

namespace {

bool validState(int state) { return state >= KLCircleViewController::kHome && state <= KLCircleViewController::kDiscover; }

struct CommunityTab {
    const char* title;
    const char* imagePrefix;
};
constexpr CommunityTab kCommunityTabs[] = {
    {"约伴", "partner_"}, {"问答", "question_"}, {"炫炫", "trends_"}, {"我的", "oneself_"}};

}  // namespace

KLCircleViewController::KLCircleViewController(std::shared_ptr<HomeViewController> center) : home_(std::move(center)) {}

KLCircleViewController::~KLCircleViewController() = default;

std::string KLCircleViewController::analyticsEventForState(int state) {
    switch (state) {
    case kHome: return "menu_home";
    case kCommunity: return "menu_community";
    case kWallet: return "menu_purse";
    case kGames: return "menu_entertainment";
    case kDiscover: return "menu_discover";
    default: return "";
    }
}

int KLCircleViewController::stateAfterPan(int from, double dx, double dy) {
    bool horizontal = std::fabs(dx) >= std::fabs(dy);
    double distance = horizontal ? std::fabs(dx) : std::fabs(dy);
    if (distance < kMinimumSwipe) return from;
    switch (from) {
    case kHome:
        if (horizontal) return dx > 0 ? kCommunity : kWallet;
        return dy > 0 ? kGames : kDiscover;
    case kCommunity: return horizontal && dx < 0 ? kHome : from;
    case kWallet: return horizontal && dx > 0 ? kHome : from;
    case kGames: return !horizontal && dy < 0 ? kHome : from;
    case kDiscover: return !horizontal && dy > 0 ? kHome : from;
    default: return from;
    }
}

void KLCircleViewController::loadView() {
    pf::ViewController::loadView();
    content_ = std::make_shared<pf::View>(view()->bounds());
    view()->addSubview(content_);
}

void KLCircleViewController::viewDidLoad() {
    pf::ViewController::viewDidLoad();
    view()->backgroundColor = pf::Color::white();
    buildPanes();
    auto pan = std::make_shared<pf::PanGestureRecognizer>();
    std::weak_ptr<KLCircleViewController> weak = sharedSelf(this);
    pan->addAction([weak](pf::GestureRecognizer& g) {
        if (auto self = weak.lock()) self->handlePan(g);
    });
    view()->addGestureRecognizer(pan);
    placeContent();
}

void KLCircleViewController::buildPanes() {
    if (!home_) home_ = std::make_shared<HomeViewController>();
    wallet_ = std::make_shared<WalletViewController>();
    games_ = std::make_shared<GameHomeRootViewController>();
    discover_ = std::make_shared<Discover_RootViewController>();

    community_ = makeCommunityTabBar();
    community_->delegate = sharedSelf(this);

    std::shared_ptr<pf::ViewController> panes[5] = {home_, community_, wallet_, games_, discover_};
    for (int i = 0; i < 5; ++i) {
        auto wrapper = std::make_shared<KLContainerViewController>(panes[i]);
        addChildViewController(wrapper);
        content_->addSubview(wrapper->view());
        wrapper->didMoveToParentViewController(this);
        containers_[size_t(i)] = wrapper;
    }
}

std::shared_ptr<KTBTabBarController> KLCircleViewController::makeCommunityTabBar() {
    auto community = std::make_shared<KTBTabBarController>();
    auto partner = std::make_shared<ZQComPartnerViewController>();
    auto question = std::make_shared<ZQComQuestionViewController>();
    auto share = std::make_shared<ZQComShareViewController>();
    auto own = std::make_shared<ZQPersonCenterViewController>();
    own->isSelfHomePage = true;
    partner->weakLastVC = community;
    question->weakLastVC = community;
    share->weakLastVC = community;
    own->weakLastVC = community;
    KTBTabBarController::List tabs{partner, question, share, own};
    for (size_t i = 0; i < tabs.size(); ++i) {
        const auto& item = tabs[i]->tabBarItem();
        std::string prefix = kCommunityTabs[i].imagePrefix;
        item->setTitle(kCommunityTabs[i].title);
        item->setFinishedSelectedImage(pf::Image::named(prefix + "selected"), pf::Image::named(prefix + "unselected"));
        item->setTitlePositionAdjustment({0, 3});
    }
    community->setViewControllers(std::move(tabs));
    return community;
}

void KLCircleViewController::viewDidLayoutSubviews() {
    pf::ViewController::viewDidLayoutSubviews();
    placeContent();
}

void KLCircleViewController::placeContent() {
    if (!content_) return;
    pf::Rect b = view()->bounds();
    double w = b.width(), h = b.height();
    const pf::Point paneOrigin[5] = {{0, 0}, {-w, 0}, {w, 0}, {0, -h}, {0, h}};
    // The panes move, not a common parent, so that touches reach the pane on screen.
    pf::Point o = paneOrigin[size_t(state_ - 1)];
    content_->setFrame(b);
    for (size_t i = 0; i < 5; ++i) {
        if (containers_[i]) containers_[i]->view()->setFrame({{paneOrigin[i].x - o.x, paneOrigin[i].y - o.y}, {w, h}});
    }
}

void KLCircleViewController::setState(int state, bool animated) {
    if (!validState(state)) return;
    bool changed = state != state_;
    state_ = state;
    if (isViewLoaded()) {
        if (animated) {
            pf::animate(kAnimationDuration, [this] { placeContent(); });
        } else {
            placeContent();
        }
    }
    if (changed) pf::Analytics::shared().event(analyticsEventForState(state));
}

std::shared_ptr<pf::ViewController> KLCircleViewController::viewControllerForState(int state) const {
    switch (state) {
    case kHome: return home_;
    case kCommunity: return community_;
    case kWallet: return wallet_;
    case kGames: return games_;
    case kDiscover: return discover_;
    default: return nullptr;
    }
}

void KLCircleViewController::handlePan(pf::GestureRecognizer& g) {
    if (g.state() != pf::GestureState::Ended) return;
    auto& pan = static_cast<pf::PanGestureRecognizer&>(g);
    pf::Point t = pan.translationInView(view().get());
    auto& defaults = pf::UserDefaults::standard();
    defaults.setString("firstLoad", "NO");
    defaults.synchronize();
    int next = stateAfterPan(state_, t.x, t.y);
    if (next != state_) swipeTo(next);
}

void KLCircleViewController::swipeTo(int state) {
    switch (state) {
    case kWallet:
        if (wallet_) wallet_->requestWalletData();
        break;
    case kGames:
        if (games_) games_->requestGameHomeData();
        break;
    case kDiscover:
        if (discover_) discover_->requestDiscoverData();
        break;
    default: break;
    }
    setState(state, true);
}

void KLCircleViewController::didSelectViewController(KTBTabBarController&, pf::ViewController& vc) {
    if (auto* partner = dynamic_cast<ZQComPartnerViewController*>(&vc)) {
        partner->requestMateListDataWithPage(-1);
    } else if (auto* question = dynamic_cast<ZQComQuestionViewController*>(&vc)) {
        if (question->addRefresh) question->addRefresh();
    } else if (auto* share = dynamic_cast<ZQComShareViewController*>(&vc)) {
        if (share->reloadData) {
            share->noRefresh = false;
            share->reloadData();
        }
    } else if (auto* own = dynamic_cast<ZQPersonCenterViewController*>(&vc)) {
        if (own->reloadData) own->reloadData();
    }
}
