// The hotel map against the fake service and the map stand-in: one hotel (its pin, its callout,
// the hand-off to the maps application), the list's hotels, the request the bar's filters send,
// the reply's pins and count, the picker's and the area filter's labels, superseded replies and
// the way back to the list.
#include "HotelFixture.h"

#include "hotel/HotelBusinessModel.h"
#include "hotel/HotelMapViewController.h"
#include "core/HotelModel.h"
#include "hotel/HotelQueryModel.h"
#include "hotel/HotelResultSortController.h"
#include "hotel/HotelResultViewController.h"
#include "platform/controllers/NavigationController.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Label.h"
#include "platform/vendor/MapView.h"

using namespace hoteltest;

namespace {

constexpr double kMapNow = 1768442400;  // 2026-01-15 10:00 Asia/Shanghai

Value placed(const std::string& name, const std::string& price, double latitude, double longitude) {
    Value h = hotel(name, price, "C" + name);
    h.set("northlatitude", pf::format("%.7f", latitude));
    h.set("eastlongitude", pf::format("%.7f", longitude));
    return h;
}

std::vector<std::shared_ptr<HotelModel>> modelsOf(const std::vector<Value>& rows) {
    std::vector<std::shared_ptr<HotelModel>> out;
    for (const auto& r : rows) out.push_back(HotelModel::fromListElement(r));
    return out;
}

class HotelMapTest : public HotelTest {
protected:
    std::shared_ptr<HotelMapViewController> openOne(const Value& hotelRow) {
        map = std::make_shared<HotelMapViewController>();
        map->setHotelList(modelsOf({hotelRow}));
        map->setIsFromHotelDetailViewController(true);
        push(map);
        return map;
    }
    std::shared_ptr<HotelMapViewController> openList(std::vector<Value> rows, long total,
                                                     std::shared_ptr<HotelQueryModel> q = nullptr) {
        query = q ? q : HotelQueryModel::create();
        map = std::make_shared<HotelMapViewController>();
        map->setQueryModel(query);
        map->setHotelList(modelsOf(rows));
        map->setTotalCount(total);
        map->setDiction(diction);
        map->setDictionary(dictionary);
        push(map);
        return map;
    }
    std::shared_ptr<pf::MapView> mapView() { return d.findAs<pf::MapView>(HotelMapViewController::kMapId); }
    size_t pins() { return d.findAll(pf::MapAnnotationView::kPinId).size(); }
    std::string countText() {
        auto label = d.findAs<pf::Label>(HotelMapViewController::kCountId);
        return label ? label->text() : "<none>";
    }
    std::string barLabel(int index) {
        auto button = d.find(std::string(HotelFilterBar::kBarButtonId) + std::to_string(index));
        auto label = button ? std::dynamic_pointer_cast<pf::Label>(button->viewWithTag(20 + index)) : nullptr;
        return label ? label->text() : "<none>";
    }
    // The rows of the sort menu: three, or four with "距离从近到远".
    size_t sortRows() {
        if (!d.tap("bottomFilter")) return 0;
        d.pump(1);
        const size_t rows = d.sees("价格从高到低") ? (d.sees("距离从近到远") ? 4 : 3) : 0;
        d.tap(HotelFilterBar::kSortCoverId);
        d.pump(1);
        return rows;
    }
    Value lastFields() { return callerFields(*service.lastRequest(kList)); }

    std::shared_ptr<HotelMapViewController> map;
    std::shared_ptr<HotelQueryModel> query;
    std::shared_ptr<Value> diction = std::make_shared<Value>(Value::makeDict());
    std::shared_ptr<Value> dictionary = std::make_shared<Value>(Value::makeDict());
};

}  // namespace

