#include "platform/ui/TextMetrics.h"

#include <algorithm>
#include <cmath>

#include "platform/foundation/Reset.h"
#include "platform/foundation/Strings.h"

namespace pf {
namespace {

// Advances of the printable ASCII characters (0x20 … 0x7E), as fractions of the font size.
constexpr double kAscii[95] = {
    // space ! " # $ % & ' ( ) * + , - . /
    0.28, 0.28, 0.40, 0.60, 0.55, 0.85, 0.70, 0.22, 0.33, 0.33, 0.45, 0.60, 0.28, 0.36, 0.28, 0.36,
    // 0-9
    0.55, 0.55, 0.55, 0.55, 0.55, 0.55, 0.55, 0.55, 0.55, 0.55,
    // : ; < = > ? @
    0.28, 0.28, 0.60, 0.60, 0.60, 0.50, 0.95,
    // A-Z (I narrow, J, M and W wide)
    0.65, 0.65, 0.65, 0.65, 0.65, 0.65, 0.65, 0.65, 0.28, 0.50, 0.65, 0.65, 0.85,
    0.65, 0.65, 0.65, 0.65, 0.65, 0.65, 0.65, 0.65, 0.65, 0.95, 0.65, 0.65, 0.65,
    // [ \ ] ^ _ `
    0.33, 0.36, 0.33, 0.50, 0.50, 0.30,
    // a-z (f, i, j, l, r, t narrow; m, w wide)
    0.52, 0.52, 0.52, 0.52, 0.52, 0.32, 0.52, 0.52, 0.24, 0.24, 0.52, 0.24, 0.85,
    0.52, 0.52, 0.52, 0.52, 0.35, 0.52, 0.33, 0.52, 0.52, 0.85, 0.52, 0.52, 0.52,
    // { | } ~
    0.33, 0.26, 0.33, 0.60,
};

constexpr double kBoldFactor = 1.05;
constexpr double kLineHeightFactor = 1.2;
constexpr double kEpsilon = 1e-9;
constexpr char32_t kEllipsis = 0x2026;

bool isZeroWidth(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x200B && c <= 0x200F) || c == 0xFEFF ||
           (c >= 0xFE00 && c <= 0xFE0F) || c == 0x2060 || c < 0x20 || c == 0x7F;
}

// Characters that are words of their own for word wrapping: CJK, full-width forms, attachments.
bool breaksAround(char32_t c) { return c >= 0x2E80 || c == 0xFFFC; }

bool isBlank(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000 || c == 0xA0; }
bool isNewline(char32_t c) { return c == '\n' || c == '\r' || c == 0x2028 || c == 0x2029; }

struct Glyph {
    char32_t c = 0;
    size_t pos = 0;   // UTF-16 index
    size_t units = 1; // UTF-16 length
    double advance = 0;
    double height = 0;
    const TextAttributes* attrs = nullptr;
};

std::shared_ptr<TextMetrics>& installed() {
    static std::shared_ptr<TextMetrics>* m = [] {
        auto* p = new std::shared_ptr<TextMetrics>(std::make_shared<TextMetrics>());
        registerReset([p] { *p = std::make_shared<TextMetrics>(); });
        return p;
    }();
    return *m;
}

struct LineSpan {
    size_t begin = 0, end = 0;  // glyph indexes; end excludes the newline
    bool endsWithNewline = false;
};

}  // namespace

TextMetrics& TextMetrics::current() { return *installed(); }

void TextMetrics::setCurrent(std::shared_ptr<TextMetrics> metrics) {
    installed() = metrics ? std::move(metrics) : std::make_shared<TextMetrics>();
}

double TextMetrics::advance(char32_t c, const Font& font) const {
    double f;
    if (c >= 0x20 && c < 0x7F) f = kAscii[c - 0x20];
    else if (c == '\t') f = 4 * kAscii[0];
    else if (isZeroWidth(c) || isNewline(c)) f = 0;
    else f = 1.0;
    double w = f * font.size;
    return font.bold ? w * kBoldFactor : w;
}

double TextMetrics::lineHeight(const Font& font) const { return kLineHeightFactor * font.size; }

