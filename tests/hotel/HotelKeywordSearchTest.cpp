// The result list's navigation bar: the stay dates through the calendar, and the keyword field
// with its suggestions (hotel names of the city, then places of the place search).
#include "HotelFixture.h"

#include "core/AppSettings.h"
#include "core/GlobalUtils+Lookups.h"
#include "hotel/HotelCalendarViewController.h"
#include "hotel/HotelHelpers.h"
#include "hotel/HotelNameModel.h"
#include "core/HotelModel.h"
#include "hotel/HotelQueryModel.h"
#include "hotel/HotelResultViewController.h"
#include "platform/controllers/NavigationController.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/vendor/PlaceSearch.h"
#include "support/Reply.h"

using namespace hoteltest;

namespace {

const char* kNames = "hotelOfHte/getHotelName";

class HotelKeywordSearchTest : public HotelTest {
protected:
    void SetUp() override {
        HotelTest::SetUp();
        AppSettings::shared().setPlaceSearchKeys("STOREKEY", "INHOUSEKEY");
        service.reply(kNames, harness::reply("1000", R"([{"NAME":"甲宾馆","HOTELCODE":"HA","HOTELID":11},
            {"NAME":"乙公寓","HOTELCODE":"HB","HOTELID":12},{"NAME":"丙酒店","HOTELCODE":"HC","HOTELID":13},
            {"NAME":"丁饭店","HOTELCODE":"","HOTELID":""},{"NAME":"戊酒店分店","HOTELCODE":"HE","HOTELID":15}])", "m"));
        service.reply(kList, listReply(hotels("a", 3), 3));
        pf::PlaceSearch::shared().setTips({
            pf::PlaceTip{"天安门", "东城区", "", "", "", "", {39.908692, 116.397477}},
            pf::PlaceTip{"无区地标", "", "", "", "", "", {39.9, 116.4}},
            pf::PlaceTip{"西单", "西城区", "", "", "", "", {39.907, 116.374}},
        });
        list = std::make_shared<HotelResultViewController>();
        query = HotelQueryModel::create();
        list->setQueryModel(query);
        d.showScreen(list);
        d.pump(1);
    }
    Value lastEntries() {
        Value f = callerFields(*service.lastRequest(kList));
        for (const char* fixed : {"chainCode", "hotelCode", "city", "cityId", "clientIp", "StartDate", "EndDate",
                                  "pageSize", "ChainType", "hqc.page"}) {
            f.remove(fixed);
        }
        return f;
    }
    // The names the suggestion table shows, top to bottom (only hotels with `hotelsOnly`: the rows
    // labelled "酒店").
    std::vector<std::string> suggestions(bool hotelsOnly = false) {
        d.pump(0);
        std::vector<std::string> out;
        auto table = partOf<pf::TableView>(list->view(), HotelResultViewController::kSuggestionsId);
        if (!table) return {"<no suggestion table>"};
        for (long row = 0; row < table->numberOfRowsInSection(0); ++row) {
            const pf::IndexPath at = pf::IndexPath::forRow(row, 0);
            table->scrollToRowAtIndexPath(at, pf::TableViewScrollPosition::Middle, false);
            d.pump(0);
            auto cell = table->cellForRowAtIndexPath(at);
            if (!cell) {
                out.push_back("<row not shown>");
                continue;
            }
            const bool hotel = shownIn<pf::Label>(d, cell, HotelResultViewController::kHotelTipLabel) != nullptr;
            if (!hotelsOnly || hotel) out.push_back(cell->textLabel()->text());
        }
        return out;
    }
    std::vector<std::string> hotelSuggestions() { return suggestions(true); }
    std::shared_ptr<pf::TextField> field() { return d.findAs<pf::TextField>("关键字/酒店名"); }
    // The hotels' list, found by its id whether it shows or not.
    std::shared_ptr<pf::TableView> hotelsList() const {
        return partOf<pf::TableView>(list->view(), HotelResultViewController::kListId);
    }

    std::shared_ptr<HotelResultViewController> list;
    std::shared_ptr<HotelQueryModel> query;
};

}  // namespace

