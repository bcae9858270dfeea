#pragma once
// RangeTapLabel: a label with tappable ranges. The text (plain or styled) wraps by word at the
// label's width and is centred vertically when it is shorter than the label; each tappable range
// is covered, line by line, by transparent buttons named after the range's characters (so a
// person, and the screen driver, taps the words themselves), whose tap reports the range. Taps
// elsewhere do nothing.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/Strings.h"
#include "platform/ui/AttributedString.h"
#include "platform/ui/View.h"

namespace pf {

class Button;
class Label;

class RangeTapLabel : public View {
public:
    using TapHandler = std::function<void(Range range)>;

    static std::shared_ptr<RangeTapLabel> create(const Rect& frame);
    explicit RangeTapLabel(const Rect& frame);

    // Plain text in one font and colour; the tappable ranges are cleared.
    void setText(const std::string& text, const Font& font, const Color& color);
    // Styled text, `font` for the runs that name none; the tappable ranges are cleared.
    void setAttributedText(const AttributedString& text, const Font& font);
    // Colours the range and makes it tappable.
    void addLink(Range range, const Color& color);
    // Makes the range tappable as it is drawn. A range past the text is ignored; one that runs
    // past it is cut at its end.
    void addTappableRange(Range range);
    const std::vector<Range>& tappableRanges() const { return links_; }
    TapHandler onTap;

    const std::shared_ptr<Label>& label() const { return label_; }
    const std::string& text() const { return text_.string(); }
    const AttributedString& attributedText() const { return text_; }

    void layoutSubviews() override;
    std::string typeName() const override { return "RangeTapLabel"; }

private:
    void textChanged();
    void rangeTapped(const Button& button);

    std::shared_ptr<Label> label_;
    AttributedString text_;
    Font font_ = Font::system(14);
    std::vector<Range> links_;
    std::vector<std::shared_ptr<Button>> zones_;
    bool zonesValid_ = false;
    Size zonesSize_;
};

}  // namespace pf
