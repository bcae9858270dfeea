#include "platform/controllers/ActionSheet.h"

#include <utility>

#include "platform/controllers/AlertSupport.h"
#include "platform/controllers/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace pf {

ActionSheet::ActionSheet(std::string title, std::weak_ptr<ActionSheetDelegate> d, const std::string& cancelButtonTitle,
                         const std::string& destructiveButtonTitle, const std::vector<std::string>& otherButtonTitles)
    : delegate(std::move(d)), title_(std::move(title)) {
    if (!destructiveButtonTitle.empty()) destructiveButtonIndex = addButtonWithTitle(destructiveButtonTitle);
    for (auto& t : otherButtonTitles) addButtonWithTitle(t);
    if (!cancelButtonTitle.empty()) cancelButtonIndex = addButtonWithTitle(cancelButtonTitle);
}

std::shared_ptr<ActionSheet> ActionSheet::create(std::string title, std::weak_ptr<ActionSheetDelegate> delegate,
                                                 const std::string& cancelButtonTitle,
                                                 const std::string& destructiveButtonTitle,
                                                 const std::vector<std::string>& otherButtonTitles) {
    return std::make_shared<ActionSheet>(std::move(title), std::move(delegate), cancelButtonTitle,
                                         destructiveButtonTitle, otherButtonTitles);
}

ActionSheet::~ActionSheet() { window_.close(); }

long ActionSheet::addButtonWithTitle(const std::string& title) {
    buttons_.push_back(title);
    return long(buttons_.size()) - 1;
}

std::string ActionSheet::buttonTitleAtIndex(long index) const {
    return (index >= 0 && index < long(buttons_.size())) ? buttons_[size_t(index)] : std::string();
}

long ActionSheet::firstOtherButtonIndex() const {
    for (long i = 0; i < long(buttons_.size()); ++i) {
        if (i != cancelButtonIndex && i != destructiveButtonIndex) return i;
    }
    return -1;
}

void ActionSheet::build(double width) {
    card_ = std::make_shared<View>(Rect(0, 0, width, 0));
    std::vector<std::shared_ptr<View>> rows;
    if (!title_.empty()) rows.push_back(AlertWindow::makeMessageLabel(title_));
    std::weak_ptr<ActionSheet> weak = weak_from_this();
    std::shared_ptr<View> cancel;
    for (long i = 0; i < long(buttons_.size()); ++i) {
        auto button = AlertWindow::makeButton(buttons_[size_t(i)], i == cancelButtonIndex, i == destructiveButtonIndex,
                                              [weak, i] {
                                                  if (auto s = weak.lock()) s->pressButtonAtIndex(i);
                                              });
        button->backgroundColor = Color::white();
        if (i == cancelButtonIndex) {
            cancel = button;
        } else {
            rows.push_back(button);
        }
    }
    if (cancel) rows.push_back(cancel);  // the cancel button sits apart, at the bottom
    AlertWindow::stack(*card_, rows, width, 0);
}

void ActionSheet::showInView(const std::shared_ptr<View>&) {
    if (isVisible()) return;
    if (auto same = std::dynamic_pointer_cast<ActionSheet>(sameAlertShowing(*this))) {
        waitOnShown(same->waiting_, *this);
        return;
    }
    auto self = shared_from_this();
    if (auto d = delegate.lock()) d->willPresentActionSheet(*this);
    Rect screen = Screen::main().bounds();
    build(screen.width() - 16);
    window_.show(card_);
    Rect f = card_->frame();
    card_->setFrame(Rect(8, screen.height() - f.height() - 8, f.width(), f.height()));
    keptShown<ActionSheet>().push_back(self);
    registerShown(self);
    if (auto d = delegate.lock()) d->didPresentActionSheet(*this);
}

void ActionSheet::pressButtonAtIndex(long index) {
    if (!isVisible() || index < 0 || index >= numberOfButtons()) return;
    auto self = shared_from_this();
    sendAlertClick(*this, index);
    close(index, true, true);
}

bool ActionSheet::pressButton(const std::string& title) { return clickAlertButtonTitled(*this, title); }

void ActionSheet::dismiss(long buttonIndex, bool animated) { close(buttonIndex, animated, false); }

void ActionSheet::close(long buttonIndex, bool animated, bool tapped) {
    if (!isVisible()) return;
    auto self = shared_from_this();
    if (auto d = delegate.lock()) d->willDismissWithButtonIndex(*this, buttonIndex);
    window_.close();
    unregisterShown(this);
    std::erase(keptShown<ActionSheet>(), self);
    finishAlertDismissal(self, buttonIndex, animated);
    answerWaiting(std::exchange(waiting_, {}), buttonIndex, tapped, animated);
}

std::vector<std::shared_ptr<ActionSheet>> ActionSheet::visibleSheets() { return keptShown<ActionSheet>(); }
}  // namespace pf
