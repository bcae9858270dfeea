#pragma once
// PopoverMenu: a small menu of titles that drops from a point of a screen (the "…" button of a
// navigation bar). It is shown in a view over all of it: a clear cover (accessibility label
// "关闭") that closes the menu when touched outside the menu, and the menu at the given frame,
// one row a title (44 points each, white on a dark rounded card). A tap on a row tells the
// delegate the row's index, then the menu closes. dismiss() closes it without a choice.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/View.h"

namespace pf {

class PopoverMenu;

class PopoverMenuDelegate {
public:
    virtual ~PopoverMenuDelegate() = default;
    virtual void menuPopoverDidSelectMenuItemAtIndex(PopoverMenu& menu, long index) = 0;
    virtual void menuPopoverDidDismiss(PopoverMenu&) {}
};

class PopoverMenu : public View {
public:
    static constexpr double kRowHeight = 44;
    static std::shared_ptr<PopoverMenu> create(const Rect& frame, std::vector<std::string> titles);
    PopoverMenu(const Rect& frame, std::vector<std::string> titles);

    std::weak_ptr<PopoverMenuDelegate> delegate;
    const std::vector<std::string>& titles() const { return titles_; }

    // Shows the menu over `host` (the cover takes all of it).
    void showInView(const std::shared_ptr<View>& host);
    void dismiss();
    bool isShown() const { return superview() != nullptr; }

    std::string typeName() const override { return "PopoverMenu"; }

private:
    void select(long index);

    std::vector<std::string> titles_;
    // The cover holds the menu while it shows; its host holds the cover.
    std::weak_ptr<View> cover_;
};

}  // namespace pf
