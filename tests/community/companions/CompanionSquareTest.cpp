// The companions square: its pages and their failures, the banners and where they lead, and the
// rows, the search box and the publish button.
#include "CompanionsFixture.h"
#include "base/screens/HomeScreens.h"

#include "base/Contracts.h"
#include "community/companions/MateDetailViewController.h"
#include "community/companions/ZQComPartnerViewController.h"
#include "base/screens/AppScreens.h"
#include "community/ZQQuestionSearchController.h"
#include "community/companions/InitiateMateViewController.h"
#include "personal/ZQPersonCenterViewController.h"
#include "platform/lists/CollectionView.h"
#include "platform/lists/CollectionViewCell.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Label.h"
#include "platform/vendor/Analytics.h"
#include "support/ViewTree.h"
#include "widgets/EScrollerView.h"
#include "widgets/EaseLoadingView.h"
#include "widgets/QRVRefresh.h"
#include "widgets/ViewLoading.h"

using namespace communitytest;

namespace {

constexpr const char* kSquarePath = "tripmate/searchMate";
constexpr const char* kBannerPath = "common/ad";

Value squarePost(long id, const Value& fields = Value::makeDict()) {
    Value p = Value::makeDict({{"mateId", id},
                               {"memberId", "M9"},
                               {"memberName", "小林"},
                               {"fromCity", "北京"},
                               {"startTime", "2016-05-20 08:00"},
                               {"tripExplain", "同游" + std::to_string(id)},
                               {"mateType", "爬山"},
                               {"mateAmount", 3},
                               {"feeExplain", "线下AA"},
                               {"createTime", "2026-01-15 09:59:30"}});
    for (const auto& [key, value] : fields.dict()) p.set(key, value);
    return p;
}

Value page(long first, int count) {
    Value root = Value::makeArray();
    for (int i = 0; i < count; ++i) root.push(squarePost(first + i));
    return reply("1000", Value::makeDict({{"root", root}}));
}

std::string heading(long id) { return "#北京 05月20日求约伴# 同游" + std::to_string(id); }

Value banners(const std::vector<Value>& ads) {
    Value list = Value::makeArray();
    for (const auto& ad : ads) list.push(ad);
    return reply("1000", Value::makeDict({{"ads", list}}));
}

// A screen a route makes in these tests, with the parameters it was made with.
class RoutedScreen : public BaseViewController {
public:
    RoutedScreen(std::string name, Value params) : name_(std::move(name)), params(std::move(params)) {}
    std::string typeName() const override { return name_; }
    std::string name_;
    Value params;
};

class CompanionSquare : public CommunityTest {
protected:
    std::shared_ptr<KTBTabBarController> tabs = std::make_shared<KTBTabBarController>();
    std::shared_ptr<ZQComPartnerViewController> square = std::make_shared<ZQComPartnerViewController>();
    std::shared_ptr<BaseViewController> second = std::make_shared<BaseViewController>();
    std::vector<NoParams> loginsAsked;
    std::function<void(const Contracts::LoggedIn&)> loginDone;

    void SetUp() override {
        CommunityTest::SetUp();
        square->weakLastVC = tabs;
        second->tabBarItem()->setTitle("问答");
        tabs->setViewControllers({square, second});
        Router::registerAction(Contracts::kLogin, [this](const NoParams& p, const auto&, auto done) {
            loginsAsked.push_back(p);
            loginDone = std::move(done);
        });
        Router::registerScreen(Routes::kBannerWeb,
                               [](const Routes::BannerWeb& p) { return std::make_shared<RoutedScreen>("web", describe(p)); });
        Router::registerScreen(Routes::kCommunityTabBar, [](const Routes::CommunityTabBar& p) {
            auto bar = std::make_shared<KTBTabBarController>();
            bar->setViewControllers({std::make_shared<BaseViewController>(), std::make_shared<BaseViewController>(),
                                     std::make_shared<BaseViewController>(), std::make_shared<BaseViewController>()});
            bar->setSelectedIndex(p.selectedIndex);
            return bar;
        });
    }
    // Shows the square, whose view asks for the first page, with `first` and the banners `ads`.
    void open(const Value& first, const Value& ads = banners({})) {
        service.reply(kSquarePath, first);
        service.reply(kBannerPath, ads);
        push(tabs, 1);
    }
    std::shared_ptr<pf::TableView> table() const { return d.findAs<pf::TableView>(ZQComPartnerViewController::kListId); }
    std::shared_ptr<EScrollerView> carousel() const {
        if (!harness::found(table(), "the square's list")) return nullptr;
        return std::dynamic_pointer_cast<EScrollerView>(table()->tableHeaderView());
    }
    std::shared_ptr<QRVRefreshFooter> footer() const {
        return harness::found(table(), "the square's list") ? QRVRefresh::qrvRefreshFooter(*table()) : nullptr;
    }
    void pullUp() {
        auto list = table();
        ASSERT_NE(list, nullptr);
        list->setContentOffset(list->minimumContentOffset());
        ASSERT_TRUE(d.dragList(0, -50000, ZQComPartnerViewController::kListId));
        d.pump(1);
    }
    // The pull-down: the first page again.
    void pullDown() {
        auto list = table();
        ASSERT_NE(list, nullptr);
        list->setContentOffset(list->minimumContentOffset());
        ASSERT_TRUE(d.dragList(0, 150, ZQComPartnerViewController::kListId)) << d.lastError();
        d.pump(1);
    }
    std::string lastPage() const { return service.lastRequest(kSquarePath)->fields["toPage"].asString(); }
};

}  // namespace

