// The Debian build of cpp-httplib is a compiled library built with these options; the header
// must see the same ones.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include "app/DemoService.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <ctime>
#include <thread>
#include <vector>

#include "core/AppSettings.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/Crypto.h"
#include "platform/foundation/Sandbox.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/Value.h"
#include "platform/net/HttpClient.h"
#include "platform/vendor/PlaceSearch.h"

using pf::Value;

namespace {

constexpr const char* kRestPrefix = "/rest/";

std::string percentDecode(std::string_view s) { return pf::HttpClient::percentDecode(s, /*plusAsSpace=*/true); }

// Form fields of an url-encoded body (the last of repeated keys wins).
std::map<std::string, std::string> formFields(std::string_view body) {
    std::map<std::string, std::string> fields;
    for (const auto& item : pf::components(body, "&")) {
        if (item.empty()) continue;
        auto eq = item.find('=');
        if (eq == std::string::npos) {
            fields[percentDecode(item)] = "";
        } else {
            fields[percentDecode(std::string_view(item).substr(0, eq))] =
                percentDecode(std::string_view(item).substr(eq + 1));
        }
    }
    return fields;
}

std::string envelope(const std::string& code, const std::string& msg, Value data = Value::makeDict()) {
    return Value::makeDict({{"result", Value::makeDict({{"code", code}, {"msg", msg}})}, {"data", std::move(data)}})
        .toJson();
}

std::string field(const std::map<std::string, std::string>& fields, const char* key) {
    auto it = fields.find(key);
    return it == fields.end() ? std::string() : it->second;
}

Value okResult() { return Value::makeDict({{"code", "1000"}, {"msg", "成功"}}); }

// The first of `keys` that was sent, or "".
std::string firstField(const std::map<std::string, std::string>& fields, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        if (auto it = fields.find(key); it != fields.end() && !it->second.empty()) return it->second;
    }
    return "";
}

