#include <gtest/gtest.h>

#include "KitFixture.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/TouchSynth.h"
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
    EXPECT_EQ(view->targetCount(), 3u);
    EXPECT_EQ(view->collectionView()->numberOfItemsInSection(0), 3);
    view->setTopViewDataArrayWithArray({}, {"微信"});
    EXPECT_EQ(view->targetCount(), 3u);
    view->setTopViewDataArrayWithArray({"weixin"}, {"微信", "朋友圈"});
    EXPECT_EQ(view->targetCount(), 1u);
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
    view->collectionView()->setContentOffset({0, 90});

    view->show();
    EXPECT_EQ(host->subviews().back(), view);
    EXPECT_EQ(view->sheet()->frame(), view->shownSheetFrame());
    EXPECT_EQ(view->shownSheetFrame(), pf::Rect(0, 667 - 230, 375, 230));  // two lines of 90 and the button
    EXPECT_EQ(view->collectionView()->contentOffset().y, 0);
    EXPECT_GT(pf::animationsInFlight(), 0);
    pump(0.5);
    EXPECT_EQ(pf::animationsInFlight(), 0);
    EXPECT_TRUE(driver->sees("取消"));
    EXPECT_TRUE(driver->sees("1"));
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
        ASSERT_TRUE(view->isShown());
        ASSERT_TRUE(dismissals[i]());
        pump(0.25);
        EXPECT_FALSE(view->isShown());
        EXPECT_TRUE(view->hidden);
        EXPECT_EQ(view->superview(), host);  // the caller's panel stays for the next show
    }
    EXPECT_TRUE(chosen.empty());
}

}  // namespace
