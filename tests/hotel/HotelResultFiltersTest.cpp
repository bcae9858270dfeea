// The result list's bottom bar: the sort menu, the price/star/distance picker's results and the
// area filter's choice, each ending in a new page 1 with the filter entries.
#include "HotelFixture.h"

#include "hotel/HotelAdministrativeModel.h"
#include "hotel/HotelBusinessModel.h"
#include "hotel/HotelQueryModel.h"
#include "hotel/HotelResultSortController.h"
#include "hotel/HotelResultViewController.h"
#include "hotel/SubwaySortModel.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "support/Reply.h"

using namespace hoteltest;

namespace {


class HotelResultFiltersTest : public HotelTest {
protected:
    void SetUp() override {
        HotelTest::SetUp();
        service.reply("hotelOfHte/getHotelName", harness::reply("1000", "[]", "m"));
        service.reply(kList, listReply(hotels("a", 3), 3));
    }
    void open(bool located) {
        auto query = HotelQueryModel::create();
        if (located) {
            query->latitude = "39.915";
            query->longitude = "116.404";
        }
        list = std::make_shared<HotelResultViewController>();
        list->setQueryModel(query);
        // The picker's result is an object the opener shares with the list (as the map does).
        picked = std::make_shared<Value>(Value::makeDict());
        list->setDictionary(picked);
        d.showScreen(list);
        d.pump(1);
    }
    std::shared_ptr<Value> picked;
    Value lastFields() { return callerFields(*service.lastRequest(kList)); }
    // The entries of the last request beyond the fixed ones.
    Value lastEntries() {
        Value f = lastFields();
        for (const char* fixed : {"chainCode", "hotelCode", "city", "cityId", "clientIp", "StartDate", "EndDate",
                                  "pageSize", "ChainType", "hqc.page"}) {
            f.remove(fixed);
        }
        return f;
    }
    std::string barLabel(long index) {
        auto button = d.find(HotelResultViewController::kBarButtonId + std::to_string(index));
        auto label = button ? std::dynamic_pointer_cast<pf::Label>(button->viewWithTag(20 + index)) : nullptr;
        return label ? label->text() : "";
    }
    // The sort menu as the bar's order button shows it: its rows top to bottom and the row with the
    // check mark (-1: none); the cover closes it again.
    struct SortMenu {
        std::vector<std::string> rows;
        long checked = -1;
    };
    SortMenu sortMenu() {
        SortMenu menu;
        EXPECT_TRUE(d.tap(std::string(HotelResultViewController::kBarButtonId) + "2")) << d.lastError();
        d.pump(1);
        auto first = d.find(HotelResultViewController::kRecommended);
        auto sheet = first ? first->superview() : nullptr;
        if (!sheet) {
            ADD_FAILURE() << "no sort menu\n" << d.describe();
            return menu;
        }
        auto check = d.find(HotelResultViewController::kSortCheckId);
        for (const auto& v : sheet->subviews()) {
            auto label = std::dynamic_pointer_cast<pf::Label>(v);
            if (!label) continue;
            if (check && check->frame().midY() >= label->frame().minY() && check->frame().midY() < label->frame().maxY())
                menu.checked = long(menu.rows.size());
            menu.rows.push_back(label->text());
        }
        EXPECT_TRUE(d.tap("hotelSortCover")) << d.lastError();
        d.pump(1);
        return menu;
    }
    void chooseSort(const std::string& title) {
        ASSERT_TRUE(d.tap(std::string(HotelResultViewController::kBarButtonId) + "2")) << d.lastError();
        d.pump(1);
        ASSERT_TRUE(d.tap(title)) << d.describe();
        d.pump(1);
    }
    void postArea(const std::shared_ptr<ZqvBaseModel>& record, const std::string& name) {
        defaults().setString("seleZoneName", name);
        pf::NotificationCenter::defaultCenter().post(HotelResultSortController::kToResultList,
                                                     std::static_pointer_cast<void>(record));
        d.pump(1);
    }

    std::shared_ptr<HotelResultViewController> list;
};

}  // namespace

