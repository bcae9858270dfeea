// The demo member's order book: flight and hotel orders made, listed, shown, paid, cancelled and
// deleted, and the wallet that pays them.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/demo/DemoFacts.h"
#include "app/demo/DemoAnswers.h"
#include "app/demo/DemoCalendar.h"
#include "app/demo/DemoHotels.h"
#include "app/demo/DemoMember.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/Strings.h"

namespace demo {

using pf::Value;

namespace {

constexpr const char* kOrdersSection = "orders";

// "HHmm" as "HH:mm:00"; "" for anything else.
std::string timeOfHourMinute(const std::string& hhmm) {
    if (hhmm.size() != 4) return "";
    return hhmm.substr(0, 2) + ":" + hhmm.substr(2) + ":00";
}

// Yuan as a text: "1341", or with its fen "1341.50".
std::string yuanText(long fen) {
    char text[32];
    if (fen % 100 == 0) {
        std::snprintf(text, sizeof text, "%ld", fen / 100);
    } else {
        std::snprintf(text, sizeof text, "%s%ld.%02ld", fen < 0 ? "-" : "", std::labs(fen) / 100, std::labs(fen) % 100);
    }
    return text;
}

// Yuan the form sent, in fen; 0 when it is no number, or one past any sum ("1e39").
long fenOf(const std::string& yuan) {
    const double fen = std::round(Value(yuan).toDouble() * 100);
    return std::isfinite(fen) && std::fabs(fen) < 1e15 ? long(fen) : 0;
}

// What a flight order form asks, in fen: its lines' sum (`totalAmount`: the fares, the fund and the
// insurance), the voucher, the points' yuan, the staff privilege of a staff coupon sent
// (`couponCodes`: what the lines' sum holds beyond the rest) and what is left to pay
// (`waitPayAmount`, the lines' sum when not sent). The order keeps what the form sent: its total
// is its lines' sum, its `couponAmount` the voucher; the voucher, the privilege and the points are
// what the total holds beyond what is left to pay, and each coupon is one of its own (`couponList`).
struct FlightAmounts {
    long lines = 0, voucher = 0, points = 0, privilege = 0, toPay = 0;

