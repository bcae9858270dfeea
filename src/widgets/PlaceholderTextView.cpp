#include "widgets/PlaceholderTextView.h"

#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Label.h"

PlaceholderTextView::PlaceholderTextView(const pf::Rect& frame) : TextView(frame) {
    label_ = std::make_shared<pf::Label>();
    label_->numberOfLines = 0;
    label_->setTextColor(pf::Color::lightGray());
    label_->setFont(font());
    addSubview(label_);
    placeLabel();
    // Any text view's change re-checks this one (cheap, and covers changes made through the base class).
    pf::NotificationCenter::defaultCenter().addObserver(
        this, kTextDidChangeNotification, [this](const pf::Notification& n) { textDidChanged(&n); });
}

PlaceholderTextView::~PlaceholderTextView() { pf::NotificationCenter::defaultCenter().removeObserver(this); }

const std::string& PlaceholderTextView::placeholder() const { return label_->text(); }

void PlaceholderTextView::setPlaceholder(const std::string& placeholder) {
    label_->setText(placeholder);
    placeLabel();
    textDidChanged();
}


void PlaceholderTextView::setPlaceholderColor(const pf::Color& color) { label_->setTextColor(color); }

void PlaceholderTextView::setFont(const pf::Font& font) {
    TextView::setFont(font);
    label_->setFont(font);
    placeLabel();
}

void PlaceholderTextView::setText(const std::string& text) {
    TextView::setText(text);
    textDidChanged();
}

void PlaceholderTextView::setAttributedText(const pf::AttributedString& text) {
    TextView::setAttributedText(text);
    textDidChanged();
}

void PlaceholderTextView::textDidChanged(const pf::Notification*) { label_->hidden = !text().empty(); }

void PlaceholderTextView::setFrame(const pf::Rect& frame) {
    TextView::setFrame(frame);
    if (label_) placeLabel();
}

void PlaceholderTextView::layoutSubviews() {
    TextView::layoutSubviews();
    placeLabel();
    textDidChanged();
}

void PlaceholderTextView::placeLabel() {
    double width = std::max(0.0, bounds().width() - 2 * kPlaceholderInset);
    double height = label_->sizeThatFits({width, 0}).height;
    label_->setFrame(pf::Rect(kPlaceholderInset, textContainerInset.top, width, height));
}
