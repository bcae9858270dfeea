#pragma once
// NavigationItem: what a screen shows in the navigation bar while it is on top: the title
// (or a title view), the left and right bar button items and the back button for the screen
// pushed above it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/controllers/BarButtonItem.h"
#include "platform/ui/View.h"

namespace pf {

class NavigationItem {
public:
    using ItemList = std::vector<std::shared_ptr<BarButtonItem>>;

    NavigationItem() = default;
    explicit NavigationItem(std::string title) : title_(std::move(title)) {}
    ~NavigationItem();

    const std::string& title() const { return title_; }
    void setTitle(const std::string& title);
    const std::shared_ptr<View>& titleView() const { return titleView_; }
    void setTitleView(std::shared_ptr<View> view);

    // The first left / right item (nullptr when none).
    std::shared_ptr<BarButtonItem> leftBarButtonItem() const { return left_.empty() ? nullptr : left_.front(); }
    std::shared_ptr<BarButtonItem> rightBarButtonItem() const { return right_.empty() ? nullptr : right_.front(); }
    void setLeftBarButtonItem(std::shared_ptr<BarButtonItem> item, bool animated = false);
    void setRightBarButtonItem(std::shared_ptr<BarButtonItem> item, bool animated = false);
    // Left items run from the left edge inwards; right items from the right edge inwards.
    const ItemList& leftBarButtonItems() const { return left_; }
    const ItemList& rightBarButtonItems() const { return right_; }
    void setLeftBarButtonItems(ItemList items, bool animated = false);
    void setRightBarButtonItems(ItemList items, bool animated = false);

    // The back button shown on the screen pushed above this one (its title is used; its
    // action is always "go back").
    std::shared_ptr<BarButtonItem> backBarButtonItem() const { return back_; }
    void setBackBarButtonItem(std::shared_ptr<BarButtonItem> item);
    bool hidesBackButton() const { return hidesBack_; }
    void setHidesBackButton(bool hides, bool animated = false);
    bool leftItemsSupplementBackButton = false;
    std::string prompt;

    // The bar showing the item hears of its changes (one listener).
    void setChangeHandler(std::function<void()> fn);

private:
    void notify() {
        if (changed_) changed_();
    }
    void watch(const ItemList& items);

    std::string title_;
    std::shared_ptr<View> titleView_;
    ItemList left_, right_;
    std::shared_ptr<BarButtonItem> back_;
    bool hidesBack_ = false;
    std::function<void()> changed_;
};

}  // namespace pf
