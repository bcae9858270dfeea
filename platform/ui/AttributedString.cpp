#include "platform/ui/AttributedString.h"

#include <algorithm>

namespace pf {
namespace {
template <class T>
void take(std::optional<T>& into, const std::optional<T>& from) {
    if (from) into = from;
}
}  // namespace

void TextAttributes::merge(const TextAttributes& o) {
    take(font, o.font);
    take(foregroundColor, o.foregroundColor);
    take(backgroundColor, o.backgroundColor);
    take(strikethroughStyle, o.strikethroughStyle);
    take(strikethroughColor, o.strikethroughColor);
    take(underlineStyle, o.underlineStyle);
    take(underlineColor, o.underlineColor);
    take(kern, o.kern);
    take(baselineOffset, o.baselineOffset);
    take(paragraphStyle, o.paragraphStyle);
    if (o.attachment) attachment = o.attachment;
    if (!o.link.empty()) link = o.link;
}

bool TextAttributes::empty() const { return *this == TextAttributes{}; }

bool TextAttributes::operator==(const TextAttributes& o) const {
    return font == o.font && foregroundColor == o.foregroundColor && backgroundColor == o.backgroundColor &&
           strikethroughStyle == o.strikethroughStyle && strikethroughColor == o.strikethroughColor &&
           underlineStyle == o.underlineStyle && underlineColor == o.underlineColor && kern == o.kern &&
           baselineOffset == o.baselineOffset && paragraphStyle == o.paragraphStyle && attachment == o.attachment &&
           link == o.link;
}

AttributedString::AttributedString(const std::string& text, const TextAttributes& attributes)
    : text_(text), attrs_(utf16Length(text), attributes) {}

AttributedString AttributedString::withAttachment(const TextAttachment& attachment) {
    TextAttributes a;
    a.attachment = std::make_shared<TextAttachment>(attachment);
    return AttributedString(kAttachmentCharacter, a);
}

static Range clampRange(Range r, size_t length) {
    size_t loc = std::min(r.location, length);
    size_t len = std::min(r.length, length - loc);
    return {loc, len};
}

void AttributedString::addAttributes(const TextAttributes& attributes, Range range) {
    Range r = clampRange(range, attrs_.size());
    for (size_t i = r.location; i < r.location + r.length; ++i) attrs_[i].merge(attributes);
}

void AttributedString::setAttributes(const TextAttributes& attributes, Range range) {
    Range r = clampRange(range, attrs_.size());
    for (size_t i = r.location; i < r.location + r.length; ++i) attrs_[i] = attributes;
}

void AttributedString::addFont(const Font& f, Range r) {
    TextAttributes a;
    a.font = f;
    addAttributes(a, r);
}

void AttributedString::addForegroundColor(const Color& c, Range r) {
    TextAttributes a;
    a.foregroundColor = c;
    addAttributes(a, r);
}

TextAttributes AttributedString::attributesAt(size_t index, Range* effective) const {
    if (index >= attrs_.size()) {
        if (effective) *effective = {index, 0};
        return {};
    }
    if (effective) {
        size_t b = index, e = index + 1;
        while (b > 0 && attrs_[b - 1] == attrs_[index]) --b;
        while (e < attrs_.size() && attrs_[e] == attrs_[index]) ++e;
        *effective = {b, e - b};
    }
    return attrs_[index];
}

void AttributedString::append(const AttributedString& other) { insert(other, attrs_.size()); }

void AttributedString::insert(const AttributedString& other, size_t location) {
    replaceCharacters(Range{location, 0}, other);
}

void AttributedString::replaceCharacters(Range range, const std::string& text) {
    Range r = clampRange(range, attrs_.size());
    TextAttributes a;
    if (r.length > 0) a = attrs_[r.location];
    else if (r.location > 0) a = attrs_[r.location - 1];
    else if (!attrs_.empty()) a = attrs_[0];
    replaceCharacters(r, AttributedString(text, a));
}

void AttributedString::replaceCharacters(Range range, const AttributedString& other) {
    Range r = clampRange(range, attrs_.size());
    std::u16string u = toUtf16(text_);
    u.replace(r.location, r.length, toUtf16(other.text_));
    text_ = fromUtf16(u);
    attrs_.erase(attrs_.begin() + std::ptrdiff_t(r.location), attrs_.begin() + std::ptrdiff_t(r.location + r.length));
    attrs_.insert(attrs_.begin() + std::ptrdiff_t(r.location), other.attrs_.begin(), other.attrs_.end());
    // A replacement that split a surrogate pair leaves the UTF-8 text and the UTF-16 count
    // in different shapes; keep them in step.
    attrs_.resize(utf16Length(text_));
}

void AttributedString::deleteCharacters(Range range) { replaceCharacters(range, AttributedString()); }

AttributedString AttributedString::substring(Range range) const {
    Range r = clampRange(range, attrs_.size());
    AttributedString out;
    out.text_ = pf::substring(text_, r.location, r.length);
    out.attrs_.assign(attrs_.begin() + std::ptrdiff_t(r.location),
                      attrs_.begin() + std::ptrdiff_t(r.location + r.length));
    out.attrs_.resize(utf16Length(out.text_));
    return out;
}

std::vector<AttributedString::Run> AttributedString::runs() const {
    std::vector<Run> out;
    for (size_t i = 0; i < attrs_.size(); ++i) {
        if (!out.empty() && out.back().attributes == attrs_[i]) {
            ++out.back().range.length;
        } else {
            out.push_back({{i, 1}, attrs_[i]});
        }
    }
    return out;
}

}  // namespace pf
