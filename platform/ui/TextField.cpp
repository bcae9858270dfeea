#include "platform/ui/TextField.h"

#include <cmath>

#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/DrawContext.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Touch.h"

namespace pf {
namespace {
constexpr double kClearButtonWidth = 19;
constexpr double kClearButtonMargin = 6;
}  // namespace

TextField::TextField() : TextField(Rect()) {}

TextField::TextField(const Rect& frame) : Control(frame) { contentVerticalAlignment = ContentVerticalAlignment::Center; }

TextField::~TextField() {
    // A focused field that goes away takes the keyboard with it (no delegate calls now).
    dying_ = true;
    if (isFirstResponder()) Responder::resignFirstResponder();
}

void TextField::setText(const std::string& text) {
    text_ = styledText(text, font_, textColor_);
    setNeedsLayout();
}

void TextField::setAttributedText(const AttributedString& text) {
    text_ = text;
    setNeedsLayout();
}

void TextField::setPlaceholder(const std::string& p) {
    placeholder_ = p;
    attributedPlaceholder_.reset();
}

void TextField::setAttributedPlaceholder(const std::optional<AttributedString>& p) {
    attributedPlaceholder_ = p;
    placeholder_ = p ? p->string() : std::string();
}

void TextField::setFont(const Font& f) {
    font_ = f;
    text_.addFont(f, {0, text_.length()});
    setNeedsLayout();
}

void TextField::setTextColor(const Color& c) {
    textColor_ = c;
    text_.addForegroundColor(c, {0, text_.length()});
}

void TextField::setLeftView(std::shared_ptr<View> v) {
    if (leftView_) leftView_->removeFromSuperview();
    leftView_ = std::move(v);
    if (leftView_) addSubview(leftView_);
    setNeedsLayout();
}

void TextField::setRightView(std::shared_ptr<View> v) {
    if (rightView_) rightView_->removeFromSuperview();
    rightView_ = std::move(v);
    if (rightView_) addSubview(rightView_);
    setNeedsLayout();
}

static bool modeShows(TextFieldViewMode m, bool editing) {
    switch (m) {
        case TextFieldViewMode::Never: return false;
        case TextFieldViewMode::WhileEditing: return editing;
        case TextFieldViewMode::UnlessEditing: return !editing;
        case TextFieldViewMode::Always: return true;
    }
    return false;
}

bool TextField::isClearButtonShown() const { return !text_.empty() && modeShows(clearButtonMode, editing_); }
bool TextField::isLeftViewShown() const { return leftView_ && modeShows(leftViewMode, editing_); }
bool TextField::isRightViewShown() const {
    // The clear button takes the right view's place while it shows.
    return rightView_ && modeShows(rightViewMode, editing_) && !isClearButtonShown();
}

bool TextField::canBecomeFirstResponder() const { return isEnabled(); }

bool TextField::becomeFirstResponder() { return beginTextInput(*this, isEnabled()); }

bool TextField::resignFirstResponder() { return endTextInput(*this); }

void TextField::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    if (!enabled && isFirstResponder()) resignFirstResponder();
}

void TextField::didBecomeFirstResponder() {
    auto keep = weak_from_this().lock();
    editing_ = true;
    if (clearsOnBeginEditing) setText("");
    setNeedsLayout();
    if (auto d = delegate()) d->didBeginEditing(*this);
    sendActionsForControlEvents(ControlEvents::EditingDidBegin);
    postNotification(kTextDidBeginEditingNotification);
    // The keyboard comes after the field has begun editing, as on the phone.
    if (isFirstResponder()) Keyboard::shared().inputDidBegin(this, keyboardType, returnKeyType, inputAccessoryView);
}

void TextField::didResignFirstResponder() {
    editing_ = false;
    if (!dying_) {
        auto keep = weak_from_this().lock();
        setNeedsLayout();
        if (auto d = delegate()) d->didEndEditing(*this);
        sendActionsForControlEvents(ControlEvents::EditingDidEnd);
        postNotification(kTextDidEndEditingNotification);
    }
    // After the delegate: one that moves the focus on to another input keeps the keyboard up.
    Keyboard::shared().inputDidEnd(this);
}

void TextField::postNotification(const char* name) {
    NotificationCenter::defaultCenter().post(name, weak_from_this().lock());
}

void TextField::textDidChange() {
    setNeedsLayout();
    sendActionsForControlEvents(ControlEvents::EditingChanged);
    postNotification(kTextDidChangeNotification);
}

bool TextField::change(Range range, const std::string& replacement) {
    auto keep = weak_from_this().lock();
    if (auto d = delegate(); d && !d->shouldChangeCharactersInRange(*this, range, replacement)) return false;
    text_.replaceCharacters(range, styledText(replacement, font_, textColor_));
    textDidChange();
    return true;
}

size_t TextField::typeText(const std::string& text) {
    return typeIntoInput(*this, text, [this](Range r, const std::string& s) { return change(r, s); });
}

bool TextField::pasteText(const std::string& text) {
    return pasteIntoInput(*this, text, [this](Range r, const std::string& s) { return change(r, s); });
}

bool TextField::deleteBackward() {
    return deleteBackwardInInput(*this, [this](Range r, const std::string& s) { return change(r, s); });
}

