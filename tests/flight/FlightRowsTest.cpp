// The flight rows, their cabin cards and the more-cabins rows: texts, cards by cabin class, and
// what each tap posts.
#include <gtest/gtest.h>

#include <algorithm>

#include "FlightListFixture.h"
#include "core/DisplayHelpers.h"
#include "flight/list/FlightScrollView.h"
#include "flight/list/MyFlightTableViewCell.h"
#include "flight/list/NewTicketFlightListHeardView.h"
#include "flight/list/NewTicketProductCell.h"
#include "flight/list/TicketProductTableview.h"
#include "widgets/TipOneView.h"
#include "platform/lists/ScrollView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"
#include "platform/vendor/Analytics.h"

using namespace flightlist_test;

namespace {

struct Posted {
    std::string name;
    std::shared_ptr<FlightRowRecord> record;
};

class FlightRows : public FlightListTest {
protected:
    std::vector<Posted> posted;
    void SetUp() override {
        FlightListTest::SetUp();
        using namespace FlightRowNotifications;
        for (const char* name : {kMoreTickClick, kRoundMoreTickClick, kYudingBtnClick, kRoundYudingBtnClick,
                                 kTicketProductTableClickCell, kRoundTicketProductTableClickCell, kNoLogin}) {
            pf::NotificationCenter::defaultCenter().addObserver(this, name, [this](const pf::Notification& n) {
                posted.push_back({n.name, recordOf(n)});
            });
        }
    }
    void TearDown() override {
        pf::NotificationCenter::defaultCenter().removeObserver(this);
        FlightListTest::TearDown();
    }
    static std::shared_ptr<NewFlightModel> flight(const std::string& cabins, const std::string& extra = "") {
        return NewFlightModel::fromDictionary(json(flightJson("AB202", "07:30", cabins, extra)));
    }
    // A row cell for the flight, in the window.
    std::shared_ptr<MyFlightTableViewCell> row(const std::shared_ptr<NewFlightModel>& f, bool returnLeg = false) {
        auto cell = std::make_shared<MyFlightTableViewCell>();
        cell->setIsRoundTrip(returnLeg);
        cell->setIsSecond(returnLeg);
        cell->setMyNewFlight(f);
        cell->setFrame({0, 100, 375, 155});
        d.window()->addSubview(cell);
        d.pump(0);
        return cell;
    }
    // The cabin cards a row shows, left to right.
    std::vector<std::shared_ptr<FlightScrollView>> cards(const std::shared_ptr<MyFlightTableViewCell>& cell) const {
        std::vector<std::shared_ptr<FlightScrollView>> shown;
        for (const auto& v : d.visibleViews()) {
            auto card = std::dynamic_pointer_cast<FlightScrollView>(v);
            if (card && card->isDescendantOf(cell.get())) shown.push_back(card);
        }
        auto left = [](const auto& v) { return v->convertRectTo(v->bounds(), nullptr).minX(); };
        std::sort(shown.begin(), shown.end(), [&](const auto& a, const auto& b) { return left(a) < left(b); });
        return shown;
    }
    // The first cabin row of a cabin table, shown in the window (the table is taken away after).
    std::shared_ptr<NewTicketProductCell> firstCabinRow(const std::shared_ptr<TicketProductTableview>& table) {
        table->setFrame({0, 100, 375, 300});
        d.window()->addSubview(table);
        d.pump(0);
        auto shown = std::dynamic_pointer_cast<NewTicketProductCell>(
            table->pf::TableView::cellForRowAtIndexPath(pf::IndexPath::forRow(0, 0)));
        table->removeFromSuperview();
        return shown;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& p : posted) out.push_back(p.name);
        return out;
    }
    static std::vector<std::string> prices(const std::vector<std::shared_ptr<NewCabinModel>>& cabins) {
        std::vector<std::string> out;
        for (const auto& c : cabins) out.push_back(c->adultTicketPrice);
        return out;
    }
};

