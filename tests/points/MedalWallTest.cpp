// The medal wall: the own wall and one from a member's home page, lighting, the header's count and
// mask, the pop-up and where its button leads.
#include "PointsFixture.h"

#include "base/KTBTabBarController.h"
#include "base/screens/AppScreens.h"
#include "base/screens/FlightScreens.h"
#include "base/screens/HomeScreens.h"
#include "base/screens/PersonalScreens.h"
#include "core/NotificationManager.h"
#include "platform/controllers/Screen.h"
#include "platform/lists/CollectionView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/vendor/Analytics.h"
#include "points/ZqvMedalCells.h"
#include "points/ZqvMedalFlickView.h"
#include "points/ZqvMedalViewController.h"
#include "support/RouteStandIn.h"
#include "support/ViewTree.h"

namespace pointstest {

namespace {

constexpr const char* kAllPath = "medal/getAllMedals";
constexpr const char* kMinePath = "medal/listUserMedals";

constexpr const char* kNames[] = {"途途精灵", "社交明星", "特邀达人", "谢耳朵", "一呼百应", "万众瞩目", "壕气冲天", "中奖秘籍"};

Value medal(long taskId, const std::string& adminId = "") {
    return Value::makeDict({{"id", taskId * 10},
                            {"name", kNames[taskId - 1]},
                            {"taskId", taskId},
                            {"slogan", std::string("口号") + std::to_string(taskId)},
                            {"method", std::string("方法") + std::to_string(taskId)},
                            {"actionName", std::string("去") + std::to_string(taskId)},
                            {"adminId", adminId}});
}

Value medals(const std::vector<long>& taskIds) {
    Value list = Value::makeArray();
    for (long id : taskIds) list.push(medal(id, id == 3 ? "A9" : ""));
    return harness::replyWithData("1000", list);
}

// A community tab screen as the wall's test knows it: its back button is the community's back.
class CommunityTabStandIn : public BaseViewController {
public:
    void viewDidLoad() override {
        BaseViewController::viewDidLoad();
        auto back = std::make_shared<pf::Button>(pf::Rect(10, 100, 120, 40));
        back->setTitle("社区返回", pf::ControlState::Normal);
        back->addAction(
            [this](pf::Control&) {
                if (auto tabBar = KTBTabBarControllerItem::ktb_tabBarController(*this)) tabBar->gestureTap();
            },
            pf::ControlEvents::TouchUpInside);
        view()->addSubview(back);
    }
};

class MedalWallTest : public PointsTest {
protected:
    void SetUp() override {
        PointsTest::SetUp();
        harness::standIn(Routes::kFindCompany);
        harness::standIn(Routes::kMemberHomePage);
        harness::standIn(Routes::kFlightSearch);
        harness::standIn(Routes::kScoreRecharge);
        Router::registerScreen(Routes::kCommunityTabBar, [this](const Routes::CommunityTabBar& p) {
            auto tabBar = std::make_shared<KTBTabBarController>();
            KTBTabBarController::List tabs;
            for (int i = 0; i < 4; ++i) tabs.push_back(std::make_shared<CommunityTabStandIn>());
            tabBar->setViewControllers(tabs);
            tabBar->setSelectedIndex(p.selectedIndex);
            communityTabs.push_back(p.selectedIndex);
            return tabBar;
        });
        service.reply(kAllPath, medals({1, 2, 3, 4, 5, 6, 7, 8}));
    }
    void open(const Routes::MedalWall& wall = {}) {
        ASSERT_TRUE(Router::push(*opener, Routes::kMedalWall, wall, false));
        d.pump(1);
        ASSERT_TRUE(topAs<ZqvMedalViewController>());
    }
    std::shared_ptr<pf::CollectionView> grid() const { return d.findAs<pf::CollectionView>(ZqvMedalViewController::kGridId); }
    std::shared_ptr<pf::View> tile(long slot) const {
        return harness::found(grid(), "the medal grid") ? grid()->cellForItemAtIndexPath({0, slot}) : nullptr;
    }
    bool lit(long slot) {
        const std::string locked = ZqvMedalViewController::kLockedArtwork[size_t(slot)];
        return d.within(tile(slot)).sees(locked.substr(0, locked.size() - 1)) && !d.within(tile(slot)).sees(locked);
    }
    std::vector<bool> litSlots() {
        std::vector<bool> out;
        for (long slot = 0; slot < 8; ++slot) out.push_back(lit(slot));
        return out;
    }
    std::string headerText(long tag) const {
        auto header = d.findAs<ZqvHeaderCollectionReusableView>(ZqvHeaderCollectionReusableView::kHeaderId);
        if (!header) return "(no header)";
        auto label = std::dynamic_pointer_cast<pf::Label>(header->viewWithTag(tag));
        return label ? label->attributedText().string() : "(no label)";
    }
    double maskHeight() const {
        auto mask = d.find(ZqvHeaderCollectionReusableView::kMaskId);
        return mask ? mask->frame().size.height : -1;
    }
    void tapMedal(long slot) {
        ASSERT_TRUE(d.tapView(tile(slot))) << d.lastError();
        d.pump(0.5);
    }

