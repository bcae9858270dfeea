#pragma once
// PlaceholderTextView: a multi-line text view with a placeholder label (light grey by default),
// shown only while the view holds no text. The label sits where the first line of text starts
// (5 points in, below the top inset), as wide as the view less 10 and as high as its text needs.
// Whether it shows is checked on every text-change notification, on textDidChanged, whenever
// the text is set in code and at each layout pass.
#include <memory>
#include <string>

#include "platform/ui/TextView.h"

namespace pf {
class Label;
struct Notification;
}  // namespace pf

class PlaceholderTextView : public pf::TextView {
public:
    static constexpr double kPlaceholderInset = 5;

    static std::shared_ptr<PlaceholderTextView> create(const pf::Rect& frame) {
        return std::make_shared<PlaceholderTextView>(frame);
    }
    explicit PlaceholderTextView(const pf::Rect& frame);
    ~PlaceholderTextView() override;

    const std::string& placeholder() const;
    void setPlaceholder(const std::string& placeholder);
    void setPlaceholderColor(const pf::Color& color);
    // The font of the text and of the placeholder.
    void setFont(const pf::Font& font);

    // Setting the text in code re-checks the placeholder.
    void setText(const std::string& text);
    void setAttributedText(const pf::AttributedString& text);

    // textDidChanged: hides the placeholder while there is text (the argument is not used).
    void textDidChanged(const pf::Notification* notification = nullptr);

    void setFrame(const pf::Rect& frame) override;
    void layoutSubviews() override;
    std::string typeName() const override { return "PlaceholderTextView"; }
    std::string placeholderText() const override { return placeholder(); }

private:
    void placeLabel();

    std::shared_ptr<pf::Label> label_;
};
