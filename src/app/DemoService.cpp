// The Debian build of cpp-httplib is a compiled library built with these options; the header
// must see the same ones.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include "app/DemoService.h"

#include <httplib.h>

#include <chrono>
#include <mutex>
#include <regex>
#include <thread>

#include "app/demo/DemoAnswers.h"
#include "app/demo/DemoMember.h"
#include "app/demo/DemoSession.h"
#include "core/AppSettings.h"
#include "platform/foundation/Crypto.h"
#include "platform/foundation/Dispatch.h"
#include "platform/foundation/Sandbox.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/Value.h"
#include "platform/ui/Image.h"
#include "platform/vendor/AlipayClient.h"
#include "platform/vendor/LocationService.h"
#include "platform/vendor/PlaceSearch.h"
#include "platform/vendor/StandIn.h"
#include "platform/vendor/WeChatClient.h"

using pf::Value;

namespace {

constexpr const char* kRestPrefix = "/rest/";
constexpr const char* kPaymentPrefix = "/pay/";

// A payment page of the demo host: a title and links back to the application.
std::string paymentPage(const std::string& title, const std::vector<std::pair<std::string, int>>& links) {
    std::string page = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + title + "</title></head><body><h1>" +
                       title + "</h1>";
    for (const auto& [text, type] : links) {
        page += "<p><a href=\"qorvanefromhtml://payresult:" + std::to_string(type) + "\">" + text + "</a></p>";
    }
    return page + "</body></html>";
}

// A demo picture: a top-to-bottom blend of two tones taken from the name, as PNG.
std::string demoPicture(const std::string& name) {
    constexpr int kWidth = 120, kHeight = 200;
    const unsigned hash = unsigned(std::hash<std::string>{}(name));
    const unsigned char top[3] = {(unsigned char)(60 + hash % 150), (unsigned char)(60 + (hash >> 8) % 150),
                                  (unsigned char)(60 + (hash >> 16) % 150)};
    std::vector<unsigned char> rgba(size_t(kWidth) * kHeight * 4);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            unsigned char* p = &rgba[(size_t(y) * kWidth + size_t(x)) * 4];
            for (int c = 0; c < 3; ++c) p[c] = (unsigned char)(top[c] + (255 - top[c]) * y / (2 * kHeight));
            p[3] = 255;
        }
    }
    const auto png = pf::Image::fromPixels(kWidth, kHeight, std::move(rgba))->pngData();
    return std::string(png.begin(), png.end());
}

}  // namespace

struct DemoService::Impl {
    demo::Fixtures fixtures;
    demo::AnswerTable answers;
    mutable demo::State state;
    httplib::Server server;
    std::thread thread;
    int port = 0;
    // Made at each start: every address of the service begins with "/<key>/", which only the
    // program that started it knows (it is in the bases it gives the program).
    std::string key;
    bool started = false;
    bool stopped = false;  // a stopped server is not started again
};

DemoService::DemoService(std::string fixtureDir) : impl_(std::make_unique<Impl>()) {
    impl_->fixtures.setFolder(std::move(fixtureDir));
    impl_->answers.registerAll();
}

DemoService::~DemoService() { stop(); }

bool DemoService::isSafePath(const std::string& path) { return demo::Fixtures::isSafePath(path); }

DemoService::Answer DemoService::answer(const std::string& path,
                                        const std::map<std::string, std::string>& fields) const {
    if (!isSafePath(path)) return {400, demo::envelope("4000", "演示服务拒绝该路径")};
    {
        // A request acts for the member logged in through the service, never for another it names.
        std::lock_guard<std::mutex> lock(impl_->state.mutex());
        if (auto refused = demo::session::refusal(impl_->state, fields)) return {200, std::move(*refused)};
    }
    if (const demo::Answer* own = impl_->answers.find(path)) {
        std::lock_guard<std::mutex> lock(impl_->state.mutex());
        const std::string root = "http://127.0.0.1:" + std::to_string(impl_->port) + "/" + impl_->key + "/";
        const demo::Request request{path, fields, impl_->fixtures, impl_->state, root};
        auto reply = (*own)(request);
        impl_->state.save();
        if (reply) return {reply->status, std::move(reply->body)};
    }
    auto reply = impl_->fixtures.read(path);
    if (!reply) return {200, demo::envelope(kNoFixtureCode, kNoFixtureText + path)};
    return {200, reply->toJson()};
}

