#include "widgets/QRVCaptchaView.h"

#include "platform/foundation/Strings.h"
#include "platform/ui/DrawContext.h"

namespace {

// Characters are drawn in turn in these colours.
const pf::Color kInk[] = {pf::Color::rgb255(253, 55, 96), pf::Color::rgb255(51, 102, 204),
                          pf::Color::rgb255(51, 153, 102), pf::Color::rgb255(204, 102, 0)};

std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> out;
    std::u16string units = pf::toUtf16(text);
    for (size_t i = 0; i < units.size(); ++i) {
        size_t n = (units[i] >= 0xD800 && units[i] <= 0xDBFF && i + 1 < units.size()) ? 2 : 1;
        out.push_back(pf::fromUtf16(units.substr(i, n)));
        i += n - 1;
    }
    return out;
}

}  // namespace

QRVCaptchaView::QRVCaptchaView(const pf::Rect& frame) : Button(frame, pf::ButtonType::Custom) {
    backgroundColor = pf::Color::rgb255(238, 238, 238);
    layer().cornerRadius = kCornerRadius;
    layer().masksToBounds = true;
}

void QRVCaptchaView::setCaptcha(const std::string& captcha) {
    if (captcha == captcha_ && draws_ > 0) return;
    captcha_ = captcha;
    setNeedsDisplay();
}

void QRVCaptchaView::setNeedsDisplay() {
    ++draws_;
    glyphs_.clear();
    auto chars = characters(captcha_);
    if (chars.empty()) return;
    pf::Size size = bounds().size;
    double slot = size.width / double(chars.size());
    for (size_t i = 0; i < chars.size(); ++i) {
        glyphs_.push_back({chars[i], pf::Rect(double(i) * slot, 0, slot, size.height), pf::Font::system(kFontSize),
                           kInk[i % std::size(kInk)]});
    }
}

void QRVCaptchaView::draw(pf::DrawContext& ctx) const {
    Button::draw(ctx);
    for (const auto& glyph : glyphs_) {
        pf::TextStyle style;
        style.font = glyph.font;
        style.color = glyph.color;
        style.alignment = pf::TextAlignment::Center;
        ctx.drawText(glyph.character, glyph.slot, style);
    }
}

void QRVCaptchaView::setFrame(const pf::Rect& frame) {
    Button::setFrame(frame);
    if (!captcha_.empty()) setNeedsDisplay();
}

void QRVCaptchaView::chack(const std::string& typed, const std::function<void(bool)>& result) const {
    if (!result) return;
    if (captcha_.empty()) {
        result(false);
        return;
    }
    result(caseSensitive ? typed == captcha_ : pf::toUpper(typed) == pf::toUpper(captcha_));
}
