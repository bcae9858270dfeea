#pragma once
// KLCircleViewController: the five-pane swipe container of the root menu.
//
// Panes (states): 1 centre home, 2 left community tab bar, 3 right wallet, 4 top games home,
// 5 bottom discover. Each pane screen sits in a KLContainerViewController wrapper; the wrappers
// lie around the centre (left, right, above, below) and a state moves the content so that its
// pane fills the view (0.3 s when animated).
//
// A pan of at least 50 points (in its main direction) moves one pane: from the centre, right
// shows 2, left 3, down 4, up 5; from a side pane the opposite pan returns to the centre. A swipe
// that switches first stores `firstLoad` = "NO" (synchronised), then asks the pane it brings in
// to reload (3 requestWalletData, 4 requestGameHomeData, 5 requestDiscoverData), then switches.
// Every switch to another pane reports its analytics event ("menu_home", "menu_community",
// "menu_purse", "menu_entertainment", "menu_discover").
//
// The container is the community tab bar's delegate: selecting a tab runs that tab's reload
// (companions requestMateListDataWithPage(-1), questions addRefresh, photo feed noRefresh = NO
// and reloadData, member page reloadData).
#include <array>
#include <memory>
#include <string>

#include "base/KTBTabBarController.h"
#include "base/PaneContainer.h"
#include "base/RootMenu.h"
#include "platform/controllers/ViewController.h"

class KLContainerViewController;
class HomeViewController;
class WalletViewController;
class GameHomeRootViewController;
class Discover_RootViewController;
namespace pf {
class GestureRecognizer;
class View;
}  // namespace pf

class KLCircleViewController : public pf::ViewController, public KTBTabBarControllerDelegate, public PaneContainer {
public:
    enum State : int {
        kHome = RootMenu::kHome,
        kCommunity = RootMenu::kCommunity,
        kWallet = RootMenu::kWallet,
        kGames = RootMenu::kGames,
        kDiscover = RootMenu::kDiscover,
    };
    static constexpr double kAnimationDuration = 0.3;
    static constexpr double kMinimumSwipe = 50;

    // The centre pane is the given home screen; the others are made here.
    explicit KLCircleViewController(std::shared_ptr<HomeViewController> center);
    ~KLCircleViewController() override;

    void loadView() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    int state() const { return state_; }
    // Shows pane `state` (1…5; anything else is ignored).
    void setState(int state, bool animated);
    // Asks the pane of `state` to reload (3, 4, 5; the others have no reload), then shows it, animated.
    void swipeTo(int state);
    // The pane screen of a state (1…5), nullptr for any other value.
    std::shared_ptr<pf::ViewController> viewControllerForState(int state) const;
    // PaneContainer: the screen of the pane shown now.
    std::shared_ptr<pf::ViewController> currentPaneScreen() const override { return viewControllerForState(state_); }

    std::shared_ptr<HomeViewController> centerViewController() const { return home_; }
    std::shared_ptr<KTBTabBarController> leftVC() const { return community_; }
    std::shared_ptr<GameHomeRootViewController> topVC() const { return games_; }

    // Analytics event of a state ("" for none).
    static std::string analyticsEventForState(int state);
    // The pane a pan by (dx, dy) leads to from `from` (`from` itself when none).
    static int stateAfterPan(int from, double dx, double dy);
    // A new community tab bar: 约伴, 问答, 炫炫 and the member's own page, tab 0 selected.
    static std::shared_ptr<KTBTabBarController> makeCommunityTabBar();

    // KTBTabBarControllerDelegate.
    void didSelectViewController(KTBTabBarController& tabBar, pf::ViewController& vc) override;

    std::string typeName() const override { return "KLCircleViewController"; }

private:
    void buildPanes();
    void handlePan(pf::GestureRecognizer& g);
    void placeContent();

    int state_ = kHome;
    std::shared_ptr<HomeViewController> home_;
    std::shared_ptr<KTBTabBarController> community_;
    std::shared_ptr<WalletViewController> wallet_;
    std::shared_ptr<GameHomeRootViewController> games_;
    std::shared_ptr<Discover_RootViewController> discover_;
    std::array<std::shared_ptr<KLContainerViewController>, 5> containers_;
    std::shared_ptr<pf::View> content_;
};
