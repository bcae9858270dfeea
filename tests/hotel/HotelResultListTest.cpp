// The hotel result list against the fake service: what a page request carries, paging with
// unpriced hotels, refused and failed pages, replies to superseded requests, a row tap, the
// employee-welfare list and the back button.
#include "HotelFixture.h"

#include "core/NotificationManager.h"
#include "hotel/HotelMainNoDataView.h"
#include "core/HotelModel.h"
#include "hotel/HotelQueryModel.h"
#include "hotel/HotelResultViewController.h"
#include "hotel/HotelRoutes.h"
#include "platform/controllers/NavigationController.h"
#include "platform/lists/TableView.h"
#include "platform/ui/TextField.h"
#include "support/TextFit.h"
#include "support/ViewTree.h"
#include "widgets/PagedList.h"
#include "widgets/QRVRefresh.h"
#include "widgets/ViewLoading.h"
#include "support/Reply.h"

using namespace hoteltest;

namespace {

class HotelResultListTest : public HotelTest {
protected:
    void SetUp() override {
        HotelTest::SetUp();
        service.reply("hotelOfHte/getHotelName", harness::reply("1000", "[]", "m"));
    }

    std::shared_ptr<HotelResultViewController> open(std::shared_ptr<HotelQueryModel> query = nullptr,
                                                    bool welfare = false) {
        list = std::make_shared<HotelResultViewController>();
        list->setQueryModel(query ? query : HotelQueryModel::create());
        list->setEmployeeWelfare(welfare);
        d.showScreen(list);
        d.pump(1);
        return list;
    }
    Value lastFields() { return callerFields(*service.lastRequest(kList)); }
    std::vector<std::string> pagesAsked() const {
        std::vector<std::string> out;
        for (const auto& r : service.requests(kList)) out.push_back(r.fields["hqc.page"].asString());
        return out;
    }
    std::shared_ptr<pf::TableView> table() const {
        return partOf<pf::TableView>(list->view(), HotelResultViewController::kListId);
    }
    long rowsShown() { return harness::found(table(), "the hotel list") ? table()->numberOfRowsInSection(0) : 0; }
    // Whether row `row` of the list, scrolled into sight, shows the hotel `name`.
    bool rowShows(long row, const std::string& name) {
        const pf::IndexPath at = pf::IndexPath::forRow(row, 0);
        if (!harness::found(table(), "the hotel list")) return false;
        table()->scrollToRowAtIndexPath(at, pf::TableViewScrollPosition::Middle, false);
        d.pump(0);
        if (!harness::found(table(), "the hotel list")) return false;
        auto cell = table()->cellForRowAtIndexPath(at);
        return cell && shownIn<pf::Label>(d, cell, name);
    }
    std::shared_ptr<QRVRefreshFooter> footer() {
        return harness::found(table(), "the hotel list") ? QRVRefresh::qrvRefreshFooter(*table()) : nullptr;
    }
    void pullUpPastTheEnd() {
        ASSERT_NE(table(), nullptr);
        table()->setContentOffset(table()->minimumContentOffset());
        ASSERT_TRUE(d.dragList(0, -3000)) << d.lastError();
        d.pump(1);
    }

    std::shared_ptr<HotelResultViewController> list;
};

}  // namespace

