#include <gtest/gtest.h>

#include "platform/foundation/Reset.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"
#include "UiPrinters.h"

using namespace pf;

namespace {
const Font kF = Font::system(10);  // advances: a-e 5.2, f 3.2, space 2.8, 'w' 8.5, CJK 10; line 12
}

TEST(TextMetrics, MeasuresAndWrapsDeterministically) {
    struct Case {
        const char* name;
        std::string text;
        double maxWidth;
        int lines;
        LineBreakMode mode;
        Size size;
        size_t lineCount;
    } cases[] = {
        {"mixed CJK and ASCII on one line", "你好ab", 0, 0, LineBreakMode::WordWrap, {30.4, 12}, 1},
        {"digits", "138", 0, 0, LineBreakMode::WordWrap, {16.5, 12}, 1},
        {"breaks at the space", "hello world", 30, 0, LineBreakMode::WordWrap, {24.8, 24}, 2},
        {"word wrap keeps the word whole", "ab cdef", 25, 0, LineBreakMode::WordWrap, {18.8, 24}, 2},
        {"char wrap fills the line", "ab cdef", 25, 0, LineBreakMode::CharWrap, {23.6, 24}, 2},
        {"a word longer than the line breaks by character", "abcdef", 12, 0, LineBreakMode::WordWrap,
         {10.4, 36}, 3},
        {"each CJK character is a word", "ab你好", 25, 0, LineBreakMode::WordWrap, {20.4, 24}, 2},
        {"CJK two per line", "你好世界", 25, 0, LineBreakMode::WordWrap, {20, 24}, 2},
        {"line cap", "你好世界你好", 25, 2, LineBreakMode::WordWrap, {20, 24}, 2},
        {"trailing blanks add no width", "ab   ", 0, 0, LineBreakMode::WordWrap, {10.4, 12}, 1},
        {"inner blanks do", "ab   cd", 0, 0, LineBreakMode::WordWrap, {29.2, 12}, 1},
        {"blanks hang at the end of a full line", "ab      cd", 15, 0, LineBreakMode::WordWrap, {10.4, 24}, 2},
        {"newline ends a line", "ab\ncd", 0, 0, LineBreakMode::WordWrap, {10.4, 24}, 2},
        {"final newline opens an empty line", "ab\n", 0, 0, LineBreakMode::WordWrap, {10.4, 24}, 2},
        {"empty text", "", 100, 0, LineBreakMode::WordWrap, {0, 0}, 0},
    };
    for (const auto& c : cases) {
        TextLayout l = TextMetrics::current().layout(c.text, kF, c.maxWidth, c.lines, c.mode);
        EXPECT_NEAR(l.size.width, c.size.width, 1e-9) << c.name;
        EXPECT_NEAR(l.size.height, c.size.height, 1e-9) << c.name;
        EXPECT_EQ(l.lines.size(), c.lineCount) << c.name;
    }
}

TEST(TextMetrics, TruncationAtTheLineCapShortensTheLastLineWithAnEllipsis) {
    auto capped = TextMetrics::current().layout("你好世界你好", kF, 25, 2, LineBreakMode::TruncateTail);
    ASSERT_EQ(capped.lines.size(), 2u);
    EXPECT_TRUE(capped.truncated);
    EXPECT_EQ(capped.lines[0].text, "你好");
    EXPECT_EQ(capped.lines[1].text, "世…");
    EXPECT_EQ(capped.lines[1].range, (Range{2, 1}));
    auto fits = TextMetrics::current().layout("你好世界", kF, 25, 2, LineBreakMode::TruncateTail);
    EXPECT_FALSE(fits.truncated);
    EXPECT_EQ(fits.lines[1].text, "世界");
}

TEST(TextMetrics, AttributesChangeTheMeasure) {
    auto& m = TextMetrics::current();
    TextAttributes kern;
    kern.kern = 1;
    EXPECT_NEAR(m.measure(AttributedString("ab", kern), kF).width, 12.4, 1e-9);
    EXPECT_NEAR(m.measure("ab", Font::boldSystem(10)).width, 10.92, 1e-9);
    EXPECT_NEAR(m.lineHeight(Font::boldSystem(10)), 12, 1e-9);

    // Line spacing goes between lines only.
    TextAttributes spaced;
    ParagraphStyle ps;
    ps.lineSpacing = 5;
    spaced.paragraphStyle = ps;
    EXPECT_NEAR(m.measure(AttributedString("你好世界", spaced), kF, 25).height, 29, 1e-9);
    EXPECT_NEAR(m.measure(AttributedString("你好", spaced), kF, 25).height, 12, 1e-9);

    // A run in a larger font makes its line taller; an attachment is as wide and high as its box.
    AttributedString mixed("ab");
    mixed.addFont(Font::system(20), {1, 1});
    EXPECT_NEAR(m.measure(mixed, kF).width, 5.2 + 10.4, 1e-9);
    EXPECT_NEAR(m.measure(mixed, kF).height, 24, 1e-9);
    AttributedString withIcon("a");
    withIcon.append(AttributedString::withAttachment({nullptr, Rect(0, -4, 20, 30)}));
    Size s = m.measure(withIcon, kF);
    EXPECT_NEAR(s.width, 25.2, 1e-9);
    EXPECT_NEAR(s.height, 30, 1e-9);
}

TEST(TextMetrics, LabelSizeThatFitsRoundsUpAndHonoursTheLineCount) {
    resetAll();
    Label label;
    label.setFont(kF);
    label.setText("ab你好世界");
    label.numberOfLines = 1;
    EXPECT_EQ(label.sizeThatFits({25, 0}), (Size{51, 12}));  // one line ignores the width (50.4)
    label.numberOfLines = 0;
    EXPECT_EQ(label.sizeThatFits({25, 0}), (Size{21, 36}));  // ab你 (20.4) / 好世 / 界
    label.numberOfLines = 2;
    EXPECT_EQ(label.sizeThatFits({25, 0}), (Size{21, 24}));
    label.setFont(Font::system(20));  // applies across the text
    EXPECT_EQ(label.sizeThatFits({0, 0}), (Size{101, 24}));
    label.setText("");
    EXPECT_EQ(label.sizeThatFits({25, 0}), (Size{0, 0}));
}

TEST(TextMetrics, ReplaceableAndRestoredOnReset) {
    struct Wide : TextMetrics {
        double advance(char32_t, const Font& f) const override { return f.size * 2; }
    };
    TextMetrics::setCurrent(std::make_shared<Wide>());
    EXPECT_NEAR(TextMetrics::current().widthOf("ab", kF), 40, 1e-9);
    resetAll();
    EXPECT_NEAR(TextMetrics::current().widthOf("ab", kF), 10.4, 1e-9);
}
