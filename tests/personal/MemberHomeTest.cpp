// A member's home page as a person uses it: the own page (pushed, and as the community tab "我的"),
// another member's page with follow and chat, the header, the rows and the administrator flag.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/KTBTabBarController.h"
#include "base/RootRoutes.h"
#include "base/screens/CommunityScreens.h"
#include "base/screens/MessagesScreens.h"
#include "personal/PersonalMeadlCollectionViewCell.h"
#include "personal/ZQPersonCenterViewController.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "support/ViewTree.h"
#include "widgets/PersonalCenterCell.h"
#include "PersonalFixture.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Strings.h"

namespace personal_test {
namespace {


// The demo-like own profile: two photos, medals 2 and 5, counters (one "null").
constexpr const char* kOwnProfile = R"({
  "name": "体验会员", "sex": "1", "age": "25", "isSingle": "3", "level": "1003", "mobile": "13812345678",
  "focusCount": "null", "fansCount": "12", "totalScore": "300", "dayScore": "", "upgradeScore": "700",
  "isAdmin": "0", "mateCount": "2", "qaCount": "3", "dtCount": "4", "newMsgCount": 5, "medalCount": "2",
  "medalList": [{"taskId": 2, "name": "手机明星"}, {"taskId": 5, "name": "优惠达人"}],
  "photoList": [{"photoUrl": "http://h/a.jpg", "photoId": "P1"}, {"photoUrl": "http://h/b.png", "photoId": "P2"}]})";

class MemberHomeTest : public PersonalTest {
protected:
    void SetUp() override {
        PersonalTest::SetUp();
        harness::standIn(Routes::kMemberPartners);
        harness::standIn(Routes::kMemberQuestions);
        harness::standIn(Routes::kMemberTrends);
        harness::standIn(Routes::kPersonalNews);
        harness::standIn(Routes::kPrivateChat);
        harness::standIn(Routes::kFollowsAndFans);
        harness::standIn(Routes::kIntegralEquity);
        harness::standIn(Routes::kMedalWall);
        harness::standIn(Routes::kProfileEditor);
    }

    std::shared_ptr<ZQPersonCenterViewController> page(bool self, const std::string& member = "", bool fromPCM = true) {
        auto made = std::make_shared<ZQPersonCenterViewController>();
        made->isSelfHomePage = self;
        made->memberId = member;
        made->isFromPCM = fromPCM;
        return made;
    }
    void openOwn(const char* profile = kOwnProfile) {
        service.reply(kProfile, harness::okReply(profile));
        push(page(true));
    }
    void openOther(const std::string& profile) {
        service.reply(kProfile, harness::okReply(profile));
        push(page(false, "M2"));
    }

    std::shared_ptr<pf::TableView> list() const {
        return std::dynamic_pointer_cast<pf::TableView>(d.find(ZQPersonCenterViewController::kListId));
    }
    // Drags the list up to its end, where the rows show.
    void showRows() {
        ASSERT_NE(list(), nullptr);
        list()->simulateDrag(0, -600);
        d.pump(0.5);
    }
    // The rows' titles, top to bottom (once they show).
    std::vector<std::string> rowTitles() {
        showRows();
        std::vector<std::string> titles;
        auto table = list();
        if (!harness::found(table, "the member's page")) return titles;
        for (long row = 0; row < table->numberOfRowsInSection(0); ++row) {
            auto cell = table->cellForRowAtIndexPath({0, row});
            titles.push_back(cell ? cell->accessibilityIdentifier : "");
        }
        return titles;
    }
    // The badge of the row titled `title` ("-" when hidden).
    std::string badge(const std::string& title) const {
        std::shared_ptr<PersonalCenterCell> cell;
        for (auto v = d.find(title); v && !cell; v = v->superview()) cell = std::dynamic_pointer_cast<PersonalCenterCell>(v);
        if (!cell) return "(no row)";
        return cell->number_label()->hidden ? "-" : cell->number_label()->text();
    }
    // The text of a header counter by its caption's id.
    std::string counter(const std::string& caption) const {
        // The caption's id is on the counter button; the caption label is found first.
        auto label = d.find(caption);
        auto box = label ? label->superview() : nullptr;
        for (const auto& v : box ? box->subviews() : std::vector<std::shared_ptr<pf::View>>{}) {
            auto label = std::dynamic_pointer_cast<pf::Label>(v);
            if (label && !label->text().empty() && label->text() != caption) return label->text();
        }
        return "(none)";
    }
    std::vector<std::string> medals() const {
        std::vector<std::string> names;
        for (int i = 1; i <= 8; ++i) {
            auto cell = std::dynamic_pointer_cast<PersonalMeadlCollectionViewCell>(d.find("勋章" + std::to_string(i)));
            names.push_back(cell && cell->backimage()->image() ? cell->backimage()->image()->name() : "(none)");
        }
        return names;
    }
    // The screen on top is the stand-in of `route` opened with these parameters.
    std::string opened(const std::string& route, const char* params) const { return route + " " + json(params).toJson(); }
    static bool adminFlag(const std::string& member) { return defaults().boolForKey(member + "admin"); }
};