    std::vector<long> communityTabs;
};

}  // namespace

TEST_F(MedalWallTest, TheOwnWallLightsTheMembersMedalsAndCountsThem) {
    pf::Analytics::shared().reset();
    service.reply(kMinePath, medals({1, 3, 8}));
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_TRUE(d.sees("我的勋章"));
    EXPECT_EQ(pf::Analytics::shared().events(), std::vector<std::string>{"my_medal"});
    EXPECT_EQ(harness::callerFields(*service.lastRequest(kAllPath)), json("{}"));
    EXPECT_EQ(harness::callerFields(*service.lastRequest(kMinePath)), json("{}"));
    EXPECT_EQ(litSlots(), (std::vector<bool>{true, false, true, false, false, false, false, true}));
    EXPECT_EQ(headerText(1000), "已收集了 3 枚勋章");
    EXPECT_EQ(headerText(1001), "还有 5 枚待收集");
    EXPECT_TRUE(d.within(tile(4)).sees("一呼百应")) << "names by slot, locked or lit";
}

TEST_F(MedalWallTest, TheHeadersMaskShrinksAnEighthAMedal) {
    const double full = pf::Screen::main().bounds().size.width / 2;
    struct Case {
        std::vector<long> mine;
        double mask;
        const char* left;
    } cases[] = {{{}, full, "还有 8 枚待收集"}, {{2, 4, 6}, full * 5 / 8, "还有 5 枚待收集"},
                 {{1, 2, 3, 4, 5, 6, 7, 8}, 0, "更多勋章敬请期待"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mine.size());
        nav->popToRootViewController(false);
        service.reply(kMinePath, medals(c.mine));
        ASSERT_NO_FATAL_FAILURE(open());
        EXPECT_DOUBLE_EQ(maskHeight(), c.mask);
        EXPECT_EQ(headerText(1001), c.left);
    }
}

TEST_F(MedalWallTest, OddListsLightNothingTwiceAndNothingOutsideTheSlots) {
    Value mine = Value::makeArray();
    for (long id : {2L, 2L, 0L, 9L}) mine.push(medal(id == 0 || id == 9 ? 1 : id));
    mine.arr()[2].set("taskId", 0L);
    mine.arr()[3].set("taskId", 9L);
    service.reply(kMinePath, harness::replyWithData("1000", mine));
    service.reply(kAllPath, medals({1, 2, 4, 5, 6, 7, 8}));  // no "特邀达人"
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(litSlots(), (std::vector<bool>{false, true, false, false, false, false, false, false}));
    EXPECT_TRUE(d.within(tile(2)).sees("teyaodaren1")) << "the slot keeps its artwork";
    EXPECT_FALSE(d.within(tile(2)).sees("谢耳朵")) << "a slot without its medal shows no name";
    EXPECT_TRUE(d.within(tile(3)).sees("谢耳朵"));
}

TEST_F(MedalWallTest, NoMedalsShowTheEmptyPageAndARefusedListLightsNothing) {
    struct Case {
        const char* name;
        std::optional<Value> all;
    } cases[] = {{"none", medals({})}, {"refused", harness::refusedReply("失败")}, {"failed", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        nav->popToRootViewController(false);
        if (c.all) {
            service.reply(kAllPath, *c.all);
        } else {
            service.drop(kAllPath);
        }
        service.reply(kMinePath, harness::refusedReply("失败"));
        ASSERT_NO_FATAL_FAILURE(open());
        EXPECT_TRUE(d.sees("暂无勋章"));
        EXPECT_FALSE(d.sees("重新加载"));
    }
    nav->popToRootViewController(false);
    service.reply(kAllPath, medals({1, 2, 3, 4, 5, 6, 7, 8}));
    service.drop(kMinePath);
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(litSlots(), std::vector<bool>(8, false));
    EXPECT_EQ(headerText(1000), "已收集了 0 枚勋章");
}

TEST_F(MedalWallTest, AWallFromAHomePageShowsThatMembersMedals) {
    pf::Analytics::shared().reset();
    Value pageList = Value::makeArray();
    pageList.push(medal(5));
    pageList.push(medal(7));
    std::vector<std::shared_ptr<ZQMedalMessageModel>> pageMedals;
    for (const auto& m : pageList.arr()) pageMedals.push_back(ZQMedalMessageModel::fromDictionary(m));
    struct Case {
        const char* name;
        const char* count;
        const char* title;
        const char* shown;
        const char* left;  // by the integer value of the count
    } cases[] = {
        {"小明", "null", "小明的勋章", "已收集了 0 枚勋章", "还有 8 枚待收集"},
        {"", "2", "TA的勋章", "已收集了 2 枚勋章", "还有 6 枚待收集"},
        {"", " 2枚", "TA的勋章", "已收集了  2枚 枚勋章", "还有 6 枚待收集"},
        {"", "+2", "TA的勋章", "已收集了 +2 枚勋章", "还有 6 枚待收集"},
        {"", "1e3", "TA的勋章", "已收集了 1e3 枚勋章", "还有 7 枚待收集"},
        {"", "8", "TA的勋章", "已收集了 8 枚勋章", "更多勋章敬请期待"},
        {"", "-2", "TA的勋章", "已收集了 -2 枚勋章", "还有 10 枚待收集"},
        // So far below zero that the medals left would pass the most a count holds.
        {"", "-9223372036854775800", "TA的勋章", "已收集了 -9223372036854775800 枚勋章", "还有 9223372036854775807 枚待收集"},
        {"", "-9223372036854775799", "TA的勋章", "已收集了 -9223372036854775799 枚勋章", "还有 9223372036854775807 枚待收集"},
        {"", "-9223372036854775798", "TA的勋章", "已收集了 -9223372036854775798 枚勋章", "还有 9223372036854775806 枚待收集"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        nav->popToRootViewController(false);
        ASSERT_NO_FATAL_FAILURE(open({.memberId = "M7", .isFromPersonalCenter = true, .name = c.name,
                                      .medalCount = c.count, .medals = pageMedals}));
        EXPECT_EQ(top()->title(), c.title);
        EXPECT_EQ(headerText(1000), c.shown);
        EXPECT_EQ(headerText(1001), c.left);
        EXPECT_EQ(litSlots(), (std::vector<bool>{false, false, false, false, true, false, true, false}));
    }
    EXPECT_EQ(service.requestCount(kMinePath), 0u);
    EXPECT_TRUE(pf::Analytics::shared().events().empty());
}

TEST_F(MedalWallTest, ThePopUpLeadsByTheMedalsName) {
    service.reply(kMinePath, medals({1}));
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_NO_FATAL_FAILURE(tapMedal(1));  // locked: the same pop-up
    EXPECT_TRUE(d.sees("口号2"));
    EXPECT_TRUE(d.sees("方法2"));
    EXPECT_TRUE(d.sees("shejiaomingxin1"));
    d.back();
    d.pump(0.5);
    EXPECT_FALSE(d.sees("口号2")) << "the close button only closes";
    EXPECT_TRUE(topAs<ZqvMedalViewController>());

    const struct {
        long slot;
        std::string opens;
    } cases[] = {
        {0, "home/findCompany {}"},
        {2, R"(personal/homePage {"isFromPCM":true,"isSelfHomePage":false,"memberId":"A9"})"},
        {6, "flight/search"},
        {7, "points/recharge"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        nav->popToViewController(nav->viewControllers()[1], false);
        d.pump(0.5);
        ASSERT_NO_FATAL_FAILURE(tapMedal(c.slot));
        ASSERT_NO_FATAL_FAILURE(tapAndWait(std::string("去") + std::to_string(c.slot + 1)));
        EXPECT_EQ(top()->typeName().rfind(c.opens, 0), 0u) << top()->typeName();
        EXPECT_FALSE(d.sees(std::string("口号") + std::to_string(c.slot + 1)));
    }
}

TEST_F(MedalWallTest, TheCommunityTabsAndBackToTheWall) {
    service.reply(kMinePath, medals({}));
    ASSERT_NO_FATAL_FAILURE(open());
    const struct {
        long slot;
        long tab;
    } cases[] = {{1, 1}, {3, 1}, {4, 0}, {5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        ASSERT_NO_FATAL_FAILURE(tapMedal(c.slot));
        ASSERT_NO_FATAL_FAILURE(tapAndWait(std::string("去") + std::to_string(c.slot + 1)));
        ASSERT_TRUE(topAs<KTBTabBarController>());
        EXPECT_EQ(communityTabs.back(), c.tab);
        EXPECT_EQ(NotificationManager::shareManager()->isTask().value_or("(none)"), "medal");
        ASSERT_NO_FATAL_FAILURE(tapAndWait("社区返回"));
        EXPECT_TRUE(topAs<ZqvMedalViewController>());
        EXPECT_EQ(NotificationManager::shareManager()->isTask().value_or("(none)"), "");
    }

    // A name no route knows only closes the pop-up.
    Value unknown = Value::makeArray();
    unknown.push(medal(1));
    unknown.arr()[0].set("name", "新勋章");
    service.reply(kAllPath, harness::replyWithData("1000", unknown));
    nav->popToRootViewController(false);
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_NO_FATAL_FAILURE(tapMedal(0));
    ASSERT_NO_FATAL_FAILURE(tapAndWait("去1"));
    EXPECT_TRUE(topAs<ZqvMedalViewController>());
    EXPECT_FALSE(d.sees("口号1"));
}

}  // namespace pointstest
