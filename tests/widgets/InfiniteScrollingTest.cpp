// The load-more footer: attaching, showing and hiding, the drag state machine and the explicit
// no-more-data state.
#include <gtest/gtest.h>

#include "KitFixture.h"
#include "platform/lists/ScrollView.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Label.h"
#include "support/ViewTree.h"
#include "widgets/QKSVInfiniteScrollingView.h"

namespace {

using Footer = QKSVInfiniteScrollingView;

// A 320 × 400 list with 1000 points of content and a bottom inset of 10 before the footer.
// With the footer the end rests at 1000 + 70 - 400 = 670; the footer triggers beyond
// 1000 + 10 - 400 = 610.
class InfiniteScrollingTest : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        freshList();
    }
    // Replaces the list by a new one (for tables of cases).
    void freshList() {
        if (list) list->removeFromSuperview();
        list = std::make_shared<pf::ScrollView>(pf::Rect(0, 0, 320, 400));
        list->setContentSize({320, 1000});
        list->setContentInset({0, 0, 10, 0});
        window()->addSubview(list);
        calls = 0;
    }
    std::shared_ptr<Footer> attach() {
        return InfiniteScrolling::qkaddInfiniteScrollingWithActionHandler(list, [this] { ++calls; });
    }
    // Whether the footer's spinner turns (it shows only while it turns).
    static bool spinning(const std::shared_ptr<Footer>& footer) {
        auto spinner = harness::firstOf<pf::ActivityIndicatorView>(footer);
        return spinner && spinner->isAnimating();
    }

    std::shared_ptr<pf::ScrollView> list;
    int calls = 0;
};

TEST_F(InfiniteScrollingTest, AttachesOnceShowsAndHides) {
    EXPECT_EQ(InfiniteScrolling::qkinfiniteScrollingView(*list), nullptr);
    EXPECT_FALSE(InfiniteScrolling::qkshowsInfiniteScrolling(*list));
    auto footer = attach();
    EXPECT_EQ(footer->frame(), pf::Rect(0, 1000, 320, 60));
    EXPECT_TRUE(InfiniteScrolling::qkshowsInfiniteScrolling(*list));
    EXPECT_EQ(list->contentInset().bottom, 70);

    int replaced = 0;
    EXPECT_EQ(InfiniteScrolling::qkaddInfiniteScrollingWithActionHandler(list, [&replaced] { ++replaced; }), footer);
    EXPECT_EQ(InfiniteScrolling::qkinfiniteScrollingView(*list), footer);
    EXPECT_EQ(list->contentInset().bottom, 70) << "a second attach adds no inset";

    InfiniteScrolling::setQkshowsInfiniteScrolling(*list, false);
    InfiniteScrolling::setQkshowsInfiniteScrolling(*list, false);
    EXPECT_FALSE(InfiniteScrolling::qkshowsInfiniteScrolling(*list));
    EXPECT_TRUE(footer->hidden);
    EXPECT_EQ(list->contentInset().bottom, 10) << "the inset found at attach";
    list->setContentSize({320, 1200});
    list->simulateDrag(0, -900);
    EXPECT_FALSE(spinning(footer)) << "a hidden footer stops following the list";

    InfiniteScrolling::setQkshowsInfiniteScrolling(*list, true);
    EXPECT_EQ(list->contentInset().bottom, 70);
    EXPECT_EQ(footer->frame().y(), 1200);
    list->setContentOffset({0, 0});
    list->simulateDrag(0, -900);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(replaced, 1) << "the second attach's handler runs";
}

struct DragCase {
    const char* name;
    std::function<void(Footer&, pf::ScrollView&)> setUp;
    double startOffset;
    double dy;
    int calls;
    const char* label;  // nullptr: no label made
    bool spinning;
};

