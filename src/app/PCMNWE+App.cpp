#include "app/PCMNWE+App.h"

#include "core/AppSettings.h"

namespace {

constexpr const char* kStartupPath = "common/startup";
constexpr const char* kRegisterMachinePath = "telephony/registerMachine";

PCMNWE::Request postAppRequest(const char* path, const pf::Value& form, PCMNWE::Handler handler) {
    return ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + path, form, std::move(handler));
}

}  // namespace

PCMNWE::Request PCMNWE::startup(Handler handler) { return postAppRequest(kStartupPath, pf::Value(), std::move(handler)); }

std::shared_ptr<StartupModel> PCMNWE::startupItem(const ServiceReply& reply) {
    auto item = StartupModel::fromDictionary(reply.data.isArray() ? reply.data[0] : reply.data);
    return item ? item : std::make_shared<StartupModel>();
}

PCMNWE::Request PCMNWE::registerMachine(const std::string& machineId, const std::string& memberId, Handler handler) {
    return postAppRequest(kRegisterMachinePath, pf::Value::makeDict({{"machineId", machineId}, {"memberId", memberId}}),
                          std::move(handler));
}

std::shared_ptr<pf::HttpTask> PCMNWE::downloadStartImage(const std::string& url, const std::string& path,
                                                         pf::HttpClient::Completion completion) {
    return pf::HttpClient::shared()->download(url, path, {}, std::move(completion), ZqvNetAPIClient::kTimeout);
}