TEST_F(HotelMapTest, OneHotelItsPinCalloutAndTheWayOut) {
    openOne(placed("和平饭店", "600", 31.2400000, 121.4900000));
    auto m = mapView();
    ASSERT_TRUE(m);
    EXPECT_EQ(pins(), 1u);
    ASSERT_TRUE(m->selectedAnnotation());
    EXPECT_EQ(m->selectedAnnotation()->title, "和平饭店");
    EXPECT_EQ(m->region().latitudeDelta, 0.1);
    EXPECT_EQ(m->region().center.latitude, double(float(31.24)));
    EXPECT_TRUE(d.sees("和平饭店路1号"));  // the callout's second line
    EXPECT_FALSE(d.sees(HotelMapViewController::kCountId));
    EXPECT_EQ(service.requestCount(kList), 0u);

    // "导航", set 5 in from its left edge (centred in the rest), hands over the hotel's own
    // position and name.
    std::shared_ptr<pf::Button> navigate;
    for (auto v = d.find(HotelMapViewController::kNavigateTitle); v && !navigate; v = v->superview()) {
        navigate = std::dynamic_pointer_cast<pf::Button>(v);
    }
    ASSERT_TRUE(navigate) << d.describe();
    const pf::Rect title = navigate->titleLabel()->convertRectTo(navigate->titleLabel()->bounds(), nullptr);
    const pf::Rect button = navigate->convertRectTo(navigate->bounds(), nullptr);
    EXPECT_DOUBLE_EQ(title.midX() - button.midX(), 2.5);
    ASSERT_TRUE(d.tap(HotelMapViewController::kNavigateTitle)) << d.lastError();
    d.pump(1);
    const auto& opened = pf::MapsApplication::shared().openedItems();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].name, "和平饭店");
    EXPECT_EQ(opened[0].coordinate, (pf::Coordinate{31.24, 121.49}));
    EXPECT_TRUE(pf::LocationService::shared().geocodeQueries().empty());

    // The callout's button returns to the opener, as the back button does.
    ASSERT_TRUE(d.tap(pf::MapView::kDetailButtonLabel)) << d.lastError();
    d.pump(1);
    EXPECT_EQ(top(), opener);
    openOne(placed("和平饭店", "600", 31.24, 121.49));
    ASSERT_TRUE(d.back()) << d.lastError();
    d.pump(1);
    EXPECT_EQ(top(), opener);
}

TEST_F(HotelMapTest, AHotelWithoutAPositionIsLookedUpByName) {
    pf::LocationService::shared().setGeocodeResult(
        "无坐标酒店", {.name = "无坐标酒店", .formattedAddress = "某路", .coordinate = {30.5, 114.3}});
    openOne(hotel("无坐标酒店", "300"));
    ASSERT_TRUE(d.tap(HotelMapViewController::kNavigateTitle));
    d.pump(1);
    EXPECT_EQ(pf::LocationService::shared().geocodeQueries(), std::vector<std::string>{"无坐标酒店"});
    ASSERT_EQ(pf::MapsApplication::shared().openedItems().size(), 1u);
    EXPECT_EQ(pf::MapsApplication::shared().openedItems()[0].coordinate, (pf::Coordinate{30.5, 114.3}));
}

TEST_F(HotelMapTest, TheListsHotelsArePinnedAndTheLastOneCentred) {
    std::vector<Value> rows;
    for (int i = 0; i < 10; ++i) rows.push_back(placed("酒店" + std::to_string(i), "200", 39.90 + i * 0.01, 116.40));
    openList(rows, 57);
    EXPECT_EQ(pins(), 10u);
    ASSERT_NE(mapView(), nullptr);
    EXPECT_EQ(mapView()->region().center.latitude, double(float(39.99)));
    EXPECT_EQ(mapView()->region().latitudeDelta, 0.8);
    EXPECT_EQ(countText(), "共57家酒店，展示前10家");
    EXPECT_EQ(service.requestCount(kList), 0u);
    // A pin's callout button opens the hotel for the search's dates.
    ASSERT_TRUE(d.tap("酒店9")) << d.lastError();
    ASSERT_TRUE(d.tap(pf::MapView::kDetailButtonLabel)) << d.lastError();
    d.pump(1);
    ASSERT_EQ(detailsOpened.size(), 1u);
    EXPECT_EQ(detailsOpened[0]["hotelCode"].toString(), "C酒店9");
    EXPECT_EQ(detailsOpened[0]["idate"].toString(), "2026-01-15");
    EXPECT_EQ(detailsOpened[0]["odate"].toString(), "2026-01-16");
}

