// The Debian build of cpp-httplib is a compiled library built with these options; the header
// must see the same ones.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include "app/DemoService.h"

#include <httplib.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "core/AppSettings.h"
#include "platform/foundation/Crypto.h"
#include "platform/foundation/Sandbox.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/Value.h"
#include "platform/net/HttpClient.h"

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
    if (!reply) {
        if (path == kScorePath) reply = Value::makeDict({{"result", Value::makeDict({{"code", "1000"}, {"msg", "成功"}})}});
        else return {200, envelope(kNoFixtureCode, kNoFixtureText + path)};
    }
    if (path == kScorePath) {
        std::string current = std::to_string(points());
        Value data = (*reply)["data"].isDict() ? (*reply)["data"] : Value::makeDict();
        data.set("total_score", current);
        data.set("usable_score", current);
        reply->set("data", data);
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

void DemoService::applyTo(AppSettings& settings) const {
    const std::string base = baseUrl();
    settings.setMainBase(base);
    settings.setPointsBase(base);
    settings.setOpenBase(base);
}

int DemoService::points() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->points;
}

void DemoService::setPoints(int points) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->points = points;
}
