// The questions tab: its pages, its failures, its row heights and where its rows and buttons lead.
#include "../CommunityFixture.h"

#include "base/Contracts.h"
#include "community/questions/ZQComQuestionViewController.h"
#include "community/questions/ZQPublishQuesetionViewController.h"
#include "community/questions/ZQQuestionDetailMyViewController.h"
#include "community/questions/ZQQuestionDetailViewController.h"
#include "community/ZQQuestionSearchController.h"
#include "core/DisplayHelpers.h"
#include "personal/ZQPersonCenterViewController.h"
#include "platform/lists/TableView.h"
#include "platform/ui/TextMetrics.h"
#include "platform/vendor/Analytics.h"
#include "support/ViewTree.h"
#include "widgets/EaseLoadingView.h"
#include "widgets/QRVRefresh.h"
#include "widgets/ViewLoading.h"

using namespace communitytest;

namespace {

class QuestionsTab : public CommunityTest {
protected:
    std::shared_ptr<KTBTabBarController> tabs = std::make_shared<KTBTabBarController>();
    std::shared_ptr<ZQComQuestionViewController> tab = std::make_shared<ZQComQuestionViewController>();
    std::vector<NoParams> loginsAsked;
    std::function<void(const Contracts::LoggedIn&)> loginDone;

    void SetUp() override {
        CommunityTest::SetUp();
        tab->weakLastVC = tabs;
        tabs->setViewControllers({tab});
        // The login sheet: noted; the test logs in and completes it.
        Router::registerAction(Contracts::kLogin, [this](const NoParams& p, const auto&, auto done) {
            loginsAsked.push_back(p);
            loginDone = std::move(done);
        });
    }
    // Shows the tab and runs its first load with `rows` (the swipe container selecting the tab).
    void open(const std::vector<Value>& rows) {
        service.reply(kQuestionList, rowsReply(rows));
        push(tabs, 0);
        tab->addRefresh();
        d.pump(1);
    }
    std::shared_ptr<pf::TableView> table() const { return d.findAs<pf::TableView>(ZQComQuestionViewController::kListId); }
    std::shared_ptr<QRVRefreshFooter> footer() const {
        return harness::found(table(), "the questions' list") ? QRVRefresh::qrvRefreshFooter(*table()) : nullptr;
    }
    void pullDown() {
        ASSERT_NE(table(), nullptr);
        table()->setContentOffset(table()->minimumContentOffset());
        ASSERT_TRUE(d.dragList(0, 150, ZQComQuestionViewController::kListId));
        d.pump(1);
    }
    void pullUp() {
        auto list = table();
        ASSERT_NE(list, nullptr);
        list->setContentOffset(list->minimumContentOffset());
        ASSERT_TRUE(d.dragList(0, -5000, ZQComQuestionViewController::kListId));
        d.pump(1);
    }
    std::string lastPage() const { return service.lastRequest(kQuestionList)->fields["toPage"].asString(); }
    // The height of a row brought into view (heights are worked out as rows come into view).
    double rowHeight(long row) {
        if (!harness::found(table(), "the questions' list")) return 0;
        table()->scrollToRowAtIndexPath({0, row}, pf::TableViewScrollPosition::Top, false);
        d.pump(0);
        if (!harness::found(table(), "the questions' list")) return 0;
        return table()->rectForRowAtIndexPath({0, row}).height();
    }
};

}  // namespace

