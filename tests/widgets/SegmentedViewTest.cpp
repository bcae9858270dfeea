#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include <gtest/gtest.h>

#include "KitFixture.h"
#include "core/DisplayHelpers.h"
#include "platform/draw/Snapshot.h"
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
    // The strip's tabs as shown, left to right.
    std::vector<std::shared_ptr<pf::Label>> tabs(const std::shared_ptr<SegmentedStrip>& s) const {
        std::vector<std::shared_ptr<pf::Label>> out;
        for (const auto& v : driver->visibleViews()) {
            auto label = std::dynamic_pointer_cast<pf::Label>(v);
            if (label && label->isDescendantOf(s.get())) out.push_back(label);
        }
        std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->frame().x() < b->frame().x(); });
        return out;
    }
    // What the strip draws at (x, y) of its own points: "r" the selected colour, "l" the line's
    // grey, "w" white, "?" anything else.
    static std::string drawnAt(const pf::Bitmap& drawn, int x, int y) {
        const uint32_t p = drawn.pixel(x, y);
        const int r = int(p >> 24), g = int((p >> 16) & 0xFF), b = int((p >> 8) & 0xFF);
        const auto is = [&](int cr, int cg, int cb) { return std::abs(r - cr) + std::abs(g - cg) + std::abs(b - cb) < 12; };
        if (is(253, 55, 96)) return "r";
        if (is(217, 217, 217)) return "l";
        if (is(255, 255, 255)) return "w";
        return "?";
    }
    // The tab shown as selected: its title in the selected colour, the others' in the normal one,
    // and the indicator drawn along the bottom under it alone.
    void expectHighlighted(const std::shared_ptr<SegmentedStrip>& s, long index) const {
        const auto shown = tabs(s);
        for (size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i]->textColor(),
                      long(i) == index ? SegmentedStrip::selectedColor() : SegmentedStrip::normalColor())
                << "tab " << i;
        }
        const pf::Bitmap drawn = pf::drawView(*s, 1);
        std::string underlined;
        for (size_t i = 0; i < shown.size(); ++i) {
            const int middle = int(shown[i]->frame().midX());
            underlined += drawnAt(drawn, middle, drawn.height - 2) + drawnAt(drawn, middle, drawn.height - 1);
        }
        std::string expected;
        for (size_t i = 0; i < shown.size(); ++i) expected += long(i) == index ? "rr" : "wl";
        EXPECT_EQ(underlined, expected);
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
        ASSERT_EQ(tabs(view).size(), size_t(c.count));
        expectHighlighted(view, c.selected);
        view->removeFromSuperview();
    }
}

TEST_F(SegmentedViewTest, TabsShareTheWidthAboveTheLineAndIndicator) {
    auto view = strip(1);
    const auto shown = tabs(view);
    ASSERT_EQ(shown.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const auto& label = shown[i];
        EXPECT_EQ(label->text(), kTitles[i]);
        EXPECT_EQ(label->frame().x(), 100.0 * double(i));
        EXPECT_EQ(label->frame().width(), 100);
        EXPECT_EQ(label->font(), pf::Font::system(16 + DisplayHelpers::fontStepForScreen()));
        EXPECT_EQ(label->textAlignment(), pf::TextAlignment::Center);
    }
    // A 1-point grey line along the bottom, under a 2-point indicator one tab wide under the second.
    const pf::Bitmap drawn = pf::drawView(*view, 1);
    const std::pair<int, const char*> rows[] = {{41, "wwwwww"}, {42, "wwrrww"}, {43, "llrrll"}};
    for (const auto& [y, expected] : rows) {
        std::string row;
        for (int x : {0, 99, 100, 199, 200, 299}) row += drawnAt(drawn, x, y);
        EXPECT_EQ(row, expected) << "row " << y;
    }
}

TEST_F(SegmentedViewTest, TapSelectsAndTellsTheDelegateButTipLabelChangeOnlyHighlights) {
    auto view = strip(0);
    ASSERT_TRUE(driver->tap("机票"));
    pump(0.3);
    EXPECT_EQ(zq->taps, std::vector<long>{2});
    EXPECT_EQ(view->currentTipLabel, 2);
    expectHighlighted(view, 2);

    ASSERT_TRUE(driver->tap("机票"));  // the selected tab reports again
    pump(0.3);
    EXPECT_EQ(zq->taps, (std::vector<long>{2, 2}));

    view->tipLabelChange(1);
    pump(0.3);
    expectHighlighted(view, 1);
    EXPECT_EQ(view->currentTipLabel, 2);
    EXPECT_EQ(zq->taps.size(), 2u);

    view->tipLabelChange(7);  // names no tab
    expectHighlighted(view, 1);

    view->setDelegate(std::weak_ptr<ZQSegmentedViewDelegate>());
    ASSERT_TRUE(driver->tap("全部"));  // without a delegate the tab is still selected
    pump(0.3);
    EXPECT_EQ(view->currentTipLabel, 0);
    expectHighlighted(view, 0);
}

TEST_F(SegmentedViewTest, CSStripMovesItsMarkerOnTapAndOnRequest) {
    auto cs = std::make_shared<CSRecorder>();
    auto view = CSSegmentedView::create(pf::Rect(0, 100, 320, 40), 2, {"酒店", "机票"});
    view->setDelegate(cs);
    window()->addSubview(view);
    pump();
    expectHighlighted(view, 0);
    ASSERT_TRUE(driver->tap("机票"));
    pump(0.3);
    EXPECT_EQ(cs->taps, std::vector<long>{1});
    expectHighlighted(view, 1);
    view->tipLabelChange(0);
    expectHighlighted(view, 0);
    EXPECT_EQ(cs->taps.size(), 1u);
}

}  // namespace
