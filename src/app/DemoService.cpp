#include "app/DemoService.h"

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <regex>

#include "app/demo/DemoAnswers.h"
#include "app/demo/DemoDoor.h"
#include "app/demo/DemoMember.h"
#include "app/demo/DemoSession.h"
#include "core/AppSettings.h"
#include "platform/foundation/Crypto.h"
#include "platform/foundation/Dispatch.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/Sandbox.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/Value.h"
#include "platform/net/LocalRoutes.h"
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
    std::unique_ptr<demo::Door> door;
    int port = 0;
    // Made at each start: every address of the service begins with "/<key>/", which only the
    // program that started it knows (it is in the bases it gives the program).
    std::string key;
    bool started = false;
    bool stopped = false;  // a stopped server is not started again
    std::string stateFile;      // where the member's state is kept ("" when nowhere)
    std::string channelFolder;  // a folder made for the channel when no state is kept, removed at the stop
    std::string portProblem;    // why the door's port could not be opened ("" when it was)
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
    try {
        return answerFromFixtures(path, fields);
    } catch (const demo::FixtureUnreadable&) {
        return {200, demo::envelope(kUnreadCode, kUnreadText + path)};
    }
}

DemoService::Answer DemoService::answerFromFixtures(const std::string& path,
                                                    const std::map<std::string, std::string>& fields) const {
    {
        // A request acts for the member logged in through the service, never for another it names.
        std::lock_guard<std::mutex> lock(impl_->state.mutex());
        if (auto refused = demo::session::refusal(impl_->state, fields)) return {200, std::move(*refused)};
    }
    std::optional<demo::Reply> reply;
    std::optional<pf::Value> fixture;
    if (const demo::Answer* own = impl_->answers.find(path)) {
        std::lock_guard<std::mutex> lock(impl_->state.mutex());
        const std::string host = root();
        const demo::Request request{path, fields, impl_->fixtures, impl_->state, host};
        try {
            reply = (*own)(request);
            // A reply left to the fixture is read before the change is kept: a fixture that
            // cannot be read fails the request with nothing of it done.
            if (!reply) fixture = impl_->fixtures.read(path);
        } catch (const demo::FixtureUnreadable&) {
            impl_->state.undo();
            throw;
        }
        // What the answer changed is kept before the reply says it was done.
        if (!impl_->state.save()) return {200, demo::envelope(kNotKeptCode, kNotKeptText)};
        if (reply) return {reply->status, std::move(reply->body)};
    } else {
        fixture = impl_->fixtures.read(path);
    }
    if (!fixture) return {200, demo::envelope(kNoFixtureCode, kNoFixtureText + path)};
    return {200, fixture->toJson()};
}

std::string DemoService::descriptorLimitProblem() {
    // Below kLeastDescriptors, the door's share and the program's own (its requests, files, the
    // screen's fonts) cannot both be had.
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= rlim_t(kLeastDescriptors)) return "";
    return "the descriptor limit (ulimit -n) is " + std::to_string(limit.rlim_cur) +
           ", too low for the demo service and the program's requests together; it needs " +
           std::to_string(kLeastDescriptors) + " at least";
}