TEST_F(HotelResultListTest, PageRequestFields) {
    struct Case {
        const char* name;
        bool located;
        bool pickerConfirmed;  // the default area no longer applies
        const char* diction;
        const char* task;
        std::vector<pf::InterfaceAddress> interfaces;
        const char* expected;
    } cases[] = {
        {"plain search", false, false, "{}", nullptr, {},
         R"({"chainCode":"ZQV","hotelCode":"ALL","city":"PEK","cityId":"53","clientIp":"127.0.0.1",
             "StartDate":"2026-01-15","EndDate":"2026-01-16","pageSize":"10","ChainType":"1,4,5","hqc.page":"1"})"},
        {"located search gets the default area", true, false, "{}", nullptr, {},
         R"({"chainCode":"ZQV","hotelCode":"ALL","city":"PEK","cityId":"53","clientIp":"127.0.0.1",
             "hqc.latitude":"39.915","hqc.longitude":"116.404","hqc.radius":"4000","hqc.cs":"2",
             "StartDate":"2026-01-15","EndDate":"2026-01-16","pageSize":"10","ChainType":"1,4,5","hqc.page":"1"})"},
        {"filter entries override fixed keys", true, false, R"({"hqc.radius":"9000","hqc.keyword":"湖"})", "T7",
         {{"en0", true, "10.0.0.7"}, {"en0", true, "10.0.0.8"}},
         R"({"chainCode":"ZQV","hotelCode":"ALL","city":"PEK","cityId":"53","clientIp":"10.0.0.8",
             "hqc.latitude":"39.915","hqc.longitude":"116.404","hqc.radius":"9000","hqc.cs":"2",
             "StartDate":"2026-01-15","EndDate":"2026-01-16","pageSize":"10","ChainType":"1,4,5","hqc.page":"1",
             "hqc.keyword":"湖","isTask":"T7"})"},
        {"after a picker choice the position comes only from the entries", true, true, "{}", nullptr, {},
         R"({"chainCode":"ZQV","hotelCode":"ALL","city":"PEK","cityId":"53","clientIp":"127.0.0.1",
             "StartDate":"2026-01-15","EndDate":"2026-01-16","pageSize":"10","ChainType":"1,4,5","hqc.page":"1",
             "hqc.starRatedId":"","hqc.sortType":"6"})"},
    };
    service.reply(kList, listReply(hotels("h", 3), 3));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pf::NetworkInterfaces::setAddresses(c.interfaces);
        NotificationManager::shareManager()->setIsTask(c.task ? std::optional<std::string>(c.task) : std::nullopt);
        auto query = HotelQueryModel::create();
        if (c.located) {
            query->latitude = "39.915";
            query->longitude = "116.404";
        }
        list = std::make_shared<HotelResultViewController>();
        list->setQueryModel(query);
        list->setDiction(std::make_shared<Value>(json(c.diction)));
        d.showScreen(list);
        d.pump(1);
        if (c.pickerConfirmed) {
            ASSERT_TRUE(pickPriceAndStars("", "", {}, "不限"));  // no price, class or distance limit
        }
        EXPECT_EQ(lastFields(), json(c.expected));
    }
}

