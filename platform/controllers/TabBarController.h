#pragma once
// TabBarController: screens side by side behind a tab bar; the selected one fills the view
// and the tab bar (49 points) sits at the bottom. The bar is hidden while the selected
// navigation stack holds a pushed screen with hidesBottomBarWhenPushed.
// Switching (by code or by a tap) sends, when the controller is on screen: old
// viewWillDisappear, new viewWillAppear, old viewDidDisappear, new viewDidAppear, at once.
// A tap asks the delegate first (shouldSelect) and tells it afterwards (didSelect); a tap on
// the selected tab of a navigation stack pops it to its root.
#include <memory>
#include <vector>

#include "platform/controllers/TabBar.h"
#include "platform/controllers/ViewController.h"

namespace pf {

class TabBarController;

class TabBarControllerDelegate {
public:
    virtual ~TabBarControllerDelegate() = default;
    virtual bool shouldSelectViewController(TabBarController& tab, ViewController& vc) { return true; }
    virtual void didSelectViewController(TabBarController& tab, ViewController& vc) {}
};

class TabBarController : public ViewController {
public:
    using List = std::vector<std::shared_ptr<ViewController>>;

    TabBarController();
    ~TabBarController() override;

    const List& viewControllers() const { return childViewControllers(); }
    void setViewControllers(List list, bool animated = false);

    // -1 when there are no screens.
    long selectedIndex() const { return selected_; }
    void setSelectedIndex(long index);
    std::shared_ptr<ViewController> selectedViewController() const;
    void setSelectedViewController(const std::shared_ptr<ViewController>& vc);

    const std::shared_ptr<TabBar>& tabBar() const { return bar_; }
    // As a tap on tab `index` (what the tab bar's buttons call).
    void tapTab(size_t index);

    std::weak_ptr<TabBarControllerDelegate> delegate;

    // Re-reads the tab bar items of the screens.
    void refreshTabBar();
    // Shows or hides the tab bar for the selected screen (navigation stacks call this).
    void updateTabBarVisibility();
    void layoutContent();

    void loadView() override;
    std::vector<std::shared_ptr<ViewController>> childrenForAppearance() const override;
    std::string typeName() const override { return "TabBarController"; }

private:
    void select(long index);
    Rect selectedFrame() const;

    std::shared_ptr<TabBar> bar_;
    long selected_ = -1;
};

}  // namespace pf
