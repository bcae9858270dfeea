#include <gtest/gtest.h>

#include "KitFixture.h"
#include "platform/lists/CollectionView.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/TouchSynth.h"
#include "support/ViewTree.h"
#include "widgets/CustomAlertView.h"

namespace {

class CustomAlertViewTest : public KitFixture {
protected:
    std::shared_ptr<CustomAlertView> panel(
        const std::vector<std::string>& icons = {"weixin", "pyouquan", "qq", "kongjian"},
        const std::vector<std::string>& titles = {"微信", "朋友圈", "QQ", "QQ空间"}) {
        auto view = CustomAlertView::create(window()->bounds());
        view->setCancelButtonTitle("取消");
        view->setTopViewDataArrayWithArray(icons, titles);
        view->setSelectCollectionItemIndexBack([this](long index) { chosen.push_back(index); });
        return view;
    }
    std::vector<long> chosen;
};

TEST_F(CustomAlertViewTest, ShorterListDecidesTheTargetsAndAnEmptyListIsIgnored) {
    auto view = panel({"weixin", "pyouquan", "qq", "kongjian"}, {"微信", "朋友圈", "QQ"});
    view->show();
    pump(0.5);
    const auto shown = [this] {
        std::vector<std::string> out;
        for (const char* target : {"微信", "朋友圈", "QQ", "QQ空间", "weixin", "pyouquan", "qq", "kongjian"}) {
            if (driver->sees(target)) out.push_back(target);
        }
        return out;
    };
    const std::vector<std::string> three = {"微信", "朋友圈", "QQ", "weixin", "pyouquan", "qq"};
    EXPECT_EQ(shown(), three);
    view->setTopViewDataArrayWithArray({}, {"微信"});
    pump();
    EXPECT_EQ(shown(), three);
    view->setTopViewDataArrayWithArray({"weixin"}, {"微信", "朋友圈"});
    pump();
    EXPECT_EQ(shown(), (std::vector<std::string>{"微信", "weixin"}));
}

TEST_F(CustomAlertViewTest, ShowSlidesUpWithTheGridAtItsStart) {
    auto host = std::make_shared<pf::View>(window()->bounds());
    window()->addSubview(host);
    auto view = panel({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"},
                      {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"});
    host->addSubview(view);
    host->addSubview(std::make_shared<pf::View>(pf::Rect(0, 0, 10, 10)));  // added later, must not cover the panel
    pump();
    EXPECT_FALSE(driver->sees("取消"));  // made hidden
    // Shown once and left with its grid scrolled to the third line.
    view->show();
    pump(0.5);
    ASSERT_TRUE(driver->dragList(0, -90, "1"));
    pump(1);
    ASSERT_TRUE(driver->sees("9"));
    ASSERT_FALSE(driver->sees("1"));
    ASSERT_TRUE(driver->tap("取消"));
    pump(0.25);

    view->show();
    EXPECT_EQ(host->subviews().back(), view);
    // Two lines of 90 above the button, at the bottom of the screen.
    auto grid = harness::firstOf<pf::CollectionView>(view);
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->convertRectTo(grid->bounds(), nullptr), pf::Rect(0, 667 - 230, 375, 180));
    auto cancel = driver->findAs<pf::Button>("取消");
    ASSERT_TRUE(cancel);
    EXPECT_EQ(cancel->convertRectTo(cancel->bounds(), nullptr), pf::Rect(0, 667 - 49, 375, 49));
    EXPECT_GT(pf::animationsInFlight(), 0);
    pump(0.5);
    EXPECT_EQ(pf::animationsInFlight(), 0);
    EXPECT_TRUE(driver->sees("1"));
    EXPECT_FALSE(driver->sees("9"));
}

TEST_F(CustomAlertViewTest, ChoosingATargetHidesThePanelThenReportsItsIndex) {
    auto view = panel();
    view->show();  // no superview: shown on the key window
    pump(0.5);
    ASSERT_EQ(view->superview(), window());
    ASSERT_TRUE(driver->tap("朋友圈"));
    EXPECT_TRUE(chosen.empty());  // not before the panel has gone
    pump(0.25);
    EXPECT_EQ(chosen, std::vector<long>{1});
    EXPECT_TRUE(view->hidden);
    EXPECT_EQ(view->superview(), nullptr);  // it took itself back off the window
    pump(1);
    EXPECT_EQ(chosen.size(), 1u);
}

TEST_F(CustomAlertViewTest, CancelAndTouchesOutsideTheTargetsOnlyHide) {
    auto host = std::make_shared<pf::View>(window()->bounds());
    window()->addSubview(host);
    auto view = panel({"a", "b", "c", "d", "e", "f"}, {"1", "2", "3", "4", "5", "6"});  // two lines
    host->addSubview(view);
    const std::function<bool()> dismissals[] = {
        [&] { return driver->tap("取消"); },
        [&] { return driver->tapAt({100, 100}); },  // the dimmed layer
        [&] { return driver->tapAt({280, 667 - 50 - 45}); },  // the empty end of the second line
    };
    for (size_t i = 0; i < std::size(dismissals); ++i) {
        SCOPED_TRACE(i);
        view->show();
        pump(0.5);
        ASSERT_TRUE(driver->sees("取消"));
        ASSERT_TRUE(dismissals[i]());
        pump(0.25);
        EXPECT_FALSE(driver->sees("取消"));
        EXPECT_TRUE(view->hidden);
        EXPECT_EQ(view->superview(), host);  // the caller's panel stays for the next show
    }
    EXPECT_TRUE(chosen.empty());
}

}  // namespace
