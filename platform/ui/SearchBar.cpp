#include "platform/ui/SearchBar.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

namespace pf {

// Passes the field's events on to the bar's delegate. Owned by the bar, so it never outlives it.
struct SearchBar::Bridge : TextFieldDelegate {
    explicit Bridge(SearchBar* bar) : bar(bar) {}
    SearchBar* bar;

    bool shouldBeginEditing(TextField&) override {
        auto d = bar->delegate();
        return !d || d->searchBarShouldBeginEditing(*bar);
    }
    void didBeginEditing(TextField&) override {
        if (auto d = bar->delegate()) d->searchBarTextDidBeginEditing(*bar);
    }
    void didEndEditing(TextField&) override {
        if (auto d = bar->delegate()) d->searchBarTextDidEndEditing(*bar);
    }
    bool shouldReturn(TextField&) override {
        if (auto d = bar->delegate()) d->searchBarSearchButtonClicked(*bar);
        return false;
    }
    void changed() {
        if (auto d = bar->delegate()) d->searchBarTextDidChange(*bar, bar->text());
    }
    void cancelled() {
        if (auto d = bar->delegate()) d->searchBarCancelButtonClicked(*bar);
    }
};

SearchBar::SearchBar(const Rect& frame) : View(frame), bridge_(std::make_shared<Bridge>(this)) {
    backgroundColor = Color::rgb255(201, 201, 206);
    field_ = std::make_shared<TextField>();
    field_->backgroundColor = Color::white();
    field_->layer().cornerRadius = 5;
    field_->setFont(Font::system(14));
    field_->returnKeyType = ReturnKeyType::Search;
    field_->clearButtonMode = TextFieldViewMode::WhileEditing;
    field_->setDelegate(bridge_);
    std::weak_ptr<Bridge> weak = bridge_;
    field_->addAction(
        [weak](Control&) {
            if (auto b = weak.lock()) b->changed();
        },
        ControlEvents::EditingChanged);
    addSubview(field_);

    cancel_ = Button::create(ButtonType::System);
    cancel_->setTitle(kCancelTitle, ControlState::Normal);
    cancel_->setTitleColor(Color::systemBlue(), ControlState::Normal);
    cancel_->titleLabel()->setFont(Font::system(15));
    cancel_->hidden = true;
    cancel_->addAction(
        [weak](Control&) {
            if (auto b = weak.lock()) b->cancelled();
        },
        ControlEvents::TouchUpInside);
    addSubview(cancel_);
}

SearchBar::~SearchBar() { field_->setDelegate({}); }

const std::string& SearchBar::text() const { return field_->text(); }
void SearchBar::setText(const std::string& text) { field_->setText(text); }
const std::string& SearchBar::placeholder() const { return field_->placeholder(); }
void SearchBar::setPlaceholder(const std::string& placeholder) { field_->setPlaceholder(placeholder); }
KeyboardType SearchBar::keyboardType() const { return field_->keyboardType; }
void SearchBar::setKeyboardType(KeyboardType type) { field_->keyboardType = type; }

void SearchBar::setShowsCancelButton(bool shows, bool) {
    showsCancel_ = shows;
    cancel_->hidden = !shows;
    setNeedsLayout();
}

bool SearchBar::isEditing() const { return field_->isEditing(); }
bool SearchBar::becomeFirstResponder() { return field_->becomeFirstResponder(); }
bool SearchBar::resignFirstResponder() { return field_->resignFirstResponder(); }

void SearchBar::layoutSubviews() {
    Rect b = bounds();
    double cancelWidth = showsCancel_ ? kCancelWidth : 0;
    field_->setFrame({kFieldInset, kFieldInset, b.width() - 2 * kFieldInset - cancelWidth, b.height() - 2 * kFieldInset});
    cancel_->setFrame({b.width() - kCancelWidth, 0, kCancelWidth, b.height()});
}

}  // namespace pf
