#pragma once
// KTBTabBarController: the community tab bar (the left pane of the swipe container). A base
// screen whose view shows the selected tab screen above a 49-point tab bar; a tap on a tab
// selects it and tells the delegate (the swipe container).
//
// The tab screens are its children; only the selected one is on screen and receives the
// appearance callbacks. Screens inside the tabs push through pushViewController(), which shows
// the navigation bar of the holding stack first.
#include <memory>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "platform/controllers/TabBar.h"

class KTBTabBarController;

class KTBTabBarControllerDelegate {
public:
    virtual ~KTBTabBarControllerDelegate() = default;
    // After a tap selected the tab of `vc`.
    virtual void didSelectViewController(KTBTabBarController& tabBar, pf::ViewController& vc) {}
};

class KTBTabBarController : public BaseViewController {
public:
    using List = std::vector<std::shared_ptr<pf::ViewController>>;
    static constexpr double kTabBarHeight = 49;

    KTBTabBarController();
    ~KTBTabBarController() override;

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    // The tab screens, in order; the tab bar items are their tabBarItem()s. Selects tab 0.
    void setViewControllers(List list);

    // -1 when there are no tabs.
    long selectedIndex() const { return selected_; }
    // Shows the tab at `index` (ignored when out of range); no delegate call.
    void setSelectedIndex(long index);
    std::shared_ptr<pf::ViewController> selectedViewController() const;

    // The tab bar's tap: selects the tab, then tells the delegate.
    void didSelectItemAtIndex(long index);

    // Shows the holding stack's navigation bar (not animated) and pushes `vc` (animated).
    void pushViewController(const std::shared_ptr<pf::ViewController>& vc);

    // The community's back action: when `isTask` is "medal" it becomes "" and one screen is
    // popped (animated); otherwise the root menu's container turns to pane 1 (animated).
    void gestureTap();

    std::weak_ptr<KTBTabBarControllerDelegate> delegate;

    std::vector<std::shared_ptr<pf::ViewController>> childrenForAppearance() const override;
    std::string typeName() const override { return "KTBTabBarController"; }

private:
    void showSelected();

    List list_;
    long selected_ = -1;
    std::shared_ptr<pf::TabBar> tabBar_;
    std::shared_ptr<pf::View> contentView_;
};

namespace KTBTabBarControllerItem {
// The community tab bar holding `vc` (vc itself or its nearest ancestor), nullptr when none.
std::shared_ptr<KTBTabBarController> ktb_tabBarController(const pf::ViewController& vc);
}  // namespace KTBTabBarControllerItem