std::string DemoService::start() {
    Impl* impl = impl_.get();
    if (impl->started) return baseUrl();
    if (impl->stopped) return "";
    if (impl->fixtures.folder().empty()) impl->fixtures.setFolder(pf::Sandbox::bundlePath() + "/demo");
    auto& server = impl->server;
    server.set_keep_alive_max_count(1);
    server.set_read_timeout(5, 0);
    server.set_payload_max_length(16 * 1024 * 1024);
    impl->key = pf::randomHex(16);
    // The service's own addresses, below its key: the paths of the application ("rest/…"), the
    // payment pages ("pay/…"), the pictures and the top-up's pages as the browser opens them.
    // Any other address, and any address without the key, is refused before anything is read.
    auto handle = [this](const std::string& address, const httplib::Request& req, httplib::Response& res) {
        static const std::regex picture(R"(/pictures/([A-Za-z0-9_]+)\.png)");
        std::smatch match;
        if (req.method == "GET" && std::regex_match(address, match, picture)) {
            return res.set_content(demoPicture(match[1]), "image/png");
        }
        // The top-up's payment pages, as the browser opens them: their links return to the
        // application ("qorvanefromhtml://…:<type>"); the Alipay page pays its order as it opens.
        if (req.method == "GET" && address == "/pay/alipay/goWapPay") {
            answer("pay/alipay/goWapPay", {{"orderNum", req.get_param_value("orderNum")}});
            return res.set_content(paymentPage("支付宝支付", {{"支付完成，返回澜享汇", 1000}, {"取消支付", 999}}),
                                   "text/html;charset=UTF-8");
        }
        // The administrators' page of the member and download figures.
        if (req.method == "GET" && address == "/share/memberCount") {
            return res.set_content("<html><head><meta charset=\"utf-8\"><title>会员数/下载量</title></head><body>"
                                   "<h3>会员数：12,806</h3><h3>下载量：35,214</h3></body></html>",
                                   "text/html;charset=UTF-8");
        }
        if (req.method == "GET" && address == "/html/iosOpenAppPay.html") {
            return res.set_content(paymentPage("微信支付", {{"打开微信支付", 2}, {"取消支付", 999}}), "text/html;charset=UTF-8");
        }
        Answer a;
        // The payment pages live on the host itself, the rest below "rest/".
        const bool payment = pf::hasPrefix(address, kPaymentPrefix);
        if (!pf::hasPrefix(address, kRestPrefix) && !payment) {
            a = {404, demo::envelope("4040", "演示服务没有该地址")};
        } else {
            std::string path = address.substr(payment ? 1 : std::string(kRestPrefix).size());
            std::map<std::string, std::string> fields;
            if (req.is_multipart_form_data()) {
                size_t files = 0;
                for (const auto& [name, file] : req.files) {
                    if (file.filename.empty()) {
                        fields[name] = file.content;
                    } else {
                        ++files;
                    }
                }
                fields[demo::kFileCountField] = std::to_string(files);
            } else {
                fields = demo::formFields(req.body);
            }
            a = answer(path, fields);
        }
        res.status = a.status;
        res.set_content(a.body, "application/json;charset=UTF-8");
    };
    auto door = [impl, handle](const httplib::Request& req, httplib::Response& res) {
        const size_t end = req.path.find('/', 1);
        if (end == std::string::npos || !pf::equalSecrets(std::string_view(req.path).substr(1, end - 1), impl->key)) {
            res.status = 403;
            return res.set_content(demo::envelope("4030", "演示服务只应答启动它的程序"), "application/json;charset=UTF-8");
        }
        handle(req.path.substr(end), req, res);
    };
    server.Post(".*", door);
    server.Get(".*", door);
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

std::string DemoService::baseUrl() const {
    if (!impl_->started) return "";
    return "http://127.0.0.1:" + std::to_string(impl_->port) + "/" + impl_->key + kRestPrefix;
}

void DemoService::applyPlaceSearch() {
    pf::PlaceSearch::shared().setTips({
        pf::PlaceTip{"天安门广场", "东城区", "东长安街", "110101", "110105", "B000A60DA1", {39.903182, 116.397755}},
        pf::PlaceTip{"北京站", "东城区", "毛家湾胡同甲13号", "110101", "150200", "B000A83M61", {39.902842, 116.427341}},
        pf::PlaceTip{"国贸", "朝阳区", "建国门外大街1号", "110105", "060100", "B000A7BD6C", {39.908652, 116.458547}},
        pf::PlaceTip{"北京市", "", "", "110000", "190103", "", {39.904989, 116.405285}},
    });
    // The located place: GCJ-02 for the place search, WGS-84 for the device.
    pf::PlaceSearch::shared().setLocation({39.908722, 116.397496});
    pf::PlaceSearch::shared().setAddress({.province = "北京市",
                                          .city = "北京市",
                                          .cityCode = "010",
                                          .district = "东城区",
                                          .adcode = "110101",
                                          .formattedAddress = "北京市东城区东长安街"});
    pf::LocationService::shared().setPosition(39.907325, 116.391254);
    // The located city (the composers' city tag): the place reverse-geocoded.
    pf::LocationService::shared().setReverseGeocodeResult({.name = "天安门",
                                                           .country = "中国",
                                                           .administrativeArea = "北京市",
                                                           .locality = "北京市",
                                                           .subLocality = "东城区",
                                                           .thoroughfare = "东长安街",
                                                           .formattedAddress = "北京市东城区东长安街"});
}

namespace {

// The demo's Alipay: a payment is paid, on the next turn of the main loop.
class DemoAlipay : public pf::AlipayClient {
public:
    void payOrder(const std::string& orderString, const std::string& scheme, Callback callback) override {
        pf::AlipayClient::payOrder(orderString, scheme, std::move(callback));
        pf::dispatchMain([] { pf::AlipayClient::shared().completeNext(Value::makeDict({{"resultStatus", "9000"}, {"memo", ""}})); });
    }
};

// The demo's WeChat: a payment request comes back paid, through the return URL.
class DemoWeChat : public pf::WeChatClient {
public:
    bool sendPayRequest(const pf::WeChatPayRequest& request) override {
        if (!pf::WeChatClient::sendPayRequest(request)) return false;
        pf::dispatchMain([] { pf::WeChatClient::shared().deliverPayResult(0); });
        return true;
    }
};

}  // namespace

void DemoService::applyPaymentApps() {
    // Before the launch: the application registers its WeChat identifier with this one.
    pf::StandIn<pf::AlipayClient>::replace(std::make_shared<DemoAlipay>());
    pf::StandIn<pf::WeChatClient>::replace(std::make_shared<DemoWeChat>());
}

void DemoService::keepStateIn(const std::string& path) {
    std::lock_guard<std::mutex> lock(impl_->state.mutex());
    impl_->state.keepIn(path);
}

void DemoService::applyTo(AppSettings& settings) const {
    const std::string base = baseUrl();
    settings.setMainBase(base);
    settings.setPointsBase(base);
    settings.setOpenBase(base);
    if (settings.serviceTelephone().empty()) settings.setServiceTelephone(kDemoServiceTelephone);
    if (settings.partnerAirlineAddress().empty()) settings.setPartnerAirlineAddress(kDemoPartnerAirlineAddress);
}

int DemoService::points() const {
    std::lock_guard<std::mutex> lock(impl_->state.mutex());
    return int(demo::member::points(impl_->state));
}

void DemoService::setPoints(int points) {
    std::lock_guard<std::mutex> lock(impl_->state.mutex());
    demo::member::setPoints(impl_->state, points);
    impl_->state.save();
}
