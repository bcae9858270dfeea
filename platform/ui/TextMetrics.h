#pragma once
// TextMetrics: the one place where text gets a size. The default metric is deterministic (a
// table of advances as fractions of the font size), so every height computed from text is
// the same on every machine:
//   - a character outside ASCII (CJK, full-width punctuation, emoji…) is 1.0 × size wide;
//   - ASCII uses the table in TextMetrics.cpp (digits 0.55, space 0.28, 'i' 'l' 'j' 0.24 …);
//   - bold widens every advance by 5 %; kern is added after every character;
//   - a line is 1.2 × size high (bold too); line spacing is added between lines;
//   - an attachment is as wide as its bounds and at least as high as them.
// Wrapping is greedy: by word (breaks after spaces; every CJK character is a word of its
// own; a word longer than the line breaks by character) or by character. Blanks at the end
// of a line add no width. A newline always ends a line.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/AttributedString.h"
#include "platform/ui/Font.h"
#include "platform/ui/Geometry.h"

namespace pf {

struct TextLine {
    Range range;         // UTF-16 range in the text (without the line's newline)
    std::string text;    // the characters shown (with "…" when truncated)
    double width = 0;    // without trailing blanks
    double height = 0;   // tallest font or attachment on the line
    double y = 0;        // top of the line from the top of the text
};

struct TextLayout {
    std::vector<TextLine> lines;
    Size size;                // width of the widest line, height of all lines with spacing
    bool truncated = false;   // text was left out because of the line cap or the width
};

class TextMetrics {
public:
    static constexpr double kUnlimited = 1e9;

    virtual ~TextMetrics() = default;
    // The metric in use (the deterministic default unless replaced; reset restores it).
    static TextMetrics& current();
    static void setCurrent(std::shared_ptr<TextMetrics> metrics);

    // Advance of one character (a Unicode code point) without kern.
    virtual double advance(char32_t c, const Font& font) const;
    // Height of one line in the font.
    virtual double lineHeight(const Font& font) const;

    // Lays out `text`, whose unset fonts are `font`, in lines of at most `maxWidth`, at most
    // `numberOfLines` lines (0: any number). Truncating break modes shorten the last line
    // with "…"; other modes clip it.
    TextLayout layout(const AttributedString& text, const Font& font, double maxWidth = kUnlimited,
                      int numberOfLines = 0, LineBreakMode mode = LineBreakMode::WordWrap) const;
    Size measure(const AttributedString& text, const Font& font, double maxWidth = kUnlimited,
                 int numberOfLines = 0, LineBreakMode mode = LineBreakMode::WordWrap) const {
        return layout(text, font, maxWidth, numberOfLines, mode).size;
    }
    Size measure(const std::string& text, const Font& font, double maxWidth = kUnlimited, int numberOfLines = 0,
                 LineBreakMode mode = LineBreakMode::WordWrap) const {
        return measure(AttributedString(text), font, maxWidth, numberOfLines, mode);
    }
    Size measure(const char* text, const Font& font, double maxWidth = kUnlimited, int numberOfLines = 0,
                 LineBreakMode mode = LineBreakMode::WordWrap) const {
        return measure(std::string(text), font, maxWidth, numberOfLines, mode);
    }
    // Width of one line of text with no wrapping.
    double widthOf(const std::string& text, const Font& font) const {
        return measure(text, font, kUnlimited, 1).width;
    }
};

}  // namespace pf