bool TextField::pressReturn() {
    if (!editing_) return false;
    auto keep = weak_from_this().lock();
    bool ok = true;
    if (auto d = delegate()) ok = d->shouldReturn(*this);
    if (!ok) return false;
    if (actionCount(ControlEvents::EditingDidEndOnExit) > 0) {
        sendActionsForControlEvents(ControlEvents::EditingDidEndOnExit);
        resignFirstResponder();
    }
    return true;
}

bool TextField::tapClearButton() {
    if (text_.empty()) return false;
    if (!editing_ && !becomeFirstResponder()) return false;
    auto keep = weak_from_this().lock();
    if (auto d = delegate(); d && !d->shouldClear(*this)) return false;
    setText("");
    textDidChange();
    return true;
}

Rect TextField::leftViewRectForBounds(const Rect& b) const {
    if (!leftView_) return Rect();
    Size s = leftView_->bounds().size;
    return Rect(b.x(), b.y() + (b.height() - s.height) / 2, s.width, s.height);
}

Rect TextField::rightViewRectForBounds(const Rect& b) const {
    if (!rightView_) return Rect();
    Size s = rightView_->bounds().size;
    return Rect(b.maxX() - s.width, b.y() + (b.height() - s.height) / 2, s.width, s.height);
}

Rect TextField::textRectForBounds(const Rect& b) const {
    double left = b.x(), right = b.maxX();
    double inset = borderStyle == TextBorderStyle::None ? 0 : 7;
    if (isLeftViewShown()) left = leftViewRectForBounds(b).maxX();
    else left += inset;
    if (isClearButtonShown()) right -= kClearButtonWidth + 2 * kClearButtonMargin;
    else if (isRightViewShown()) right = rightViewRectForBounds(b).minX();
    else right -= inset;
    return Rect(left, b.y(), std::max(0.0, right - left), b.height());
}

void TextField::layoutSubviews() {
    Rect b = bounds();
    if (leftView_) {
        leftView_->setFrame(leftViewRectForBounds(b));
        leftView_->hidden = !isLeftViewShown();
    }
    if (rightView_) {
        rightView_->setFrame(rightViewRectForBounds(b));
        rightView_->hidden = !isRightViewShown();
    }
}

Size TextField::sizeThatFits(Size) const {
    const auto& m = TextMetrics::current();
    double w = m.measure(text_.empty() ? AttributedString(placeholder_) : text_, font_, TextMetrics::kUnlimited, 1).width;
    double h = m.lineHeight(font_);
    if (borderStyle != TextBorderStyle::None) w += 14, h += 12;
    if (leftView_) w += leftView_->bounds().width();
    if (rightView_) w += rightView_->bounds().width();
    return {std::ceil(w), std::ceil(h)};
}

void TextField::touchesEnded(const std::vector<std::shared_ptr<Touch>>& touches) {
    if (!ownsTouch(touches)) return Control::touchesEnded(touches);
    auto keep = weak_from_this().lock();
    bool inside = bounds().contains(touches.front()->locationIn(this));
    Control::touchesEnded(touches);
    if (inside && isEnabled() && !editing_) becomeFirstResponder();
}

std::string TextField::displayText() const {
    if (!secure_) return text();
    std::string out;
    for (size_t i = 0, n = splitCharacters(text()).size(); i < n; ++i) out += "\xE2\x80\xA2";  // •
    return out;
}

std::string TextField::placeholderText() const { return placeholder_; }

void TextField::draw(DrawContext& ctx) const {
    Rect b = bounds();
    auto image = !isEnabled() && disabledBackground ? disabledBackground : background;
    if (image) ctx.drawImage(*image, b, ContentMode::ScaleToFill);
    switch (borderStyle) {
        case TextBorderStyle::RoundedRect:
            ctx.fillRoundedRect(b, 5, Color::white());
            ctx.strokeRoundedRect(b.insetBy(0.25, 0.25), 5, Color::white(0.8), 0.5);
            break;
        case TextBorderStyle::Line: ctx.strokeRect(b.insetBy(0.5, 0.5), Color::black(), 1); break;
        case TextBorderStyle::Bezel: ctx.strokeRect(b.insetBy(0.5, 0.5), Color::gray(), 1); break;
        case TextBorderStyle::None: break;
    }
    TextStyle style;
    style.font = font_;
    style.color = textColor_;
    style.alignment = textAlignment;
    style.numberOfLines = 1;
    style.lineBreakMode = LineBreakMode::TruncateTail;
    Rect textRect = textRectForBounds(b);
    if (!text_.empty()) {
        if (secure_) ctx.drawText(displayText(), textRect, style);
        else ctx.drawText(text_, textRect, style);
    } else {
        // The placeholder, in grey unless it brings its own colours.
        style.color = Color::white(0.7);
        if (attributedPlaceholder_) ctx.drawText(*attributedPlaceholder_, textRect, style);
        else if (!placeholder_.empty()) ctx.drawText(placeholder_, textRect, style);
    }
    if (isClearButtonShown()) {
        Rect circle(b.maxX() - kClearButtonMargin - kClearButtonWidth, b.midY() - kClearButtonWidth / 2,
                    kClearButtonWidth, kClearButtonWidth);
        ctx.fillEllipse(circle, Color::white(0.7));
        Rect cross = circle.insetBy(6, 6);
        ctx.drawLine(cross.origin, {cross.maxX(), cross.maxY()}, Color::white(), 1.5);
        ctx.drawLine({cross.maxX(), cross.y()}, {cross.x(), cross.maxY()}, Color::white(), 1.5);
    }
}

}  // namespace pf