TEST_F(QuestionsTab, TheFirstPageComesUnderTheLoadingViewAndFifteenRowsMeanMore) {
    service.delay(kQuestionList, 2);
    service.reply(kQuestionList, rowsReply(questions(15)));
    push(tabs, 0);
    EXPECT_EQ(service.requestCount(kQuestionList), 0u) << "the tab does not load by itself";
    tab->addRefresh();
    d.pump(0.5);
    auto loading = ViewLoading::loadingView(tab->view());
    ASSERT_TRUE(loading);
    EXPECT_TRUE(loading->window() != nullptr);
    EXPECT_EQ(loading->frame(), pf::Rect(0, 64, 375, 667 - 64));
    d.pump(2);
    EXPECT_EQ(callerFields(*service.lastRequest(kQuestionList)), json(R"({"type":"2","toPage":"0"})"));
    EXPECT_TRUE(d.sees("问题Q1"));
    EXPECT_TRUE(d.sees("游客Q1"));
    ASSERT_NE(footer(), nullptr);
    EXPECT_FALSE(footer()->hidden);
    EXPECT_NE(footer()->state(), QRVRefreshFooter::NoMoreData);

    service.delay(kQuestionList, 0);
    service.reply(kQuestionList, rowsReply(questions(14, "R")));
    pullDown();
    EXPECT_EQ(lastPage(), "0");
    EXPECT_TRUE(d.sees("问题R1"));
    EXPECT_FALSE(d.sees("问题Q1")) << "page 0 replaces the rows";
    ASSERT_NE(footer(), nullptr);
    EXPECT_TRUE(footer()->hidden) << "14 questions: no footer";
}

TEST_F(QuestionsTab, APullUpAsksForTheNextPageAndAFailedPageKeepsRowsAndPage) {
    open(questions(15));
    service.drop(kQuestionList);
    pullUp();
    EXPECT_EQ(lastPage(), "1");
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->numberOfRowsInSection(0), 15) << "the rows stay";
    EXPECT_FALSE(d.sees("网络连接异常,请检查网络设置"));

    service.reply(kQuestionList, rowsReply(questions(3, "S")));
    pullUp();
    EXPECT_EQ(lastPage(), "1") << "the failed page is asked for again";
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->numberOfRowsInSection(0), 18);
    ASSERT_NE(footer(), nullptr);
    EXPECT_EQ(footer()->state(), QRVRefreshFooter::NoMoreData);
}

TEST_F(QuestionsTab, ARefusedFirstPageIsEmptyAFailedOneOffersAReload) {
    service.reply(kQuestionList, reply("2001", Value::makeArray()));
    push(tabs, 0);
    tab->addRefresh();
    d.pump(1);
    EXPECT_TRUE(d.sees("暂无问答")) << d.describe();
    EXPECT_FALSE(d.sees("重新加载"));
    EXPECT_FALSE(d.sees("服务说不")) << "a refusal shows no message";

    service.drop(kQuestionList);
    tab->addRefresh();
    d.pump(1);
    EXPECT_TRUE(d.sees("网络连接异常,请检查网络设置"));
    service.reply(kQuestionList, rowsReply(questions(2)));
    service.delay(kQuestionList, 2);
    ASSERT_TRUE(d.tap("重新加载")) << d.lastError();
    d.pump(0.5);
    EXPECT_TRUE(ViewLoading::loadingView(tab->view())->window() != nullptr) << "the reload shows the loading view";
    d.pump(2);
    EXPECT_EQ(lastPage(), "0");
    EXPECT_TRUE(d.sees("问题Q2"));
}