TextLayout TextMetrics::layout(const AttributedString& text, const Font& font, double maxWidth, int numberOfLines,
                               LineBreakMode mode) const {
    TextLayout out;
    if (maxWidth <= 0) maxWidth = kUnlimited;

    // Characters with their advances.
    std::u16string u = toUtf16(text.string());
    const std::vector<TextAttributes>& attrs = text.unitAttributes();
    std::vector<Glyph> glyphs;
    for (size_t i = 0; i < u.size();) {
        Glyph g;
        g.pos = i;
        char32_t c = u[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < u.size() && u[i + 1] >= 0xDC00 && u[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (u[i + 1] - 0xDC00);
            g.units = 2;
        }
        g.c = c;
        g.attrs = &attrs[i];
        const Font& f = g.attrs->font ? *g.attrs->font : font;
        g.height = lineHeight(f);
        if (g.attrs->attachment && c == 0xFFFC) {
            g.advance = g.attrs->attachment->bounds.width();
            g.height = std::max(g.height, g.attrs->attachment->bounds.height());
        } else {
            g.advance = advance(c, f);
        }
        if (g.attrs->kern && !isNewline(c)) g.advance += *g.attrs->kern;
        glyphs.push_back(g);
        i += g.units;
    }
    if (glyphs.empty()) return out;

    // Greedy line breaking.
    std::vector<LineSpan> spans;
    bool byChar = mode == LineBreakMode::CharWrap;
    size_t i = 0;
    while (true) {
        LineSpan line;
        line.begin = i;
        double width = 0;  // including trailing blanks
        while (i < glyphs.size() && !isNewline(glyphs[i].c)) {
            // The next unit that must stay together: one character, or a word with its blanks.
            size_t j = i + 1;
            if (!byChar && !breaksAround(glyphs[i].c) && !isBlank(glyphs[i].c)) {
                while (j < glyphs.size() && !isNewline(glyphs[j].c) && !isBlank(glyphs[j].c) &&
                       !breaksAround(glyphs[j].c))
                    ++j;
            }
            double inked = 0, full = 0;
            for (size_t k = i; k < j; ++k) inked += glyphs[k].advance;
            full = inked;
            size_t withBlanks = j;
            while (withBlanks < glyphs.size() && isBlank(glyphs[withBlanks].c)) full += glyphs[withBlanks++].advance;
            if (width + inked <= maxWidth + kEpsilon || isBlank(glyphs[i].c)) {
                width += full;
                i = withBlanks;
                continue;
            }
            if (i == line.begin) {
                // A word wider than the line: as many characters as fit, at least one.
                size_t k = i;
                double w = 0;
                while (k < j && (k == i || w + glyphs[k].advance <= maxWidth + kEpsilon)) w += glyphs[k++].advance;
                i = k;
            }
            break;
        }
        line.end = i;
        if (i < glyphs.size() && isNewline(glyphs[i].c)) {
            line.endsWithNewline = true;
            // "\r\n" is one line end.
            if (glyphs[i].c == '\r' && i + 1 < glyphs.size() && glyphs[i + 1].c == '\n') ++i;
            ++i;
        }
        spans.push_back(line);
        if (i >= glyphs.size() && !line.endsWithNewline) break;
        if (i >= glyphs.size()) {
            spans.push_back({i, i, false});  // the empty line after a final newline
            break;
        }
    }

    // Line cap.
    bool capped = numberOfLines > 0 && spans.size() > size_t(numberOfLines);
    if (capped) spans.resize(size_t(numberOfLines));
    out.truncated = capped;
    bool truncating = isTruncating(mode);

    auto inkedWidth = [&](size_t b, size_t e) {
        while (e > b && isBlank(glyphs[e - 1].c)) --e;
        double w = 0;
        for (size_t k = b; k < e; ++k) w += glyphs[k].advance;
        return w;
    };
    auto textOf = [&](size_t b, size_t e) {
        std::string s;
        for (size_t k = b; k < e; ++k) s += utf8(glyphs[k].c);
        return s;
    };
    auto unitsOf = [&](size_t b, size_t e) -> Range {
        if (b >= e) return {b < glyphs.size() ? glyphs[b].pos : u.size(), 0};
        return {glyphs[b].pos, glyphs[e - 1].pos + glyphs[e - 1].units - glyphs[b].pos};
    };

    double y = 0;
    for (size_t n = 0; n < spans.size(); ++n) {
        const LineSpan& s = spans[n];
        TextLine line;
        line.range = unitsOf(s.begin, s.end);
        line.text = textOf(s.begin, s.end);
        line.width = inkedWidth(s.begin, s.end);
        size_t at = std::min(s.begin, glyphs.size() - 1);
        const Font& lineFont = glyphs[at].attrs->font ? *glyphs[at].attrs->font : font;
        line.height = lineHeight(lineFont);
        for (size_t k = s.begin; k < s.end; ++k) line.height = std::max(line.height, glyphs[k].height);

        bool last = n + 1 == spans.size();
        if (last && capped && truncating) {
            // The rest of the paragraph on this line, cut to fit with an ellipsis.
            size_t e = s.end;
            while (e < glyphs.size() && !isNewline(glyphs[e].c)) ++e;
            double ell = advance(kEllipsis, lineFont);
            size_t k = s.begin;
            double w = 0;
            while (k < e && w + glyphs[k].advance + ell <= maxWidth + kEpsilon) w += glyphs[k++].advance;
            while (k > s.begin && isBlank(glyphs[k - 1].c)) --k;
            line.range = unitsOf(s.begin, k);
            line.text = textOf(s.begin, k) + utf8(kEllipsis);
            line.width = inkedWidth(s.begin, k) + ell;
        } else if (last && !capped && truncating && line.width > maxWidth + kEpsilon) {
            line.width = maxWidth;
            out.truncated = true;
        }
        line.y = y;
        y += line.height;
        if (!last) {
            const auto& ps = glyphs[at].attrs->paragraphStyle;
            if (ps) y += ps->lineSpacing + (s.endsWithNewline ? ps->paragraphSpacing : 0);
        }
        out.size.width = std::max(out.size.width, std::min(line.width, maxWidth));
        out.lines.push_back(std::move(line));
    }
    out.size.height = y;
    return out;
}

}  // namespace pf