// ---- The own page

TEST_F(MemberHomeTest, OwnPageLoadsTheOwnProfileAndShowsItsFiveRows) {
    logIn("M1");
    openOwn();
    ASSERT_EQ(service.requestCount(kProfile), 1u);
    EXPECT_EQ(harness::callerFields(*service.lastRequest(kProfile)), json("{}")) << "the envelope names the member";
    EXPECT_TRUE(d.sees("个人主页")) << d.describe();
    EXPECT_EQ(rowTitles(), (std::vector<std::string>{"照片墙", "我的约伴", "我的问答", "我的炫炫", "我的消息"}));
    EXPECT_TRUE(d.sees("我的照片"));
    EXPECT_EQ(badge("我的约伴"), "2");
    EXPECT_EQ(badge("我的问答"), "3");
    EXPECT_EQ(badge("我的炫炫"), "4");
    EXPECT_EQ(badge("我的消息"), "5") << "the messages badge reads newMsgCount";

    // The header: name, age, state, counters cleaned, level badge, female icon on pink.
    EXPECT_TRUE(d.sees("体验会员"));
    EXPECT_TRUE(d.sees("25岁"));
    EXPECT_TRUE(d.sees("恋爱中"));
    EXPECT_EQ(counter("关注数"), "0") << "\"null\" reads 0";
    EXPECT_EQ(counter("粉丝数"), "12");
    EXPECT_EQ(counter("经验值"), "300");
    EXPECT_EQ(counter("今日积分"), "0") << "empty reads 0";
    EXPECT_TRUE(d.sees("3")) << "level 1003 reads 3";
    EXPECT_TRUE(d.sees("编辑资料"));
    EXPECT_FALSE(d.sees("V")) << "isAdmin \"0\": no verification badge";
    EXPECT_EQ(medals(), (std::vector<std::string>{"sjmx_small", "yhby_small", "tydr_graysmall", "xed_graysmall",
                                                  "ttjl_graysmall", "wzzm_graysmall", "hqct_graysmall", "zjmj_graysmall"}));
}

TEST_F(MemberHomeTest, HeaderBeforeAndAfterALoad) {
    logIn("M1");
    struct Case {
        const char* profile;
        const char* name;     // what the name line shows
        const char* sexIcon;  // the age button's picture
        pf::Color colour;
    };
    const Case cases[] = {
        {R"({"mobile":"13812345678","sex":"0"})", "138****5678", "nan", pf::Color::rgb255(56, 180, 229)},
        {R"({"name":"小周","sex":"1"})", "小周", "nv", pf::Color::rgb255(255, 55, 96)},
        {R"({"name":"小吴"})", "小吴", "nv", pf::Color::rgb255(255, 55, 96)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.profile);
        service.reply(kProfile, harness::okReply(c.profile));
        auto shown = page(true);
        push(shown);
        EXPECT_TRUE(d.sees(c.name)) << d.describe();
        auto age = d.findAs<pf::Button>("保密");
        ASSERT_TRUE(age) << "no age: 保密";
        EXPECT_EQ(age->currentImage()->name(), c.sexIcon);
        EXPECT_EQ(age->backgroundColor, c.colour);
        nav->popToRootViewController(false);
        d.pump(0.5);
    }

    // Before any profile arrives the strip shows the eight grey medals.
    service.delay(kProfile, 30);
    push(page(true), 0.5);
    EXPECT_EQ(medals(), (std::vector<std::string>{"ttjl_graysmall", "sjmx_graysmall", "tydr_graysmall", "xed_graysmall",
                                                  "yhby_graysmall", "wzzm_graysmall", "hqct_graysmall", "zjmj_graysmall"}));
}