TEST_F(HotelKeywordSearchTest, NewStayDatesFromTheCalendarAskForPageOne) {
    ASSERT_TRUE(d.tap("hotelStayDates"));
    d.pump(1);
    auto nav = std::dynamic_pointer_cast<pf::NavigationController>(list->navigationController()->presentedViewController());
    ASSERT_TRUE(nav);
    auto calendar = std::dynamic_pointer_cast<HotelCalendarViewController>(nav->topViewController());
    ASSERT_TRUE(calendar);
    EXPECT_EQ(calendar->title(), "选择日期");
    EXPECT_EQ(calendar->inDate, query->enterTime);
    EXPECT_EQ(HotelHelpers::dayText(calendar->outDate), "2026-01-16");
    EXPECT_EQ(calendar->outDate, *GlobalUtils::dateWithFormatString("2026-01-16"));
    ASSERT_TRUE(d.tap("2026-01-20"));
    ASSERT_TRUE(d.tap("2026-01-22"));
    d.pump(2);
    EXPECT_FALSE(list->navigationController()->presentedViewController());
    EXPECT_TRUE(d.sees("住 01-20\n离 01-22")) << d.describe();
    auto sent = service.lastRequest(kList);
    EXPECT_EQ(sent->fields["StartDate"].asString(), "2026-01-20");
    EXPECT_EQ(sent->fields["EndDate"].asString(), "2026-01-22");
    EXPECT_EQ(sent->fields["hqc.page"].asString(), "1");
    EXPECT_EQ(service.requestCount(kList), 2u);
}

TEST_F(HotelKeywordSearchTest, TypingListsMatchingHotelNamesThenPlacesWithADistrict) {
    EXPECT_EQ(callerFields(*service.lastRequest(kNames)), json(R"({"cityId":"53"})"));
    EXPECT_EQ(pf::PlaceSearch::shared().apiKey(), "STOREKEY");

    ASSERT_TRUE(d.typeInto("关键字/酒店名", "酒店"));
    d.pump(0);
    // One place search for the first character; its answer is read with the newest text.
    const auto& queries = pf::PlaceSearch::shared().tipQueries();
    ASSERT_EQ(queries.size(), 1u);
    EXPECT_EQ(queries[0].keywords, "酒");
    EXPECT_EQ(queries[0].city, "北京");
    EXPECT_EQ(queries[0].types.size(), 9u);
    EXPECT_EQ(queries[0].types.front(), "190700");
    EXPECT_EQ(suggestions(), (std::vector<std::string>{"戊酒店分店", "丙酒店", "天安门", "西单"}));
    EXPECT_TRUE(d.sees(HotelResultViewController::kSuggestionsId));
    EXPECT_TRUE(hotelsList()->hidden);
    EXPECT_TRUE(d.sees("地标"));
    EXPECT_TRUE(d.sees("东城区"));

    // Emptying the field hides the list behind an empty suggestion table.
    ASSERT_TRUE(d.deleteBackward(1));
    d.pump(0);
    ASSERT_TRUE(d.deleteBackward(1));
    EXPECT_TRUE(suggestions().empty());
    EXPECT_TRUE(hotelsList()->hidden);

    // The names offered are those with 宾馆, 酒店 or 饭店: a flat (公寓) is never offered.
    const std::pair<const char*, std::vector<std::string>> offered[] = {
        {"宾馆", {"甲宾馆"}}, {"饭店", {"丁饭店"}}, {"公寓", {}}};
    for (const auto& [text, names] : offered) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(d.clear("关键字/酒店名"));
        d.pump(0);
        ASSERT_TRUE(d.typeInto("关键字/酒店名", text));
        d.pump(0);
        EXPECT_EQ(hotelSuggestions(), names);
    }
}

TEST_F(HotelKeywordSearchTest, SearchKeyReplacesTheEntriesByTheKeyword) {
    ASSERT_TRUE(pickPriceAndStars("¥150", "¥300", {"三星/舒适"}));
    ASSERT_TRUE(d.typeInto("关键字/酒店名", "湖景"));
    d.pump(0);
    ASSERT_TRUE(d.pressReturn());
    d.pump(1);
    ASSERT_NE(field(), nullptr);
    EXPECT_FALSE(field()->isFirstResponder());
    EXPECT_EQ(lastEntries(), json(R"({"hqc.keyword":"湖景","hqc.searchFields":"hotelName,address,nearby,chainName,starRatedName"})"));
    EXPECT_FALSE(hotelsList()->hidden);  // the list reply brings the list back
    EXPECT_FALSE(d.sees(HotelResultViewController::kSuggestionsId));

    // An empty field only closes the keyboard.
    const size_t before = service.requestCount(kList);
    field()->setText("");
    ASSERT_TRUE(d.tapView(field()));
    ASSERT_TRUE(d.pressReturn());
    d.pump(1);
    EXPECT_EQ(service.requestCount(kList), before);
}