TEST_F(HotelMapTest, TheRequestOfAFilterChangeAndItsReply) {
    std::vector<Value> rows;
    for (int i = 0; i < 20; ++i) {
        rows.push_back(placed("店" + std::to_string(i), i < 3 ? "0" : "180", 39.9 + i * 0.001, 116.4));
    }
    service.reply(kList, listReply(rows, 57));
    auto q = HotelQueryModel::create();
    q->cityCode = "PEK";
    q->latitude = "39.915065";
    q->longitude = "116.403869";
    q->enterTime = kMapNow;
    q->quitTime = kMapNow + 86400;
    diction->set("hqc.keyword", "王府井");
    openList({}, 0, q);
    // A sort choice: the default area still applies, the entries go last.
    ASSERT_TRUE(d.tap("bottomFilter"));
    d.pump(1);
    ASSERT_TRUE(d.tap("价格从低到高")) << d.lastError();
    d.pump(1);
    EXPECT_EQ(lastFields(), json(R"({"chainCode":"ZQV","hotelCode":"ALL","city":"PEK","cityId":"53",
        "hqc.latitude":"39.915065","hqc.longitude":"116.403869","hqc.radius":"4000","hqc.cs":"2",
        "clientIp":"127.0.0.1","StartDate":"2026-01-15 10:00:00","EndDate":"2026-01-16 10:00:00",
        "ChainType":"1,4,5","hqc.page":"1","hqc.keyword":"王府井","hqc.sortType":"1"})"));
    EXPECT_EQ(pins(), 17u);
    EXPECT_EQ(countText(), "共57家酒店，展示前20家");
    ASSERT_NE(mapView(), nullptr);
    EXPECT_EQ(mapView()->region().center.latitude, double(float(39.9 + 19 * 0.001)));
    EXPECT_EQ(barLabel(2), "价格从低到高");
    EXPECT_EQ(pf::UserDefaults::standard().stringForKey("selectSortType").value_or(""), "价格从低到高");
    EXPECT_EQ(pf::UserDefaults::standard().stringForKey("selectSortIndex").value_or(""), "1");

    // The distance sort adds the map's own position keys and "radius".
    ASSERT_TRUE(d.tap("bottomFilter"));
    d.pump(1);
    ASSERT_TRUE(d.tap("距离从近到远")) << d.lastError();
    d.pump(1);
    EXPECT_EQ(lastFields()["radius"].toString(), "6000");
    EXPECT_EQ(lastFields()["hqc.sortType"].toString(), "5");
    EXPECT_EQ(barLabel(2), "距离从近到远");
}

TEST_F(HotelMapTest, PickerResultsOnALocatedSearch) {
    service.reply(kList, listReply({}, 0));
    auto q = HotelQueryModel::create();
    q->latitude = "39.915065";
    q->longitude = "116.403869";
    openList({}, 0, q);
    EXPECT_EQ(barLabel(1), "星级价格距离");
    EXPECT_EQ(sortRows(), 4u);

    ASSERT_TRUE(pickPriceAndStars("¥300", "", {"三星/舒适", "四星/高档"}, "4公里内"));
    EXPECT_EQ(barLabel(1), "¥300以上,三星四星,4公里以内");
    Value fields = lastFields();
    EXPECT_EQ(fields["hqc.starRatedId"].toString(), "3,2");
    EXPECT_EQ(fields["hqc.priceRange"].toString(), "300.00,10000.00");
    EXPECT_EQ(fields["hqc.radius"].toString(), "4000");
    EXPECT_EQ(fields["hqc.cs"].toString(), "2");
    EXPECT_EQ(fields["hqc.latitude"].toString(), "39.915065");
    EXPECT_EQ(sortRows(), 4u);

    // The classes tapped again are let go: no class, no price and no distance limit.
    ASSERT_TRUE(pickPriceAndStars("¥0", "", {"三星/舒适", "四星/高档"}, "不限"));
    EXPECT_EQ(barLabel(1), "星级价格距离");
    EXPECT_EQ(barLabel(2), "推荐排序");
    fields = lastFields();
    for (const char* key : {"hqc.latitude", "hqc.longitude", "hqc.radius", "hqc.cs", "hqc.priceRange"}) {
        EXPECT_TRUE(fields[key].isNil()) << key;
    }
    EXPECT_EQ(fields["hqc.starRatedId"].toString(), "");
    EXPECT_EQ(fields["hqc.sortType"].toString(), "6");
    EXPECT_EQ(sortRows(), 3u);
    EXPECT_EQ(pf::UserDefaults::standard().stringForKey("selectPrice").value_or(""), "星级价格距离");
}

