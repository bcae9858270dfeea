#include "platform/ui/TextView.h"

#include <algorithm>
#include <cmath>

#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/DrawContext.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Touch.h"

namespace pf {

TextView::TextView() : TextView(Rect()) {}

TextView::TextView(const Rect& frame) : View(frame) {}

TextView::~TextView() {
    dying_ = true;
    if (isFirstResponder()) Responder::resignFirstResponder();
}

void TextView::setText(const std::string& text) {
    text_ = styledText(text, font_, textColor_);
    selected_ = {Range::NotFound, 0};
    setNeedsLayout();
}

void TextView::setAttributedText(const AttributedString& text) {
    text_ = text;
    selected_ = {Range::NotFound, 0};
    setNeedsLayout();
}

Range TextView::selectedRange() const {
    const size_t length = text_.length();
    if (!selected_.found() || selected_.location > length) return {length, 0};
    return {selected_.location, std::min(selected_.length, length - selected_.location)};
}

void TextView::setSelectedRange(Range range) {
    const size_t length = text_.length();
    const size_t at = std::min(range.location, length);
    selected_ = {at, std::min(range.length, length - at)};
}

void TextView::setContentOffsetY(double y) {
    const double most = std::max(0.0, contentSize().height - bounds().height());
    offsetY_ = std::clamp(y, 0.0, most);
}

void TextView::scrollRectToVisible(const Rect& rect, bool) {
    const double height = bounds().height();
    if (rect.maxY() > offsetY_ + height) setContentOffsetY(rect.maxY() - height);
    if (rect.y() < offsetY_) setContentOffsetY(rect.y());
}

void TextView::setFont(const Font& f) {
    font_ = f;
    text_.addFont(f, {0, text_.length()});
}

void TextView::setTextColor(const Color& c) {
    textColor_ = c;
    text_.addForegroundColor(c, {0, text_.length()});
}

bool TextView::becomeFirstResponder() { return beginTextInput(*this, editable); }

bool TextView::resignFirstResponder() { return endTextInput(*this); }

void TextView::didBecomeFirstResponder() {
    auto keep = weak_from_this().lock();
    editing_ = true;
    if (auto d = delegate()) d->didBeginEditing(*this);
    post(kTextDidBeginEditingNotification);
    if (isFirstResponder()) Keyboard::shared().inputDidBegin(this, keyboardType, returnKeyType, inputAccessoryView);
}

void TextView::didResignFirstResponder() {
    editing_ = false;
    if (!dying_) {
        auto keep = weak_from_this().lock();
        if (auto d = delegate()) d->didEndEditing(*this);
        post(kTextDidEndEditingNotification);
    }
    Keyboard::shared().inputDidEnd(this);
}

void TextView::post(const char* name) { NotificationCenter::defaultCenter().post(name, weak_from_this().lock()); }

bool TextView::change(Range range, const std::string& replacement) {
    auto keep = weak_from_this().lock();
    if (auto d = delegate(); d && !d->shouldChangeTextInRange(*this, range, replacement)) return false;
    text_.replaceCharacters(range, styledText(replacement, font_, textColor_));
    selected_ = {range.location + utf16Length(replacement), 0};
    setNeedsLayout();
    if (auto d = delegate()) d->didChange(*this);
    post(kTextDidChangeNotification);
    return true;
}

size_t TextView::typeText(const std::string& text) {
    return typeIntoInput(*this, text, [this](Range r, const std::string& s) { return change(r, s); });
}

bool TextView::pasteText(const std::string& text) {
    return pasteIntoInput(*this, text, [this](Range r, const std::string& s) { return change(r, s); });
}

bool TextView::deleteBackward() {
    return deleteBackwardInInput(*this, [this](Range r, const std::string& s) { return change(r, s); });
}

TextLayout TextView::textLayout() const {
    double w = bounds().width() - textContainerInset.left - textContainerInset.right - 2 * lineFragmentPadding;
    return TextMetrics::current().layout(text_, font_, std::max(1.0, w), 0, LineBreakMode::WordWrap);
}

Size TextView::sizeThatFits(Size size) const {
    double pad = textContainerInset.left + textContainerInset.right + 2 * lineFragmentPadding;
    double width = size.width > 0 ? size.width : bounds().width();
    double inner = width > pad ? width - pad : TextMetrics::kUnlimited;
    Size s = TextMetrics::current().measure(text_.empty() ? AttributedString(" ") : text_, font_, inner);
    return {width > 0 ? width : std::ceil(s.width + pad),
            std::ceil(s.height + textContainerInset.top + textContainerInset.bottom)};
}

void TextView::touchesEnded(const std::vector<std::shared_ptr<Touch>>& touches) {
    if (touches.empty()) return;
    if (editable && !editing_ && bounds().contains(touches.front()->locationIn(this))) becomeFirstResponder();
}

void TextView::draw(DrawContext& ctx) const {
    if (text_.empty()) return;
    Rect inner = textContainerInset.inset(bounds()).insetBy(lineFragmentPadding, 0);
    inner = Rect(inner.x(), inner.y() - offsetY_, inner.width(), std::max(inner.height(), contentSize().height));
    TextStyle style;
    style.font = font_;
    style.color = textColor_;
    style.alignment = textAlignment;
    style.numberOfLines = 0;
    style.lineBreakMode = LineBreakMode::WordWrap;
    style.verticalAlignment = TextVerticalAlignment::Top;
    ctx.pushClip(bounds());
    ctx.drawText(text_, inner, style);
    ctx.pop();
}

}  // namespace pf