TEST(FlightRowTexts, DiscountTexts) {
    using namespace FlightRowNotifications;
    struct Case {
        const char* discount;
        const char* header;
        const char* card;
    } cases[] = {{"0.45", "4.5", "4.5折"}, {"0.4", "4", "4折"}, {"1", "10", "全价"}, {"0.75", "7.5", "7.5折"},
                 {"", "0", "0折"}, {"0.99", "9.9", "9.9折"}, {"0.999", "10", "全价"}, {"-0.5", "-5", "-5折"}};
    EXPECT_EQ(discountText("0.4", false), "4");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.discount);
        EXPECT_EQ(discountText(c.discount, true), c.header);
        EXPECT_EQ(discountLabel(c.discount), c.card);
    }
}

TEST_F(FlightRows, HeaderAndCardsFollowTheCabinClass) {
    const std::string cabins = "[" + economy("880", "0.55") + "," + first("1700") + "]";
    struct Case {
        const char* cabinClass;
        const char* price;
        const char* state;
        std::vector<std::string> cards;
    } cases[] = {{"经济舱", "¥ 880", "经济舱 5.5折", {"￥880"}},
                 {"头等舱/商务舱", "¥ 1700", "头等舱 全价", {"￥1700"}},
                 {"舱位不限", "¥ 880", "经济舱 5.5折", {"￥880", "￥1700"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cabinClass);
        setCabinClass(c.cabinClass);
        auto header = NewTicketFlightListHeardView::newTicketFlightListHeardView();
        header->setNewflight(flight(cabins));
        EXPECT_EQ(header->priceLable->text(), c.price);
        EXPECT_EQ(header->stateLabel->text(), c.state);
        EXPECT_EQ(header->startTimeLabel->text(), "07:30");
        EXPECT_EQ(header->leaveAirPortLabel->text(), "首都机场");
        auto cell = row(flight(cabins));
        std::vector<std::string> shown;
        for (const auto& card : cards(cell)) shown.push_back(card->ticketPrice->text());
        EXPECT_EQ(shown, c.cards);
        cell->removeFromSuperview();
    }
    auto none = NewTicketFlightListHeardView::newTicketFlightListHeardView();
    none->setNewflight(flight("[]"));
    EXPECT_EQ(none->priceLable->text(), "¥ 0");
    EXPECT_EQ(none->stateLabel->text(), "经济舱 0折");
}

// A price or discount is read as its float value wherever the list shows or compares it: one
// without digits ("NaN", "Infinity") reads 0, "12 40" reads 12, and one past what a float holds
// ("1e400", "1e39") is infinite, never 0 and never the cheapest. A card shows the price as the
// service wrote it only when it is a plain decimal.
TEST_F(FlightRows, PricesReadAsTheirFloatValue) {
    setCabinClass("经济舱");
    struct Case {
        const char* number;  // the cabin's price and discount
        const char* header, *state, *cabinRow, *discount, *lowest;  // lowest: beside a cabin at 420
    } cases[] = {
        {"NaN", "¥ 0", "经济舱 0折", "¥0", "0折", "0"},
        {"Infinity", "¥ 0", "经济舱 0折", "¥0", "0折", "0"},
        {"-inf", "¥ 0", "经济舱 0折", "¥0", "0折", "0"},
        {"1e400", "¥ inf", "经济舱 全价", "¥inf", "inf折", "420"},
        {"1e39", "¥ inf", "经济舱 全价", "¥inf", "inf折", "420"},
        {"12 40", "¥ 12", "经济舱 全价", "¥12", "全价", "12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        const std::string cabin = economy(c.number, c.number);
        auto header = NewTicketFlightListHeardView::newTicketFlightListHeardView();
        header->setNewflight(flight("[" + cabin + "]"));
        EXPECT_EQ(header->priceLable->text(), c.header);
        EXPECT_EQ(header->stateLabel->text(), c.state);
        auto cell = row(flight("[" + cabin + "]"));
        ASSERT_EQ(cards(cell).size(), 1u);
        EXPECT_EQ(cards(cell)[0]->ticketPrice->text(), "￥");
        cell->removeFromSuperview();
        auto table = TicketProductTableview::create();
        table->setCangWeiArrayM({NewCabinModel::fromDictionary(json(cabin))});
        table->setResource("WQ");
        table->setTowFlight(flight("[]"));
        auto cabinRow = firstCabinRow(table);
        ASSERT_TRUE(cabinRow);
        EXPECT_EQ(cabinRow->ticketPriceLabel->text(), c.cabinRow);
        EXPECT_EQ(cabinRow->daZheLabel->text(), c.discount);
        // The lowest price of a flight, which the price sort and the date strip compare.
        EXPECT_EQ(FlightCabinKeys::of(flight("[" + cabin + "," + economy("420") + "]")->cabins).lowestPrice, c.lowest);
    }
}

TEST_F(FlightRows, CardSeatsClassAndTheCheapestEconomyCabin) {
    setCabinClass("舱位不限");
    auto cheap = row(flight("[" + economy("900") + "," + economy("800", "0.4", "B") + "]"));
    auto card = cards(cheap).at(0);
    EXPECT_EQ(card->ticketPrice->text(), "￥800");
    EXPECT_EQ(card->ticketCount->text(), "充足");
    EXPECT_EQ(card->zheKou->text(), "4折");
    // Every more-cabins tap posts the economy cabins cheapest first.
    ASSERT_TRUE(d.tapView(card->moreButton)) << d.lastError();
    ASSERT_TRUE(d.tapView(card->moreButton)) << d.lastError();
    ASSERT_EQ(names(), (std::vector<std::string>{"MoreTickClick", "MoreTickClick"}));
    for (const auto& p : posted) {
        EXPECT_EQ(prices(p.record->cangWeiArray), (std::vector<std::string>{"800", "900"}));
        EXPECT_EQ(p.record->cangWeiStr, "B");
        EXPECT_EQ(p.record->Recource, "51Book");
    }
    cheap->removeFromSuperview();
    auto business = cards(row(flight("[" + first("1700", "商务舱", "C") + "]"))).at(0);
    EXPECT_EQ(business->jingjiCang->text(), "商务舱");
    auto wqFlight = flight("[" + economy("700") + "," + first("1700", "商务舱", "C") + "]");
    wqFlight->channel_Type = "WQ";
    auto wqCards = cards(row(wqFlight));
    EXPECT_EQ(wqCards.at(0)->ticketCount->text(), ">9");
    EXPECT_EQ(wqCards.at(1)->jingjiCang->text(), "经济舱");
}

TEST_F(FlightRows, BookTapsPostByLoginAndLeg) {
    setCabinClass("经济舱");
    auto cell = row(flight("[" + economy("880") + "]"));
    ASSERT_TRUE(d.tapView(cards(cell).at(0)->submitButton)) << d.lastError();
    EXPECT_EQ(names(), std::vector<std::string>{"noLogin"});
    EXPECT_EQ(pf::Analytics::shared().events().back(), "flight_reserve");

    logIn("M7");
    posted.clear();
    ASSERT_TRUE(d.tapView(cards(cell).at(0)->submitButton)) << d.lastError();
    ASSERT_EQ(names(), std::vector<std::string>{"yudingBtnClick"});
    EXPECT_EQ(posted[0].record->cangWei->adultTicketPrice, "880");
    EXPECT_EQ(posted[0].record->hangBan->flightNo, "AB202");
    EXPECT_EQ(posted[0].record->cangWeiStr, "Y");

    cell->removeFromSuperview();
    posted.clear();
    auto back = row(flight("[" + economy("880") + "]"), true);
    ASSERT_TRUE(d.tapView(cards(back).at(0)->submitButton)) << d.lastError();
    ASSERT_TRUE(d.tapView(cards(back).at(0)->moreButton)) << d.lastError();
    EXPECT_EQ(names(), (std::vector<std::string>{"RoundyudingBtnClick", "RoundMoreTickClick"}));
}

TEST_F(FlightRows, CabinRowsShowTheirClassPriceAndDiscount) {
    auto cabin = [](const std::string& text) { return NewCabinModel::fromDictionary(json(text)); };
    struct Case {
        const char* resource;
        std::string cabin;
        const char* cls;
        const char* price;
        const char* discount;
    } cases[] = {{"WQ", first("1234", "头等舱", "F1"), "头等舱F1", "¥1234", "全价"},
                 {"WQ", economy("500", "0.75", "Z9"), "经济舱G", "¥500", "7.5折"},
                 {"51Book", economy("620", "0.4", "Y"), "经济舱Y", "¥620", "4折"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cls);
        auto table = TicketProductTableview::create();
        table->setCangWeiArrayM({cabin(c.cabin)});
        table->setResource(c.resource);
        table->setTowFlight(flight("[]"));
        auto row = firstCabinRow(table);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->cangWeiLabel->text(), c.cls);
        EXPECT_EQ(row->ticketPriceLabel->text(), c.price);
        EXPECT_EQ(row->daZheLabel->text(), c.discount);
        EXPECT_EQ(row->ticketPriceLabel->attributedText().attributesAt(0).font->size,
                  15 + DisplayHelpers::fontStepForScreen());
    }
}

TEST_F(FlightRows, CabinRowTapsBookByLoginAndLeg) {
    auto table = TicketProductTableview::create();
    table->setCangWeiArrayM({NewCabinModel::fromDictionary(json(economy("880")))});
    table->setTowFlight(flight("[]"));
    table->setFrame({0, 300, 375, 200});
    d.window()->addSubview(table);
    d.pump(0);
    EXPECT_EQ(table->rectForRowAtIndexPath({0, 0}).height(), 375.0 / 320 * 70);
    auto tapCabin = [&] {
        d.pump(0);
        return d.tapView(table->pf::TableView::cellForRowAtIndexPath(pf::IndexPath::forRow(0, 0)));
    };
    ASSERT_TRUE(tapCabin()) << d.lastError();
    logIn("M7");
    ASSERT_TRUE(tapCabin()) << d.lastError();
    table->setIsRoundTrip(true);
    ASSERT_TRUE(tapCabin()) << d.lastError();
    EXPECT_EQ(names(), (std::vector<std::string>{"noLogin", "TicketProductTableClickCell",
                                                 "RoundTicketProductTableClickCell"}));
    EXPECT_EQ(posted[1].record->hangBan->flightNo, "AB202");
    EXPECT_EQ(posted[1].record->cangWeiStr, "Y");
    EXPECT_EQ(posted[1].record->cangWei->adultTicketPrice, "880");
    const auto events = pf::Analytics::shared().events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "flight_reserve"), 3);
}

