#include "platform/controllers/NavigationItem.h"

namespace pf {

NavigationItem::~NavigationItem() {
    for (auto* list : {&left_, &right_}) {
        for (auto& i : *list) i->setChangeHandler({});
    }
}

void NavigationItem::setTitle(const std::string& title) {
    if (title == title_) return;
    title_ = title;
    notify();
}

void NavigationItem::setTitleView(std::shared_ptr<View> view) {
    titleView_ = std::move(view);
    notify();
}

void NavigationItem::setLeftBarButtonItem(std::shared_ptr<BarButtonItem> item, bool animated) {
    setLeftBarButtonItems(item ? ItemList{item} : ItemList{}, animated);
}

void NavigationItem::setRightBarButtonItem(std::shared_ptr<BarButtonItem> item, bool animated) {
    setRightBarButtonItems(item ? ItemList{item} : ItemList{}, animated);
}

void NavigationItem::setLeftBarButtonItems(ItemList items, bool) {
    for (auto& i : left_) i->setChangeHandler({});
    left_ = std::move(items);
    watch(left_);
    notify();
}

void NavigationItem::setRightBarButtonItems(ItemList items, bool) {
    for (auto& i : right_) i->setChangeHandler({});
    right_ = std::move(items);
    watch(right_);
    notify();
}

void NavigationItem::setBackBarButtonItem(std::shared_ptr<BarButtonItem> item) {
    back_ = std::move(item);
    notify();
}

void NavigationItem::setHidesBackButton(bool hides, bool) {
    hidesBack_ = hides;
    notify();
}

void NavigationItem::setChangeHandler(std::function<void()> fn) {
    changed_ = std::move(fn);
    watch(left_);
    watch(right_);
}

void NavigationItem::watch(const ItemList& items) {
    for (auto& i : items) {
        if (!i) continue;
        // The handler runs while this item is alive: the item clears it in its destructor.
        i->setChangeHandler([this] { notify(); });
    }
}

}  // namespace pf
