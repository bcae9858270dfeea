#include "messages/PCMNWE+Messages.h"

#include "core/AppSettings.h"
#include "core/GlobalUtils+Member.h"

namespace {

PCMNWE::Request postMessages(const char* path, const pf::Value& form, PCMNWE::Handler handler) {
    return ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + path, form, std::move(handler));
}

}  // namespace

PCMNWE::Request PCMNWE::savePortrait(const pf::Value& fields, Handler handler) {
    pf::Value form = pf::Value::makeDict({{"mumberId", GlobalUtils::getMemberId()}});
    if (fields.isDict()) {
        for (const auto& [key, value] : fields.dict()) form.set(key, value);
    }
    return postMessages("portrait/saveportrait", form, std::move(handler));
}

PCMNWE::Request PCMNWE::toTask(Handler handler) {
    return postMessages("task/toTask", pf::Value::makeDict({}), std::move(handler));
}

PCMNWE::Request PCMNWE::pushedList(ZqvNetAPIClient::Mapper mapper, Handler handler) {
    return ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + "pushed/pushedList",
                                               pf::Value::makeDict({{"memberId", GlobalUtils::getMemberId()}}),
                                               std::move(mapper), std::move(handler));
}

PCMNWE::Request PCMNWE::completeTask(const std::string& taskType, Handler handler) {
    return postMessages("task/completeTask", pf::Value::makeDict({{"taskType", taskType}}), std::move(handler));
}