TEST_F(MemberHomeTest, RowsAndHeaderOpenTheirScreens) {
    logIn("M1");
    openOwn();
    struct Case {
        const char* tap;
        std::string opened;
        bool row;  // a row: shown by dragging the list up first
    };
    const std::vector<Case> cases = {
        {"关注数", opened("friends/followsAndFans", R"({"isShow":true,"memberId":""})"), false},
        {"粉丝数", opened("friends/followsAndFans", R"({"isShow":false,"memberId":""})"), false},
        {"经验值", opened("points/integralEquity", R"({"level":"3","totalScore":"300","shortScore":"700"})"), false},
        {"今日积分", opened("points/integralEquity", R"({"level":"3","totalScore":"300","shortScore":"700"})"), false},
        {"等级", opened("points/integralEquity", R"({"level":"3","totalScore":"300","shortScore":"700"})"), false},
        {"编辑资料", opened("personal/profileEditor", R"({"isTask":"","isZqv":true})"), false},
        {"我的约伴", opened("community/memberPartners", R"({"isMyPartner":true,"memberId":"","name":"体验会员"})"), true},
        {"我的问答", opened("community/memberQuestions", R"({"isMyCommunity":true,"memberId":"","name":"体验会员"})"), true},
        {"我的炫炫", opened("community/memberTrends", R"({"memberId":"","headerImageURL":"","name":"体验会员","headImgUrl":""})"), true},
        {"我的消息", opened("messages/personalNews", "{}"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tap);
        if (c.row) showRows();
        tapAndWait(c.tap);
        EXPECT_EQ(topName(), c.opened);
        nav->popViewController(false);
        d.pump(0.5);
    }
    EXPECT_EQ(service.requestCount(kProfile), cases.size() + 1) << "each return shows the page again";
}

TEST_F(MemberHomeTest, TheMedalStripOpensTheWallWithTheMedalsOwned) {
    logIn("M1");
    openOwn();
    tapAndWait("勋章7");
    const std::string shown = topName();
    ASSERT_TRUE(pf::hasPrefix(shown, "points/medals ")) << shown;
    const pf::Value params = json(pf::substringFrom(shown, std::string("points/medals ").size()));
    EXPECT_EQ(params["memberId"], pf::Value(""));
    EXPECT_EQ(params["isFromPersonalCenter"], pf::Value(true));
    EXPECT_EQ(params["name"], pf::Value("体验会员"));
    EXPECT_EQ(params["medalCount"], pf::Value("2"));
    ASSERT_EQ(params["medals"].size(), 2u) << shown;
    EXPECT_EQ(params["medals"][0]["name"], pf::Value("手机明星"));
    EXPECT_EQ(params["medals"][1]["name"], pf::Value("优惠达人"));
}

TEST_F(MemberHomeTest, APullReloadsOnceAPullAndTheBarTurnsSolidOverTheRows) {
    logIn("M1");
    openOwn();
    auto title = d.findAs<pf::Label>("个人主页");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->textColor(), pf::Color::white()) << "clear over the cover";
    const size_t loads = service.requestCount(kProfile);
    // Two pulls, each going further and further past the top in several moves; the list settles
    // back between them.
    ASSERT_NE(list(), nullptr);
    list()->simulateDrag(0, 60, 3);
    list()->simulateDrag(0, 140, 7);
    d.pump(1);
    EXPECT_EQ(service.requestCount(kProfile), loads + 2) << "each pull past the top loads once";

    showRows();
    EXPECT_EQ(title->textColor(), pf::Color::black()) << "solid once the cover has scrolled away";
    EXPECT_EQ(service.requestCount(kProfile), loads + 2) << "a drag up loads nothing";
}

// ---- The community tab

TEST_F(MemberHomeTest, InTheCommunityTabBackTurnsTheContainerHome) {
    std::vector<long> panes;
    Router::registerAction(Routes::kPane, [&](const Routes::Pane& p, const auto&, auto) { panes.push_back(p.state); });
    logIn("M1");
    service.reply(kProfile, harness::okReply(kOwnProfile));
    auto tab = std::make_shared<KTBTabBarController>();
    auto own = page(true, "", false);
    own->weakLastVC = tab;
    tab->setViewControllers({own});
    push(tab);
    EXPECT_TRUE(d.sees("个人主页")) << d.describe();
    EXPECT_EQ(rowTitles().size(), 5u);
    ASSERT_TRUE(d.back()) << d.lastError();
    d.pump(0.5);
    EXPECT_EQ(panes, std::vector<long>{RootMenu::kHome});
    EXPECT_EQ(top(), tab) << "nothing popped";

    // The tab's owner reloads the page on every selection.
    ASSERT_TRUE(own->reloadData);
    own->reloadData();
    d.pump(1);
    EXPECT_EQ(service.requestCount(kProfile), 2u);
}

