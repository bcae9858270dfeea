// The personal centre "我的世界": its header, summary and menu by login and member record, the
// member summary it asks for and keeps, and the screens its rows and tiles open.
#include "PersonalFixture.h"

#include "core/GlobalUtils+Member.h"
#include "personal/PCMViewController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "support/ViewTree.h"
#include "widgets/EaseLoadingView.h"
#include "widgets/ViewLoading.h"

namespace personal_test {
namespace {

constexpr const char* kSummary = "member/queryMembCommonInfo";
const std::vector<std::string> kLoggedOutMenu = {"我的星享册", "我的好友", "我的权益", "设置", "意见反馈"};

class PersonalCentre : public PersonalTest {
protected:
    std::shared_ptr<PCMViewController> centre;

    void SetUp() override {
        PersonalTest::SetUp();
        service.reply("score/queryScore", harness::okReply(R"({"usable_score":"1250"})"));
    }
    // A member summary reply: the member record (`dataMember`) and the summary's figures.
    static pf::Value summary(const std::string& member, const std::string& figures = R"("count":"2")") {
        return harness::okReply(R"({"dataMember":)" + member + "," + figures + "}");
    }
    void open() {
        centre = std::make_shared<PCMViewController>();
        push(centre);
    }
    // The menu's titles, top to bottom.
    std::vector<std::string> menu() const {
        std::vector<std::string> titles;
        // The rows as the table has them, those below the screen's edge too.
        auto table = tableView();
        if (!harness::found(table, "the centre's list")) return titles;
        const long rows = table->numberOfRowsInSection(3);
        for (long row = 0; row < rows; ++row) {
            auto cell = table->dataSource()->cellForRowAtIndexPath(*table, pf::IndexPath::forRow(row, 3));
            titles.push_back(cell->textLabel()->text());
        }
        return titles;
    }
    std::shared_ptr<pf::TableView> tableView() const {
        return std::dynamic_pointer_cast<pf::TableView>(d.find("personalCentreTable"));
    }
    // The level digit on the badge.
    std::string badgeDigit() const {
        auto badge = d.find("levelBadge");
        if (!badge) return "(no badge)";
        for (const auto& view : badge->subviews()) {
            if (auto label = std::dynamic_pointer_cast<pf::Label>(view); label && view != std::dynamic_pointer_cast<pf::Button>(badge)->titleLabel()) {
                return label->text();
            }
        }
        return "(no digit)";
    }
    std::string ordersBadge() const {
        auto badge = std::dynamic_pointer_cast<pf::Label>(d.find("ordersBadge"));
        return badge ? badge->text() : "(none)";
    }
};

TEST_F(PersonalCentre, LoggedOutWelcomesOffersAndListsTheOpenMenu) {
    for (const char* admin : {"0", "1"}) {
        SCOPED_TRACE(admin);
        defaults().setString("isAdmin", admin);
        defaults().setString("firstLoad", "YES");
        open();
        EXPECT_TRUE(d.sees(PCMViewController::kWelcome));
        EXPECT_TRUE(d.sees(PCMViewController::kLoginTitle));
        EXPECT_TRUE(d.sees(PCMViewController::kRegisterOffer));
        auto expected = kLoggedOutMenu;
        if (std::string(admin) == "1") expected.push_back("会员数/下载量");
        EXPECT_EQ(menu(), expected);
        EXPECT_EQ(callerFields(*service.lastRequest("score/queryScore")), json(R"({"crvo.memberId":""})"));
        EXPECT_EQ(service.requestCount(kSummary), 0u);
        EXPECT_EQ(defaults().stringForKey("firstLoad"), "NO");
        EXPECT_EQ(centre->title(), "我的世界");
        nav->popToRootViewController(false);
        d.pump(0);
    }
}

TEST_F(PersonalCentre, MemberSummaryGoesUnderTheLoadingViewWithTheBackButtonOff) {
    logIn("M1");
    service.reply(kSummary, summary(R"({"memberId":"M1","mrgrade":"23"})"));
    service.delay(kSummary, 5);
    centre = std::make_shared<PCMViewController>();
    nav->pushViewController(centre, false);
    d.pump(1);
    EXPECT_EQ(callerFields(*service.lastRequest(kSummary)), json(R"({"memberId":"M1"})"));
    auto loading = ViewLoading::loadingView(centre->view());
    ASSERT_TRUE(loading);
    EXPECT_TRUE(loading->superview()) << "the loading view covers the screen";
    EXPECT_FALSE(centre->navigationItem()->leftBarButtonItem()->enabled());
    EXPECT_EQ(badgeDigit(), "1") << "no level before the reply";
    EXPECT_EQ(menu(), (std::vector<std::string>{"我的星享册", "我的好友", "我的权益", "我的信息", "设置", "意见反馈"}));
    d.pump(5);
    EXPECT_TRUE(centre->navigationItem()->leftBarButtonItem()->enabled());
    EXPECT_EQ(badgeDigit(), "3");
}

struct SummaryCase {
    const char* name;
    const char* member;
    const char* figures;
    const char* points;
    const char* badge;
    const char* orders;
    bool staff;
    const char* title;
};

TEST_F(PersonalCentre, SummaryReplyTable) {
    const SummaryCase cases[] = {
        {"level 23, staff, two orders", R"({"memberId":"M1","mrgrade":"23","msg":"1","name":"阿明"})", R"("count":"2")",
         R"("1250")", "3", "2", true, "阿明的世界"},
        {"level 30", R"({"memberId":"M1","mrgrade":"30","msg":"0"})", R"("count":"0")", R"("null")", "10", "(none)",
         false, "我的世界"},
        {"no level, staff as a number", R"({"memberId":"M1","mrgrade":"","msg":1})", R"("count":null)", "null", "1",
         "(none)", true, "我的世界"},
        {"level 1, one order", R"({"memberId":"M1","mrgrade":"1"})", R"("count":1)", R"("80")", "1", "1", false,
         "我的世界"},
        // Each by its integer value: the leading decimal integer after blanks and a sign.
        {"level, staff and orders after blanks and signs", R"({"memberId":"M1","mrgrade":" 23级","msg":"1e3"})",
         R"("count":"+2")", R"("80")", "3", "2", true, "我的世界"},
        {"level, staff and orders below zero", R"({"memberId":"M1","mrgrade":"-23","msg":"-1"})", R"("count":"-2")",
         R"("80")", "-3", "(none)", false, "我的世界"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The title names the member as saved when the screen appears.
        logIn("M1", std::string(c.title) == "我的世界" ? pf::Value() : json(R"({"name":"阿明"})"));
        service.reply("score/queryScore", harness::okReply(std::string(R"({"usable_score":)") + c.points + "}"));
        service.reply(kSummary, summary(c.member, c.figures));
        open();
        EXPECT_EQ(badgeDigit(), c.badge);
        EXPECT_EQ(ordersBadge(), c.orders);
        auto expected = std::vector<std::string>{"我的星享册", "我的好友", "我的权益", "我的信息"};
        if (c.staff) expected.push_back("员工福利");
        for (const char* t : {"设置", "意见反馈"}) expected.push_back(t);
        EXPECT_EQ(menu(), expected);
        EXPECT_EQ(centre->title(), c.title);
        const std::string points = c.points;
        EXPECT_TRUE(d.sees(points.front() == '"' && points != R"("null")" ? points.substr(1, points.size() - 2) : "0"))
            << d.describe();
        nav->popToRootViewController(false);
        d.pump(0);
    }
}

TEST_F(PersonalCentre, SummaryIsKeptAndAStoredAvatarStays) {
    logIn("M1");
    service.reply(kSummary, summary(R"({"memberId":"M1","mobile":"13800138000","mrgrade":"23","name":"阿明",
                                        "regisNum":1024,"createtime":"2025-03-01 10:00:00"})",
                                    R"("count":"2","totalAmount":88.5,"contEzyCoupon":3,"headImgPath":"http://h/new.png")"));
    open();
    EXPECT_EQ(defaults().stringForKey("usertotalamount"), "88.5");
    EXPECT_EQ(defaults().stringForKey("userName"), "阿明");
    EXPECT_EQ(defaults().stringForKey("rank"), "23");
    EXPECT_EQ(defaults().stringForKey("regisNumber"), "1024");
    EXPECT_EQ(defaults().stringForKey("createTime"), "2025-03-01 10:00:00");
    EXPECT_EQ(defaults().stringForKey("avatarUrl"), "http://h/new.png") << "none was kept";
    EXPECT_EQ(GlobalUtils::getName(), "阿明") << "the account record saved";
    EXPECT_TRUE(d.sees("88.5"));
    EXPECT_TRUE(d.sees("3"));

    defaults().setString("avatarUrl", "http://h/kept.png");
    nav->popToRootViewController(false);
    open();
    EXPECT_EQ(defaults().stringForKey("avatarUrl"), "http://h/kept.png");
}

// The cash tile shows the balance as the service wrote it, whatever it reads as; a missing one, or
// one that is neither a text nor a number, shows "0".
TEST_F(PersonalCentre, TheCashTileShowsTheBalanceAsWritten) {
    const std::pair<std::string, std::string> cases[] = {
        {"88.5", "88.5"},           {R"("88.555")", "88.555"}, {R"("-88.5")", "-88.5"},    {R"("00012")", "00012"},
        {R"("0.60")", "0.60"},      {R"("1e39")", "1e39"},     {R"("NaN")", "NaN"},
        {"1e39", "999999999999999939709166371603178586112"},  // a number as the plain decimal it is
        {R"("100000001")", "100000001"}, {R"x("(null)")x", "0"}, {R"("")", "0"},            {"null", "0"},
        {"true", "0"},              {"[936]", "0"},            {"{}", "0"},
    };
    for (const auto& [cash, shown] : cases) {
        SCOPED_TRACE(cash);
        logIn("M1");
        service.reply(kSummary, summary(R"({"memberId":"M1"})", R"("count":"2","contEzyCoupon":3,"totalAmount":)" + cash));
        open();
        EXPECT_TRUE(d.within("summaryTile1").sees(shown)) << d.describe();
        nav->popToRootViewController(false);
        d.pump(0);
    }
}

TEST_F(PersonalCentre, RefusedOrFailedSummaryShowsNothingAndFreesTheScreen) {
    for (bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "refused" : "failed");
        logIn("M1");
        if (refused) {
            service.reply(kSummary, harness::refusedReply("查询失败"));
        } else {
            service.drop(kSummary);
        }
        open();
        EXPECT_FALSE(d.sees("查询失败"));
        EXPECT_FALSE(harness::frontAlert().shown);
        EXPECT_FALSE(ViewLoading::loadingView(centre->view())->superview());
        EXPECT_TRUE(centre->navigationItem()->leftBarButtonItem()->enabled());
        EXPECT_EQ(badgeDigit(), "1");
        nav->popToRootViewController(false);
        d.pump(0);
    }
}

TEST_F(PersonalCentre, GatedRowsAskForALoginAndReturnToTheRoot) {
    const char* gated[] = {"我的好友", "我的星享册", "我的权益", "意见反馈", PCMViewController::kOrdersTitle};
    for (const char* row : gated) {
        SCOPED_TRACE(row);
        harness::logOut();
        open();
        service.reply(kSummary, summary(R"({"memberId":"M1"})"));
        ASSERT_TRUE(d.tap(row)) << d.lastError();
        d.pump(1);
        ASSERT_TRUE(loginSheetUp()) << d.describe();
        logInOnTheSheet();
        EXPECT_EQ(stack(), std::vector<std::string>{"BaseViewController"}) << "back at the root, the row left unopened";
    }
}

TEST_F(PersonalCentre, SettingsAndTheMemberCountOpenWithoutALogin) {
    defaults().setString("isAdmin", "1");
    open();
    tapAndWait("会员数/下载量");
    EXPECT_EQ(topName(), "PCMDownloadViewController");
    nav->popViewController(false);
    d.pump(0);
    service.reply("member/detailsSecurity", harness::okReply(R"({"paymentCode":null,"isOnoff":"0"})"));
    tapAndWait("设置");
    EXPECT_EQ(topName(), "PCMSetViewController");
    EXPECT_EQ(events(), (std::vector<std::string>{"login_setting_aboutUs", "login_setting"}));
}

TEST_F(PersonalCentre, RowsAndTilesOpenTheirScreens) {
    logIn("M1");
    defaults().setString("consumers_limit", "8800");
    service.reply(kSummary, summary(R"({"memberId":"M1","mrgrade":"23","msg":"1"})"));
    service.notFound({"staffWelfare/QueryWelfareTemplate"});  // the welfare page's own load
    const struct {
        const char* tap;
        std::string opened;
        const char* event;
    } rows[] = {
        {"我的订单", R"(orders/orderList {"orderStatus":"1","title":"我的订单"})", "login_myOrder"},
        {"我的星享册", R"(personal/homePage {"isFromPCM":true,"isSelfHomePage":true,"memberId":""})", "my_community"},
        {"我的好友", "friends/myFriends {}", "my_friends"},
        {"我的权益", R"(points/memberLevel {"costPrice":"8800","memberLevel":"3"})", "my_power"},
        {"我的信息", "PCMInfoViewController", "my_information"},
        {"员工福利", "PCMPersonnelViewController", nullptr},
        {"意见反馈", "wallet/feedbackList {}", "login_feedback"},
        {"summaryTile0", R"(wallet/wallet {"isPushView":true})", nullptr},
        {"summaryTile1", R"(wallet/wallet {"isPushView":true})", nullptr},
        {"summaryTile2", "points/coupons {}", nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.tap);
        pf::Analytics::shared().reset();
        open();
        tapAndWait(row.tap);
        EXPECT_EQ(topName(), row.opened);
        if (row.event) {
            EXPECT_EQ(events(), std::vector<std::string>{row.event});
        }
        nav->popToRootViewController(false);
        d.pump(0);
    }
}

TEST_F(PersonalCentre, RightsWithoutASpendingLimitPassZero) {
    logIn("M1");
    service.reply(kSummary, summary(R"({"memberId":"M1","mrgrade":"30"})"));
    open();
    tapAndWait("我的权益");
    EXPECT_EQ(topName(), R"(points/memberLevel {"costPrice":"0","memberLevel":"10"})");
}

}  // namespace
}  // namespace personal_test