TEST_F(HotelResultListTest, TheRouteSetsTheSearchItIsGivenOverANewSearch) {
    HotelRoutes::registerRoutes();
    service.reply(kList, listReply(hotels("a", 2), 2));
    const std::string fixed = R"("chainCode":"ZQV","hotelCode":"ALL","clientIp":"127.0.0.1","pageSize":"10",)"
                              R"("ChainType":"1,4,5","hqc.page":"1")";
    struct Case {
        const char* name;
        Routes::HotelResult params;
        std::string sent;
        const char* keyword;
    } cases[] = {
        {"nothing given: 北京, now to a day later", {},
         R"({"city":"PEK","cityId":"53","StartDate":"2026-01-15","EndDate":"2026-01-16",)" + fixed + "}", ""},
        {"the city, its id, the stay and a keyword",
         {.cityName = "杭州", .cityCode = "HGH", .cityId = "7", .enterTime = 1769875200, .quitTime = 1770091200,
          .diction = json(R"({"hqc.keyword":"湖","hqc.searchFields":"hotelName"})")},
         R"({"city":"HGH","cityId":"7","StartDate":"2026-02-01","EndDate":"2026-02-03",)" + fixed +
             R"(,"hqc.keyword":"湖","hqc.searchFields":"hotelName"})",
         "湖"},
        {"around a place: the default area", {.latitude = "39.915", .longitude = "116.404"},
         R"({"city":"PEK","cityId":"53","StartDate":"2026-01-15","EndDate":"2026-01-16","hqc.latitude":"39.915",)"
         R"("hqc.longitude":"116.404","hqc.radius":"4000","hqc.cs":"2",)" + fixed + "}",
         ""},
        {"the employee-welfare list", {.employeeWelfare = true},
         R"({"chainCode":"ZQV","hotelCode":"ALL","StartDate":"2026-01-15","EndDate":"2026-01-16"})", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        nav->setViewControllers({opener}, false);
        ASSERT_TRUE(Router::push(*opener, Routes::kHotelResult, c.params, false));
        d.pump(1);
        ASSERT_TRUE(topAs<HotelResultViewController>());
        EXPECT_EQ(lastFields(), json(c.sent));
        auto field = d.findAs<pf::TextField>(HotelResultViewController::kKeywordPlaceholder);
        ASSERT_TRUE(field);
        EXPECT_EQ(field->text(), c.keyword);
    }

    // The picker's last choice shows when the picker opens.
    nav->setViewControllers({opener}, false);
    ASSERT_TRUE(Router::push(*opener, Routes::kHotelResult,
                             {.latitude = "39.915",
                              .longitude = "116.404",
                              .dictionary = Routes::HotelPriceChoice{.minSliderValue = 150,
                                                                     .maxSliderValue = 300,
                                                                     .starRank = {"三星"},
                                                                     .distance = "1000"}},
                             false));
    d.pump(1);
    ASSERT_TRUE(d.tap(std::string(HotelResultViewController::kBarButtonId) + "1")) << d.lastError();
    d.pump(1);
    EXPECT_EQ(selectedIn(HotelMainPriceOrStarView::kStarRowId), std::vector<size_t>{1});
    EXPECT_EQ(selectedIn(HotelMainPriceOrStarView::kDistanceRowId), std::vector<size_t>{1});
}

TEST_F(HotelResultListTest, UnpricedHotelsAreDroppedWithoutStoppingThePaging) {
    auto first = hotels("a", 10);
    first[4] = hotel("零价酒店", "0", "Z");
    service.reply(kList, listReply(first, 25));
    open();
    EXPECT_EQ(rowsShown(), 9);
    EXPECT_FALSE(d.sees("零价酒店"));
    EXPECT_TRUE(d.sees("24家酒店"));
    EXPECT_FALSE(d.sees(HotelResultViewController::kEmptyPrompt));
    ASSERT_NE(footer(), nullptr);
    EXPECT_FALSE(footer()->hidden);
    EXPECT_NE(footer()->state(), QRVRefreshFooter::NoMoreData);
    d.pump(2.5);
    EXPECT_FALSE(d.sees("24家酒店"));

    service.reply(kList, listReply(hotels("b", 9), 25));
    pullUpPastTheEnd();
    EXPECT_EQ(pagesAsked(), (std::vector<std::string>{"1", "2"}));
    ASSERT_EQ(rowsShown(), 18);
    EXPECT_TRUE(rowShows(9, "b1"));
    ASSERT_NE(footer(), nullptr);
    EXPECT_EQ(footer()->state(), QRVRefreshFooter::NoMoreData);
    ASSERT_NE(table(), nullptr);
    table()->setContentOffset(table()->maximumContentOffset());
    d.pump(0);
    EXPECT_TRUE(d.sees("已显示全部内容")) << d.describe();
    EXPECT_FALSE(d.seesContaining("家酒店"));  // only page 1 shows the tip
    pullUpPastTheEnd();
    EXPECT_EQ(service.requestCount(kList), 2u);
}

TEST_F(HotelResultListTest, RefusedFirstPageShowsTheEmptyViewAndTheWholeCount) {
    service.reply(kList, listReply({}, 7, "2001"));
    open();
    EXPECT_TRUE(d.sees("暂无符合条件的酒店信息"));
    EXPECT_TRUE(d.sees("7家酒店"));
    EXPECT_EQ(rowsShown(), 0);
    EXPECT_EQ(ViewLoading::blankPageView(list->view()), nullptr);
}

TEST_F(HotelResultListTest, FailedPagesAreAskedForAgainByReload) {
    service.drop(kList);
    open();
    EXPECT_TRUE(d.sees("网络连接异常,请检查网络设置"));
    auto first = hotels("a", 10);
    first[0] = hotel("零价酒店", "0");
    service.reply(kList, listReply(first, 30));
    ASSERT_TRUE(d.tap("重新加载"));
    d.pump(1);
    EXPECT_EQ(pagesAsked(), (std::vector<std::string>{"1", "1"}));
    EXPECT_EQ(rowsShown(), 9);
    EXPECT_FALSE(d.sees("网络连接异常,请检查网络设置"));

    // A later page fails: the rows stay, and its reload asks for that page once.
    service.drop(kList);
    pullUpPastTheEnd();
    EXPECT_EQ(pagesAsked().back(), "2");
    EXPECT_EQ(rowsShown(), 9);
    EXPECT_TRUE(d.sees("网络连接异常,请检查网络设置"));
    service.reply(kList, listReply(hotels("b", 10), 30));
    ASSERT_TRUE(d.tap("重新加载"));
    d.pump(1);
    EXPECT_EQ(pagesAsked(), (std::vector<std::string>{"1", "1", "2", "2"}));
    ASSERT_EQ(rowsShown(), 19);
    EXPECT_TRUE(rowShows(8, "a10"));
    EXPECT_TRUE(rowShows(9, "b1"));

    // A later page refused adds nothing and leaves paging possible: the same page next time.
    service.reply(kList, listReply({}, 30, "2001"));
    pullUpPastTheEnd();
    EXPECT_EQ(rowsShown(), 19);
    ASSERT_NE(footer(), nullptr);
    EXPECT_FALSE(footer()->hidden);
    EXPECT_EQ(footer()->state(), QRVRefreshFooter::Idle);
    service.reply(kList, listReply(hotels("c", 3), 30));
    pullUpPastTheEnd();
    EXPECT_EQ(pagesAsked(), (std::vector<std::string>{"1", "1", "2", "2", "3", "3"}));
    EXPECT_EQ(rowsShown(), 22);
}

TEST_F(HotelResultListTest, OnlyTheNewestRequestIsAnswered) {
    service.replySequence(kList, {listReply(hotels("old", 10), 40), listReply(hotels("new", 2), 2)});
    service.delay(kList, 5);
    open();
    ASSERT_TRUE(service.waitForRequest(kList, 1));
    // A new search, answered at once, before the first page has come.
    service.delay(kList, 0);
    ASSERT_TRUE(d.typeInto("关键字/酒店名", "湖")) << d.lastError();
    ASSERT_TRUE(d.pressReturn());
    d.pump(1);
    EXPECT_TRUE(d.sees("2家酒店"));
    d.pump(6);  // the slow answer would have come by now
    EXPECT_EQ(service.requestCount(kList), 2u);
    ASSERT_EQ(rowsShown(), 2);
    EXPECT_TRUE(rowShows(0, "new1"));
    EXPECT_FALSE(d.seesContaining("40家酒店"));
}

TEST_F(HotelResultListTest, RowTapRemembersTheHotelAndOpensTheDetail) {
    auto rows = hotels("a", 2);
    rows.push_back(hotel("无码酒店", "300", "", "ID9"));
    service.reply(kList, listReply(rows, 3));
    open();
    ASSERT_TRUE(d.tap("无码酒店"));
    d.pump(1);
    ASSERT_EQ(detailsOpened.size(), 1u);
    const Value& params = detailsOpened[0];
    EXPECT_EQ(params["title"].asString(), "无码酒店");
    EXPECT_EQ(params["idate"].asString(), "2026-01-15");
    EXPECT_EQ(params["odate"].asString(), "2026-01-16");
    EXPECT_EQ(params["hotelCode"].asString(), "");
    EXPECT_TRUE(params["hotelCode"].isString());
    EXPECT_EQ(params["hotelId"].asString(), "ID9");
    EXPECT_EQ(params["descriptionCn"].asString(), "无码酒店简介");
    EXPECT_EQ(params["hotelModel"]["name"].asString(), "无码酒店");
    auto history = HotelModel::viewedHotels();
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0]->hotelId, "ID9");
}