TEST_F(CompanionSquare, TheFirstPageComesUnderTheLoadingViewAndThenTheBanners) {
    service.delay(kSquarePath, 2);
    open(page(1, 10), banners({json(R"({"imageUrl":"http://h/b1.png","clickTo":"H5","productUrl":"http://h/w"})")}));
    auto loading = ViewLoading::loadingView(square->view());
    ASSERT_TRUE(loading);
    EXPECT_TRUE(loading->window() != nullptr);
    EXPECT_EQ(loading->frame(), pf::Rect(0, 64, 375, 667 - 64));
    EXPECT_EQ(service.requestCount(kBannerPath), 0u) << "the banners follow the page";
    d.pump(2);
    EXPECT_EQ(callerFields(*service.lastRequest(kSquarePath)), json(R"({"toPage":"0","pageSize":"10"})"));
    ASSERT_EQ(service.requestCount(kBannerPath), 1u);
    EXPECT_EQ(callerFields(*service.lastRequest(kBannerPath)),
              json(R"({"code":"","useFor":"2","publishMarket":"guanfang","scope":"5"})"));
    EXPECT_TRUE(service.lastRequest(kBannerPath)->time >= service.lastRequest(kSquarePath)->time);
    EXPECT_TRUE(d.sees(heading(1))) << d.describe();
    ASSERT_TRUE(carousel());
    EXPECT_EQ(carousel()->images(), std::vector<std::string>{"http://h/b1.png"});
    ASSERT_NE(footer(), nullptr);
    EXPECT_FALSE(footer()->hidden) << "ten posts: more may follow";
    EXPECT_NE(footer()->state(), QRVRefreshFooter::NoMoreData);

    // Selecting the tab again reloads from page 0 with the loading view, the list filled or not.
    service.delay(kSquarePath, 2);
    service.reply(kSquarePath, page(20, 9));
    square->requestMateListDataWithPage(-1);  // the swipe container, as the tab is selected
    d.pump(0.5);
    EXPECT_TRUE(ViewLoading::loadingView(square->view())->window() != nullptr);
    d.pump(2);
    EXPECT_EQ(lastPage(), "0");
    EXPECT_TRUE(d.sees(heading(20)));
    EXPECT_FALSE(d.sees(heading(1))) << "page 0 replaces the rows";
    ASSERT_NE(footer(), nullptr);
    EXPECT_TRUE(footer()->hidden) << "nine posts: no footer";
}

TEST_F(CompanionSquare, LaterPagesAppendAndOnlyTheirOwnFailuresKeepTheRows) {
    open(page(1, 10));
    // A refused and a failed later page leave the rows and the page asked for (the list is not emptied).
    for (bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "refused" : "failed");
        if (refused) {
            service.reply(kSquarePath, reply("2001", Value::makeDict()));
        } else {
            service.drop(kSquarePath);
        }
        pullUp();
        EXPECT_EQ(lastPage(), "1");
        ASSERT_NE(table(), nullptr);
        EXPECT_EQ(table()->numberOfRowsInSection(0), 10);
        EXPECT_FALSE(d.sees("暂无约伴"));
        EXPECT_FALSE(d.sees("网络连接异常,请检查网络设置"));
    }
    service.reply(kSquarePath, page(11, 9));
    pullUp();
    EXPECT_EQ(lastPage(), "1");
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->numberOfRowsInSection(0), 19);
    ASSERT_NE(footer(), nullptr);
    EXPECT_EQ(footer()->state(), QRVRefreshFooter::NoMoreData) << "nine posts end the list";
}

TEST_F(CompanionSquare, ARefusedFirstPageIsEmptyAFailedOneLosesTheCarouselAndOffersAReload) {
    open(page(1, 3));
    ASSERT_TRUE(carousel());
    EXPECT_EQ(carousel()->images(), std::vector<std::string>{"banner1"});

    service.reply(kSquarePath, reply("2001", Value::makeDict()));
    pullDown();
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->numberOfRowsInSection(0), 0);
    EXPECT_TRUE(d.sees("暂无约伴")) << d.describe();
    EXPECT_FALSE(d.sees("重新加载"));

    service.reply(kSquarePath, page(1, 3));
    pullDown();
    EXPECT_FALSE(d.sees("暂无约伴"));
    service.drop(kSquarePath);
    const size_t bannerRequests = service.requestCount(kBannerPath);
    pullDown();
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->numberOfRowsInSection(0), 0);
    EXPECT_FALSE(carousel()) << "the carousel goes";
    EXPECT_EQ(service.requestCount(kBannerPath), bannerRequests) << "no banners after a failure";
    EXPECT_TRUE(d.sees("网络连接异常,请检查网络设置"));

    service.reply(kSquarePath, page(5, 2));
    ASSERT_TRUE(d.tap("重新加载")) << d.lastError();
    d.pump(1);
    EXPECT_EQ(lastPage(), "0");
    EXPECT_TRUE(d.sees(heading(5)));
    EXPECT_TRUE(carousel()) << "the next banner reply brings the carousel back";
}