    explicit FlightAmounts(const Fields& fields) {
        lines = fenOf(firstField(fields, {"totalPrices", "totalAmount"}));
        voucher = fenOf(field(fields, "couponAmount"));
        points = fenOf(field(fields, "pointsDeduction"));
        const std::string waiting = field(fields, "waitPayAmount");
        toPay = waiting.empty() ? lines : fenOf(waiting);
        if (!fieldList(fields, "couponCodes").empty()) privilege = std::max(0L, lines - toPay - voucher - points);
    }
};

// The staff coupon rules an order form's staff coupon (`couponCodes`) names.
constexpr const char* kStaffRulesPath = "staffWelfare/QueryCouponRules";
// A voucher among an order's coupons: a coupon of no staff kind.
constexpr const char* kVoucherCouponType = "0";

// The coupons a flight order took, as its `couponList` holds them: the voucher (`couponCode`, of
// no staff kind, its amount `couponamount`) and the staff coupon sent (`couponCodes`: its rule of
// the staff coupon rules, a full subtraction "1" whose `fullsubtract` is the privilege it took),
// each when it took something.
Value flightCoupons(const Request& r, const FlightAmounts& amounts) {
    Value coupons = Value::makeArray();
    if (amounts.voucher > 0) {
        coupons.push(Value::makeDict({{"coupontype", kVoucherCouponType},
                                      {"couponno", field(r.fields, "couponCode")},
                                      {"couponamount", yuanText(amounts.voucher)}}));
    }
    const auto staff = fieldList(r.fields, "couponCodes");
    if (amounts.privilege > 0 && !staff.empty()) {
        Value coupon = Value::makeDict({{"couponno", staff.front()}});
        if (auto rules = r.fixtures.read(kStaffRulesPath)) {
            for (const auto& rule : (*rules)["data"].arr()) {
                if (rule["couponno"].toString() == staff.front()) coupon = rule;
            }
        }
        coupon.set("coupontype", "1");
        coupon.set("fullsubtract", yuanText(amounts.privilege));
        coupons.push(std::move(coupon));
    }
    return coupons;
}

// The flight order that an order form ("flightEngine/createFlightOrder") makes: its amounts,
// coupons, contact, segments ("poiList[i].…", each with its cities, airports and airline as the flight
// list has them) and the passengers of each segment ("poiList[i].passenger[j].…"), in the shape of
// the book's orders.
Value flightOrderOfForm(const Request& r, const std::string& number, const std::string& created, long spend) {
    const Fields& fields = r.fields;
    const FlightAmounts amounts(fields);
    Value order = Value::makeDict({{"orderNum", number},
                                   {"orderStatus", "1"},
                                   {"orderTime", created},
                                   {"createDate", created},
                                   {"totalAmount", yuanText(amounts.lines)},
                                   {"waitPayAmount", yuanText(amounts.toPay)},
                                   {"couponAmount", yuanText(amounts.voucher)},
                                   {"points", std::to_string(spend)},
                                   {"couponList", flightCoupons(r, amounts)}});
    for (const char* key : {"flightType", "totalPerson", "adultNum", "childrenNum", "couponCode", "pointsDeduction",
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
        const std::string from = segmentField("orgCity"), to = segmentField("dstCity");
        const Value flight = scheduledFlight(r.fixtures, segmentField("segment.flightNo"), from);
        std::string cabinText;
        for (const auto& cabin : flight["cabins"].arr()) {
            if (cabin["cabinCode"].toString() == segmentField("segment.selectCabin")) cabinText = cabin["cabinText"].toString();
        }
        const std::string fromCity = cityOfAirport(r.fixtures, from), toCity = cityOfAirport(r.fixtures, to);
        segments.push(Value::makeDict({{"orderNum", number},
                                       {"segmentCode", std::to_string(i + 1)},
                                       {"flightNo", segmentField("segment.flightNo")},
                                       {"aircraftType", segmentField("planeModel")},
                                       {"disparture", from},
                                       {"arrival", to},
                                       {"dispartureCityCode", fromCity},
                                       {"arrivalCityCode", toCity},
                                       {"dispartureCity", fromCity},
                                       {"arrivalCity", toCity},
                                       {"departureDate", day + " " + timeOfHourMinute(segmentField("depTime"))},
                                       {"arrivalDate", day + " " + timeOfHourMinute(segmentField("arrTime"))},
                                       {"departureTime", timeOfHourMinute(segmentField("depTime")).substr(0, 5)},
                                       {"arrivalTime", timeOfHourMinute(segmentField("arrTime")).substr(0, 5)},
                                       {"classCode", segmentField("segment.selectCabin")},
                                       {"cabinText", cabinText},
                                       {"depTerm", flight["depState"].toString() + segmentField("depTerm")},
                                       {"arrTerm", flight["arrState"].toString() + segmentField("arrTerm")},
                                       {"airLineName", flight["airlineName"].toString()},
                                       {"airLineCode", flight["airlineCode"].toString()},
                                       {"carrier", flight["airlineCode"].toString()},
                                       {"flightType", order["flightType"]}}));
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

// The order list's name of a flight order: its cities, "北京-上海" ("北京-广州往返" for a round trip).
std::string flightProductName(const Value& order) {
    const Value& first = order["flightSegments"][0];
    std::string name = first["dispartureCityCode"].toString() + "-" + first["arrivalCityCode"].toString();
    return order["flightType"].toString() == "RT" ? name + "往返" : name;
}

// How long an order awaits its payment after it was made (a flight's payment page says until when).
constexpr double kPayHoldSeconds = 30 * 60;
constexpr const char* kOrderTimePattern = "yyyy-MM-dd HH:mm:ss";

// Every time of the order's making ("createDate", "orderTime", wherever the order holds one) moved
// by `seconds`.
void moveMaking(Value& value, double seconds) {
    if (value.isArray()) {
        for (auto& item : value.arr()) moveMaking(item, seconds);
        return;
    }
    for (auto& [key, item] : value.dict()) {
        if ((key == "createDate" || key == "orderTime") && item.isString()) {
            item = Value(calendar::movedTime(item.asString(), seconds));
        } else if (item.isDict() || item.isArray()) {
            moveMaking(item, seconds);
        }
    }
}

void setStatus(Value& item, const std::string& status) {
    item.set("orderStatus", status);
    if (item["flightorder"].isDict()) item.dict()["flightorder"].set("orderStatus", status);
    if (item["hotelbean"].isDict()) item.dict()["hotelbean"].set("status", status);
}

std::optional<double> timeOf(const Value& text) {
    return text.isString() ? pf::DateFormatter::parse(text.asString(), kOrderTimePattern) : std::nullopt;
}

// An order awaiting payment is cancelled: the points it took come back, listed in the records, and
// the voucher it spent can be used again.
void cancelWaiting(State& state, Value& item) {
    setStatus(item, "8");
    const long points = wholeNumber(item["usePoint"].toString()).value_or(0);
    const std::string what = item["orderType"].asString() == "2" ? "酒店订单取消" : "机票订单取消";
    if (points > 0) member::earnPoints(state, points, what, item["orderNum"].asString());
    giveVouchersBack(state, item["orderNum"].asString());
}

// What the order has become by now: an order not paid within its hold is cancelled ("8"), a hotel
// order also when its stay has begun unpaid; an issued flight whose flight has left is done ("13"),
// and a paid or booked hotel order whose stay is over.
void settle(State& state, Value& item, double now) {
    const std::string status = item["orderStatus"].asString();
    if (status != "1" && status != "2" && status != "3") return;  // nothing time changes
    const Value& order = item["flightorder"];
    const auto made = timeOf(order["orderTime"]) ? timeOf(order["orderTime"]) : timeOf(item["createDate"]);
    const bool held = made && *made + kPayHoldSeconds > now;
    if (item["flightorder"].isDict()) {
        const auto leaves = timeOf(order["flightSegments"][0]["departureDate"]);
        if (status == "1" && made && !held) cancelWaiting(state, item);
        if (status == "3" && leaves && *leaves <= now) setStatus(item, "13");
    } else if (item["hotelbean"].isDict()) {
        const std::string today = pf::DateFormatter::format(now, "yyyy-MM-dd");
        const std::string arrives = item["hotelbean"]["startDate"].asString();
        const std::string leaves = item["hotelbean"]["endDate"].asString();
        if (status == "1" && ((made && !held) || (!arrives.empty() && arrives < today))) cancelWaiting(state, item);
        if ((status == "2" || status == "3") && !leaves.empty() && leaves <= today) setStatus(item, "13");
    }
}

// `value` with every `from` in its texts written `to`.
void replaceInTexts(Value& value, const std::string& from, const std::string& to) {
    if (value.isString()) {
        if (value.asString().find(from) != std::string::npos) value = Value(pf::replaceAll(value.asString(), from, to));
    } else if (value.isArray()) {
        for (auto& item : value.arr()) replaceInTexts(item, from, to);
    } else if (value.isDict()) {
        for (auto& [key, item] : value.dict()) replaceInTexts(item, from, to);
    }
}

// A fixture's order numbered from the day it was made as moved: its number's digits (the day and
// the serial) written anew wherever the order holds them ("F20260115001", its segments'
// "F202601150011", a hotel's "260115001").
void renumber(Value& item, long days) {
    const std::string number = item["orderNum"].asString();
    const std::string moved = calendar::movedNumber(number, days);
    if (moved == number) return;
    size_t at = 0;
    while (at < number.size() && !std::isdigit(static_cast<unsigned char>(number[at]))) ++at;
    replaceInTexts(item, number.substr(at), moved.substr(at));
}

// The book: {"items": the order-list items (first those of the book fixture, read on first use,
// then the orders made), "created": the numbers of the orders made, "last": the last number given}.
// The fixture's orders awaiting payment were made as long before now as before the fixtures' moment
// (their dates and numbers move by the whole days, their making by the rest of the time as well),
// so that their payment hold runs as it did then; every order is what it has become by now
// (settle).
class Book {
public:
    explicit Book(const Request& r) : section_(r.state.section(kOrdersSection)) {
        if (!section_["items"].isArray()) {
            Value items = Value::makeArray();
            if (auto book = r.fixtures.read(Facts::kOrderBookPath)) {
                for (Value item : (*book)["data"].arr()) {
                    if (!item.isDict()) continue;
                    renumber(item, calendar::daysSinceFixtures());
                    if (item["orderStatus"].asString() == "1") moveMaking(item, calendar::secondsPastWholeDays());
                    items.push(std::move(item));
                }
            }
            section_.set("items", std::move(items));
            section_.set("created", Value::makeArray());
            section_.set("last", 0);
        }
        const double now = pf::Clock::now();
        for (auto& item : items()) settle(r.state, item, now);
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

// Only an order awaiting payment ("1") can be paid: the refusal of any other, or nullopt.
std::optional<Reply> refusedPayment(const Value& item) {
    const std::string status = item["orderStatus"].asString();
    if (status == "1") return std::nullopt;
    return Reply{200, envelope(Facts::kNotPayableCode,
                               status == "2" ? Facts::kPaidText : Facts::kNotPayableText)};
}

// The order is paid: a flight order then has its tickets issued ("2" 出票中), a hotel order is paid.
void markPaid(Value& item) {
    item.set("orderStatus", "2");
    if (item["hotelbean"].isDict()) item.dict()["hotelbean"].set("status", "2");
    if (item["flightorder"].isDict()) item.dict()["flightorder"].set("orderStatus", "2");
}

// The form fields "<prefix>[0].<key>", "<prefix>[1].<key>", … as long as they are sent.
std::vector<std::string> repeated(const Fields& fields, const std::string& prefix, const std::string& key) {
    std::vector<std::string> values;
    for (int i = 0;; ++i) {
        auto it = fields.find(prefix + "[" + std::to_string(i) + "]." + key);
        if (it == fields.end()) return values;
        values.push_back(it->second);
    }
}

// The hotel order a booking form ("hotelOfHte/saveOrder") makes, in the shape of the book's
// orders: the list's hotel part (`hotelbean`) and what the order detail shows besides (`stay`: the
// hotel's address and telephone, the room type with the plan booked, its breakfast, the guests
// and the contact). A prepaid booking awaits its payment ("1"), or is paid ("2") when points and
// coupon left nothing to pay; a booking paid at the hotel, or guaranteed by a card, is booked ("3").
Value hotelOrderOfForm(const Request& r, const std::string& number, const std::string& created,
                       const std::string& total, const std::string& pay, long points) {
    const std::string code = r.field("booking.hotelCode"), id = r.field("rfo.hotelInfo.hotelId");
    const std::string planId = firstField(r.fields, {"booking.rateCode", "rfo.hotelInfo.policyId", "pricePolicyId"});
    const Value hotel = hotels::find(r.fixtures, code, id).value_or(Value::makeDict());
    const Value room = hotels::roomWithPlan(hotels::rooms(r.fixtures, code, id), planId).value_or(Value());
    const Value& plan = room["pricePolicyList"][0];
    const bool card = !r.field("rfo.creditCardInfo.cardNumber").empty();
    const bool prepaid = !card && r.field("booking.prepayYN") == "Y";
    const std::string status = !prepaid ? "3" : Value(pay).toDouble() > 0 ? "1" : "2";
    std::string name = firstField(r.fields, {"booking.hotelName", "rfo.hotelInfo.hotelName"});
    if (name.empty()) name = hotel["name"].toString();

    Value part = Value::makeDict({{"id", number},
                                  {"crsResNo", number},
                                  {"status", status},
                                  {"hotelCode", code},
                                  {"hotelName", name},
                                  {"roomName", r.field("booking.roomName")},
                                  {"roomCode", firstField(r.fields, {"booking.roomCode", "rfo.hotelInfo.roomTypeId"})},
                                  {"rateCode", planId},
                                  {"pricePolicyId", planId},
                                  {"startDate", firstField(r.fields, {"booking.startDate", "rfo.bookInfo.comeDate"})},
                                  {"endDate", firstField(r.fields, {"booking.endDate", "rfo.bookInfo.leaveDate"})},
                                  {"numofRooms", firstField(r.fields, {"booking.numofRooms", "rfo.bookInfo.rooms"})},
                                  {"earliestTime", firstField(r.fields, {"booking.earliestTime", "rfo.bookInfo.arriveTime"})},
                                  {"totalAmount", total},
                                  {"payAmount", pay},
                                  {"points", std::to_string(points)},
                                  {"pointsDeduction", r.field("booking.pointsDeduction")},
                                  {"couponCode", r.field("booking.couponCode")},
                                  {"couponAmount", r.field("booking.couponAmount")},
                                  {"prepayYN", prepaid ? "Y" : "N"},
                                  {"contactMobile", firstField(r.fields, {"booking.bookerEntity.mobile", "rfo.guestInfo.contactMobile"})},
                                  {"getScore", "0"}});
    Value guests = Value::makeArray();
    for (const auto& guest : repeated(r.fields, "booking.guestes", "chinesName")) {
        guests.push(Value::makeDict({{"chinesName", guest}}));
    }
    Value stay = Value::makeDict({{"address", hotel["address"]},
                                  {"phone", hotel["phone"]},
                                  {"room", room},
                                  {"breakfast", hotels::breakfastCode(plan["roomBreakfast"].toString())},
                                  {"guests", guests},
                                  {"contactName", firstField(r.fields, {"booking.bookerEntity.firstName", "rfo.guestInfo.contactName"})}});
    return Value::makeDict({{"orderNum", number},
                            {"orderType", "2"},
                            {"orderStatus", status},
                            {"productName", name},
                            {"createDate", created},
                            {"totalAmount", total},
                            {"payAmount", pay},
                            {"usePoint", std::to_string(points)},
                            {"prepayYN", prepaid ? "Y" : "N"},
                            {"hotelbean", part},
                            {"stay", stay}});
}

// A flight order ("flightEngine/createFlightOrder", spending `usePoint` and the flight voucher
// `couponCode`) or a hotel order ("hotelOfHte/saveOrder", spending "booking.points" and the hotel
// voucher "booking.couponCode") enters the book. One that names points or a voucher the member
// cannot use is refused, and nothing is spent.
Answer createOrder(bool flight) {
    return [flight](const Request& r) -> std::optional<Reply> {
        Book book(r);
        Value reply = r.fixtureOrSuccess();
        Value data = reply["data"].isDict() ? reply["data"] : Value::makeDict();
        auto spend = wholeNumber(r.field(flight ? "usePoint" : "booking.points"));
        if (!spend || *spend > member::points(r.state)) {
            return Reply{200, envelope(Facts::kShortCode, Facts::kShortText)};
        }
        const std::string voucher = r.field(flight ? "couponCode" : "booking.couponCode");
        if (auto refused = refusedVoucher(r, flight ? "1" : "2", voucher)) return refused;
        const std::string number = book.nextNumber();
        member::spendPoints(r.state, *spend, flight ? "机票订单" : "酒店订单", number);
        spendVoucher(r.state, voucher, number);
        const std::string created = nowText();
        if (flight) {
            Value order = flightOrderOfForm(r, number, created, *spend);
            data.set("orderNum", number);
            data.set("orderTime", created);
            data.set("totalAmount", order["totalAmount"]);
            data.set("waitPayAmount", order["waitPayAmount"]);
            book.add(Value::makeDict({{"orderNum", number},
                                      {"orderType", "1"},
                                      {"orderStatus", "1"},
                                      {"productName", flightProductName(order)},
                                      {"createDate", created},
                                      {"totalAmount", order["totalAmount"]},
                                      {"payAmount", order["waitPayAmount"]},
                                      {"usePoint", std::to_string(*spend)},
                                      {"flightorder", std::move(order)}}));
        } else {
            std::string total = firstField(r.fields, {"totalPrices", "booking.totalAmount", "rfo.totalAmount", "totalAmount"});
            if (total.empty()) total = "0";
            std::string pay = firstField(r.fields, {"booking.payAmount", "rfo.payAmount", "payAmount"});
            if (pay.empty()) pay = total;
            book.add(hotelOrderOfForm(r, number, created, total, pay, *spend));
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
    // An empty status (the member's whole flight order list) filters nothing.
    const bool hasStatus = !r.field("orderStatus").empty();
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
    const size_t first = size_t(wholeNumber(r.field("toPage")).value_or(0)) * Facts::kOrdersPerPage;
    Value page = Value::makeArray();
    for (size_t i = first; i < rows.size() && page.size() < size_t(Facts::kOrdersPerPage); ++i) {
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
    return Reply{200, envelope(Facts::kNoOrderCode, Facts::kNoOrderText)};
}

// An order deleted leaves the book; one awaiting payment gives back what it took first, as its
// cancel does.
std::optional<Reply> deleteOrder(const Request& r) {
    Book book(r);
    const std::string number = firstField(r.fields, {"orderNo", "commonid"});
    auto& items = book.items();
    auto it = std::find_if(items.begin(), items.end(),
                           [&](const Value& o) { return !number.empty() && o["orderNum"].asString() == number; });
    if (it == items.end()) return Reply{200, envelope(Facts::kNoOrderCode, Facts::kNoOrderText)};
    if ((*it)["orderStatus"].asString() == "1") cancelWaiting(r.state, *it);
    items.erase(it);
    return Reply{200, accepted(r.fixtureOrSuccess())};
}

// A hotel order as "hotelOfHte/searchOrder" answers it: its own stay, hotel, room type with the
// plan booked, breakfast, guests, contact, amounts and states, and the summary the detail reads.
std::optional<Reply> hotelOrder(const Request& r) {
    Book book(r);
    Value* found = book.find(firstField(r.fields, {"booking.crsResNo", "rfo.serialIds"}));
    if (!found || (*found)["orderType"].asString() != "2") {
        return Reply{200, envelope(Facts::kNoOrderCode, Facts::kNoOrderText)};
    }
    const Value& item = *found;
    const Value& part = item["hotelbean"];
    const Value& own = item["stay"];
    const std::string name = part["hotelName"].isString() ? part["hotelName"].asString() : item["productName"].asString();
    const std::string arrival = part["startDate"].asString() + " 12:00:00";
    const std::string departure = part["endDate"].asString() + " 12:00:00";
    const std::string status = item["orderStatus"].asString();
    const std::string rooms = part["numofRooms"].isString() ? part["numofRooms"].asString() : "1";
    auto text = [](const Value& v) { return v.isNil() ? Value("") : v; };

    Value hotel = Value::makeDict({{"name", name}, {"address", text(own["address"])}, {"phone", text(own["phone"])}});
    if (own["room"].isDict()) hotel.set("roomList", Value::makeArray({own["room"]}));
    Value booking = Value::makeDict({{"status", status == "1" ? "1" : status == "2" ? "2" : status == "8" ? "3" : "7"},
                                     {"breakfast", text(own["breakfast"])},
                                     {"broadband", text(own["room"]["adsl"])},
                                     {"failDesc", ""},
                                     {"numofRooms", rooms},
                                     {"totalAmount", item["totalAmount"]},
                                     {"payAmount", item["payAmount"]},
                                     {"prepayYN", text(item["prepayYN"])}});
    std::vector<std::string> names;
    for (const auto& guest : own["guests"].arr()) names.push_back(guest["chinesName"].toString());
    Value stay = Value::makeDict({{"booker", text(own["contactName"])},
                                  {"rateCode", text(part["rateCode"])},
                                  {"guestes", own["guests"].isArray() ? own["guests"] : Value::makeArray()},
                                  {"hotelbean", hotel},
                                  {"bookingEntity", booking},
                                  {"crsResNo", item["orderNum"]},
                                  {"arrival", arrival},
                                  {"departure", departure},
                                  {"totalAmount", item["totalAmount"]},
                                  {"payAmount", item["payAmount"]},
                                  {"points", text(part["points"])},
                                  {"couponAmount", text(part["couponAmount"])},
                                  {"getScore", text(part["getScore"])},
                                  {"prePayStatus", text(item["prepayYN"])},
                                  {"bookerPhone", text(part["contactMobile"])}});
    stay.set("cityOrder", Value::makeDict({{"hotelName", name},
                                           {"hotelAddress", hotel["address"]},
                                           {"hotelTel", hotel["phone"]},
                                           {"roomName", text(part["roomName"])},
                                           {"checkin", arrival},
                                           {"checkout", departure},
                                           {"roomQuantity", rooms},
                                           {"guestName", pf::join(names, ",")},
                                           {"bookingMan", stay["booker"]},
                                           {"bookingMobile", text(part["contactMobile"])},
                                           {"serialId", item["orderNum"]},
                                           {"orderStatus", status},
                                           {"totalAmount", item["totalAmount"]},
                                           {"payAmount", item["payAmount"]}}));
    Value reply = r.fixtureOrSuccess();
    reply.set("data", Value::makeDict({{"stayInfoEntity", stay}}));
    return Reply{200, accepted(std::move(reply))};
}

// A cancelled hotel order stays in the book with status "8"; one awaiting payment gives back the
// points it took.
std::optional<Reply> cancelHotelOrder(const Request& r) {
    Book book(r);
    Value* item = book.find(firstField(r.fields, {"booking.crsResNo", "rfo.serialId"}));
    if (!item || (*item)["orderType"].asString() != "2") {
        return Reply{200, envelope(Facts::kNoOrderCode, Facts::kNoOrderText)};
    }
    if ((*item)["orderStatus"].asString() == "1") cancelWaiting(r.state, *item);
    item->set("orderStatus", "8");
    Value& part = item->dict()["hotelbean"];
    if (!part.isDict()) part = Value::makeDict();
    part.set("status", "8");
    return Reply{200, accepted(r.fixtureOrSuccess())};
}

std::optional<Reply> walletMoney(const Request& r) {
    Value reply = r.fixtureOrSuccess();
    Value data = reply["data"].isDict() ? reply["data"] : Value::makeDict();
    data.set("bamances", member::walletYuan(r));
    reply.set("data", data);
    return Reply{200, accepted(std::move(reply))};
}

// What an order of the book is due, in fen: the whole yuan of what it leaves to pay (its
// `payAmount`: a flight order's amount due, a hotel order's total less the points and the coupon
// its booking took), the fen dropped as the payment screens pay it by its integer value ("238.50"
// is due 238); nullopt when that is no sum (sumInFen), which nothing pays.
std::optional<long> orderDueFen(const Value& item) {
    const auto left = sumInFen(item["payAmount"].toString());
    return left ? std::optional<long>(*left / 100 * 100) : std::nullopt;
}

// A debit of `totalMoney` for the order `consumeOrder` awaiting payment: the wallet pays what the
// order is due (orderDueFen), refusing a sum below it (member::payFromWallet), and the order is paid.
std::optional<Reply> walletConsume(const Request& r) {
    Book book(r);
    Value* item = book.find(r.field("consumeOrder"));
    if (!item) return Reply{200, envelope(Facts::kNoOrderCode, Facts::kNoOrderText)};
    if (auto refused = refusedPayment(*item)) return refused;
    if (auto refused = member::payFromWallet(r, orderDueFen(*item), (*item)["orderNum"].asString())) return refused;
    markPaid(*item);
    return Reply{200, accepted(r.fixtureOrSuccess())};
}

// The payment order of the demo's payment apps, which always pay: an order of the book awaiting
// payment is paid; one that is not is refused.
std::optional<Reply> payOrder(const Request& r) {
    Book book(r);
    if (Value* item = book.find(r.field("orderNum"))) {
        if (auto refused = refusedPayment(*item)) return refused;
        markPaid(*item);
    }
    return Reply{200, accepted(r.fixtureOrSuccess())};
}

// A card number of sixteen digits passes the check.
std::optional<Reply> checkCard(const Request& r) {
    const std::string number = r.field("rfo.creditCardInfo.cardNumber");
    const bool digits = number.size() == 16 && std::all_of(number.begin(), number.end(), [](unsigned char c) {
        return std::isdigit(c) != 0;
    });
    return Reply{200, digits ? Value::makeDict({{"result", okResult()}}).toJson()
                             : envelope(Facts::kRefusalCode, Facts::kCardRefusalText)};
}

// The flight order of the book with that number, or nullptr.
Value* flightOrderOf(Book& book, const std::string& number) {
    Value* item = book.find(number);
    return item && (*item)["flightorder"].isDict() ? &item->dict()["flightorder"] : nullptr;
}

// A flight order of the book cancelled ("flightEngine/cancelFlightOrder" with `orderNo` and
// `orderStatus`): the order and its list item turn to the status asked for ("8"); one awaiting
// payment cancelled gives back the points and the voucher it took, a paid one neither.
std::optional<Reply> cancelFlightOrder(const Request& r) {
    Book book(r);
    const std::string number = r.field("orderNo");
    Value* item = book.find(number);
    Value* order = flightOrderOf(book, number);
    if (!item || !order) return Reply{200, envelope(Facts::kNoOrderCode, Facts::kNoOrderText)};
    const std::string status = r.field("orderStatus").empty() ? std::string("8") : r.field("orderStatus");
    if ((*item)["orderStatus"].asString() == "1" && status == "8") cancelWaiting(r.state, *item);
    item->set("orderStatus", status);
    order->set("orderStatus", status);
    return Reply{200, accepted(r.fixtureOrSuccess())};
}

// The hotels suggested in a city ("hotel/hotelRecommon" with `cityName`): those of the fixture in
// that city.
std::optional<Reply> suggestedHotels(const Request& r) {
    Value reply = r.fixtureOrSuccess();
    const std::string city = r.field("cityName");
    Value hotels = Value::makeArray();
    for (const auto& hotel : reply["data"].arr()) {
        if (!city.empty() && hotel["cityName"].asString() == city) hotels.push(hotel);
    }
    reply.set("data", std::move(hotels));
    return Reply{200, accepted(std::move(reply))};
}

// The refund information of a flight order ("flightEngine/createUnBookInfo" with `orderNum`): each
// passenger once, refundable (`pStatus` "") until a refund was asked for; its refund state then
// ("3" in progress, "4" done, "5" failed). Fees of the demo: 50 yuan per person more than 24 hours
// before departure, 100 within.
std::optional<Reply> refundInformation(const Request& r) {
    Book book(r);
    Value* order = flightOrderOf(book, r.field("orderNum"));
    if (!order) return Reply{200, envelope(Facts::kNoOrderCode, Facts::kNoOrderText)};
    Value passengers = Value::makeArray();
    std::vector<std::string> seen;
    for (const auto& p : (*order)["flightPassengers"].arr()) {
        const std::string cert = p["certNo"].asString();
        if (std::find(seen.begin(), seen.end(), cert) != seen.end()) continue;
        seen.push_back(cert);
        const std::string status = p["status"].asString();
        Value passenger = p;
        passenger.set("pStatus", status == "4" || status == "5" ? status : status.empty() ? "" : "3");
        passenger.set("insureAmount", "30");
        passenger.set("h1", "50");
        passenger.set("h2", "100");
        passengers.push(std::move(passenger));
    }
    const double total = pf::Value((*order)["totalAmount"].asString()).toDouble();
    const double fees = 50.0 * double(passengers.size());
    char refund[32];
    std::snprintf(refund, sizeof refund, "%.0f", std::max(total - fees, 0.0));
    Value data = Value::makeDict({{"channelType", (*order)["channelType"]},
                                  {"passengerMap", Value::makeDict({{"passengers", passengers}})},
                                  {"fseList", (*order)["flightSegments"]},
                                  {"totalAmout", (*order)["totalAmount"]},
                                  {"refundTicketFare", std::to_string(long(fees))},
                                  {"refundTotalPoint", "0"},
                                  {"couponAmount", "0.0"},
                                  {"refundTotalFare", refund},
                                  {"payType", "qbzf"}});
    Value reply = r.fixtureOrSuccess();
    reply.set("data", std::move(data));
    return Reply{200, accepted(std::move(reply))};
}

// A refund asked for ("flightEngine/subimtUnBookInfo" with `orderNum` and `passengerCode[]`):
// every entry of those passengers turns to "3" (refund in progress) with a refund entry of this
// moment, the order to "4" (退票中) with its refund summary.
std::optional<Reply> submitRefund(const Request& r) {
    Book book(r);
    Value* item = book.find(r.field("orderNum"));
    Value* order = flightOrderOf(book, r.field("orderNum"));
    const auto codes = fieldList(r.fields, "passengerCode");
    if (!order || codes.empty()) return Reply{200, envelope(Facts::kNoOrderCode, Facts::kNoOrderText)};
    const std::string now = nowText();
    Value& cancelData = order->dict()["cancelResult"].dict()["cancelData"];
    for (auto& p : order->dict()["flightPassengers"].arr()) {
        const std::string cert = p["certNo"].asString();
        if (std::find(codes.begin(), codes.end(), cert) == codes.end()) continue;
        p.set("status", "3");
        int n = 0;
        while (cancelData.has(cert + "||" + std::to_string(n))) ++n;
        cancelData.set(cert + "||" + std::to_string(n), Value::makeDict({{"createTime", now}}));
    }
    order->set("orderStatus", "4");
    item->set("orderStatus", "4");
    const long fees = 50 * long(codes.size());
    order->set("refundTicketInfo", Value::makeDict({{"totalAmout", (*order)["totalAmount"]},
                                                    {"insuranceAmount", "0"},
                                                    {"refundTicketFare", std::to_string(fees)},
                                                    {"couponAmount", "0.0"},
                                                    {"refundTotalPoint", "0.0"},
                                                    {"refundTotalFare", std::to_string(std::max(
                                                        long(pf::Value((*order)["totalAmount"].asString()).toDouble()) - fees, 0L))}}));
    return Reply{200, accepted(r.fixtureOrSuccess())};
}

}  // namespace

void settleOrders(const Request& r) {
    if (r.state.has(kOrdersSection) && r.state.section(kOrdersSection)["items"].isArray()) Book book(r);
}

long awaitingPayment(const Request& r) {
    Book book(r);
    return long(std::count_if(book.items().begin(), book.items().end(),
                              [](const Value& item) { return item["orderStatus"].asString() == "1"; }));
}

void addOrderAnswers(AnswerTable& table) {
    table.add("flightEngine/createFlightOrder", createOrder(true));
    table.add("hotelOfHte/saveOrder", createOrder(false));
    table.add(Facts::kOrderBookPath, listOrders);
    table.add("flightEngine/queryOrderDetail", orderDetail);
    table.add("commonOrder/deleteCommon", deleteOrder);
    table.add("flightEngine/createUnBookInfo", refundInformation);
    table.add("flightEngine/subimtUnBookInfo", submitRefund);
    table.add("hotelOfHte/searchOrder", hotelOrder);
    table.add("hotelOfHte/deleteOrder", cancelHotelOrder);
    table.add("flightEngine/cancelFlightOrder", cancelFlightOrder);
    table.add("hotel/hotelRecommon", suggestedHotels);
    table.add(Facts::kWalletPath, walletMoney);
    table.add("wallet/addConsume", walletConsume);
    table.add("hotelOfHte/checkCardNo", checkCard);
    table.add("pay/alipay/gopay", payOrder);
    table.add("pay/tenpay/gopay", payOrder);
}

}  // namespace demo
