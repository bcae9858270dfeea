#pragma once
// QRVCaptchaView: a button that draws a captcha text character by character, each in the
// system font of 18 points centred in one of equal slots across the width, the characters
// taking four fixed colours in turn, on an RGB(238,238,238) background (corner radius 5).
// Screens add their own targets (a tap asks for a new captcha).
// chack compares what the member typed with the drawn text, upper-casing both unless
// caseSensitive; an empty captcha matches nothing.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Button.h"

class QRVCaptchaView : public pf::Button {
public:
    static constexpr double kFontSize = 18;
    static constexpr double kCornerRadius = 5;

    // One drawn character: its slot, the font and its colour.
    struct Glyph {
        std::string character;
        pf::Rect slot;
        pf::Font font;
        pf::Color color;
    };

    static std::shared_ptr<QRVCaptchaView> create(const pf::Rect& frame) {
        return std::make_shared<QRVCaptchaView>(frame);
    }
    explicit QRVCaptchaView(const pf::Rect& frame);

    // Keeps the text and redraws when it differs from the one drawn.
    void setCaptcha(const std::string& captcha);
    const std::string& captcha() const { return captcha_; }
    bool caseSensitive = false;
    // chack:result: — calls `result` with whether `typed` matches the drawn text.
    void chack(const std::string& typed, const std::function<void(bool)>& result) const;

    // How many times the text was laid out for drawing.
    int drawCount() const { return draws_; }
    void setNeedsDisplay() override;
    void setFrame(const pf::Rect& frame) override;
    void draw(pf::DrawContext& ctx) const override;

    std::string typeName() const override { return "QRVCaptchaView"; }
    std::string displayText() const override { return captcha_; }

private:
    std::string captcha_;
    std::vector<Glyph> glyphs_;
    int draws_ = 0;
};
