#include "widgets/ITGCenterLineLabel.h"

void ITGCenterLineLabel::setText(const std::string& text) {
    pf::TextAttributes attributes;
    attributes.font = font();
    attributes.foregroundColor = textColor();
    attributes.strikethroughStyle = pf::UnderlineStyle::Single;
    attributes.strikethroughColor = textColor();
    setAttributedText(pf::AttributedString(text, attributes));
}

void ITGCenterLineLabel::setTextColor(const pf::Color& color) {
    Label::setTextColor(color);
    pf::TextAttributes line;
    line.strikethroughColor = color;
    pf::AttributedString shown = attributedText();
    shown.addAttributes(line, {0, shown.length()});
    setAttributedText(shown);
}