// A whole number of 0 or more: digits only (absent or empty counts as 0); nullopt otherwise.
std::optional<long> wholeNumber(const std::string& text) {
    if (text.empty()) return 0L;
    if (text.size() > 9) return std::nullopt;
    long n = 0;
    for (unsigned char c : text) {
        if (!std::isdigit(c)) return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

// The platform clock's time (virtual in tests) in the device zone.
std::string nowText() { return pf::DateFormatter::format(pf::Clock::now(), "yyyy-MM-dd HH:mm:ss"); }

// "HHmm" as "HH:mm:00"; "" for anything else.
std::string timeOfHourMinute(const std::string& hhmm) {
    if (hhmm.size() != 4) return "";
    return hhmm.substr(0, 2) + ":" + hhmm.substr(2) + ":00";
}

// The flight order that an order form ("flightEngine/createFlightOrder") makes: its amounts,
// contact, segments ("poiList[i].…") and the passengers of each segment
// ("poiList[i].passenger[j].…"), in the shape of the book's orders.
Value flightOrderOfForm(const std::string& number, const std::string& created, const std::string& total, long spend,
                        const std::map<std::string, std::string>& fields) {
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
        auto segmentField = [&](const std::string& key) { return field(fields, (at + key).c_str()); };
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
            auto passengerField = [&](const std::string& key) { return field(fields, (who + key).c_str()); };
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

// Days since 1970-01-01 of a proleptic Gregorian date, and back (civil-date arithmetic).
long daysFromCivil(long y, long m, long d) {
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}
std::string civilFromDays(long z) {
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    const long d = doy - (153 * mp + 2) / 5 + 1;
    const long m = mp + (mp < 10 ? 3 : -9);
    const long y = yoe + era * 400 + (m <= 2);
    char text[64];
    std::snprintf(text, sizeof text, "%04ld-%02ld-%02ld", y, m, d);
    return text;
}
// A "yyyy-MM-dd" text as days since 1970; nullopt when it is not one.
std::optional<long> dayNumber(const std::string& text) {
    int y = 0, m = 0, d = 0;
    char tail = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3 || m < 1 || m > 12 || d < 1 || d > 31) {
        return std::nullopt;
    }
    return daysFromCivil(y, m, d);
}

// "flightEngine/getLowestPrice": one price a day from `startDate` to `endDate` (at most 62
// days), the prices of the fixture's `lowestPriceList` taken in turn, each with the day as
// `depDate`.
std::string lowestPrices(const std::map<std::string, std::string>& fields, Value reply) {
    const auto first = dayNumber(field(fields, "startDate"));
    const auto last = dayNumber(field(fields, "endDate"));
    std::vector<Value> prices;
    for (const auto& entry : reply["lowestPriceList"].arr()) prices.push_back(entry["ticketPrice"]);
    Value list = Value::makeArray();
    if (first && last && !prices.empty()) {
        for (long day = *first; day <= *last && day - *first < 62; ++day) {
            list.push(Value::makeDict({{"depDate", civilFromDays(day)},
                                       {"ticketPrice", prices[size_t(day - *first) % prices.size()]}}));
        }
    }
    reply.set("result", okResult());
    reply.set("lowestPriceList", list);
    return reply.toJson();
}

// "flightEngine/getFlightList": the fixture's flights on the asked day (`fltDate` before the
// "HH:mm" of each time); asked the other way (`orgCity` the flights' arrival), each flight's
// airports, their names and terminals change sides.
std::string flightsOfDay(const std::map<std::string, std::string>& fields, Value reply) {
    const std::string day = field(fields, "fltDate");
    Value flights = Value::makeArray();
    for (Value flight : reply["data"].arr()) {
        if (flight.isDict()) {
            for (const char* key : {"departureTime", "arriveTime"}) {
                const std::string time = flight[key].toString();
                if (!day.empty() && time.size() >= 5) flight.set(key, day + " " + time.substr(time.size() - 5));
            }
            if (field(fields, "orgCity") == flight["destcity"].toString()) {
                const std::pair<const char*, const char*> sides[] = {
                    {"orgcity", "destcity"}, {"depState", "arrState"}, {"depTerm", "arrTerm"}};
                for (const auto& [a, b] : sides) {
                    Value first = flight[a];
                    flight.set(a, flight[b]);
                    flight.set(b, first);
                }
            }
        }
        flights.push(flight);
    }
    reply.set("data", flights);
    return reply.toJson();
}

// Paths whose replies the demo's state makes; a fixture for one of them only adds fields.
enum class StateKind { Score, Spend, CreateOrder, ListOrders, OrderDetail, DeleteOrder };
struct StatefulPath {
    const char* path;
    StateKind kind;
    const char* pointsField;  // the points spent ("" for none)
    const char* orderType;    // of a created order: "1" flight, "2" hotel
};
constexpr StatefulPath kStatefulPaths[] = {
    {DemoService::kScorePath, StateKind::Score, "", ""},
    {"stob/addGameStob", StateKind::Spend, "intoIntegral", ""},
    {"scoreGame/addScoreGame", StateKind::Spend, "intoIntegral", ""},
    {"flightEngine/createFlightOrder", StateKind::CreateOrder, "usePoint", "1"},
    {"hotelOfHte/saveOrder", StateKind::CreateOrder, "", "2"},
    {DemoService::kOrderBookPath, StateKind::ListOrders, "", ""},
    {"flightEngine/queryOrderDetail", StateKind::OrderDetail, "", ""},
    {"commonOrder/deleteCommon", StateKind::DeleteOrder, "", ""},
};

// Lists whose fixture holds every row: a request gets the page its fields ask for (the first page
// when none is sent), `sizeField` rows a page (`defaultSize` when not sent). A request naming one
// row by `keyField` (any value but `allValue`) gets the rows with that key instead, unpaged.
struct PagedPath {
    const char* path;
    const char* pageField;
    const char* sizeField;
    long firstPage;
    long defaultSize;
    const char* keyField;
    const char* allValue;
};

constexpr PagedPath kPagedPaths[] = {
    {"hotelOfHte/getHotelInfo", "hqc.page", "pageSize", 1, 10, "hotelCode", "ALL"},
};

const PagedPath* pagedPath(const std::string& path) {
    for (const auto& p : kPagedPaths) {
        if (path == p.path) return &p;
    }
    return nullptr;
}

// The page of `reply`'s `data` that `fields` ask for.
Value pageOf(const PagedPath& p, const std::map<std::string, std::string>& fields, Value reply) {
    const std::string key = field(fields, p.keyField);
    if (!key.empty() && key != p.allValue) {
        Value rows = Value::makeArray();
        for (const auto& row : reply["data"].arr()) {
            if (row[p.keyField].toString() == key) rows.push(row);
        }
        reply.set("data", rows);
        return reply;
    }
    const std::string pageText = field(fields, p.pageField);
    const long page = pageText.empty() ? p.firstPage : wholeNumber(pageText).value_or(p.firstPage);
    long size = wholeNumber(field(fields, p.sizeField)).value_or(0);
    if (size <= 0) size = p.defaultSize;
    const Value all = reply["data"];
    Value rows = Value::makeArray();
    if (page >= p.firstPage) {
        const size_t first = size_t(page - p.firstPage) * size_t(size);
        for (size_t i = first; i < all.size() && rows.size() < size_t(size); ++i) rows.push(all[i]);
    }
    reply.set("data", rows);
    return reply;
}

const StatefulPath* statefulPath(const std::string& path) {
    for (const auto& p : kStatefulPaths) {
        if (path == p.path) return &p;
    }
    return nullptr;
}

// Lists the demo member keeps: the list path answers the rows (at first those of its fixture's
// `data`), a save adds a row under a new id (an empty id) or changes the row of its id, a
// delete removes the row of its id. Save fields become row keys through `keys` (all fields but
// the envelope and `isTask` when there is no table).
struct KeptList {
    const char* listPath;
    const char* savePath;
    const char* deletePath;
    const char* idField;   // the row's id in the save and delete forms
    const char* idPrefix;  // of the ids the demo gives new rows
    std::vector<std::pair<const char*, const char*>> keys;  // form field → row key
};
const std::vector<KeptList>& keptLists() {
    static const std::vector<KeptList> lists = {
        {"traveler/getAllTravelers", "traveler/saveOrUpdate", "traveler/deleteTraveler", "id", "T", {}},
        {"commonContact/search",
         "commonContact/saveOrUpdate",
         "commonContact/delete",
         "contact.id",
         "C",
         {{"contact.id", "id"},
          {"contact.MSurname", "msurname"},
          {"contact.MMobile", "mmobile"},
          {"contact.MEmail", "memail"},
          {"contact.MEmberID", "memberID"}}},
    };
    return lists;
}

bool isEnvelopeField(const std::string& key) {
    return pf::hasPrefix(key, "ai.") || pf::hasPrefix(key, "bi.") || key == "sign" || key == "sid" || key == "isTask";
}

}  // namespace

struct DemoService::Impl {
    std::string fixtureDir;
    httplib::Server server;
    std::thread thread;
    int port = 0;
    bool started = false;
    bool stopped = false;  // a stopped server is not started again

    mutable std::mutex mutex;
    int points = kStartPoints;
    // The demo member's order book: the list items of the book fixture, then the orders created.
    struct BookOrder {
        Value item;
        bool created = false;
    };
    std::vector<BookOrder> orders;
    bool bookRead = false;
    int lastOrder = 0;

    // Reads the book fixture's items once, before the first use of the orders.
    void readBook() {
        if (bookRead) return;
        bookRead = true;
        auto book = readFixture(kOrderBookPath);
        if (!book) return;
        for (const auto& item : (*book)["data"].arr()) {
            if (item.isDict()) orders.push_back({item, false});
        }
    }

    // The reply of a stateful path; `reply` is the fixture (or a bare success) to fill in.
    // Runs under the lock.
    std::string stateful(const StatefulPath& p, const std::map<std::string, std::string>& fields, Value reply) {
        if (p.kind == StateKind::ListOrders || p.kind == StateKind::OrderDetail ||
            p.kind == StateKind::DeleteOrder || p.kind == StateKind::CreateOrder) {
            readBook();
        }
        switch (p.kind) {
            case StateKind::ListOrders: return listOrders(fields, std::move(reply));
            case StateKind::OrderDetail: return orderDetail(fields, std::move(reply));
            case StateKind::DeleteOrder: return deleteOrder(fields, std::move(reply));
            default: break;
        }
        Value data = reply["data"].isDict() ? reply["data"] : Value::makeDict();
        if (p.kind == StateKind::Score) {
            const std::string current = std::to_string(points);
            data.set("total_score", current);
            data.set("usable_score", current);
        }
        long spend = 0;
        if (*p.pointsField) {
            auto count = wholeNumber(field(fields, p.pointsField));
            if (!count || *count > points) return envelope(kShortCode, kShortText);
            spend = *count;
            points -= int(spend);
        }
        if (p.kind == StateKind::CreateOrder) createOrder(p.orderType, spend, fields, data);
        reply.set("result", okResult());
        reply.set("data", data);
        return reply.toJson();
    }

    void createOrder(const std::string& type, long spend, const std::map<std::string, std::string>& fields,
                     Value& data) {
        char number[16];
        std::snprintf(number, sizeof number, "DEMO%04d", ++lastOrder);
        const bool flight = type == "1";
        std::string total = firstField(fields, {"totalPrices", "booking.totalAmount", "rfo.totalAmount", "totalAmount"});
        if (total.empty()) total = "0";
        std::string pay = firstField(fields, {"booking.payAmount", "rfo.payAmount", "payAmount"});
        if (pay.empty()) pay = total;
        const std::string created = nowText();
        Value item = Value::makeDict({{"orderNum", number},
                                      {"orderType", type},
                                      {"orderStatus", "1"},
                                      {"productName", flight ? "机票订单" : "酒店订单"},
                                      {"createDate", created},
                                      {"totalAmount", total},
                                      {"payAmount", pay},
                                      {"usePoint", std::to_string(spend)}});
        // The order's own part, so that the lists and the detail of the book read it as they
        // read the book's orders.
        if (flight) {
            item.set("flightorder", flightOrderOfForm(number, created, total, spend, fields));
        } else {
            item.set("hotelbean", Value::makeDict({{"status", "1"}, {"totalAmount", total}, {"payAmount", pay}}));
        }
        orders.push_back({std::move(item), true});
        if (flight) {
            data.set("orderNum", number);
            data.set("orderTime", created);
            data.set("totalAmount", total);
        } else {
            data.set("serialId", number);
            if (!data["getScore"].isString()) data.set("getScore", "0");
        }
    }

    // Newest first: by `createDate` (as text), and of two made at the same time the later one.
    std::string listOrders(const std::map<std::string, std::string>& fields, Value reply) const {
        const std::string type = field(fields, "orderType");
        const bool hasStatus = fields.count("orderStatus") > 0;
        const std::string status = field(fields, "orderStatus");
        std::vector<const Value*> rows;
        for (auto it = orders.rbegin(); it != orders.rend(); ++it) {
            const Value& item = it->item;
            if (!type.empty() && type != "ALL" && item["orderType"].asString() != type) continue;
            if (hasStatus && item["orderStatus"].asString() != status) continue;
            rows.push_back(&item);
        }
        std::stable_sort(rows.begin(), rows.end(), [](const Value* a, const Value* b) {
            return (*a)["createDate"].asString() > (*b)["createDate"].asString();
        });
        const size_t first = size_t(wholeNumber(field(fields, "toPage")).value_or(0)) * kOrdersPerPage;
        Value page = Value::makeArray();
        for (size_t i = first; i < rows.size() && page.size() < size_t(kOrdersPerPage); ++i) page.push(*rows[i]);
        reply.set("result", okResult());
        reply.set("data", page);
        return reply.toJson();
    }

    // A flight order of the book by `orderNo`: its `flightorder` as `data`.
    std::string orderDetail(const std::map<std::string, std::string>& fields, Value reply) const {
        const std::string number = field(fields, "orderNo");
        for (const auto& order : orders) {
            const Value& item = order.item;
            if (number.empty() || item["orderNum"].asString() != number || !item["flightorder"].isDict()) continue;
            reply.set("result", okResult());
            reply.set("data", item["flightorder"]);
            return reply.toJson();
        }
        return envelope(kNoOrderCode, kNoOrderText);
    }

    std::string deleteOrder(const std::map<std::string, std::string>& fields, Value reply) {
        const std::string number = firstField(fields, {"orderNo", "commonid"});
        auto it = std::find_if(orders.begin(), orders.end(), [&](const BookOrder& o) {
            return !number.empty() && o.item["orderNum"].asString() == number;
        });
        if (it == orders.end()) return envelope(kNoOrderCode, kNoOrderText);
        orders.erase(it);
        reply.set("result", okResult());
        return reply.toJson();
    }

    // The kept lists' rows, by list path; read from the list's fixture on first use.
    std::map<std::string, std::vector<Value>> keptRows;
    int lastKeptId = 0;

    std::vector<Value>& rowsOf(const KeptList& list) {
        auto it = keptRows.find(list.listPath);
        if (it != keptRows.end()) return it->second;
        std::vector<Value> rows;
        if (auto fixture = readFixture(list.listPath); fixture && (*fixture)["data"].isArray()) {
            for (const auto& row : (*fixture)["data"].arr()) rows.push_back(row);
        }
        return keptRows[list.listPath] = std::move(rows);
    }

    // The reply of a kept list's path, or nullopt for another path. Runs under the lock.
    std::optional<std::string> keptList(const std::string& path, const std::map<std::string, std::string>& fields) {
        for (const auto& list : keptLists()) {
            if (path != list.listPath && path != list.savePath && path != list.deletePath) continue;
            auto& rows = rowsOf(list);
            if (path == list.listPath) {
                Value data = Value::makeArray();
                for (const auto& row : rows) data.push(row);
                return Value::makeDict({{"result", okResult()}, {"data", data}}).toJson();
            }
            const std::string id = field(fields, list.idField);
            auto same = std::find_if(rows.begin(), rows.end(),
                                     [&](const Value& row) { return !id.empty() && row["id"].asString() == id; });
            if (path == list.savePath) {
                Value row = Value::makeDict();
                if (list.keys.empty()) {
                    for (const auto& [key, value] : fields) {
                        if (!isEnvelopeField(key)) row.set(key, value);
                    }
                } else {
                    for (const auto& [key, rowKey] : list.keys) row.set(rowKey, field(fields, key));
                }
                if (same != rows.end()) {
                    *same = row;
                } else {
                    row.set("id", list.idPrefix + std::to_string(++lastKeptId));
                    rows.push_back(row);
                }
                return Value::makeDict({{"result", okResult()}}).toJson();
            }
            if (path == list.deletePath) {
                if (same == rows.end()) {
                    return Value::makeDict({{"result", Value::makeDict({{"code", kNoOrderCode}, {"msg", kNoRowText}})},
                                            {"message", kNoRowText}})
                        .toJson();
                }
                rows.erase(same);
                return Value::makeDict({{"result", okResult()}}).toJson();
            }
        }
        return std::nullopt;
    }

    std::optional<Value> readFixture(const std::string& path) const {
        std::ifstream in(fixtureDir + "/" + path + ".json", std::ios::binary);
        if (!in) return std::nullopt;
        std::stringstream text;
        text << in.rdbuf();
        return Value::parseJson(text.str());
    }
};

DemoService::DemoService(std::string fixtureDir) : impl_(std::make_unique<Impl>()) {
    impl_->fixtureDir = std::move(fixtureDir);
}

DemoService::~DemoService() { stop(); }

bool DemoService::isSafePath(const std::string& path) {
    if (path.empty()) return false;
    for (const auto& segment : pf::components(path, "/")) {
        if (segment.empty() || segment == "." || segment == "..") return false;
        for (unsigned char c : segment) {
            if (!std::isalnum(c) && c != '_' && c != '.' && c != '-') return false;
        }
    }
    return true;
}

DemoService::Answer DemoService::answer(const std::string& path,
                                        const std::map<std::string, std::string>& fields) const {
    if (!isSafePath(path)) return {400, envelope("4000", "演示服务拒绝该路径")};
    if (path == kLoginPath) {
        const std::string type = field(fields, "type");
        bool accepted = field(fields, "mobile") == kDemoMobile &&
                        ((type == "0" && pf::md5Hex(field(fields, "pwd")) == kDemoPasswordDigest) ||
                         (type == "1" && field(fields, "code") == kDemoSmsCode));
        if (!accepted) return {200, envelope(kRefusalCode, kRefusalText)};
    }
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        if (auto kept = impl_->keptList(path, fields)) return {200, *kept};
    }
    auto reply = impl_->readFixture(path);
    if (path == kLowestPricePath && reply && reply->isDict()) return {200, lowestPrices(fields, *reply)};
    if (path == "flightEngine/getFlightList" && reply && reply->isDict()) return {200, flightsOfDay(fields, *reply)};
    // The rules of a cabin of the sister airline's channel come without rule values.
    if (path == "flightEngine/getModifyRefundStip" && field(fields, "channelType") == "WQ") {
        if (auto wq = impl_->readFixture("flightEngine/getModifyRefundStipWQ")) return {200, wq->toJson()};
    }
    if (const StatefulPath* p = statefulPath(path)) {
        Value base = reply && reply->isDict() ? *reply : Value::makeDict({{"result", okResult()}});
        std::lock_guard<std::mutex> lock(impl_->mutex);
        return {200, impl_->stateful(*p, fields, std::move(base))};
    }
    if (!reply) return {200, envelope(kNoFixtureCode, kNoFixtureText + path)};
    if (const PagedPath* p = pagedPath(path); p && (*reply)["data"].isArray()) {
        return {200, pageOf(*p, fields, *reply).toJson()};
    }
    return {200, reply->toJson()};
}

