// The newbie task pop-up, shown over a host screen as its presenter shows it: the nine tasks with
// the member's name, the card fitted to them, and its two buttons.
#include "MessagesFixture.h"

#include "messages/PCMNotificationNewsView.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Button.h"

using namespace messages_test;

namespace {

struct NewbiePopup : MessagesTest {
    std::shared_ptr<PCMNotificationNewsView> show() {
        auto popup = PCMNotificationNewsView::create(root);
        popup->showInView();
        d.pump(0);
        return popup;
    }
};

TEST_F(NewbiePopup, TheCardFitsItsNineTasksAndTheFooter) {
    auto popup = show();
    const auto tasks = PCMNotificationNewsView::taskTexts();
    ASSERT_EQ(tasks.size(), 9u);
    EXPECT_EQ(tasks[0], "1、完善小喵信息奖励50积分");
    EXPECT_EQ(tasks[8], "9、邀请一个朋友奖励50积分");
    for (const auto& t : tasks) EXPECT_TRUE(d.sees(t)) << t;
    EXPECT_TRUE(d.sees("以上任务全部完成再奖励100积分"));
    // The last button ends 15 points above the card's bottom; the card is centred on the screen.
    auto ignore = d.findAs<pf::Button>("无视任务");
    ASSERT_TRUE(ignore);
    auto card = ignore->superview();  // the buttons stand on the card
    ASSERT_TRUE(card);
    EXPECT_DOUBLE_EQ(card->bounds().height(), ignore->frame().maxY() + 15);
    EXPECT_DOUBLE_EQ(card->frame().midY(), 667 / 2.0);
    EXPECT_DOUBLE_EQ(card->frame().width(), 375 - 50);
    const double plain = card->frame().height();

    // A stored name is used, and a long one wraps and grows the card.
    popup->closeView();
    defaults().setString("oneselfNickName", "一位很长很长很长很长很长很长很长很长的名字");
    popup = show();
    EXPECT_TRUE(d.sees("1、完善一位很长很长很长很长很长很长很长很长的名字信息奖励50积分"));
    ASSERT_NE(d.findAs<pf::Button>("无视任务"), nullptr);
    EXPECT_GT(d.findAs<pf::Button>("无视任务")->superview()->frame().height(), plain);
}

TEST_F(NewbiePopup, StartPostsTaskViewAndClosesTheDimmedAreaDoesNothing) {
    int posted = 0;
    pf::NotificationCenter::defaultCenter().addObserver(this, "taskView", [&](const pf::Notification&) { ++posted; });
    auto popup = show();
    ASSERT_TRUE(d.tapAt({5, 5}));
    d.pump(0.5);
    EXPECT_TRUE(popup->superview());
    tapAndWait("开始任务", 0.5);
    EXPECT_EQ(posted, 1);
    EXPECT_FALSE(popup->superview());
    popup = show();
    tapAndWait("无视任务", 0.5);
    EXPECT_FALSE(popup->superview());
    EXPECT_EQ(posted, 1);
    pf::NotificationCenter::defaultCenter().removeObserver(this);
}

}  // namespace