std::string DemoService::openPort(int port) {
    Impl* impl = impl_.get();
    if (impl->door) return impl->portProblem;
    if (impl->stopped) return "the demo service has stopped";
    if (impl->fixtures.folder().empty()) impl->fixtures.setFolder(pf::Sandbox::bundlePath() + "/demo");
    impl->key = pf::randomHex(16);
    // The service's own addresses, below its key: the paths of the application ("rest/…"), the
    // payment pages ("pay/…"), the pictures and the top-up's pages as the browser opens them.
    // Any other address is not found; an address without the key is refused at the door.
    auto handle = [this](const demo::DoorRequest& req) -> demo::DoorReply {
        static const std::regex picture(R"(/pictures/([A-Za-z0-9_]+)\.png)");
        const std::string& address = req.path;
        std::smatch match;
        if (req.method == "GET" && std::regex_match(address, match, picture)) {
            return {200, "image/png", demoPicture(match[1])};
        }
        // The top-up's payment pages, as the browser opens them: their links return to the
        // application ("qorvanefromhtml://…:<type>"); the Alipay page pays its order as it opens.
        if (req.method == "GET" && address == "/pay/alipay/goWapPay") {
            answer("pay/alipay/goWapPay", {{"orderNum", demo::field(req.query, "orderNum")}});
            return {200, "text/html;charset=UTF-8",
                    paymentPage("支付宝支付", {{"支付完成，返回澜享汇", 1000}, {"取消支付", 999}})};
        }
        // The administrators' page of the member and download figures.
        if (req.method == "GET" && address == "/share/memberCount") {
            return {200, "text/html;charset=UTF-8",
                    "<html><head><meta charset=\"utf-8\"><title>会员数/下载量</title></head><body>"
                    "<h3>会员数：12,806</h3><h3>下载量：35,214</h3></body></html>"};
        }
        if (req.method == "GET" && address == "/html/iosOpenAppPay.html") {
            return {200, "text/html;charset=UTF-8", paymentPage("微信支付", {{"打开微信支付", 2}, {"取消支付", 999}})};
        }
        // The payment pages live on the host itself, the rest below "rest/".
        const bool payment = pf::hasPrefix(address, kPaymentPrefix);
        if (!pf::hasPrefix(address, kRestPrefix) && !payment) {
            return {404, "application/json;charset=UTF-8", demo::envelope("4040", "演示服务没有该地址")};
        }
        const Answer a = answer(address.substr(payment ? 1 : std::string(kRestPrefix).size()), demo::requestFields(req));
        return {a.status, "application/json;charset=UTF-8", a.body};
    };
    impl->door = std::make_unique<demo::Door>(
        impl->key, handle,
        demo::DoorReply{403, "application/json;charset=UTF-8", demo::envelope("4030", "演示服务只应答启动它的程序")});
    if (impl->door->listen(port) <= 0) {
        impl->portProblem = std::string("the demo service cannot open its port on 127.0.0.1 (") + std::strerror(errno) + ")";
    }
    return impl->portProblem;
}

std::string DemoService::start() {
    Impl* impl = impl_.get();
    if (impl->started) return baseUrl();
    if (impl->stopped) return "";
    if (const std::string problem = descriptorLimitProblem(); !problem.empty()) {
        std::fprintf(stderr, "qorvane: %s\n", problem.c_str());
        impl->stopped = true;
        return "";
    }
    if (!openPort().empty()) {
        impl->door.reset();
        impl->stopped = true;
        return "";
    }
    // The program's own requests take the door's channel, a socket in the member's home (beside the
    // kept state; without one, in a private folder made for this start), which the crowds at the
    // port cannot reach; the port stays for what the system's browser opens.
    std::string folder = std::filesystem::path(impl->stateFile).parent_path().string();
    if (impl->stateFile.empty()) {
        std::error_code error;
        std::string made = (std::filesystem::temp_directory_path(error) / "qorvane-demo-XXXXXX").string();
        if (!error && ::mkdtemp(made.data())) folder = impl->channelFolder = made;
    } else if (folder.empty()) {
        folder = ".";
    }
    const std::string channel = folder.empty() ? "" : impl->door->openChannel(folder, kChannelFileName);
    const int port = impl->door->open();
    if (port <= 0) {
        impl->door.reset();
        removeChannelFolder();
        impl->stopped = true;
        return "";
    }
    impl->port = port;
    impl->started = true;
    if (channel.empty()) {
        std::fprintf(stderr, "qorvane: the demo service cannot listen at %s/%s; the program reaches it by its port\n",
                     folder.c_str(), kChannelFileName);
    } else {
        pf::LocalRoutes::add(root(), channel);
    }
    return baseUrl();
}

void DemoService::removeChannelFolder() {
    if (impl_->channelFolder.empty()) return;
    // Empty once the door has closed: the folder goes only so.
    pf::FileManager::Removal folder;
    folder.from = pf::FileManager::deletingLastPathComponent(impl_->channelFolder);
    folder.below = pf::FileManager::lastPathComponent(impl_->channelFolder);
    folder.keeps = [](std::string_view) { return false; };
    folder.folderToo = true;
    pf::FileManager::remove(folder);
    impl_->channelFolder.clear();
}

demo::DoorCounts DemoService::doorCounts() const { return impl_->door ? impl_->door->counts() : demo::DoorCounts{}; }

size_t DemoService::fixtureBytesRead() const { return impl_->fixtures.bytesRead(); }

void DemoService::stop() {
    if (!impl_->started) return;
    pf::LocalRoutes::remove(root());
    impl_->door->close();
    removeChannelFolder();
    impl_->started = false;
    impl_->stopped = true;
    impl_->port = 0;
}

std::string DemoService::root() const {
    return "http://127.0.0.1:" + std::to_string(impl_->port) + "/" + impl_->key + "/";
}

std::string DemoService::baseUrl() const {
    if (!impl_->started) return "";
    return root() + (kRestPrefix + 1);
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
    impl_->stateFile = path;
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