TEST_F(HotelResultFiltersTest, SortChoiceIsSentAndShownAgainAfterLeaving) {
    open(true);
    EXPECT_EQ(sortMenu().rows, (std::vector<std::string>{"推荐排序", "价格从低到高", "价格从高到低", "距离从近到远"}));
    chooseSort("价格从高到低");
    EXPECT_EQ(lastFields()["hqc.sortType"].asString(), "2");
    EXPECT_EQ(lastFields()["hqc.page"].asString(), "1");
    EXPECT_EQ(barLabel(2), "价格从高到低");
    EXPECT_EQ(defaults().stringForKey("selectSortType"), "价格从高到低");
    EXPECT_EQ(defaults().stringForKey("selectSortIndex"), "2");
    EXPECT_EQ(sortMenu().checked, 2);

    chooseSort("距离从近到远");
    EXPECT_EQ(lastEntries(), json(R"({"hqc.sortType":"5","latitude":"39.915","longitude":"116.404","radius":"6000",
                                      "hqc.latitude":"39.915","hqc.longitude":"116.404","hqc.radius":"4000",
                                      "hqc.cs":"2"})"));

    // Another list shows the stored sort.
    open(false);
    EXPECT_EQ(barLabel(2), "距离从近到远");
    // The stored fourth row is chosen, and a list without a position has no fourth row to check.
    const auto menu = sortMenu();
    EXPECT_EQ(menu.rows.size(), 3u);
    EXPECT_EQ(menu.checked, -1);
}

TEST_F(HotelResultFiltersTest, PickerResults) {
    struct Case {
        const char* name;
        bool located;
        // What the member sets in the picker: the price stops, the classes, the distance.
        const char* lowest;
        const char* highest;
        std::vector<std::string> stars;
        const char* distance;
        const char* result;
        const char* entries;
        const char* label;
        size_t sortRows;
    } cases[] = {
        {"no limits on a located search", true, "", "", {}, "不限",
         R"({"minSliderValue":0,"maxSliderValue":-1,"starRank":["不限星级"],"distance":"-1"})",
         R"({"hqc.starRatedId":"","hqc.sortType":"6"})", "星级价格距离", 3},
        {"price, two classes and a distance", true, "¥150", "¥300", {"四星/高档", "五星/豪华"}, "4公里内",
         R"({"minSliderValue":150,"maxSliderValue":300,"starRank":["四星","五星"],"distance":"4000"})",
         R"({"hqc.starRatedId":"2,1","hqc.priceRange":"150,300","hqc.latitude":"39.915","hqc.longitude":"116.404",
             "hqc.radius":"4000","hqc.cs":"2"})",
         "¥150-¥300,四星五星,4公里以内", 4},
        {"a lower price only, without position", false, "¥800", "", {}, "",
         R"({"minSliderValue":800,"maxSliderValue":-1,"starRank":["不限星级"],"distance":"8000"})",
         R"({"hqc.starRatedId":"","hqc.priceRange":"800,10000"})", "¥800以上", 3},
        {"stars only, no distance limit", true, "", "", {"三星/舒适"}, "不限",
         R"({"minSliderValue":0,"maxSliderValue":-1,"starRank":["三星"],"distance":"-1"})",
         R"({"hqc.starRatedId":"3","hqc.sortType":"6"})", "三星", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.located);
        // The member opens the picker, sets it and confirms.
        ASSERT_TRUE(pickPriceAndStars(c.lowest, c.highest, c.stars, c.distance));
        EXPECT_FALSE(d.sees("hotelPickerDim"));
        EXPECT_EQ(lastEntries(), json(c.entries));
        EXPECT_EQ(barLabel(1), c.label);
        EXPECT_EQ(defaults().stringForKey("selectPrice"), c.label);
        EXPECT_TRUE(defaults().objectForKey("selectPriceIndex").isDict());
        EXPECT_EQ(sortMenu().rows.size(), c.sortRows);
        EXPECT_EQ(*picked, json(c.result));
    }
}

