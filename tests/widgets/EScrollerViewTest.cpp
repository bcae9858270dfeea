#include <gtest/gtest.h>

#include "KitFixture.h"
#include "platform/lists/ScrollView.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/PageControl.h"
#include "widgets/EScrollerView.h"

namespace {

struct TapRecorder : EScrollerViewDelegate {
    std::vector<size_t> taps;
    void EScrollerViewDidClicked(size_t index) override { taps.push_back(index); }
};

class EScrollerViewTest : public KitFixture {
protected:
    std::shared_ptr<EScrollerView> banner(std::vector<std::string> images) {
        auto view = EScrollerView::create(pf::Rect(0, 64, 320, 160), images);
        view->setDelegate(recorder);
        window()->addSubview(view);
        pump();
        return view;
    }
    // What the carousel's page dots show ("2/3": the second of three dots is the current one); ""
    // when none are shown.
    std::string dots(const std::shared_ptr<EScrollerView>& view) const {
        for (const auto& shown : driver->visibleViews()) {
            if (std::dynamic_pointer_cast<pf::PageControl>(shown) && shown->isDescendantOf(view.get())) {
                return shown->displayText();
            }
        }
        return "";
    }
    std::shared_ptr<TapRecorder> recorder = std::make_shared<TapRecorder>();
};

TEST_F(EScrollerViewTest, EntryCountDecidesTimerPagingAndTaps) {
    struct Case {
        std::vector<std::string> images;
        bool timer;
        const char* dots;
        bool scrolls;
        size_t pages;
        std::vector<size_t> taps;
    };
    const Case cases[] = {
        {{}, false, "", false, 1, {}},
        {{"small_monkey_bg"}, false, "", false, 1, {0}},
        {{"tanchuang1", "updel", "small_monkey_bg"}, true, "1/3", true, 5, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.images.size());
        recorder->taps.clear();
        auto view = banner(c.images);
        EXPECT_EQ(view->isTimerArmed(), c.timer);
        EXPECT_EQ(dots(view), c.dots);
        EXPECT_EQ(view->scrollView()->scrollEnabled, c.scrolls);
        EXPECT_EQ(view->pageViews().size(), c.pages);
        if (c.images.empty()) {
            EXPECT_EQ(view->pageViews()[0]->displayText(), "default_img_banner");
        }
        ASSERT_TRUE(driver->tapView(view));
        pump(0.5);
        EXPECT_EQ(recorder->taps, c.taps);
        view->removeFromSuperview();
    }
}

TEST_F(EScrollerViewTest, AdvancesEveryFourSecondsAndWrapsAround) {
    auto view = banner({"tanchuang1", "updel", "small_monkey_bg"});
    pump(3.9);
    EXPECT_EQ(view->currentIndex(), 0u);
    pump(0.5);  // the timer at 4 s and the 0.3 s slide
    EXPECT_EQ(view->currentIndex(), 1u);
    EXPECT_EQ(dots(view), "2/3");
    pump(8);
    EXPECT_EQ(view->currentIndex(), 0u);  // 1 → 2 → wrapped to 0
    // Resting on the real first page, not on its copy after the last.
    EXPECT_DOUBLE_EQ(view->scrollView()->contentOffset().x, 320);
    EXPECT_EQ(view->pageViews()[1]->currentImage(), pf::Image::named("tanchuang1"));

    ASSERT_TRUE(driver->tapView(view));
    pump(0.5);
    EXPECT_EQ(recorder->taps, std::vector<size_t>{0});
}

TEST_F(EScrollerViewTest, DraggingBackFromTheFirstPageShowsTheLast) {
    auto view = banner({"tanchuang1", "updel", "small_monkey_bg"});
    view->scrollView()->simulateDrag(200, 0);
    EXPECT_EQ(view->currentIndex(), 2u);
    EXPECT_DOUBLE_EQ(view->scrollView()->contentOffset().x, 3 * 320);
    ASSERT_TRUE(driver->tapView(view));
    pump(0.5);
    EXPECT_EQ(recorder->taps, std::vector<size_t>{2});
}

TEST_F(EScrollerViewTest, TimerStopsOffWindowAndRestartsOnReturn) {
    auto view = banner({"tanchuang1", "updel"});
    ASSERT_TRUE(view->isTimerArmed());
    view->removeFromSuperview();
    EXPECT_FALSE(view->isTimerArmed());
    pump(10);
    EXPECT_EQ(view->currentIndex(), 0u);
    window()->addSubview(view);
    EXPECT_TRUE(view->isTimerArmed());
    pump(4.5);
    EXPECT_EQ(view->currentIndex(), 1u);
}

TEST_F(EScrollerViewTest, SchemeTellsAddressesFromResourceNames) {
    // A long resource name stays a name; addresses are recognised in any case of the scheme.
    auto view = banner({"https://img.example/a.png", "HTTP://img.example/b.jpg", "small_monkey_bg"});
    pump();
    EXPECT_EQ(requestedUrls(), (std::vector<std::string>{"https://img.example/a.png", "http://img.example/b.jpg"}));
    const auto& pages = view->pageViews();  // copy of the last, then the entries, then a copy of the first
    EXPECT_EQ(pages[1]->displayText(), "default_img_banner");
    EXPECT_EQ(pages[2]->displayText(), "default_img_banner");
    EXPECT_EQ(pages[3]->displayText(), "small_monkey_bg");
    EXPECT_EQ(pages[0]->displayText(), "small_monkey_bg");
    EXPECT_FALSE(EScrollerView::isAddress("ftp://img.example/a.png"));
    EXPECT_FALSE(EScrollerView::isAddress("banner_http://"));
}

}  // namespace