TEST_F(InfiniteScrollingTest, DragStateMachine) {
    auto none = [](Footer&, pf::ScrollView&) {};
    const DragCase cases[] = {
        {"past the end and let go", none, 0, -700, 1, "加载中...", true},
        {"not reaching the end", none, 0, -600, 0, nullptr, false},
        // Triggered on the way (the footer was in view), stopped once above the end again.
        {"back above the end", none, 670, 200, 0, "加载中...", false},
        {"disabled", [](Footer& f, pf::ScrollView&) { f.setEnabled(false); }, 0, -700, 0, nullptr, false},
        {"hidden", [](Footer&, pf::ScrollView& l) { InfiniteScrolling::setQkshowsInfiniteScrolling(l, false); }, 0,
         -700, 0, nullptr, false},
        {"no more data", [](Footer& f, pf::ScrollView&) { f.qkstopAnimatingWithMoreData(false); }, 0, -700, 0,
         "已显示全部内容", false},
        {"no more data, own end text",
         [](Footer& f, pf::ScrollView&) {
             f.setEndTipString("已显示全部粉丝");
             f.qkstopAnimatingWithMoreData(false);
         },
         0, -700, 0, "已显示全部粉丝", false},
        {"own tip message", [](Footer& f, pf::ScrollView&) { f.setTipMessage("正在加载"); }, 0, -700, 1, "正在加载",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        freshList();
        auto footer = attach();
        c.setUp(*footer, *list);
        list->setContentOffset({0, c.startOffset});
        list->simulateDrag(0, c.dy);
        pump(1);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(spinning(footer), c.spinning);
        if (c.label) {
            EXPECT_EQ(footer->rightLabel()->text(), c.label);
            EXPECT_FALSE(footer->rightLabel()->hidden);
        } else {
            EXPECT_EQ(footer->subviews().size(), 3u) << "the label is made on first use";
        }
    }
}

TEST_F(InfiniteScrollingTest, NoMoreDataHoldsUntilToldThereIsMore) {
    auto footer = attach();
    list->simulateDrag(0, -700);
    ASSERT_EQ(calls, 1);
    footer->qkstopAnimatingWithMoreData(false);
    EXPECT_TRUE(driver->sees("已显示全部内容"));
    for (int i = 0; i < 2; ++i) {
        list->setContentOffset({0, 0});
        list->simulateDrag(0, -700);
    }
    EXPECT_EQ(calls, 1);
    // A caller writing the end text into the label does not change the state either way.
    footer->rightLabel()->setText("加载中...");
    list->setContentOffset({0, 0});
    list->simulateDrag(0, -700);
    EXPECT_EQ(calls, 1);

    footer->qkstopAnimatingWithMoreData(true);
    EXPECT_EQ(footer->rightLabel()->text(), "加载中...");
    list->setContentOffset({0, 0});
    list->simulateDrag(0, -700);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(spinning(footer));
}

TEST_F(InfiniteScrollingTest, StoppingRulesForTheLabelAndBackground) {
    struct Case {
        bool firstSOrN;
        bool labelHiddenAfterRepeat;
    };
    for (const Case& c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.firstSOrN);
        freshList();
        auto footer = attach();
        footer->setFirtstSOrN(c.firstSOrN);
        list->simulateDrag(0, -700);
        ASSERT_TRUE(spinning(footer));
        EXPECT_EQ(footer->backgroundColor, pf::Color::white());

        footer->qkstopAnimating();  // the label stays shown: the background stays white
        EXPECT_FALSE(spinning(footer));
        EXPECT_FALSE(footer->rightLabel()->hidden);
        EXPECT_EQ(footer->backgroundColor, pf::Color::white());

        footer->qkstopAnimating();  // the state it already has: only the label rule
        EXPECT_EQ(footer->rightLabel()->hidden, c.labelHiddenAfterRepeat);
        EXPECT_EQ(footer->backgroundColor, pf::Color::white());
    }

    // Entering the stopped state with the label hidden clears the background.
    auto footer = InfiniteScrolling::qkinfiniteScrollingView(*list);
    footer->setState(Footer::Triggered);
    footer->rightLabel()->hidden = true;
    footer->qkstopAnimating();
    EXPECT_EQ(footer->backgroundColor, pf::Color::clear());
}

}  // namespace
