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
#include <cstdlib>
#include <fstream>
#include <mutex>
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

// Paths whose replies the demo's state makes; a fixture for one of them only adds fields.
enum class StateKind { Score, Spend, CreateOrder, ListOrders, DeleteOrder };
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
    {"commonOrder/orderList", StateKind::ListOrders, "", ""},
    {"commonOrder/deleteCommon", StateKind::DeleteOrder, "", ""},
};

// Lists whose fixture holds every row: a request gets the page its fields ask for (the first page
// when none is sent), `sizeField` rows a page (`defaultSize` when not sent).
struct PagedPath {
    const char* path;
    const char* pageField;
    const char* sizeField;
    long firstPage;
    long defaultSize;
};

constexpr PagedPath kPagedPaths[] = {
    {"hotelOfHte/getHotelInfo", "hqc.page", "pageSize", 1, 10},
};

const PagedPath* pagedPath(const std::string& path) {
    for (const auto& p : kPagedPaths) {
        if (path == p.path) return &p;
    }
    return nullptr;
}

// The page of `reply`'s `data` that `fields` ask for.
Value pageOf(const PagedPath& p, const std::map<std::string, std::string>& fields, Value reply) {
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
    std::vector<Value> orders;  // oldest first
    int lastOrder = 0;

    // The reply of a stateful path; `reply` is the fixture (or a bare success) to fill in.
    // Runs under the lock.
    std::string stateful(const StatefulPath& p, const std::map<std::string, std::string>& fields, Value reply) {
        switch (p.kind) {
            case StateKind::ListOrders: return listOrders(fields, std::move(reply));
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
        orders.push_back(Value::makeDict({{"orderNum", number},
                                          {"orderType", type},
                                          {"orderStatus", "1"},
                                          {"productName", flight ? "机票订单" : "酒店订单"},
                                          {"createDate", created},
                                          {"totalAmount", total},
                                          {"payAmount", pay},
                                          {"usePoint", std::to_string(spend)}}));
        if (flight) {
            data.set("orderNum", number);
            data.set("orderTime", created);
            data.set("totalAmount", total);
        } else {
            data.set("serialId", number);
            if (!data["getScore"].isString()) data.set("getScore", "0");
        }
    }

    std::string listOrders(const std::map<std::string, std::string>& fields, Value reply) const {
        const std::string type = field(fields, "orderType");
        const bool hasStatus = fields.count("orderStatus") > 0;
        const std::string status = field(fields, "orderStatus");
        Value rows = Value::makeArray();
        for (auto it = orders.rbegin(); it != orders.rend(); ++it) {
            if (!type.empty() && type != "ALL" && (*it)["orderType"].asString() != type) continue;
            if (hasStatus && (*it)["orderStatus"].asString() != status) continue;
            rows.push(*it);
        }
        if (reply["data"].isArray()) {
            for (size_t i = 0; i < reply["data"].size(); ++i) rows.push(reply["data"][i]);
        }
        const size_t first = size_t(wholeNumber(field(fields, "toPage")).value_or(0)) * kOrdersPerPage;
        Value page = Value::makeArray();
        for (size_t i = first; i < rows.size() && page.size() < size_t(kOrdersPerPage); ++i) page.push(rows[i]);
        reply.set("result", okResult());
        reply.set("data", page);
        return reply.toJson();
    }

    std::string deleteOrder(const std::map<std::string, std::string>& fields, Value reply) {
        const std::string number = firstField(fields, {"orderNo", "commonid"});
        auto it = std::find_if(orders.begin(), orders.end(),
                               [&](const Value& o) { return !number.empty() && o["orderNum"].asString() == number; });
        if (it == orders.end()) return envelope(kNoOrderCode, kNoOrderText);
        orders.erase(it);
        reply.set("result", okResult());
        return reply.toJson();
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
    auto reply = impl_->readFixture(path);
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
    for (const auto& o : impl_->orders) numbers.push_back(o["orderNum"].asString());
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
