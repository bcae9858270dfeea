#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/AttributedString.h"
#include "platform/ui/Label.h"

using namespace pf;

TEST(AttributedString, AttributesByUtf16Range) {
    TextAttributes base;
    base.font = Font::system(12);
    base.foregroundColor = Color::gray();
    AttributedString s("¥128起", base);
    TextAttributes strike;
    strike.strikethroughStyle = UnderlineStyle::Single;
    strike.foregroundColor = Color::red();
    s.addAttributes(strike, {1, 3});  // "128"
    EXPECT_EQ(s.length(), 5u);

    Range eff;
    TextAttributes at = s.attributesAt(2, &eff);
    EXPECT_EQ(eff, (Range{1, 3}));
    EXPECT_EQ(at.foregroundColor, Color::red());
    EXPECT_EQ(at.font, Font::system(12));  // merged, not replaced
    EXPECT_EQ(at.strikethroughStyle, UnderlineStyle::Single);
    EXPECT_FALSE(s.attributesAt(4).strikethroughStyle);
    EXPECT_EQ(s.runs().size(), 3u);

    s.setAttributes({}, {0, 1});
    EXPECT_TRUE(s.attributesAt(0).empty());
    EXPECT_TRUE(s.attributesAt(99).empty());  // past the end
    s.addAttributes(strike, {3, 100});        // clamped
    EXPECT_EQ(s.attributesAt(4).strikethroughStyle, UnderlineStyle::Single);
}

TEST(AttributedString, EditingKeepsAttributesInStep) {
    AttributedString s("ab");
    s.addForegroundColor(Color::red(), {1, 1});
    s.replaceCharacters({1, 1}, "好😀");  // takes the replaced character's attributes
    EXPECT_EQ(s.string(), "a好😀");
    EXPECT_EQ(s.length(), 4u);
    EXPECT_EQ(s.attributesAt(3).foregroundColor, Color::red());
    EXPECT_FALSE(s.attributesAt(0).foregroundColor);

    s.append(AttributedString::withAttachment({nullptr, Rect(0, 0, 16, 16)}));
    EXPECT_EQ(s.length(), 5u);
    EXPECT_TRUE(s.attributesAt(4).attachment);
    EXPECT_EQ(s.substring({4, 1}).string(), "\xEF\xBF\xBC");

    s.deleteCharacters({0, 2});
    EXPECT_EQ(s.string(), "😀" + std::string("\xEF\xBF\xBC"));
    s.insert(AttributedString("x"), 0);
    EXPECT_EQ(s.substring({1, 2}).string(), "😀");
}

TEST_F(UiTest, LabelTextStyleAndLines) {
    auto label = add(std::make_shared<Label>(), Rect(0, 0, 25, 100));
    label->setText("你好世界");
    label->setFont(Font::system(10));
    label->setTextColor(Color::red());
    EXPECT_EQ(label->attributedText().attributesAt(3).font, Font::system(10));
    EXPECT_EQ(label->displayText(), "你好世界");
    EXPECT_FALSE(label->userInteractionEnabled);

    // One line truncates at the bounds; more lines wrap.
    EXPECT_EQ(label->textLayout().lines.size(), 1u);
    EXPECT_TRUE(label->textLayout().truncated);
    label->numberOfLines = 0;
    EXPECT_EQ(label->textLayout().lines.size(), 2u);

    // Setting the font after attributed text applies it across the text.
    AttributedString rich("a");
    rich.addForegroundColor(Color::blue(), {0, 1});
    label->setAttributedText(rich);
    label->setFont(Font::boldSystem(14));
    EXPECT_EQ(label->attributedText().attributesAt(0).font, Font::boldSystem(14));
    EXPECT_EQ(label->attributedText().attributesAt(0).foregroundColor, Color::blue());
    EXPECT_EQ(label->text(), "a");
}