TEST_F(HotelResultFiltersTest, PickerOpensWithThePreviousChoiceAndConfirmsThroughTheList) {
    open(true);
    ASSERT_TRUE(d.tap(std::string(HotelResultViewController::kBarButtonId) + "1")) << d.lastError();
    d.pump(1);
    ASSERT_TRUE(d.tap("四星/高档"));
    ASSERT_TRUE(d.tap("1公里内"));
    ASSERT_TRUE(d.tap("确定"));
    d.pump(1);
    EXPECT_EQ(barLabel(1), "四星,1公里以内");
    EXPECT_EQ(lastEntries()["hqc.radius"].asString(), "1000");
    ASSERT_TRUE(d.tap(std::string(HotelResultViewController::kBarButtonId) + "1")) << d.lastError();
    d.pump(1);
    ASSERT_TRUE(d.sees(HotelMainPriceOrStarView::kStarRowId)) << d.describe();
    const auto stars = selectedIn(HotelMainPriceOrStarView::kStarRowId);
    EXPECT_NE(std::find(stars.begin(), stars.end(), 2u), stars.end());
    const auto distances = selectedIn(HotelMainPriceOrStarView::kDistanceRowId);
    EXPECT_NE(std::find(distances.begin(), distances.end(), 1u), distances.end());
    ASSERT_TRUE(d.tapAt(pf::Point{100, 40}));  // the dim background above the picker: no result
    d.pump(1);
    EXPECT_FALSE(d.sees("hotelPickerDim"));
    EXPECT_EQ(service.requestCount(kList), 2u);
}

TEST_F(HotelResultFiltersTest, AreaChoicesEditTheEntriesKeyByKey) {
    open(true);
    ASSERT_TRUE(d.typeInto("关键字/酒店名", "湖"));
    ASSERT_TRUE(d.pressReturn());
    d.pump(1);
    ASSERT_TRUE(pickPriceAndStars("¥150", "¥300", {"三星/舒适"}, "不限"));  // the position's limit lifted

    auto station = std::make_shared<SubwaySortModel>();
    station->stationName = "站A";
    postArea(station, "站A");
    EXPECT_EQ(barLabel(0), "站A");
    EXPECT_EQ(lastEntries(), json(R"({"hqc.keyword":"站A","hqc.searchFields":"hotelName,address,nearby,chainName,starRatedName",
        "hqc.starRatedId":"3","hqc.priceRange":"150,300","hqc.sortType":"6"})"));

    auto district = std::make_shared<HotelAdministrativeModel>();
    district->id = "D1";
    postArea(district, "朝阳区");
    EXPECT_EQ(lastEntries()["sectionId"].asString(), "D1");
    EXPECT_TRUE(lastEntries()["hqc.keyword"].isNil());

    auto business = std::make_shared<HotelBusinessModel>();
    business->id = "B1";
    postArea(business, "国贸");
    EXPECT_EQ(lastEntries(), json(R"({"hqc.bizSectionId":"B1","hqc.starRatedId":"3","hqc.priceRange":"150,300",
                                      "hqc.sortType":"6"})"));
    EXPECT_EQ(barLabel(0), "国贸");

    // Anything else asks for page 1 with the entries unchanged.
    const size_t before = service.requestCount(kList);
    pf::NotificationCenter::defaultCenter().post(HotelResultSortController::kToResultList);
    d.pump(1);
    EXPECT_EQ(service.requestCount(kList), before + 1);
    EXPECT_EQ(lastEntries()["hqc.bizSectionId"].asString(), "B1");
}

TEST_F(HotelResultFiltersTest, AreaButtonOpensTheFilterForTheSearchCity) {
    service.reply("hotelOfHte/getBizSection", harness::reply("1000", R"([{"id":"B1","name":"国贸"}])", "m"));
    open(false);
    ASSERT_TRUE(d.tap(std::string(HotelResultViewController::kBarButtonId) + "0")) << d.lastError();
    d.pump(1);
    ASSERT_TRUE(d.tap("国贸"));
    d.pump(1);
    EXPECT_EQ(barLabel(0), "国贸");
    EXPECT_EQ(lastEntries(), json(R"({"hqc.bizSectionId":"B1"})"));
}