std::string DemoService::start() {
    Impl* impl = impl_.get();
    if (impl->started) return baseUrl();
    if (impl->stopped) return "";
    if (impl->fixtureDir.empty()) impl->fixtureDir = pf::Sandbox::bundlePath() + "/demo";
    auto& server = impl->server;
    server.set_keep_alive_max_count(1);
    server.set_read_timeout(5, 0);
    server.set_payload_max_length(16 * 1024 * 1024);
    auto handle = [this](const httplib::Request& req, httplib::Response& res) {
        Answer a;
        if (!pf::hasPrefix(req.path, kRestPrefix)) {
            a = {404, envelope("4040", "演示服务没有该地址")};
        } else {
            std::string path = req.path.substr(std::string(kRestPrefix).size());
            std::map<std::string, std::string> fields;
            if (req.is_multipart_form_data()) {
                for (const auto& [name, file] : req.files) {
                    if (file.filename.empty()) fields[name] = file.content;
                }
            } else {
                fields = formFields(req.body);
            }
            a = answer(path, fields);
        }
        res.status = a.status;
        res.set_content(a.body, "application/json;charset=UTF-8");
    };
    server.Post(".*", handle);
    server.Get(".*", handle);
    int port = server.bind_to_any_port("127.0.0.1");
    if (port <= 0) {
        impl->stopped = true;
        return "";
    }
    impl->port = port;
    impl->started = true;
    impl->thread = std::thread([impl] { impl->server.listen_after_bind(); });
    // stop() only ends a server that has started listening.
    for (int i = 0; i < 5000 && !server.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return baseUrl();
}

void DemoService::stop() {
    if (!impl_->started) return;
    impl_->server.stop();
    if (impl_->thread.joinable()) impl_->thread.join();
    impl_->started = false;
    impl_->stopped = true;
    impl_->port = 0;
}

bool DemoService::running() const { return impl_->started; }
int DemoService::port() const { return impl_->port; }

std::string DemoService::baseUrl() const {
    if (!impl_->started) return "";
    return "http://127.0.0.1:" + std::to_string(impl_->port) + kRestPrefix;
}

void DemoService::applyPlaceSearch() {
    pf::PlaceSearch::shared().setTips({
        pf::PlaceTip{"天安门广场", "东城区", "东长安街", "110101", "110105", "B000A60DA1", {39.903182, 116.397755}},
        pf::PlaceTip{"北京站", "东城区", "毛家湾胡同甲13号", "110101", "150200", "B000A83M61", {39.902842, 116.427341}},
        pf::PlaceTip{"国贸", "朝阳区", "建国门外大街1号", "110105", "060100", "B000A7BD6C", {39.908652, 116.458547}},
        pf::PlaceTip{"北京市", "", "", "110000", "190103", "", {39.904989, 116.405285}},
    });
}

void DemoService::applyTo(AppSettings& settings) const {
    const std::string base = baseUrl();
    settings.setMainBase(base);
    settings.setPointsBase(base);
    settings.setOpenBase(base);
}

std::vector<std::string> DemoService::orderNumbers() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    std::vector<std::string> numbers;
    for (const auto& o : impl_->orders) {
        if (o.created) numbers.push_back(o.item["orderNum"].asString());
    }
    return numbers;
}

int DemoService::points() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->points;
}

void DemoService::setPoints(int points) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->points = points;
}