TEST_F(MemberHomeTest, LoggedOutThePageAsksForALoginAndLoadsInPlace) {
    push(page(true, "", false));
    EXPECT_TRUE(d.sees("请登录后查看")) << d.describe();
    ASSERT_NE(list(), nullptr);
    EXPECT_FALSE(list()->scrollEnabled) << "the list is locked at its top";
    EXPECT_EQ(service.requestCount(kProfile), 0u);
    service.reply(kProfile, harness::okReply(kOwnProfile));
    tapAndWait("请登录后查看");
    ASSERT_TRUE(loginSheetUp());
    logInOnTheSheet("M1");
    d.pump(1);
    EXPECT_FALSE(d.sees("请登录后查看")) << d.describe();
    ASSERT_NE(list(), nullptr);
    EXPECT_TRUE(list()->scrollEnabled);
    EXPECT_EQ(service.requestCount(kProfile), 1u);
    EXPECT_TRUE(d.sees("体验会员"));
}

// ---- Another member's page

TEST_F(MemberHomeTest, AnotherMembersPageAsksForThatMemberAndShowsItsRows) {
    logIn("M1");
    struct Case {
        const char* profile;
        const char* title;
        std::vector<std::string> rows;
    };
    const std::vector<Case> cases = {
        {R"({"name":"小王","photoList":[{"photoUrl":"http://h/x.jpg","photoId":"X1"}],"mateCount":"6"})", "小王的主页",
         {"照片墙", "Ta的约伴", "Ta的问答", "Ta的炫炫"}},
        {R"({"name":"","photoList":[]})", "TA的主页", {"Ta的约伴", "Ta的问答", "Ta的炫炫"}},
        {R"({"mobile":"13900001111"})", "TA的主页", {"Ta的约伴", "Ta的问答", "Ta的炫炫"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.profile);
        openOther(c.profile);
        EXPECT_EQ(harness::callerFields(*service.lastRequest(kProfile)), json(R"({"otherMemberId":"M2"})"));
        EXPECT_TRUE(d.sees(c.title)) << d.describe();
        EXPECT_EQ(rowTitles(), c.rows);
        EXPECT_EQ(badge("Ta的约伴"), "-") << "another member's counts are not shown";
        ASSERT_NE(list(), nullptr);
        EXPECT_DOUBLE_EQ(list()->rectForRowAtIndexPath({0, 0}).height(),
                         c.rows.size() == 3 ? pf::Screen::main().bounds().width() * 50 / 320 : list()->rectForRowAtIndexPath({0, 0}).height());
        EXPECT_TRUE(d.sees("关注")) << "logged in at creation: the bottom bar";
        EXPECT_FALSE(d.sees("编辑资料"));
        nav->popToRootViewController(false);
        d.pump(0.5);
    }
    // The photo wall of another member reads "Ta的照片" and offers no edit.
    openOther(cases[0].profile);
    EXPECT_TRUE(d.sees("Ta的照片"));
    EXPECT_FALSE(d.sees("编辑"));
}

TEST_F(MemberHomeTest, AnotherMembersPageOpenedLoggedOutHasNoBottomBarEvenAfterALogin) {
    service.reply(kProfile, harness::okReply(R"({"name":"小王"})"));
    push(page(false, "M2"));
    tapAndWait("请登录后查看");
    logInOnTheSheet("M1");
    d.pump(1);
    EXPECT_TRUE(d.sees("小王的主页")) << d.describe();
    EXPECT_FALSE(d.sees("聊天"));
    EXPECT_FALSE(d.sees("关注"));
}

TEST_F(MemberHomeTest, FollowAndUnfollowReloadThePage) {
    logIn("M1");
    openOther(R"({"name":"小王","focusState":"0"})");
    service.reply("fans/focusOther", harness::okReply());
    service.delay("fans/focusOther", 1);
    service.reply(kProfile, harness::okReply(R"({"name":"小王","focusState":"1"})"));
    ASSERT_TRUE(d.within("bottomBar").tap("关注"));
    d.pump(0.5);
    EXPECT_TRUE(d.sees("加载中...")) << d.describe();
    d.pump(1);
    EXPECT_EQ(harness::callerFields(*service.lastRequest("fans/focusOther")),
              json(R"({"memberId":"M1","focusMemberId":"M2"})"));
    EXPECT_FALSE(d.sees("加载中..."));
    EXPECT_EQ(service.requestCount(kProfile), 2u) << "followed: loaded again";
    auto button = d.findAs<pf::Button>("取消关注");
    ASSERT_TRUE(button) << d.describe();
    EXPECT_EQ(button->currentTitleColor(), pf::Color::gray());

    service.reply("fans/deleteFocus", harness::okReply());
    service.reply(kProfile, harness::okReply(R"({"name":"小王","focusState":"0"})"));
    tapAndWait("取消关注");
    EXPECT_EQ(harness::callerFields(*service.lastRequest("fans/deleteFocus")),
              json(R"({"memberId":"M1","focusMemberId":"M2"})"));
    EXPECT_TRUE(d.within("bottomBar").sees("关注"));
    EXPECT_EQ(service.requestCount("fans/focusOther"), 1u);
}

TEST_F(MemberHomeTest, ARefusedFollowShowsTheServiceMessageAndKeepsTheTitle) {
    logIn("M1");
    openOther(R"({"name":"小王"})");
    service.reply("fans/focusOther", harness::refusedReply("关注失败"));
    ASSERT_TRUE(d.within("bottomBar").tap("关注"));
    d.pump(1);
    auto shown = alert();
    ASSERT_TRUE(shown) << d.describe();
    EXPECT_EQ(shown->alertTitle(), "提示");
    EXPECT_EQ(shown->alertMessage(), "关注失败");
    press("确认");
    EXPECT_TRUE(d.within("bottomBar").sees("关注"));
    EXPECT_EQ(service.requestCount(kProfile), 1u) << "no reload";

    // A failed request only hides the overlay.
    service.drop("fans/focusOther");
    ASSERT_TRUE(d.within("bottomBar").tap("关注"));
    d.pump(1);
    EXPECT_FALSE(alert());
    EXPECT_FALSE(d.sees("加载中..."));
}

TEST_F(MemberHomeTest, ChatOpensThePrivateChatWithTheMember) {
    logIn("M1");
    openOther(R"({"name":"小王"})");
    tapAndWait("聊天");
    EXPECT_EQ(topName(), opened("messages/chat", R"({"otherPersonId":"M2","otherName":"小王"})"));
}

TEST_F(MemberHomeTest, AnotherMembersExperienceCountersDoNothing) {
    logIn("M1");
    openOther(R"({"name":"小王","fansCount":"3"})");
    for (const char* caption : {"经验值", "今日积分"}) {
        tapAndWait(caption);
        EXPECT_EQ(top()->typeName(), "ZQPersonCenterViewController") << caption;
    }
    tapAndWait("粉丝数");
    EXPECT_EQ(topName(), opened("friends/followsAndFans", R"({"isShow":false,"memberId":"M2"})"));
}

// ---- The administrator flag

TEST_F(MemberHomeTest, OnlyTheMembersOwnProfileSetsTheAdministratorFlag) {
    logIn("M1");
    struct Case {
        const char* member;  // "" the own page
        const char* isAdmin;  // nullptr: none in the profile
        bool before;
        bool after;
    };
    const Case cases[] = {
        {"", "1", false, true},   {"", "0", true, false},     {"", nullptr, true, false},
        {"M2", "1", false, false}, {"M2", nullptr, false, false}, {"M2", "0", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.member) + " isAdmin " + (c.isAdmin ? c.isAdmin : "(none)"));
        defaults().setBool("M1admin", c.before);
        pf::Value profile = json(R"({"name":"某人"})");
        if (c.isAdmin) profile.set("isAdmin", c.isAdmin);
        service.reply(kProfile, harness::replyWithData("1000", profile));
        push(page(*c.member == 0, c.member));
        EXPECT_EQ(adminFlag("M1"), c.after);
        // The badge still shows the shown member's own flag.
        EXPECT_EQ(d.sees("V"), c.isAdmin && std::string(c.isAdmin) == "1");
        nav->popToRootViewController(false);
        d.pump(0.5);
    }
}

}  // namespace
}  // namespace personal_test
