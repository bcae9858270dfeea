#pragma once
// TRRangeTapLabel: a label with tappable ranges (the agreement line under the flight order
// form). The text wraps by word at the label's width, top to bottom from the label's top edge;
// each range added with addLink() is coloured and covered, line by line, by transparent
// buttons named after the range's characters, whose tap reports the range's start. Taps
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
}  // namespace pf

class TRRangeTapLabel : public pf::View {
public:
    using TapHandler = std::function<void(pf::Range range)>;

    static std::shared_ptr<TRRangeTapLabel> create(const pf::Rect& frame);
    explicit TRRangeTapLabel(const pf::Rect& frame);

    void setText(const std::string& text, const pf::Font& font, const pf::Color& color);
    void addLink(pf::Range range, const pf::Color& color);
    TapHandler onTap;

    const std::shared_ptr<pf::Label>& label() const { return label_; }
    const std::string& text() const { return text_.string(); }

    void layoutSubviews() override;
    std::string typeName() const override { return "TRRangeTapLabel"; }

private:
    void linkTapped(pf::Button& button);

    std::shared_ptr<pf::Label> label_;
    pf::AttributedString text_;
    pf::Font font_ = pf::Font::system(14);
    std::vector<pf::Range> links_;
    std::vector<std::shared_ptr<pf::Button>> zones_;
    bool zonesValid_ = false;
    pf::Size zonesSize_;
};
