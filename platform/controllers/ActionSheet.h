#pragma once
// ActionSheet: a list of choices that slides up from the bottom: an optional title, the
// destructive button (index 0 when given), the other buttons, and the cancel button (last
// when given at creation; any index can be made the cancel button with cancelButtonIndex).
// It shows in its own key window above everything (as an alert does); a tap on a button:
// clickedButtonAtIndex (delegate, then the block), willDismiss, the window goes away, then
// didDismiss after the dismissal. A shown sheet keeps itself alive until it is dismissed. As
// with alerts, a sheet shown while the same one (title and buttons) is on screen is not shown: it
// waits on that one and is answered with it (the same button's clickedButtonAtIndex and onClick,
// then its dismissal), so the flow that asked for it goes on.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/controllers/AlertWindow.h"
#include "platform/controllers/ShownAlert.h"

namespace pf {

class ActionSheet;

class ActionSheetDelegate {
public:
    virtual ~ActionSheetDelegate() = default;
    virtual void clickedButtonAtIndex(ActionSheet& sheet, long index) {}
    virtual void willPresentActionSheet(ActionSheet& sheet) {}
    virtual void didPresentActionSheet(ActionSheet& sheet) {}
    virtual void willDismissWithButtonIndex(ActionSheet& sheet, long index) {}
    virtual void didDismissWithButtonIndex(ActionSheet& sheet, long index) {}
};

class ActionSheet : public ShownAlert, public std::enable_shared_from_this<ActionSheet> {
public:
    static constexpr double kDismissDuration = 0.25;
    using Handler = std::function<void(ActionSheet& sheet, long index)>;

    ActionSheet(std::string title, std::weak_ptr<ActionSheetDelegate> delegate, const std::string& cancelButtonTitle,
                const std::string& destructiveButtonTitle, const std::vector<std::string>& otherButtonTitles = {});
    static std::shared_ptr<ActionSheet> create(std::string title, std::weak_ptr<ActionSheetDelegate> delegate,
                                               const std::string& cancelButtonTitle,
                                               const std::string& destructiveButtonTitle,
                                               const std::vector<std::string>& otherButtonTitles = {});
    ~ActionSheet() override;

    const std::string& title() const { return title_; }
    void setTitle(const std::string& t) { title_ = t; }
    long addButtonWithTitle(const std::string& title);
    long numberOfButtons() const { return long(buttons_.size()); }
    std::string buttonTitleAtIndex(long index) const;
    long cancelButtonIndex = -1;
    long destructiveButtonIndex = -1;
    long firstOtherButtonIndex() const;
    long tag = 0;

    std::weak_ptr<ActionSheetDelegate> delegate;
    Handler onClick;    // after the delegate's clickedButtonAtIndex
    Handler onDismiss;  // after the delegate's didDismissWithButtonIndex

    // Shows the sheet over the screen (the view only tells which screen).
    void showInView(const std::shared_ptr<View>& view);
    void show() { showInView(nullptr); }
    bool isVisible() const { return window_.isShown(); }
    void dismiss(long buttonIndex, bool animated);
    void pressButtonAtIndex(long index);

    static std::vector<std::shared_ptr<ActionSheet>> visibleSheets();

    // ShownAlert.
    AlertKind alertKind() const override { return AlertKind::ActionSheet; }
    std::string alertTitle() const override { return title_; }
    std::string alertMessage() const override { return {}; }
    std::vector<std::string> buttonTitles() const override { return buttons_; }
    bool pressButton(const std::string& title) override;
    std::shared_ptr<View> contentView() const override { return card_; }

private:
    void build(double width);
    void close(long buttonIndex, bool animated, bool tapped);

    std::string title_;
    std::vector<std::string> buttons_;
    std::shared_ptr<View> card_;
    AlertWindow window_;
    // The same sheets asked for while this one shows, answered with it.
    std::vector<std::shared_ptr<ActionSheet>> waiting_;
};

}  // namespace pf