TEST_F(HotelResultListTest, RecentlyViewedKeepsTheTwoLatestNewestFirst) {
    service.reply(kList, listReply(hotels("a", 3), 3));
    open();
    auto names = [] {
        std::vector<std::string> out;
        for (const auto& h : HotelModel::viewedHotels()) out.push_back(h->name);
        return out;
    };
    auto view = [&](const std::string& name) {
        ASSERT_TRUE(d.tap(name)) << d.lastError();
        d.pump(1);
        ASSERT_TRUE(d.back()) << d.lastError();  // back from the detail to the list
        d.pump(1);
    };
    view("a1");
    view("a2");
    EXPECT_EQ(names(), (std::vector<std::string>{"a2", "a1"}));
    view("a3");
    EXPECT_EQ(names(), (std::vector<std::string>{"a3", "a2"})) << "the oldest goes at the third";
    view("a2");
    EXPECT_EQ(names(), (std::vector<std::string>{"a2", "a3"})) << "viewed again: to the front, once";
    EXPECT_EQ(detailsOpened.size(), 4u);
}

TEST_F(HotelResultListTest, WelfareListSendsFourFieldsAndFiltersByName) {
    service.reply(kList, listReply({hotel("湖畔酒店", "300"), hotel("湖心宾馆", "0"), hotel("山顶酒店", "200")}, 3));
    open(nullptr, true);
    EXPECT_EQ(lastFields(), json(R"({"chainCode":"ZQV","hotelCode":"ALL","StartDate":"2026-01-15",
                                     "EndDate":"2026-01-16"})"));
    EXPECT_EQ(service.requestCount("hotelOfHte/getHotelName"), 0u);
    EXPECT_EQ(rowsShown(), 2);
    EXPECT_FALSE(d.sees(std::string(HotelResultViewController::kBarButtonId) + "0"));
    EXPECT_FALSE(d.sees("hotelListLocation"));
    EXPECT_FALSE(d.seesContaining("家酒店"));
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(QRVRefresh::qrvRefreshFooter(*table()), nullptr);

    ASSERT_TRUE(d.typeInto("关键字/酒店名", "湖"));
    EXPECT_FALSE(d.sees(HotelResultViewController::kSuggestionsId));  // typing offers no suggestions
    ASSERT_TRUE(d.pressReturn());
    d.pump(1);
    EXPECT_EQ(service.requestCount(kList), 2u);
    EXPECT_EQ(lastFields().size(), 4u);
    ASSERT_EQ(rowsShown(), 1);
    EXPECT_TRUE(rowShows(0, "湖畔酒店"));

    // A failure keeps the rows shown.
    service.drop(kList);
    ASSERT_NE(d.findAs<pf::TextField>("关键字/酒店名"), nullptr);
    ASSERT_TRUE(d.findAs<pf::TextField>("关键字/酒店名")->tapClearButton());
    d.pump(1);
    EXPECT_EQ(rowsShown(), 1);
    // The row's hotel goes to the detail marked as a welfare hotel.
    ASSERT_TRUE(d.tap("湖畔酒店")) << d.lastError();
    d.pump(1);
    ASSERT_EQ(detailsOpened.size(), 1u);
    auto opened = HotelModel::fromDictionary(detailsOpened[0]["hotelModel"]);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->name, "湖畔酒店");
    EXPECT_TRUE(opened->employeeWelfareHotel);
}

