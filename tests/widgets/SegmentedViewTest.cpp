#include <gtest/gtest.h>

#include "KitFixture.h"
#include "core/DisplayHelpers.h"
#include "platform/ui/Label.h"
#include "widgets/CSSegmentedView.h"
#include "widgets/ZQSegmentedView.h"

namespace {

struct ZQRecorder : ZQSegmentedViewDelegate {
    std::vector<long> taps;
    void segmentView(ZQSegmentedView&, long index) override { taps.push_back(index); }
};
struct CSRecorder : CSSegmentedViewDelegate {
    std::vector<long> taps;
    void segmentView(CSSegmentedView&, long index) override { taps.push_back(index); }
};

const std::vector<std::string> kTitles = {"全部", "酒店", "机票"};

class SegmentedViewTest : public KitFixture {
protected:
    std::shared_ptr<ZQSegmentedView> strip(long index, long count = 3) {
        auto view = ZQSegmentedView::create(pf::Rect(0, 100, 300, 44), count, kTitles, index);
        view->setDelegate(zq);
        window()->addSubview(view);
        pump();
        return view;
    }
    static void expectHighlighted(const SegmentedStrip& s, long index) {
        EXPECT_EQ(s.highlightedIndex(), index);
        for (long i = 0; i < s.tipLabelCount(); ++i) {
            EXPECT_EQ(s.tipLabels()[size_t(i)]->textColor(),
                      i == index ? SegmentedStrip::selectedColor() : SegmentedStrip::normalColor())
                << "tab " << i;
        }
        EXPECT_EQ(s.indicator()->frame(), s.indicatorFrame(index));
    }
    std::shared_ptr<ZQRecorder> zq = std::make_shared<ZQRecorder>();
};

TEST_F(SegmentedViewTest, InitialIndexIsTheGivenOneWhenItNamesATab) {
    const struct {
        long count, given, selected;
    } cases[] = {{3, 0, 0}, {3, 1, 1}, {3, 2, 2}, {3, 3, 0}, {3, -1, 0}, {4, 3, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " tabs, index " << c.given);
        auto view = strip(c.given, c.count);
        EXPECT_EQ(view->currentTipLabel, c.selected);
        expectHighlighted(*view, c.selected);
        view->removeFromSuperview();
    }
}

TEST_F(SegmentedViewTest, TabsShareTheWidthAboveTheLineAndIndicator) {
    auto view = strip(1);
    ASSERT_EQ(view->tipLabelCount(), 3);
    for (size_t i = 0; i < 3; ++i) {
        const auto& label = view->tipLabels()[i];
        EXPECT_EQ(label->text(), kTitles[i]);
        EXPECT_EQ(label->frame().x(), 100.0 * double(i));
        EXPECT_EQ(label->frame().width(), 100);
        EXPECT_EQ(label->font(), pf::Font::system(16 + DisplayHelpers::fontStepForScreen()));
        EXPECT_EQ(label->textAlignment(), pf::TextAlignment::Center);
    }
    EXPECT_EQ(view->bottomLine()->frame(), pf::Rect(0, 43, 300, 1));
    EXPECT_EQ(view->bottomLine()->backgroundColor, pf::Color::rgb255(217, 217, 217));
    EXPECT_EQ(view->indicator()->frame(), pf::Rect(100, 42, 100, 2));
}

TEST_F(SegmentedViewTest, TapSelectsAndTellsTheDelegateButTipLabelChangeOnlyHighlights) {
    auto view = strip(0);
    ASSERT_TRUE(driver->tap("机票"));
    pump(0.3);
    EXPECT_EQ(zq->taps, std::vector<long>{2});
    EXPECT_EQ(view->currentTipLabel, 2);
    expectHighlighted(*view, 2);

    ASSERT_TRUE(driver->tap("机票"));  // the selected tab reports again
    pump(0.3);
    EXPECT_EQ(zq->taps, (std::vector<long>{2, 2}));

    view->tipLabelChange(1);
    pump(0.3);
    expectHighlighted(*view, 1);
    EXPECT_EQ(view->currentTipLabel, 2);
    EXPECT_EQ(zq->taps.size(), 2u);

    view->tipLabelChange(7);  // names no tab
    expectHighlighted(*view, 1);

    view->setDelegate(std::weak_ptr<ZQSegmentedViewDelegate>());
    ASSERT_TRUE(driver->tap("全部"));  // without a delegate the tab is still selected
    pump(0.3);
    EXPECT_EQ(view->currentTipLabel, 0);
    expectHighlighted(*view, 0);
}

TEST_F(SegmentedViewTest, CSStripMovesItsMarkerOnTapAndOnRequest) {
    auto cs = std::make_shared<CSRecorder>();
    auto view = CSSegmentedView::create(pf::Rect(0, 100, 320, 40), 2, {"酒店", "机票"});
    view->setDelegate(cs);
    window()->addSubview(view);
    pump();
    expectHighlighted(*view, 0);
    ASSERT_TRUE(driver->tap("机票"));
    pump(0.3);
    EXPECT_EQ(cs->taps, std::vector<long>{1});
    expectHighlighted(*view, 1);
    view->tipLabelChange(0);
    expectHighlighted(*view, 0);
    EXPECT_EQ(cs->taps.size(), 1u);
}

}  // namespace
