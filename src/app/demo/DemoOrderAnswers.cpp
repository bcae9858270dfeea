// The demo member's order book: flight and hotel orders made, listed, shown, paid, cancelled and
// deleted, and the wallet that pays them.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "app/DemoService.h"
#include "app/demo/DemoAnswers.h"
#include "app/demo/DemoMember.h"

namespace demo {

using pf::Value;

namespace {

constexpr const char* kOrdersSection = "orders";

// "HHmm" as "HH:mm:00"; "" for anything else.
std::string timeOfHourMinute(const std::string& hhmm) {
    if (hhmm.size() != 4) return "";
    return hhmm.substr(0, 2) + ":" + hhmm.substr(2) + ":00";
}

// The flight order that an order form ("flightEngine/createFlightOrder") makes: its amounts,
// contact, segments ("poiList[i].…") and the passengers of each segment
// ("poiList[i].passenger[j].…"), in the shape of the book's orders.
Value flightOrderOfForm(const std::string& number, const std::string& created, const std::string& total, long spend,
                        const Fields& fields) {
    std::string waiting = field(fields, "waitPayAmount");
    Value order = Value::makeDict({{"orderNum", number},
                                   {"orderStatus", "1"},
                                   {"orderTime", created},
                                   {"createDate", created},
                                   {"totalAmount", total},
                                   {"waitPayAmount", waiting.empty() ? total : waiting},
                                   {"points", std::to_string(spend)}});
    for (const char* key : {"flightType", "totalPerson", "adultNum", "childrenNum", "couponAmount", "pointsDeduction",
                            "memberId"}) {
        if (fields.count(key)) order.set(key, field(fields, key));
    }
    if (!order.has("flightType")) order.set("flightType", "OW");
    if (fields.count("contactName") || fields.count("contactMobile")) {
        order.set("flightContact", Value::makeDict({{"orderNum", number},
                                                    {"contactUsername", field(fields, "contactName")},
                                                    {"mobilePhone", field(fields, "contactMobile")}}));
    }
    Value segments = Value::makeArray();
    Value passengers = Value::makeArray();
    for (int i = 0; i < 2; ++i) {
        const std::string at = "poiList[" + std::to_string(i) + "].";
        auto segmentField = [&](const std::string& key) { return field(fields, at + key); };
        if (segmentField("segment.flightNo").empty()) break;
        const std::string day = segmentField("fltDate");
        segments.push(Value::makeDict({{"orderNum", number},
                                       {"segmentCode", std::to_string(i + 1)},
                                       {"flightNo", segmentField("segment.flightNo")},
                                       {"aircraftType", segmentField("planeModel")},
                                       {"disparture", segmentField("orgCity")},
                                       {"arrival", segmentField("dstCity")},
                                       {"departureDate", day + " " + timeOfHourMinute(segmentField("depTime"))},
                                       {"arrivalDate", day + " " + timeOfHourMinute(segmentField("arrTime"))},
                                       {"classCode", segmentField("segment.selectCabin")},
                                       {"depTerm", segmentField("depTerm")},
                                       {"arrTerm", segmentField("arrTerm")}}));
        if (i == 0) order.set("channelType", segmentField("segment.channelType"));
        for (int j = 0;; ++j) {
            const std::string who = at + "passenger[" + std::to_string(j) + "].";
            auto passengerField = [&](const std::string& key) { return field(fields, who + key); };
            if (!fields.count(who + "passengerName")) break;
            Value passenger = Value::makeDict({{"orderNum", number}, {"status", ""}});
            for (const char* key : {"passengerName", "certType", "certNo", "isInsure", "insuranceAmount",
                                    "passagerType", "gender", "passengerPhone", "birthday"}) {
                passenger.set(key, passengerField(key));
            }
            passenger.set("passengerCode", passengerField("certNo"));
            passenger.set("flightCabin", Value::makeDict({{"orderNum", number},
                                                          {"segmentCode", std::to_string(i + 1)},
                                                          {"passengerCode", passengerField("certNo")},
                                                          {"classCode", segmentField("segment.selectCabin")},
                                                          {"policyId", passengerField("flightCabin.policyId")},
                                                          {"settlementPrice", passengerField("flightCabin.settlementPrice")},
                                                          {"tktPrice", passengerField("flightCabin.settlementPrice")},
                                                          {"airportTax", passengerField("flightCabin.airportTax")},
                                                          {"fuelTax", passengerField("flightCabin.fuelTax")},
                                                          {"finalPrice", passengerField("flightCabin.finalPrice")}}));
            passengers.push(std::move(passenger));
        }
    }
    order.set("flightSegments", segments);
    order.set("flightPassengers", passengers);
    return order;
}

// The book: {"items": the order-list items (first those of the book fixture, read on first use,
// then the orders made), "created": the numbers of the orders made, "last": the last number given}.
class Book {
public:
    explicit Book(const Request& r) : section_(r.state.section(kOrdersSection)) {
        if (section_["items"].isArray()) return;
        Value items = Value::makeArray();
        if (auto book = r.fixtures.read(DemoService::kOrderBookPath)) {
            for (const auto& item : (*book)["data"].arr()) {
                if (item.isDict()) items.push(item);
            }
        }
        section_.set("items", std::move(items));
        section_.set("created", Value::makeArray());
        section_.set("last", 0);
    }