TEST_F(HotelResultListTest, WelfareReplyToASupersededRequestIsDropped) {
    // A slow first answer, then a search answered at once.
    service.replySequence(kList, {listReply({hotel("旧酒店", "100")}, 1), listReply({hotel("湖畔酒店", "300")}, 1)});
    service.delay(kList, 5);
    open(nullptr, true);
    ASSERT_TRUE(service.waitForRequest(kList, 1));
    service.delay(kList, 0);
    ASSERT_TRUE(d.typeInto("关键字/酒店名", "湖")) << d.lastError();
    ASSERT_TRUE(d.pressReturn());
    d.pump(1);
    ASSERT_EQ(rowsShown(), 1);
    d.pump(6);  // the slow answer would have come by now
    EXPECT_EQ(service.requestCount(kList), 2u);
    ASSERT_EQ(rowsShown(), 1);
    EXPECT_TRUE(rowShows(0, "湖畔酒店"));
    EXPECT_FALSE(d.sees("旧酒店"));
}

TEST_F(HotelResultListTest, BackGoesToTheSearchHomeWithThePickerChoice) {
    HotelRoutes::registerRoutes();
    // The search home asks for its cities and banners on its own.
    service.notFound({"hotelOfHte/getProvinceInfo", "recommend/recommendList"});
    service.reply(kList, listReply(hotels("a", 2), 2));
    ASSERT_TRUE(Router::push(*opener, Routes::kHotelSearch, {}, false));
    d.pump(0);
    auto home = top();
    auto middle = std::make_shared<pf::ViewController>();
    push(middle, 0);
    std::vector<std::optional<Routes::HotelPriceChoice>> handed;
    auto openList = [&] {
        ASSERT_TRUE(Router::push(*top(), Routes::kHotelResult,
                                 {.pickerChoiceBack = [&handed](const auto& choice) { handed.push_back(choice); }},
                                 false));
        d.pump(1);
    };
    openList();
    ASSERT_TRUE(pickPriceAndStars("¥150", "¥300", {"三星/舒适"}));
    EXPECT_TRUE(handed.empty());
    ASSERT_TRUE(d.tap("leftNavArrow"));
    d.pump(1);
    EXPECT_EQ(top(), home) << "past the screen between";
    ASSERT_EQ(handed.size(), 1u);
    ASSERT_TRUE(handed[0]);
    EXPECT_EQ(handed[0]->minSliderValue, 150);
    EXPECT_EQ(handed[0]->maxSliderValue, 300);
    EXPECT_EQ(handed[0]->starRank, std::vector<std::string>{"三星"});

    // Before a choice: none is handed.
    openList();
    ASSERT_TRUE(d.tap("leftNavArrow"));
    d.pump(1);
    EXPECT_EQ(top(), home);
    ASSERT_EQ(handed.size(), 2u);
    EXPECT_FALSE(handed[1]);

    // Without a search home the list pops itself.
    nav->setViewControllers({opener}, false);
    openList();
    ASSERT_TRUE(d.tap("leftNavArrow"));
    d.pump(1);
    EXPECT_EQ(top(), opener);
    EXPECT_EQ(handed.size(), 2u);
}

