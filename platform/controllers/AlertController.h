#pragma once
// AlertController: an alert or action sheet shown as a controller: present it with
// presentViewController (it covers the screen without hiding the presenter: the presenter
// gets no appearance callbacks). A tap on an action dismisses the controller and then runs
// the action's handler (after the dismissal, as on the phone).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/controllers/ShownAlert.h"
#include "platform/controllers/ViewController.h"

namespace pf {

class TextField;

enum class AlertActionStyle { Default, Cancel, Destructive };
enum class AlertControllerStyle { ActionSheet, Alert };

class AlertAction {
public:
    using Handler = std::function<void(AlertAction&)>;
    AlertAction(std::string title, AlertActionStyle style, Handler handler)
        : title_(std::move(title)), style_(style), handler_(std::move(handler)) {}
    static std::shared_ptr<AlertAction> create(std::string title, AlertActionStyle style, Handler handler = {}) {
        return std::make_shared<AlertAction>(std::move(title), style, std::move(handler));
    }
    const std::string& title() const { return title_; }
    AlertActionStyle style() const { return style_; }
    bool enabled = true;
    void perform() {
        if (handler_) handler_(*this);
    }

private:
    std::string title_;
    AlertActionStyle style_;
    Handler handler_;
};

class AlertController : public ViewController, public ShownAlert {
public:
    AlertController(std::string title, std::string message, AlertControllerStyle style);
    static std::shared_ptr<AlertController> create(std::string title, std::string message,
                                                   AlertControllerStyle style = AlertControllerStyle::Alert);

    const std::string& message() const { return message_; }
    void setMessage(const std::string& m) { message_ = m; }
    AlertControllerStyle preferredStyle() const { return style_; }

    void addAction(const std::shared_ptr<AlertAction>& action);
    const std::vector<std::shared_ptr<AlertAction>>& actions() const { return actions_; }
    std::shared_ptr<AlertAction> preferredAction;
    // Text fields (alerts only), configured by the closure.
    void addTextField(const std::function<void(TextField&)>& configure = {});
    const std::vector<std::shared_ptr<TextField>>& textFields() const { return fields_; }

    // As a tap on the action: dismisses (animated) and then runs its handler.
    void tapAction(const std::shared_ptr<AlertAction>& action);

    // ShownAlert.
    AlertKind alertKind() const override { return AlertKind::AlertController; }
    std::string alertTitle() const override { return title(); }
    std::string alertMessage() const override { return message_; }
    std::vector<std::string> buttonTitles() const override;
    bool pressButton(const std::string& title) override;
    std::shared_ptr<View> contentView() const override { return card_; }

    void loadView() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    std::string typeName() const override { return "AlertController"; }

private:
    std::string message_;
    AlertControllerStyle style_;
    std::vector<std::shared_ptr<AlertAction>> actions_;
    std::vector<std::shared_ptr<TextField>> fields_;
    std::shared_ptr<View> card_;
    bool acting_ = false;
};

}  // namespace pf
