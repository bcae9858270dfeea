#pragma once
// AttributedString: text with attributes over UTF-16 ranges (font, colours, strike-through,
// underline, letter spacing, paragraph style and inline image attachments). An attachment
// occupies one U+FFFC character.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Strings.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Geometry.h"

namespace pf {

class Image;

enum class TextAlignment { Left, Center, Right, Justified, Natural };
enum class LineBreakMode { WordWrap, CharWrap, Clip, TruncateHead, TruncateTail, TruncateMiddle };
// Whether a break mode shortens cut text with "…" (the other modes clip it).
inline bool isTruncating(LineBreakMode m) {
    return m == LineBreakMode::TruncateHead || m == LineBreakMode::TruncateTail || m == LineBreakMode::TruncateMiddle;
}
// Values as the phone numbers them (single 1, thick 2, double 9).
enum class UnderlineStyle { None = 0, Single = 1, Thick = 2, Double = 9 };

struct ParagraphStyle {
    double lineSpacing = 0;  // extra space between lines
    double paragraphSpacing = 0;
    TextAlignment alignment = TextAlignment::Natural;
    LineBreakMode lineBreakMode = LineBreakMode::WordWrap;
    double firstLineHeadIndent = 0;
    double headIndent = 0;
    double minimumLineHeight = 0;
    double maximumLineHeight = 0;
    bool operator==(const ParagraphStyle&) const = default;
};

// An inline image: drawn in a box of `bounds` (x, y relative to the baseline origin).
struct TextAttachment {
    std::shared_ptr<Image> image;
    Rect bounds;
};

// Attributes of a range; unset members fall back to the owner's defaults (label font, …).
struct TextAttributes {
    std::optional<Font> font;
    std::optional<Color> foregroundColor;
    std::optional<Color> backgroundColor;
    std::optional<UnderlineStyle> strikethroughStyle;
    std::optional<Color> strikethroughColor;
    std::optional<UnderlineStyle> underlineStyle;
    std::optional<Color> underlineColor;
    std::optional<double> kern;  // extra advance after each character
    std::optional<double> baselineOffset;
    std::optional<ParagraphStyle> paragraphStyle;
    std::shared_ptr<TextAttachment> attachment;
    std::string link;

    // Members set in `o` replace those here.
    void merge(const TextAttributes& o);
    bool empty() const;
    bool operator==(const TextAttributes& o) const;
};

class AttributedString {
public:
    static constexpr char kAttachmentCharacter[] = "\xEF\xBF\xBC";  // U+FFFC

    AttributedString() = default;
    AttributedString(const std::string& text, const TextAttributes& attributes = {});  // NOLINT: implicit
    AttributedString(const char* text) : AttributedString(std::string(text)) {}        // NOLINT: implicit
    // One U+FFFC character carrying the attachment.
    static AttributedString withAttachment(const TextAttachment& attachment);

    const std::string& string() const { return text_; }
    size_t length() const { return attrs_.size(); }  // UTF-16 units
    bool empty() const { return attrs_.empty(); }

    // Attribute editing by UTF-16 range (clamped to the string).
    void addAttributes(const TextAttributes& attributes, Range range);  // merges
    void setAttributes(const TextAttributes& attributes, Range range);  // replaces
    void addFont(const Font& f, Range r);
    void addForegroundColor(const Color& c, Range r);
    // Attributes at a UTF-16 index (empty past the end); `effective` receives the longest
    // range around it with the same attributes.
    TextAttributes attributesAt(size_t index, Range* effective = nullptr) const;
    // The attributes of every UTF-16 unit, in order.
    const std::vector<TextAttributes>& unitAttributes() const { return attrs_; }

    // Text editing.
    void append(const AttributedString& other);
    void insert(const AttributedString& other, size_t location);
    // The replacement text takes the attributes of the first replaced character (or of the
    // character before, when the range is empty).
    void replaceCharacters(Range range, const std::string& text);
    void replaceCharacters(Range range, const char* text) { replaceCharacters(range, std::string(text)); }
    void replaceCharacters(Range range, const AttributedString& other);
    void deleteCharacters(Range range);
    AttributedString substring(Range range) const;

    // Maximal runs of equal attributes, in order.
    struct Run {
        Range range;
        TextAttributes attributes;
    };
    std::vector<Run> runs() const;

    bool operator==(const AttributedString& o) const { return text_ == o.text_ && attrs_ == o.attrs_; }

private:
    std::string text_;
    std::vector<TextAttributes> attrs_;  // one per UTF-16 unit
};

}  // namespace pf