TEST_F(HotelMapTest, TheAreaFilterNamesTheZoneCutAfterNineCharacters) {
    service.reply(kList, listReply({}, 0));
    openList({}, 0);
    pf::UserDefaults::standard().setString("seleZoneName", "一二三四五六七八九十甲乙");
    auto area = HotelBusinessModel::fromDictionary(json(R"({"id":"B7","name":"商圈"})"));
    pf::NotificationCenter::defaultCenter().post(HotelResultSortController::kToMap, area);
    d.pump(1);
    EXPECT_EQ(barLabel(0), "一二三四五六七八九...");
    EXPECT_EQ(lastFields()["hqc.bizSectionId"].toString(), "B7");
}

TEST_F(HotelMapTest, AReplyToASupersededRequestIsDropped) {
    service.replySequence(kList, {listReply({placed("旧", "100", 39.9, 116.4)}, 1),
                                  listReply({placed("新", "100", 39.9, 116.4)}, 1)});
    service.delay(kList, 1);
    openList({}, 0);
    ASSERT_TRUE(d.tap("bottomFilter"));
    d.pump(1);
    ASSERT_TRUE(d.tap("价格从低到高"));
    d.pump(0.5);
    // The area filter's choice sends the second request before the first reply is in.
    pf::NotificationCenter::defaultCenter().post(
        HotelResultSortController::kToMap, HotelBusinessModel::fromDictionary(json(R"({"id":"B1"})")));
    d.pump(2);
    EXPECT_EQ(service.requestCount(kList), 2u);
    EXPECT_TRUE(d.sees("新"));
    EXPECT_FALSE(d.sees("旧"));
}

TEST_F(HotelMapTest, BackHandsTheListTheMapsHotelsAndFilters) {
    service.reply("hotelOfHte/getHotelName", reply("1000"));
    service.replySequence(kList, {listReply({placed("列表店", "100", 39.9, 116.4)}, 1),
                                  listReply({placed("地图店", "100", 39.9, 116.4)}, 1)});
    auto list = std::make_shared<HotelResultViewController>();
    list->setQueryModel(HotelQueryModel::create());
    push(list);
    ASSERT_TRUE(d.tap("hotelListLocation")) << d.lastError();
    d.pump(1);
    ASSERT_TRUE(topAs<HotelMapViewController>());
    ASSERT_TRUE(d.tap("bottomFilter"));
    d.pump(1);
    ASSERT_TRUE(d.tap("价格从低到高"));
    d.pump(1);
    const size_t asked = service.requestCount(kList);
    ASSERT_TRUE(d.tap(HotelMapViewController::kListLabel)) << d.lastError();
    d.pump(1);
    EXPECT_EQ(top(), list);
    EXPECT_EQ(service.requestCount(kList), asked);
    EXPECT_TRUE(d.sees("地图店"));
    EXPECT_FALSE(d.sees("列表店"));
    EXPECT_EQ(barLabel(2), "价格从低到高");

    // A list's map with no result list below it: back and the list button leave it where it is.
    nav->popToRootViewController(false);
    openList({placed("地图店", "100", 39.9, 116.4)}, 1);
    ASSERT_TRUE(d.back()) << d.lastError();
    d.pump(1);
    EXPECT_EQ(top(), map);
    ASSERT_TRUE(d.tap(HotelMapViewController::kListLabel)) << d.lastError();
    d.pump(1);
    EXPECT_EQ(top(), map);
}