    Value::Array& items() { return section_.dict()["items"].arr(); }

    // The order a hotel or wallet request names: by its number, with or without "TH" in front.
    Value* find(const std::string& number) {
        if (number.empty()) return nullptr;
        for (auto& item : items()) {
            const std::string own = item["orderNum"].asString();
            if (own == number || "TH" + own == number || own == "TH" + number) return &item;
        }
        return nullptr;
    }

    std::string nextNumber() {
        const long last = long(section_["last"].toInt()) + 1;
        section_.set("last", last);
        char number[32];
        std::snprintf(number, sizeof number, "DEMO%04ld", last);
        return number;
    }

    void add(Value item) {
        section_.dict()["created"].push(item["orderNum"]);
        items().push_back(std::move(item));
    }

private:
    Value& section_;
};

void markPaid(Value& item) {
    item.set("orderStatus", "2");
    if (item["hotelbean"].isDict()) item.dict()["hotelbean"].set("status", "2");
}

// A flight order ("flightEngine/createFlightOrder", spending `usePoint`) or a hotel order
// ("hotelOfHte/saveOrder") enters the book as awaiting payment.
Answer createOrder(bool flight) {
    return [flight](const Request& r) -> std::optional<Reply> {
        Book book(r);
        Value reply = r.fixtureOrSuccess();
        Value data = reply["data"].isDict() ? reply["data"] : Value::makeDict();
        long spend = 0;
        if (flight) {
            auto count = wholeNumber(r.field("usePoint"));
            if (!count || !member::spendPoints(r.state, *count)) {
                return Reply{200, envelope(DemoService::kShortCode, DemoService::kShortText)};
            }
            spend = *count;
        }
        const std::string number = book.nextNumber();
        std::string total = firstField(r.fields, {"totalPrices", "booking.totalAmount", "rfo.totalAmount", "totalAmount"});
        if (total.empty()) total = "0";
        std::string pay = firstField(r.fields, {"booking.payAmount", "rfo.payAmount", "payAmount"});
        if (pay.empty()) pay = total;
        const std::string created = nowText();
        Value item = Value::makeDict({{"orderNum", number},
                                      {"orderType", flight ? "1" : "2"},
                                      {"orderStatus", "1"},
                                      {"productName", flight ? "机票订单" : "酒店订单"},
                                      {"createDate", created},
                                      {"totalAmount", total},
                                      {"payAmount", pay},
                                      {"usePoint", std::to_string(spend)}});
        // The order's own part, so that the lists and the detail read it as they read the book's orders.
        if (flight) {
            item.set("flightorder", flightOrderOfForm(number, created, total, spend, r.fields));
        } else {
            Value hotel = Value::makeDict({{"status", "1"}, {"totalAmount", total}, {"payAmount", pay}});
            for (const char* key : {"hotelName", "roomName", "startDate", "endDate", "numofRooms", "hotelCode"}) {
                const std::string value = r.field((std::string("booking.") + key).c_str());
                if (!value.empty()) hotel.set(key, value);
            }
            if (hotel.has("hotelName")) item.set("productName", hotel["hotelName"]);
            // A booking guaranteed by credit card is booked, not paid, and not prepaid.
            if (!r.field("rfo.creditCardInfo.cardNumber").empty()) {
                item.set("orderStatus", "3");
                item.set("prepayYN", "N");
                hotel.set("status", "3");
                hotel.set("prepayYN", "N");
            }
            item.set("hotelbean", hotel);
        }
        book.add(std::move(item));
        if (flight) {
            data.set("orderNum", number);
            data.set("orderTime", created);
            data.set("totalAmount", total);
        } else {
            data.set("serialId", number);
            if (!data["getScore"].isString()) data.set("getScore", "0");
        }
        reply.set("data", data);
        return Reply{200, accepted(std::move(reply))};
    };
}

// Newest first: by `createDate` (as text), and of two made at the same time the later one;
// kOrdersPerPage a page from `toPage` "0", filtered by `orderType` and `orderStatus`.
std::optional<Reply> listOrders(const Request& r) {
    Book book(r);
    const std::string type = r.field("orderType");
    const bool hasStatus = r.fields.count("orderStatus") > 0;
    const std::string status = r.field("orderStatus");
    std::vector<const Value*> rows;
    for (auto it = book.items().rbegin(); it != book.items().rend(); ++it) {
        const Value& item = *it;
        if (!type.empty() && type != "ALL" && item["orderType"].asString() != type) continue;
        if (hasStatus && item["orderStatus"].asString() != status) continue;
        rows.push_back(&item);
    }
    std::stable_sort(rows.begin(), rows.end(), [](const Value* a, const Value* b) {
        return (*a)["createDate"].asString() > (*b)["createDate"].asString();
    });
    const size_t first = size_t(wholeNumber(r.field("toPage")).value_or(0)) * DemoService::kOrdersPerPage;
    Value page = Value::makeArray();
    for (size_t i = first; i < rows.size() && page.size() < size_t(DemoService::kOrdersPerPage); ++i) {
        page.push(*rows[i]);
    }
    Value reply = r.fixtureOrSuccess();
    reply.set("data", page);
    return Reply{200, accepted(std::move(reply))};
}

// A flight order by `orderNo`: its `flightorder` as `data`.
std::optional<Reply> orderDetail(const Request& r) {
    Book book(r);
    const std::string number = r.field("orderNo");
    for (const auto& item : book.items()) {
        if (number.empty() || item["orderNum"].asString() != number || !item["flightorder"].isDict()) continue;
        Value reply = r.fixtureOrSuccess();
        reply.set("data", item["flightorder"]);
        return Reply{200, accepted(std::move(reply))};
    }
    return Reply{200, envelope(DemoService::kNoOrderCode, DemoService::kNoOrderText)};
}

std::optional<Reply> deleteOrder(const Request& r) {
    Book book(r);
    const std::string number = firstField(r.fields, {"orderNo", "commonid"});
    auto& items = book.items();
    auto it = std::find_if(items.begin(), items.end(),
                           [&](const Value& o) { return !number.empty() && o["orderNum"].asString() == number; });
    if (it == items.end()) return Reply{200, envelope(DemoService::kNoOrderCode, DemoService::kNoOrderText)};
    items.erase(it);
    return Reply{200, accepted(r.fixtureOrSuccess())};
}

// A hotel order as "hotelOfHte/searchOrder" answers it: the fixture's stay (hotel, guests,
// breakfast) with the order's own number, dates, amounts, states and summary.
std::optional<Reply> hotelOrder(const Request& r) {
    Book book(r);
    Value* found = book.find(firstField(r.fields, {"booking.crsResNo", "rfo.serialIds"}));
    if (!found || (*found)["orderType"].asString() != "2") {
        return Reply{200, envelope(DemoService::kNoOrderCode, DemoService::kNoOrderText)};
    }
    const Value& item = *found;
    const Value& part = item["hotelbean"];
    Value reply = r.fixtureOrSuccess();
    Value stay = reply["data"]["stayInfoEntity"].isDict() ? reply["data"]["stayInfoEntity"] : Value::makeDict();
    Value hotel = stay["hotelbean"].isDict() ? stay["hotelbean"] : Value::makeDict();
    const std::string name = part["hotelName"].isString() ? part["hotelName"].asString() : item["productName"].asString();
    hotel.set("name", name);
    stay.set("hotelbean", hotel);
    const std::string arrival = part["startDate"].asString() + " 12:00:00";
    const std::string departure = part["endDate"].asString() + " 12:00:00";
    const std::string status = item["orderStatus"].asString();
    for (const auto& [key, value] : std::initializer_list<std::pair<const char*, Value>>{
             {"crsResNo", item["orderNum"]},
             {"arrival", arrival},
             {"departure", departure},
             {"totalAmount", item["totalAmount"]},
             {"payAmount", item["payAmount"]},
             {"points", part["points"]},
             {"couponAmount", part["couponAmount"]},
             {"getScore", part["getScore"]},
             {"prePayStatus", item["prepayYN"]},
             {"bookerPhone", part["contactMobile"]}}) {
        stay.set(key, value.isNil() ? Value("") : value);
    }
    Value booking = stay["bookingEntity"].isDict() ? stay["bookingEntity"] : Value::makeDict();
    booking.set("status", status == "1" ? "1" : status == "2" ? "2" : status == "8" ? "3" : "7");
    booking.set("numofRooms", part["numofRooms"].isString() ? part["numofRooms"] : Value("1"));
    booking.set("totalAmount", item["totalAmount"]);
    booking.set("payAmount", item["payAmount"]);
    booking.set("prepayYN", item["prepayYN"]);
    stay.set("bookingEntity", booking);
    std::string guest;
    for (const auto& g : stay["guestes"].arr()) guest += (guest.empty() ? "" : ",") + g["chinesName"].asString();
    stay.set("cityOrder", Value::makeDict({{"hotelName", name},
                                           {"hotelAddress", hotel["address"]},
                                           {"hotelTel", hotel["phone"]},
                                           {"roomName", part["roomName"]},
                                           {"checkin", arrival},
                                           {"checkout", departure},
                                           {"roomQuantity", booking["numofRooms"]},
                                           {"guestName", guest},
                                           {"bookingMan", stay["booker"]},
                                           {"bookingMobile", part["contactMobile"]},
                                           {"serialId", item["orderNum"]},
                                           {"orderStatus", status},
                                           {"totalAmount", item["totalAmount"]},
                                           {"payAmount", item["payAmount"]}}));
    reply.set("data", Value::makeDict({{"stayInfoEntity", stay}}));
    return Reply{200, accepted(std::move(reply))};
}

// A cancelled hotel order stays in the book with status "8".
std::optional<Reply> cancelHotelOrder(const Request& r) {
    Book book(r);
    Value* item = book.find(firstField(r.fields, {"booking.crsResNo", "rfo.serialId"}));
    if (!item || (*item)["orderType"].asString() != "2") {
        return Reply{200, envelope(DemoService::kNoOrderCode, DemoService::kNoOrderText)};
    }
    item->set("orderStatus", "8");
    Value& part = item->dict()["hotelbean"];
    if (!part.isDict()) part = Value::makeDict();
    part.set("status", "8");
    return Reply{200, accepted(r.fixtureOrSuccess())};
}

std::optional<Reply> walletMoney(const Request& r) {
    Value reply = r.fixtureOrSuccess();
    Value data = reply["data"].isDict() ? reply["data"] : Value::makeDict();
    const long fen = member::walletFen(r);
    char text[32];
    std::snprintf(text, sizeof text, "%ld.%02ld", fen / 100, fen % 100);
    data.set("bamances", text);
    reply.set("data", data);
    return Reply{200, accepted(std::move(reply))};
}

// A debit of `totalMoney` for the order `consumeOrder`, which is then paid.
std::optional<Reply> walletConsume(const Request& r) {
    Book book(r);
    Value* item = book.find(r.field("consumeOrder"));
    if (!item) return Reply{200, envelope(DemoService::kNoOrderCode, DemoService::kNoOrderText)};
    const double money = Value(r.field("totalMoney")).toDouble();
    const long fen = std::lround(money * 100);
    const long balance = member::walletFen(r);
    if (!(money >= 0) || fen > balance) {
        return Reply{200, envelope(DemoService::kShortCode, DemoService::kShortCashText)};
    }
    member::setWalletFen(r.state, balance - fen);
    markPaid(*item);
    return Reply{200, accepted(r.fixtureOrSuccess())};
}

// The payment order of the demo's payment apps, which always pay: the order is paid.
std::optional<Reply> payOrder(const Request& r) {
    Book book(r);
    if (Value* item = book.find(r.field("orderNum"))) markPaid(*item);
    return Reply{200, accepted(r.fixtureOrSuccess())};
}

// A card number of sixteen digits passes the check.
std::optional<Reply> checkCard(const Request& r) {
    const std::string number = r.field("rfo.creditCardInfo.cardNumber");
    const bool digits = number.size() == 16 && std::all_of(number.begin(), number.end(), [](unsigned char c) {
        return std::isdigit(c) != 0;
    });
    return Reply{200, digits ? Value::makeDict({{"result", okResult()}}).toJson()
                             : envelope(DemoService::kRefusalCode, DemoService::kCardRefusalText)};
}

}  // namespace

std::vector<std::string> createdOrderNumbers(State& state) {
    Value& section = state.section(kOrdersSection);
    std::vector<std::string> numbers;
    for (const auto& number : section["created"].arr()) {
        for (const auto& item : section["items"].arr()) {
            if (item["orderNum"] == number) {
                numbers.push_back(number.asString());
                break;
            }
        }
    }
    return numbers;
}

void addOrderAnswers(AnswerTable& table) {
    table.add("flightEngine/createFlightOrder", createOrder(true));
    table.add("hotelOfHte/saveOrder", createOrder(false));
    table.add(DemoService::kOrderBookPath, listOrders);
    table.add("flightEngine/queryOrderDetail", orderDetail);
    table.add("commonOrder/deleteCommon", deleteOrder);
    table.add("hotelOfHte/searchOrder", hotelOrder);
    table.add("hotelOfHte/deleteOrder", cancelHotelOrder);
    table.add(DemoService::kWalletPath, walletMoney);
    table.add("wallet/addConsume", walletConsume);
    table.add("hotelOfHte/checkCardNo", checkCard);
    table.add("pay/alipay/gopay", payOrder);
    table.add("pay/tenpay/gopay", payOrder);
}

}  // namespace demo
