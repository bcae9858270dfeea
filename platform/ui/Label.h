#pragma once
// Label: read-only text, plain or attributed, on one or more lines.
#include <string>

#include "platform/ui/AttributedString.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/View.h"

namespace pf {

class Label : public View {
public:
    Label();
    explicit Label(const Rect& frame);

    // Text. Setting the plain text replaces the attributed text by the text in the label's
    // font and colour; attributedText() always describes what is shown.
    const std::string& text() const { return text_.string(); }
    void setText(const std::string& text);
    const AttributedString& attributedText() const { return text_; }
    void setAttributedText(const AttributedString& text);

    // Style of the whole text: setting these also applies them across the attributed text.
    const Font& font() const { return font_; }
    void setFont(const Font& font);
    const Color& textColor() const { return textColor_; }
    void setTextColor(const Color& color);
    TextAlignment textAlignment() const { return alignment_; }
    void setTextAlignment(TextAlignment a) { alignment_ = a; }
    LineBreakMode lineBreakMode() const { return lineBreak_; }
    void setLineBreakMode(LineBreakMode m) { lineBreak_ = m; }

    int numberOfLines = 1;  // 0: as many as needed
    Color highlightedTextColor = Color::white();
    bool highlighted = false;
    bool enabled = true;
    bool adjustsFontSizeToFitWidth = false;
    double minimumScaleFactor = 0;
    double preferredMaxLayoutWidth = 0;
    Color shadowColor = Color::clear();
    Size shadowOffset{0, -1};

    // The text laid out in the label's bounds (for drawing and tests).
    TextLayout textLayout() const;
    // Size of the text for a width of size.width (unlimited when <= 0), rounded up to whole points.
    Size sizeThatFits(Size size) const override;
    Size intrinsicContentSize() const;

    void draw(DrawContext& ctx) const override;
    std::string typeName() const override { return "Label"; }
    std::string displayText() const override { return text(); }

private:
    AttributedString text_;
    Font font_ = Font::system(17);
    Color textColor_ = Color::black();
    TextAlignment alignment_ = TextAlignment::Natural;
    LineBreakMode lineBreak_ = LineBreakMode::TruncateTail;
};

}  // namespace pf
