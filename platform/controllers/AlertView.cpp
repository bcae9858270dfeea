#include "platform/controllers/AlertView.h"

#include <utility>

#include "platform/controllers/AlertSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

namespace pf {
namespace {

constexpr double kCardWidth = 270;

}  // namespace

AlertView::AlertView(std::string title, std::string message, std::weak_ptr<AlertViewDelegate> d,
                     const std::string& cancelButtonTitle, const std::vector<std::string>& otherButtonTitles)
    : delegate(std::move(d)), title_(std::move(title)), message_(std::move(message)) {
    if (!cancelButtonTitle.empty()) cancelButtonIndex = addButtonWithTitle(cancelButtonTitle);
    for (auto& t : otherButtonTitles) addButtonWithTitle(t);
}

std::shared_ptr<AlertView> AlertView::create(std::string title, std::string message,
                                             std::weak_ptr<AlertViewDelegate> delegate,
                                             const std::string& cancelButtonTitle,
                                             const std::vector<std::string>& otherButtonTitles) {
    return std::make_shared<AlertView>(std::move(title), std::move(message), std::move(delegate), cancelButtonTitle,
                                       otherButtonTitles);
}

AlertView::~AlertView() { window_.close(); }

long AlertView::addButtonWithTitle(const std::string& title) {
    buttons_.push_back(title);
    return long(buttons_.size()) - 1;
}

std::string AlertView::buttonTitleAtIndex(long index) const {
    return (index >= 0 && index < long(buttons_.size())) ? buttons_[size_t(index)] : std::string();
}

long AlertView::firstOtherButtonIndex() const {
    for (long i = 0; i < long(buttons_.size()); ++i) {
        if (i != cancelButtonIndex) return i;
    }
    return -1;
}

void AlertView::makeFields() {
    size_t n = 0;
    switch (alertViewStyle) {
        case AlertViewStyle::Default: n = 0; break;
        case AlertViewStyle::SecureTextInput:
        case AlertViewStyle::PlainTextInput: n = 1; break;
        case AlertViewStyle::LoginAndPasswordInput: n = 2; break;
    }
    if (fields_.size() == n) return;
    fields_.clear();
    for (size_t i = 0; i < n; ++i) {
        auto f = AlertWindow::makeTextField();
        bool secure = alertViewStyle == AlertViewStyle::SecureTextInput ||
                      (alertViewStyle == AlertViewStyle::LoginAndPasswordInput && i == 1);
        f->setSecureTextEntry(secure);
        if (alertViewStyle == AlertViewStyle::LoginAndPasswordInput) f->setPlaceholder(i == 0 ? "Login" : "Password");
        fields_.push_back(f);
    }
}

std::shared_ptr<TextField> AlertView::textFieldAtIndex(long index) {
    makeFields();
    return (index >= 0 && index < long(fields_.size())) ? fields_[size_t(index)] : nullptr;
}

void AlertView::build() {
    makeFields();
    card_ = std::make_shared<View>(Rect(0, 0, kCardWidth, 0));
    card_->backgroundColor = Color::white();
    card_->layer().cornerRadius = 7;
    std::vector<std::shared_ptr<View>> rows;
    if (!title_.empty()) rows.push_back(AlertWindow::makeTitleLabel(title_));
    if (!message_.empty()) rows.push_back(AlertWindow::makeMessageLabel(message_));
    for (auto& f : fields_) rows.push_back(f);
    std::weak_ptr<AlertView> weak = weak_from_this();
    std::vector<std::shared_ptr<Button>> buttons;
    for (long i = 0; i < long(buttons_.size()); ++i) {
        buttons.push_back(AlertWindow::makeButton(buttons_[size_t(i)], i == cancelButtonIndex, false, [weak, i] {
            if (auto self = weak.lock()) self->pressButtonAtIndex(i);
        }));
    }
    // Two buttons sit side by side; otherwise they are stacked.
    AlertWindow::addButtonRows(rows, buttons, kCardWidth, true);
    AlertWindow::stack(*card_, rows, kCardWidth, 16);
}

void AlertView::show() {
    if (isVisible()) return;
    if (auto same = std::dynamic_pointer_cast<AlertView>(sameAlertShowing(*this))) {
        waitOnShown(same->waiting_, *this);
        return;
    }
    auto self = shared_from_this();
    build();
    if (auto d = delegate.lock()) d->willPresentAlertView(*this);
    window_.show(card_);
    Rect b = window_.window()->bounds();
    Rect f = card_->frame();
    card_->setFrame(Rect((b.width() - f.width()) / 2, (b.height() - f.height()) / 2, f.width(), f.height()));
    keptShown<AlertView>().push_back(self);
    registerShown(self);
    if (!fields_.empty()) fields_[0]->becomeFirstResponder();
    if (auto d = delegate.lock()) d->didPresentAlertView(*this);
}

void AlertView::pressButtonAtIndex(long index) {
    if (!isVisible() || index < 0 || index >= numberOfButtons()) return;
    auto self = shared_from_this();
    sendAlertClick(*this, index);
    close(index, true, true);
}

bool AlertView::pressButton(const std::string& title) { return clickAlertButtonTitled(*this, title); }

void AlertView::dismiss(long buttonIndex, bool animated) { close(buttonIndex, animated, false); }

void AlertView::close(long buttonIndex, bool animated, bool tapped) {
    if (!isVisible()) return;
    auto self = shared_from_this();
    if (auto d = delegate.lock()) d->willDismissWithButtonIndex(*this, buttonIndex);
    window_.close();
    unregisterShown(this);
    std::erase(keptShown<AlertView>(), self);
    finishAlertDismissal(self, buttonIndex, animated);
    // Those that waited read what was typed into this one's fields.
    const auto waiting = std::exchange(waiting_, {});
    for (const auto& other : waiting) {
        for (long i = 0; i < long(fields_.size()); ++i) {
            if (auto field = other->textFieldAtIndex(i)) field->setText(fields_[size_t(i)]->text());
        }
    }
    answerWaiting(waiting, buttonIndex, tapped, animated);
}

std::vector<std::shared_ptr<AlertView>> AlertView::visibleAlerts() { return keptShown<AlertView>(); }
}  // namespace pf
