#pragma once
// AlertView: the classic alert: a title, a message, buttons (one may be the cancel button)
// and, by style, one or two text fields. show() puts it in its own window above everything,
// which becomes the key window; dismissing closes that window and gives the key back.
// A tap on a button: clickedButtonAtIndex (delegate, then the block), willDismiss, the window
// goes away, and didDismiss after the dismissal (0.25 s of clock time, or at the end of the
// turn when not animated). A shown alert keeps itself alive until it is dismissed. An alert
// shown while one with the same title, message and buttons is on screen is not shown over it (no
// window, no presentation call): it waits on that one and is answered with it, so every flow
// that asked goes on. A tap on the shown one is a tap on the same button of each waiting one
// (clickedButtonAtIndex and onClick with that index, the text typed in the shown one's fields in
// theirs, then willDismiss and didDismiss), after the shown one's window has gone; a dismissal
// without a tap dismisses them alike. Once answered, the same alert shows again.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/controllers/AlertWindow.h"
#include "platform/controllers/ShownAlert.h"

namespace pf {

class AlertView;
class TextField;

enum class AlertViewStyle { Default, SecureTextInput, PlainTextInput, LoginAndPasswordInput };

class AlertViewDelegate {
public:
    virtual ~AlertViewDelegate() = default;
    virtual void clickedButtonAtIndex(AlertView& alert, long index) {}
    virtual void willPresentAlertView(AlertView& alert) {}
    virtual void didPresentAlertView(AlertView& alert) {}
    virtual void willDismissWithButtonIndex(AlertView& alert, long index) {}
    virtual void didDismissWithButtonIndex(AlertView& alert, long index) {}
};

class AlertView : public ShownAlert, public std::enable_shared_from_this<AlertView> {
public:
    static constexpr double kDismissDuration = 0.25;
    using Handler = std::function<void(AlertView& alert, long index)>;

    // The cancel button (when its title is not empty) is index 0; the others follow.
    AlertView(std::string title, std::string message, std::weak_ptr<AlertViewDelegate> delegate,
              const std::string& cancelButtonTitle, const std::vector<std::string>& otherButtonTitles = {});
    static std::shared_ptr<AlertView> create(std::string title, std::string message,
                                             std::weak_ptr<AlertViewDelegate> delegate,
                                             const std::string& cancelButtonTitle,
                                             const std::vector<std::string>& otherButtonTitles = {});
    ~AlertView() override;

    const std::string& title() const { return title_; }
    void setTitle(const std::string& t) { title_ = t; }
    const std::string& message() const { return message_; }
    void setMessage(const std::string& m) { message_ = m; }
    long addButtonWithTitle(const std::string& title);
    long numberOfButtons() const { return long(buttons_.size()); }
    std::string buttonTitleAtIndex(long index) const;
    long cancelButtonIndex = -1;
    long firstOtherButtonIndex() const;
    long tag = 0;
    AlertViewStyle alertViewStyle = AlertViewStyle::Default;
    // 0: the text (or login) field, 1: the password field of the login style. nullptr when the
    // style has no such field.
    std::shared_ptr<TextField> textFieldAtIndex(long index);

    std::weak_ptr<AlertViewDelegate> delegate;
    // Called after the delegate's clickedButtonAtIndex.
    Handler onClick;
    // Called after the delegate's didDismissWithButtonIndex.
    Handler onDismiss;

    void show();
    // On screen (not while it waits on the same one).
    bool isVisible() const { return window_.isShown(); }
    // Dismisses without a click (no clickedButtonAtIndex), as the phone's dismiss call; nothing
    // when not on screen.
    void dismiss(long buttonIndex, bool animated);
    // As a tap on the button at `index`.
    void pressButtonAtIndex(long index);

    // Alert views on screen now, oldest first.
    static std::vector<std::shared_ptr<AlertView>> visibleAlerts();

    // ShownAlert.
    AlertKind alertKind() const override { return AlertKind::AlertView; }
    std::string alertTitle() const override { return title_; }
    std::string alertMessage() const override { return message_; }
    std::vector<std::string> buttonTitles() const override { return buttons_; }
    bool pressButton(const std::string& title) override;
    std::shared_ptr<View> contentView() const override { return card_; }

private:
    void build();
    void makeFields();
    void close(long buttonIndex, bool animated, bool tapped);

    std::string title_, message_;
    std::vector<std::string> buttons_;
    std::vector<std::shared_ptr<TextField>> fields_;
    std::shared_ptr<View> card_;
    AlertWindow window_;
    // The same alerts asked for while this one shows, answered with it (kept alive until then).
    std::vector<std::shared_ptr<AlertView>> waiting_;
};

}  // namespace pf