TEST_F(FlightRows, TheRulesButtonAsksForTheCabinsRulesAndShowsAnyReply) {
    // The sister airline's flight at 08:05, its cabins in the more-cabins popup of the list.
    service.reply(PCMNWE::kFlightListPath,
                  okReply("[" + flightJson("AB202", "08:05", "[" + economy("880") + "]", R"(,"channel_Type":"WQ")") + "]"));
    setCabinClass("经济舱");
    openList();
    tapAndWait("AB航空 AB202");
    tapAndWait(FlightScrollView::kMoreTitle);
    service.reply(PCMNWE::kRulesPath, json(R"({"result":{"code":"1001"},"data":{"airLineName":"AB航空"}})"));
    tapAndWait(NewTicketProductCell::kRulesTitle, 1.1);
    auto sent = service.lastRequest(PCMNWE::kRulesPath);
    ASSERT_TRUE(sent);
    EXPECT_EQ(ownFields(*sent), (std::set<std::string>{"classCode", "price", "arrCode", "depCode", "airlineCode",
                                                        "depDate", "channelType"}));
    EXPECT_EQ(sent->fields["depDate"].asString(), "2016-12-31");
    EXPECT_EQ(sent->fields["classCode"].asString(), "Y");
    EXPECT_EQ(sent->fields["price"].asString(), "880");
    EXPECT_EQ(sent->fields["arrCode"].asString(), "SHA");
    EXPECT_EQ(sent->fields["depCode"].asString(), "PEK");
    EXPECT_EQ(sent->fields["airlineCode"].asString(), "AB");
    EXPECT_EQ(sent->fields["channelType"].asString(), "WQ");
    EXPECT_TRUE(d.sees("无备注信息"));

    tapAndWait("无备注信息", 1.1);
    service.drop(PCMNWE::kRulesPath);
    tapAndWait(NewTicketProductCell::kRulesTitle, 1.1);
    EXPECT_EQ(service.requestCount(PCMNWE::kRulesPath), 2u);
    EXPECT_FALSE(d.sees("机票退订费:"));
}

}  // namespace
