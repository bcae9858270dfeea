// The label with tappable ranges: a tap on a range's words reports the range, a tap elsewhere
// nothing; a range that wraps is covered on each of its lines; styled text keeps its styles.
#include <gtest/gtest.h>

#include <vector>

#include "platform/automation/ScreenDriver.h"
#include "platform/ui/Label.h"
#include "platform/ui/RangeTapLabel.h"
#include "platform/ui/Window.h"

namespace {

struct RangeTapLabelTest : ::testing::Test {
    pf::ScreenDriver d;
    std::vector<pf::Range> taps;

    std::shared_ptr<pf::RangeTapLabel> show(const pf::Rect& frame) {
        auto label = pf::RangeTapLabel::create(frame);
        label->onTap = [this](pf::Range r) { taps.push_back(r); };
        d.window()->addSubview(label);
        d.pump(0);
        return label;
    }
};

TEST_F(RangeTapLabelTest, ATapOnARangeReportsItAndATapBesideItNothing) {
    auto label = show({10, 100, 300, 40});
    label->setText("点击这里完善资料", pf::Font::system(14), pf::Color::black());
    label->addLink({4, 4}, pf::Color::red());
    d.pump(0);
    ASSERT_TRUE(d.tap("完善资料")) << d.describe();
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0].location, 4u);
    EXPECT_EQ(taps[0].length, 4u);
    // The zone lies over the four characters: 4 × 14 points in, 4 × 14 wide.
    auto zone = d.find("完善资料");
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->frame().x(), 56);
    EXPECT_EQ(zone->frame().width(), 56);
    EXPECT_TRUE(d.tapAt({10 + 14, 120}));  // on "点"
    EXPECT_EQ(taps.size(), 1u);
    // The link's colour is in the text.
    EXPECT_EQ(label->attributedText().attributesAt(5).foregroundColor, pf::Color::red());
}

TEST_F(RangeTapLabelTest, AWrappedRangeIsCoveredOnEachLineAndStylesCount) {
    auto label = show({0, 100, 70, 60});
    pf::TextAttributes spaced;
    spaced.kern = 1;
    pf::AttributedString text("一二三四五六七八", spaced);
    label->setAttributedText(text, pf::Font::system(14));
    label->addTappableRange({3, 4});
    d.pump(0);
    // 15 points a character: four on the first line, four on the second.
    auto zones = d.findAll("四五六七");
    ASSERT_EQ(zones.size(), 2u);
    std::vector<double> xs{zones[0]->frame().x(), zones[1]->frame().x()};
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, (std::vector<double>{0, 45}));
    EXPECT_TRUE(d.tapView(zones[0]));
    EXPECT_TRUE(d.tapView(zones[1]));
    EXPECT_EQ(taps.size(), 2u);
    // New text clears the ranges.
    label->setText("别的", pf::Font::system(14), pf::Color::black());
    d.pump(0);
    EXPECT_FALSE(d.sees("四五六七"));
    EXPECT_TRUE(label->tappableRanges().empty());
}

}  // namespace
