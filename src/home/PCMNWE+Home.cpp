#include "home/PCMNWE+Home.h"

#include "core/AppSettings.h"

namespace {

PCMNWE::Request postHomeRequest(const std::string& path, const pf::Value& form, PCMNWE::Handler handler,
                                ZqvNetAPIClient::Mapper mapper = {}) {
    return ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + path, form, std::move(mapper),
                                               std::move(handler));
}

}  // namespace

PCMNWE::Request PCMNWE::searchBackgroundImgs(const std::string& memberId, const std::string& isTask,
                                             Handler handler) {
    return searchBackgroundImgs(memberId, isTask, {}, std::move(handler));
}

PCMNWE::Request PCMNWE::searchBackgroundImgs(const std::string& memberId, const std::string& isTask,
                                             ZqvNetAPIClient::Mapper mapper, Handler handler) {
    pf::Value form = pf::Value::makeDict({{"memberId", memberId}});
    if (!isTask.empty()) form.set("isTask", isTask);
    return postHomeRequest("backgroundImg/searchBackgroundImgs", form, std::move(handler), std::move(mapper));
}

PCMNWE::Request PCMNWE::logoListWithTypeCode(const std::string& typeCode, const std::string& isTask,
                                             Handler handler) {
    pf::Value form = pf::Value::makeDict({{"typeCode", typeCode}});
    if (!isTask.empty()) form.set("isTask", isTask);
    return postHomeRequest("logos/logoList.action", form, std::move(handler));
}

PCMNWE::Request PCMNWE::taskState(Handler handler) {
    return postHomeRequest("task/isTask", pf::Value::makeDict({}), std::move(handler));
}

PCMNWE::Request PCMNWE::queryUserAppVersion(const std::string& appVersion, Handler handler) {
    pf::Value form = pf::Value::makeDict();
    form.set("bi.av", appVersion);
    form.set("bi.dv", "IOS");
    return postHomeRequest("common/queryUserAppVersion", form, std::move(handler));
}
