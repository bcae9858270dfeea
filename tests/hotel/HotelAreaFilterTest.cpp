// The area filter "筛选": each place list asked for once (again while it is still empty), the saved
// choice marked, and a choice saved, posted to its opener and closed.
#include "HotelFixture.h"

#include "base/BaseNavigationController.h"
#include "core/ZqvBaseModel.h"
#include "hotel/HotelBusinessModel.h"
#include "hotel/HotelResultSortController.h"
#include "hotel/SubwaySortModel.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "widgets/EaseLoadingView.h"
#include "widgets/ViewLoading.h"
#include "support/Reply.h"

using namespace hoteltest;

namespace {

const char* kBiz = "hotelOfHte/getBizSection";
const char* kSubway = "hotelOfHte/getSubwayInfo";
const char* kCountry = "hotelOfHte/getCountryInfo";

class HotelAreaFilterTest : public HotelTest {
protected:
    void SetUp() override {
        HotelTest::SetUp();
        service.reply(kBiz, harness::reply("1000", R"([{"id":"B1","name":"国贸"},{"id":"B2","name":"三里屯"}])", "m"));
        service.reply(kSubway, harness::reply("1000", R"([
            {"subwayId":"1","subwayName":"1号线","stationList":[{"stationName":"站A"},{"stationName":"站B"}]},
            {"subwayId":"2","subwayName":"2号线","stationList":[{"stationName":"站C"},{"stationName":"站A"}]}])", "m"));
        service.reply(kCountry, harness::reply("1000", R"([{"id":"D1","name":"朝阳区"}])", "m"));
        for (const char* name : {HotelResultSortController::kToResultList, HotelResultSortController::kToMap}) {
            pf::NotificationCenter::defaultCenter().addObserver(this, name, [this](const pf::Notification& n) {
                posted.emplace_back(n.name, std::static_pointer_cast<ZqvBaseModel>(n.object));
            });
        }
    }
    void TearDown() override {
        pf::NotificationCenter::defaultCenter().removeObserver(this);
        HotelTest::TearDown();
    }

    void open(const std::string& cityId = "", bool fromMap = false) {
        d.showScreen(std::make_shared<pf::ViewController>());
        filter = std::make_shared<HotelResultSortController>();
        filter->cityId = cityId;
        filter->isFromMapViewController = fromMap;
        d.window()->rootViewController()->presentViewController(std::make_shared<BaseNavigationController>(filter),
                                                                 true);
        d.pump(1);
    }
    bool filterShown() const { return d.window()->rootViewController()->presentedViewController() != nullptr; }
    // Whether the row showing `name` carries the check mark.
    bool checked(const std::string& name) {
        for (const auto& shown : d.findAll(name)) {
            for (auto v = shown; v; v = v->superview()) {
                if (auto cell = std::dynamic_pointer_cast<pf::TableViewCell>(v)) {
                    return cell->accessoryView() && !cell->accessoryView()->hidden;
                }
            }
        }
        ADD_FAILURE() << "no row " << name;
        return false;
    }
    // Which of the three tabs shows its red dot.
    std::vector<bool> dots() const {
        std::vector<bool> out;
        for (int i = 0; i < 3; ++i) out.push_back(d.sees(HotelResultSortController::kDotId + std::to_string(i)));
        return out;
    }

    std::shared_ptr<HotelResultSortController> filter;
    std::vector<std::pair<std::string, std::shared_ptr<ZqvBaseModel>>> posted;
};

}  // namespace