TEST_F(QuestionsTab, RowHeightsFollowTheTitleTextPhotosAndTheLastRow) {
    const double w = 375;
    auto line = [](double size) { return pf::TextMetrics::current().lineHeight(pf::Font::system(size + 1)); };
    const float base = float(w * 32 / 320 + 68 + line(16) + line(14) + line(13));
    const std::string longTitle(60, 'x');
    const std::string longText(400, 'y');
    open({question("A"), question("B", json(R"({"pcList":[{"bigpicPath":"http://x/a.jpg"}]})")),
          question("C", Value::makeDict({{"questionTitle", longTitle}, {"questionContent", longText}})),
          question("D")});
    EXPECT_FLOAT_EQ(rowHeight(0), base - 10) << "one line of title and of text, no photos";
    EXPECT_FLOAT_EQ(rowHeight(1), base + float((w - 50) * 0.25 + 10)) << "photos";
    EXPECT_FLOAT_EQ(rowHeight(2), float(w * 32 / 320 + 68 + 2 * line(16) + 5 * line(14) + line(13)) - 10)
        << "two lines of title and five of text at most";
    EXPECT_FLOAT_EQ(rowHeight(3), base - 20) << "the last row is 10 shorter";
}

TEST_F(QuestionsTab, RowsOpenTheDetailOfTheirKindAndAvatarsTheHomePage) {
    service.notFound({"qa/getQuestionsById", "aw/answersList"});  // the detail's own requests
    harness::logIn("M1");
    open({question("Q1", json(R"({"memberId":"M1"})")), question("Q2", json(R"({"memberId":"M2"})"))});
    const struct {
        const char* title;
        bool loggedIn;
        bool own;
    } rows[] = {{"问题Q1", true, true}, {"问题Q2", true, false}, {"问题Q1", false, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.title) + (r.loggedIn ? " logged in" : " logged out"));
        if (!r.loggedIn) harness::logOut();
        const size_t events = pf::Analytics::shared().events().size();
        ASSERT_TRUE(d.tap(r.title)) << d.lastError();
        d.pump(1);
        EXPECT_EQ(pf::Analytics::shared().events().size(), events + 1);
        EXPECT_EQ(pf::Analytics::shared().events().back(), "answers_info");
        EXPECT_EQ(top()->typeName(), r.own ? "ZQQuestionDetailMyViewController" : "ZQQuestionDetailViewController");
        EXPECT_EQ(callerFields(*service.lastRequest("qa/getQuestionsById")),
                  Value::makeDict({{"qtId", std::string(r.title).substr(std::string("问题").size())}}));
        ASSERT_TRUE(d.back());
        d.pump(1);
    }

    harness::logIn("M1");
    service.notFound({"snsindex/getIndexDetail"});  // the home page's own request
    tab->view()->layoutIfNeeded();
    auto avatars = d.findAll("头像");
    ASSERT_EQ(avatars.size(), 2u);
    ASSERT_TRUE(d.tapView(avatars[0]));
    d.pump(1);
    auto own = topAs<ZQPersonCenterViewController>();
    ASSERT_TRUE(own);
    EXPECT_TRUE(own->isSelfHomePage);
    EXPECT_TRUE(own->isFromPCM);
    ASSERT_TRUE(d.back());
    d.pump(1);
    ASSERT_TRUE(d.tapView(d.findAll("头像")[1]));
    d.pump(1);
    auto other = topAs<ZQPersonCenterViewController>();
    ASSERT_TRUE(other);
    EXPECT_FALSE(other->isSelfHomePage);
    EXPECT_EQ(other->memberId, "M2");
}

TEST_F(QuestionsTab, TheAskButtonAsksForALoginFirstAndTheSearchBoxOpensQuestionSearch) {
    service.notFound({"member/detailsSecurity", "score/queryScore"});  // the composer's own requests
    open({question("Q1")});
    ASSERT_TRUE(d.tap(ZQComQuestionViewController::kAskImage)) << d.lastError();
    d.pump(1);
    EXPECT_EQ(loginsAsked.size(), 1u);
    EXPECT_FALSE(topAs<ZQPublishQuesetionViewController>()) << "nothing before the login";
    harness::logIn("M1");
    ASSERT_TRUE(loginDone);
    loginDone({});
    d.pump(1);
    ASSERT_TRUE(topAs<ZQPublishQuesetionViewController>());
    EXPECT_FALSE(nav->isNavigationBarHidden());
    ASSERT_TRUE(d.back());
    d.pump(1);

    // Logged in the composer opens at once.
    ASSERT_TRUE(d.tap(ZQComQuestionViewController::kAskImage));
    d.pump(1);
    EXPECT_EQ(loginsAsked.size(), 1u);
    ASSERT_TRUE(topAs<ZQPublishQuesetionViewController>());
    ASSERT_TRUE(d.back());
    d.pump(1);

    ASSERT_TRUE(d.tap("输入关键词搜索问题")) << d.lastError();
    d.pump(1);
    EXPECT_EQ(pf::Analytics::shared().events().back(), "meet_search");
    ASSERT_TRUE(topAs<ZQQuestionSearchController>());
    EXPECT_TRUE(d.sees("输入关键词搜索问题")) << "question mode";
}