TEST_F(CompanionSquare, BannersOpenTheirTargetsBehindALoginWhereTheyMust) {
    const Value ads = banners({json(R"({"imageUrl":"http://h/1.png","clickTo":"H5","productUrl":"http://h/share/BonusContent"})"),
                               json(R"({"imageUrl":"http://h/2.png","clickTo":"H5","productUrl":"http://h/news"})"),
                               json(R"({"imageUrl":"http://h/3.png","clickTo":"APP","bannerType":"704","productCode":"M7"})"),
                               json(R"({"imageUrl":"http://h/4.png","clickTo":"APP","bannerType":"702"})")});
    open(page(1, 2), ads);
    auto tapBanner = [&](size_t index) {
        const size_t events = pf::Analytics::shared().events().size();
        ASSERT_NE(carousel(), nullptr);
        for (int swipes = 0; carousel()->currentIndex() != index && swipes < 8; ++swipes) {
            ASSERT_TRUE(d.swipe(pf::SwipeDirection::Left, carousel()));
            d.pump(0.5);
        }
        ASSERT_NE(carousel(), nullptr);
        ASSERT_EQ(carousel()->currentIndex(), index);
        ASSERT_TRUE(d.tapView(carousel()));
        d.pump(1);
        EXPECT_EQ(pf::Analytics::shared().events().size(), events + 1);
        EXPECT_EQ(pf::Analytics::shared().events().back(), "meet_banner");
    };

    tapBanner(0);
    EXPECT_EQ(loginsAsked.size(), 1u) << "the share-bonus page asks a logged-out member to log in";
    EXPECT_FALSE(topAs<RoutedScreen>());
    harness::logIn("M1");
    loginDone({});
    d.pump(1);
    ASSERT_TRUE(topAs<RoutedScreen>());
    EXPECT_EQ(topAs<RoutedScreen>()->typeName(), "web");
    ASSERT_TRUE(d.back());
    d.pump(1);

    harness::logOut();
    tapBanner(1);
    EXPECT_EQ(loginsAsked.size(), 1u) << "another web page opens without login";
    ASSERT_TRUE(topAs<RoutedScreen>());
    EXPECT_EQ(topAs<RoutedScreen>()->params["url"].asString(), "http://h/news");
    ASSERT_TRUE(d.back());
    d.pump(1);

    tapBanner(2);
    auto home = topAs<ZQPersonCenterViewController>();
    ASSERT_TRUE(home) << "tab 3: the member's home page, not the 我的 tab";
    EXPECT_EQ(home->memberId, "M7");
    EXPECT_FALSE(home->isSelfHomePage);
    ASSERT_TRUE(d.back());
    d.pump(1);

    tapBanner(3);
    EXPECT_EQ(tabs->selectedIndex(), 1) << "another tab: that tab of the square's own tab bar";
    EXPECT_TRUE(d.sees("问答"));
}

TEST_F(CompanionSquare, RowsAndThePublishButtonAskForALoginFirstAndTheSearchOpensInCompanionMode) {
    service.notFound({"snsindex/getCurTime"});  // the composer's own
    service.reply(companiontest::kMateDetail, companiontest::postReply(2));  // the detail's own
    open(page(1, 3));
    ASSERT_TRUE(d.tap(heading(2))) << d.lastError();
    d.pump(1);
    EXPECT_EQ(loginsAsked.size(), 1u);
    EXPECT_FALSE(topAs<MateDetailViewController>()) << "nothing before the login";
    harness::logIn("M1");
    loginDone({});
    d.pump(1);
    ASSERT_TRUE(topAs<MateDetailViewController>());
    EXPECT_EQ(callerFields(*service.lastRequest(companiontest::kMateDetail)), json(R"({"mateId":"2","memberId":"M1"})"));
    ASSERT_TRUE(d.back());
    d.pump(1);
    ASSERT_TRUE(d.tap(heading(3)));
    d.pump(1);
    EXPECT_EQ(loginsAsked.size(), 1u) << "logged in the detail opens at once";
    ASSERT_TRUE(topAs<MateDetailViewController>());
    ASSERT_TRUE(d.back());
    d.pump(1);

    harness::logOut();
    ASSERT_TRUE(d.tap("edit_sign_button")) << d.lastError();
    d.pump(1);
    EXPECT_EQ(loginsAsked.size(), 2u);
    EXPECT_FALSE(topAs<InitiateMateViewController>());
    harness::logIn("M1");
    loginDone({});
    d.pump(1);
    ASSERT_TRUE(topAs<InitiateMateViewController>());
    ASSERT_TRUE(d.back());
    d.pump(1);

    ASSERT_TRUE(d.tap("输入关键词搜索约伴")) << d.lastError();
    d.pump(1);
    ASSERT_TRUE(topAs<ZQQuestionSearchController>());
    EXPECT_TRUE(d.sees("输入关键词搜索约伴")) << "companion mode";
    EXPECT_EQ(service.requestCount(kSquarePath), 1u) << "the search asks for nothing before a keyword";
}

TEST_F(CompanionSquare, ARowShowsItsTagsBadgeHeadingAndPictureCount) {
    const Value pictures = json(R"(["http://h/1.jpg","http://h/2.jpg","http://h/3.jpg","http://h/4.jpg"])");
    open(reply("1000", Value::makeDict({{"root", Value::makeArray()}})));
    const struct {
        Value fields;
        std::vector<std::string> shown;
        std::vector<std::string> hidden;
    } rows[] = {
        {json(R"({"mateAmount":-1,"memberAge":"25","memberSex":"0"})"), {" 人数不限 ", " 25岁", " 爬山 ", " 线下AA "}, {" 3人 "}},
        {json(R"({"mateAmount":3,"mateType":""})"), {" 3人 ", " 保密", " 2016-05-20 08:00 "}, {" 爬山 ", " "}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.fields.toJson());
        service.reply(kSquarePath, reply("1000", Value::makeDict({{"root", Value::makeArray({squarePost(1, row.fields)})}})));
        pullDown();
        for (const auto& text : row.shown) EXPECT_TRUE(d.sees(text)) << text << "\n" << d.describe();
        for (const auto& text : row.hidden) EXPECT_FALSE(d.sees(text)) << text;
    }

    auto title = d.findAs<pf::Label>(heading(1));
    ASSERT_TRUE(title);
    const pf::AttributedString& line = title->attributedText();
    const pf::Color coloured = pf::Color::rgb255(253, 55, 96);
    EXPECT_EQ(line.attributesAt(0).foregroundColor, coloured);
    EXPECT_EQ(line.attributesAt(pf::utf16Length("#北京 05月20日求约伴")).foregroundColor, coloured);
    EXPECT_NE(line.attributesAt(pf::utf16Length("#北京 05月20日求约伴#")).foregroundColor, coloured);

    for (int count : {3, 4}) {
        Value some = Value::makeArray();
        for (int i = 0; i < count; ++i) some.push(pictures[size_t(i)]);
        service.reply(kSquarePath,
                      reply("1000", Value::makeDict({{"root", Value::makeArray({squarePost(1, Value::makeDict({{"pictures", some}}))})}})));
        pullDown();
        EXPECT_EQ(d.sees("共4张图片"), count == 4) << count;
    }
    auto badge = d.find("共4张图片");
    ASSERT_TRUE(badge);
    std::shared_ptr<pf::CollectionViewCell> thumbnail;
    std::shared_ptr<pf::CollectionView> strip;
    for (auto v = badge; v && !strip; v = v->superview()) {
        if (!thumbnail) thumbnail = std::dynamic_pointer_cast<pf::CollectionViewCell>(v);
        strip = std::dynamic_pointer_cast<pf::CollectionView>(v);
    }
    ASSERT_TRUE(thumbnail && strip);
    EXPECT_EQ(strip->indexPathForCell(thumbnail), (pf::IndexPath{0, 2})) << "on the third thumbnail";
}