TEST_F(HotelKeywordSearchTest, ClearButtonDropsTheEntriesAndRefusesTheNextEdit) {
    ASSERT_TRUE(d.typeInto("关键字/酒店名", "湖景"));
    ASSERT_TRUE(d.pressReturn());
    d.pump(1);
    ASSERT_NE(field(), nullptr);
    ASSERT_TRUE(field()->tapClearButton());
    d.pump(1);
    ASSERT_NE(field(), nullptr);
    EXPECT_EQ(field()->text(), "");
    EXPECT_EQ(lastEntries(), json("{}"));
    field()->resignFirstResponder();
    ASSERT_TRUE(d.tapView(field()));
    ASSERT_NE(field(), nullptr);
    EXPECT_FALSE(field()->isFirstResponder());
    ASSERT_TRUE(d.tapView(field()));
    ASSERT_NE(field(), nullptr);
    EXPECT_TRUE(field()->isFirstResponder());
}

TEST_F(HotelKeywordSearchTest, PlaceSuggestionSearchesTwoKilometresAroundIt) {
    ASSERT_TRUE(d.typeInto("关键字/酒店名", "天"));
    d.pump(0);
    ASSERT_TRUE(d.tap("天安门"));
    d.pump(1);
    // The place's position in BD-09, five decimals (39.915035 before rounding).
    EXPECT_EQ(lastEntries(), json(R"({"hqc.latitude":"39.915040","hqc.longitude":"116.403850","hqc.radius":"2000",
                                      "hqc.cs":"2"})"));
    ASSERT_NE(field(), nullptr);
    EXPECT_EQ(field()->text(), "天安门");
    EXPECT_FALSE(field()->isFirstResponder());
    EXPECT_FALSE(hotelsList()->hidden);
}

TEST_F(HotelKeywordSearchTest, HotelNameSuggestionOpensTheDetailWithoutTouchingTheHistory) {
    ASSERT_TRUE(d.typeInto("关键字/酒店名", "店"));
    d.pump(0);
    EXPECT_EQ(suggestions(), (std::vector<std::string>{"戊酒店分店", "丁饭店", "丙酒店", "天安门", "西单"}));
    ASSERT_TRUE(d.tap("丙酒店"));
    d.pump(1);
    ASSERT_EQ(detailsOpened.size(), 1u);
    EXPECT_EQ(detailsOpened[0], json(R"({"title":"丙酒店","idate":"2026-01-15","odate":"2026-01-16","city":"PEK",
                                         "hotelCode":"HC","hotelId":"13","descriptionCn":"","hotelModel":null})"));
    EXPECT_TRUE(HotelModel::viewedHotels().empty());

    // A name without code or id opens the detail without them.
    d.back();
    d.pump(1);
    ASSERT_NE(field(), nullptr);
    field()->setText("");
    ASSERT_TRUE(d.typeInto("关键字/酒店名", "饭"));
    d.pump(0);
    ASSERT_TRUE(d.tap("丁饭店"));
    d.pump(1);
    ASSERT_EQ(detailsOpened.size(), 2u);
    EXPECT_TRUE(detailsOpened[1]["hotelCode"].isNull());
    EXPECT_TRUE(detailsOpened[1]["hotelId"].isNull());
}

TEST_F(HotelKeywordSearchTest, AFailedPlaceSearchLetsTheNextTextSearchAgain) {
    pf::PlaceSearch::shared().failNext("network");
    ASSERT_TRUE(d.typeInto("关键字/酒店名", "天"));
    d.pump(0);
    ASSERT_TRUE(d.type("安"));
    d.pump(0);
    EXPECT_EQ(pf::PlaceSearch::shared().tipQueries().size(), 2u);
    EXPECT_EQ(pf::PlaceSearch::shared().tipQueries()[1].keywords, "天安");
    EXPECT_EQ(suggestions(), (std::vector<std::string>{"天安门", "西单"}));
}
