#include "platform/controllers/AlertController.h"

#include <algorithm>

#include "platform/controllers/AlertWindow.h"
#include "platform/controllers/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

namespace pf {

AlertController::AlertController(std::string title, std::string message, AlertControllerStyle style)
    : message_(std::move(message)), style_(style) {
    setTitle(title);
    modalPresentationStyle = ModalPresentationStyle::OverFullScreen;
    modalTransitionStyle = ModalTransitionStyle::CrossDissolve;
}

std::shared_ptr<AlertController> AlertController::create(std::string title, std::string message,
                                                         AlertControllerStyle style) {
    return std::make_shared<AlertController>(std::move(title), std::move(message), style);
}

void AlertController::addAction(const std::shared_ptr<AlertAction>& action) {
    if (action) actions_.push_back(action);
}

void AlertController::addTextField(const std::function<void(TextField&)>& configure) {
    if (style_ != AlertControllerStyle::Alert) return;
    auto f = AlertWindow::makeTextField();
    if (configure) configure(*f);
    fields_.push_back(f);
}

std::vector<std::string> AlertController::buttonTitles() const {
    std::vector<std::string> out;
    for (auto& a : actions_) out.push_back(a->title());
    return out;
}

bool AlertController::pressButton(const std::string& title) {
    auto it = std::find_if(actions_.begin(), actions_.end(), [&](const auto& a) { return a->title() == title; });
    if (it == actions_.end() || !(*it)->enabled || acting_ || !presentingViewController()) return false;
    tapAction(*it);
    return true;
}

void AlertController::tapAction(const std::shared_ptr<AlertAction>& action) {
    if (!action || !action->enabled || acting_) return;
    acting_ = true;
    auto self = std::static_pointer_cast<AlertController>(shared_from_this());
    dismissViewController(true, [self, action] {
        self->acting_ = false;
        action->perform();
    });
}

void AlertController::loadView() {
    Rect screen = Screen::main().bounds();
    auto root = std::make_shared<View>(screen);
    root->backgroundColor = Color::black().withAlpha(0.4);
    setView(root);
    bool sheet = style_ == AlertControllerStyle::ActionSheet;
    double width = sheet ? screen.width() - 16 : 270;
    card_ = std::make_shared<View>(Rect(0, 0, width, 0));
    card_->backgroundColor = Color::white();
    card_->layer().cornerRadius = sheet ? 13 : 7;
    std::vector<std::shared_ptr<View>> rows;
    if (!title().empty()) rows.push_back(AlertWindow::makeTitleLabel(title()));
    if (!message_.empty()) rows.push_back(AlertWindow::makeMessageLabel(message_));
    for (auto& f : fields_) rows.push_back(f);
    std::weak_ptr<ViewController> weak = weak_from_this();
    std::vector<std::shared_ptr<Button>> buttons;
    std::shared_ptr<Button> cancel;
    for (auto& a : actions_) {
        std::weak_ptr<AlertAction> wa = a;
        auto b = AlertWindow::makeButton(a->title(), a->style() == AlertActionStyle::Cancel || a == preferredAction,
                                         a->style() == AlertActionStyle::Destructive, [weak, wa] {
                                             auto self = std::static_pointer_cast<AlertController>(weak.lock());
                                             if (auto action = wa.lock(); self && action) self->tapAction(action);
                                         });
        b->setEnabled(a->enabled);
        // A sheet puts its cancel action apart at the bottom.
        if (sheet && a->style() == AlertActionStyle::Cancel && !cancel) {
            cancel = b;
        } else {
            buttons.push_back(b);
        }
    }
    if (cancel) buttons.push_back(cancel);
    AlertWindow::addButtonRows(rows, buttons, width, !sheet);
    AlertWindow::stack(*card_, rows, width, sheet ? 0 : 16);
    Rect f = card_->frame();
    double y = sheet ? screen.height() - f.height() - 8 : (screen.height() - f.height()) / 2;
    card_->setFrame(Rect((screen.width() - width) / 2, y, width, f.height()));
    root->addSubview(card_);
}

void AlertController::viewWillAppear(bool) {
    registerShown(std::static_pointer_cast<AlertController>(shared_from_this()));
    if (!fields_.empty()) fields_[0]->becomeFirstResponder();
}

void AlertController::viewWillDisappear(bool) {
    unregisterShown(this);
    view()->endEditing(true);
}

}  // namespace pf
