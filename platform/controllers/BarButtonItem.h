#pragma once
// BarButtonItem: a button of a navigation bar or toolbar: a title, an image or a custom view,
// with an action that is a weak target's method or a closure.
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/View.h"

namespace pf {

class Button;

enum class BarButtonItemStyle { Plain, Bordered, Done };
enum class BarButtonSystemItem { Done, Cancel, Edit, Save, Add, FlexibleSpace, FixedSpace, Compose, Reply, Action,
                                 Search, Refresh, Stop, Trash };

class BarButtonItem : public std::enable_shared_from_this<BarButtonItem> {
public:
    using Action = std::function<void(BarButtonItem&)>;

    BarButtonItem() = default;
    BarButtonItem(std::string title, BarButtonItemStyle style = BarButtonItemStyle::Plain);
    BarButtonItem(std::shared_ptr<Image> image, BarButtonItemStyle style = BarButtonItemStyle::Plain);
    explicit BarButtonItem(std::shared_ptr<View> customView);
    explicit BarButtonItem(BarButtonSystemItem system);

    // Factories with the action.
    static std::shared_ptr<BarButtonItem> withTitle(const std::string& title, Action action = {});
    static std::shared_ptr<BarButtonItem> withImage(std::shared_ptr<Image> image, Action action = {});
    static std::shared_ptr<BarButtonItem> withCustomView(std::shared_ptr<View> view);
    static std::shared_ptr<BarButtonItem> withSystemItem(BarButtonSystemItem system, Action action = {});
    // A fixed space (negative widths pull the neighbouring item towards the edge).
    static std::shared_ptr<BarButtonItem> fixedSpace(double width);

    const std::string& title() const { return title_; }
    void setTitle(const std::string& title);
    const std::shared_ptr<Image>& image() const { return image_; }
    void setImage(std::shared_ptr<Image> image);
    // Drawn behind the title or image of the item's button.
    const std::shared_ptr<Image>& backgroundImage() const { return backgroundImage_; }
    void setBackgroundImage(std::shared_ptr<Image> image);
    const std::shared_ptr<View>& customView() const { return customView_; }
    void setCustomView(std::shared_ptr<View> view);
    BarButtonItemStyle style = BarButtonItemStyle::Plain;
    bool isSystem() const { return hasSystem_; }
    BarButtonSystemItem systemItem() const { return system_; }
    bool isSpace() const;
    double width = 0;        // 0: natural width
    long tag = 0;
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    Color tintColor = Color::clear();  // clear: the bar's tint
    // Sets the tint and gives it to the item's button (its title colour).
    void setTintColor(const Color& color);
    Font titleFont = Font::system(17);

    // The action: a weak target's method (skipped once the target is gone) or a closure.
    void setAction(Action action) { action_ = std::move(action); }
    template <class T>
    void setTarget(const std::shared_ptr<T>& target, void (T::*method)(BarButtonItem&)) {
        std::weak_ptr<T> weak = target;
        action_ = [weak, method](BarButtonItem& item) {
            if (auto t = weak.lock()) ((*t).*method)(item);
        };
    }
    template <class T>
    void setTarget(const std::shared_ptr<T>& target, void (T::*method)()) {
        std::weak_ptr<T> weak = target;
        action_ = [weak, method](BarButtonItem&) {
            if (auto t = weak.lock()) ((*t).*method)();
        };
    }
    bool hasAction() const { return bool(action_); }

    // Performs the action as a tap would (nothing when disabled). For tests and the bar.
    void tap();

    // The view the bar shows: the custom view, or a button with the title or image made on
    // first use (tapping it performs the action). nullptr for spaces.
    std::shared_ptr<View> view();
    // The button made for a title or image item (nullptr for custom views and spaces).
    std::shared_ptr<Button> button() const { return button_; }

    // The bar showing the item hears of its changes.
    void setChangeHandler(std::function<void()> fn) { changed_ = std::move(fn); }

private:
    void refreshButton();
    void notify() {
        if (changed_) changed_();
    }

    std::string title_;
    std::shared_ptr<Image> image_;
    std::shared_ptr<Image> backgroundImage_;
    std::shared_ptr<View> customView_;
    std::shared_ptr<Button> button_;
    BarButtonSystemItem system_ = BarButtonSystemItem::Done;
    bool hasSystem_ = false;
    bool enabled_ = true;
    Action action_;
    std::function<void()> changed_;
};

}  // namespace pf