namespace {

class HotelListOnScreen : public HotelTest, public ::testing::WithParamInterface<pf::DeviceProfile> {
protected:
    static pf::ScreenDriver::Options onScreen(pf::DeviceProfile device) {
        pf::ScreenDriver::Options options;
        options.device = device;
        return options;
    }
    HotelListOnScreen() : HotelTest(onScreen(GetParam())) {}
};

std::string screenName(const ::testing::TestParamInfo<pf::DeviceProfile>& info) {
    static const char* const kNames[] = {"320x480", "320x568", "375x667", "414x736"};
    return kNames[int(info.param)];
}

}  // namespace

// A price up to the ceiling reads whole on every screen, nine digits too, beside the star class.
TEST_P(HotelListOnScreen, APriceWithinTheCeilingReadsWholeBesideTheStars) {
    service.reply("hotelOfHte/getHotelName", harness::reply("1000", "[]", "m"));
    std::vector<Value> rows;
    for (const char* price : {"268", "128888", "99999999", "100000000"}) {
        Value row = hotel(std::string("酒店") + price, price, std::string("C") + price);
        row.set("starCode", "五星级");
        rows.push_back(row);
    }
    service.reply(kList, listReply(rows, 4));
    auto list = std::make_shared<HotelResultViewController>();
    list->setQueryModel(HotelQueryModel::create());
    d.showScreen(list);
    d.pump(1);
    for (const char* price : {"¥ 268 起", "¥ 128888 起", "¥ 99999999 起", "¥ 100000000 起"}) {
        SCOPED_TRACE(price);
        auto label = d.find(price);
        ASSERT_TRUE(label) << d.describe();
        EXPECT_TRUE(harness::showsWhole(label)) << d.describe();
        auto row = label->superview();
        ASSERT_TRUE(row);
        auto stars = std::find_if(row->subviews().begin(), row->subviews().end(),
                                  [](const auto& v) { return v->displayText() == "五星级酒店"; });
        ASSERT_NE(stars, row->subviews().end());
        EXPECT_TRUE(harness::showsWhole(*stars));
        EXPECT_TRUE(harness::apart(label, *stars));
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, HotelListOnScreen,
                         ::testing::Values(pf::DeviceProfile::Screen320x480, pf::DeviceProfile::Screen320x568,
                                           pf::DeviceProfile::Screen375x667, pf::DeviceProfile::Screen414x736),
                         screenName);