TEST_F(HotelAreaFilterTest, EachListIsAskedForOnceAndAgainWhileEmpty) {
    service.reply(kCountry, harness::reply("2001", "[]", "m"));
    open();
    EXPECT_TRUE(d.sees("筛选"));
    EXPECT_TRUE(d.sees("国贸"));
    EXPECT_EQ(dots(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(checked("国贸"));
    auto first = service.lastRequest(kBiz);
    ASSERT_TRUE(first);
    EXPECT_EQ(callerFields(*first), json(R"({"cityId":"53"})"));

    for (const char* tab : {"地铁线路", "商圈", "行政区", "地铁线路", "商圈", "行政区"}) {
        ASSERT_TRUE(d.tap(tab)) << tab;
        d.pump(1);
    }
    EXPECT_EQ(service.requestCount(kBiz), 1u);
    EXPECT_EQ(service.requestCount(kSubway), 1u);
    EXPECT_EQ(service.requestCount(kCountry), 2u);  // refused the first time: asked again
    EXPECT_FALSE(d.sees("朝阳区"));

    // A failure ends the loading view; the next showing asks again and lists the districts.
    service.drop(kCountry);
    ASSERT_TRUE(d.tap("商圈"));
    ASSERT_TRUE(d.tap("行政区"));
    d.pump(1);
    auto loading = ViewLoading::loadingView(filter->view());
    EXPECT_TRUE(!loading || !loading->superview()) << d.describe();
    service.reply(kCountry, harness::reply("1000", R"([{"id":"D1","name":"朝阳区"}])", "m"));
    ASSERT_TRUE(d.tap("商圈"));
    ASSERT_TRUE(d.tap("行政区"));
    d.pump(1);
    EXPECT_EQ(service.requestCount(kCountry), 4u);
    EXPECT_TRUE(d.sees("朝阳区"));
    EXPECT_EQ(callerFields(*service.lastRequest(kCountry)), json(R"({"cityId":"53"})"));
}

TEST_F(HotelAreaFilterTest, SavedStationIsMarkedOnEveryLine) {
    defaults().setString(HotelResultSortController::kZoneNameKey, "站A");
    defaults().setInteger(HotelResultSortController::kZoneIndexKey, 4);
    open("7");
    EXPECT_EQ(dots(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(callerFields(*service.lastRequest(kBiz)), json(R"({"cityId":"7"})"));
    ASSERT_TRUE(d.tap("地铁线路"));
    d.pump(1);
    EXPECT_TRUE(checked("站A"));
    EXPECT_FALSE(checked("站B"));
    ASSERT_TRUE(d.tap("2号线"));
    EXPECT_TRUE(checked("站A"));
    EXPECT_FALSE(checked("站C"));
}

TEST_F(HotelAreaFilterTest, ChoiceIsSavedPostedAndCloses) {
    struct Case {
        const char* name;
        bool fromMap;
        const char* tab;
        const char* row;
        long kind;
        const char* notification;
    } cases[] = {
        {"business area from the list", false, nullptr, "三里屯", 3, HotelResultSortController::kToResultList},
        {"station from the map", true, "地铁线路", "站B", 4, HotelResultSortController::kToMap},
        {"district from the list", false, "行政区", "朝阳区", 5, HotelResultSortController::kToResultList},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        posted.clear();
        open("", c.fromMap);
        if (c.tab) {
            ASSERT_TRUE(d.tap(c.tab));
            d.pump(1);
        }
        ASSERT_TRUE(d.tap(c.row));
        d.pump(1);
        EXPECT_EQ(defaults().stringForKey("seleZoneName"), c.row);
        EXPECT_EQ(defaults().integerForKey("seleZoneIndex"), c.kind);
        ASSERT_EQ(posted.size(), 1u);
        EXPECT_EQ(posted[0].first, c.notification);
        ASSERT_TRUE(posted[0].second);
        EXPECT_FALSE(filterShown());
    }
}

TEST_F(HotelAreaFilterTest, BackButtonPostsAndSavesNothing) {
    open();
    ASSERT_TRUE(d.tap("leftNavArrow"));
    d.pump(1);
    EXPECT_FALSE(filterShown());
    EXPECT_TRUE(posted.empty());
    EXPECT_TRUE(defaults().objectForKey("seleZoneName").isNil());
}

TEST_F(HotelAreaFilterTest, TappingTheCheckedPlacePostsItAgain) {
    defaults().setString(HotelResultSortController::kZoneNameKey, "国贸");
    defaults().setInteger(HotelResultSortController::kZoneIndexKey, 3);
    open();
    EXPECT_TRUE(checked("国贸"));
    ASSERT_TRUE(d.tap("国贸"));
    d.pump(1);
    ASSERT_EQ(posted.size(), 1u);
    auto business = std::dynamic_pointer_cast<HotelBusinessModel>(posted[0].second);
    ASSERT_TRUE(business);
    EXPECT_EQ(business->id, "B1");
    EXPECT_EQ(defaults().stringForKey("seleZoneName"), "国贸");
}
