#include "messages/PCMNWE+Messages.h"

#include "core/AppSettings.h"
#include "core/GlobalUtils+Member.h"

namespace {

PCMNWE::Request postMessages(const char* path, const pf::Value& form, PCMNWE::Handler handler) {
    return ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + path, form, std::move(handler));
}

}  // namespace

PCMNWE::Request PCMNWE::savePortrait(const PortraitSave& save, Handler handler) {
    pf::Value form = pf::Value::makeDict({{"mumberId", GlobalUtils::getMemberId()}});
    const auto put = [&form](const char* key, const std::optional<std::string>& value) {
        if (value) form.set(key, *value);
    };
    put("PortraitUrl", save.PortraitUrl);
    put("systemNickName", save.systemNickName);
    put("oneselfNickName", save.oneselfNickName);
    put("messageTitle", save.messageTitle);
    put("isTask", save.isTask);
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

PCMNWE::Request PCMNWE::viewMessages(const std::string& contactId, long toPage, Handler handler) {
    return postMessages("chat/viewMessages",
                        pf::Value::makeDict({{"memberId", GlobalUtils::getMemberId()},
                                             {"contactId", contactId},
                                             {"toPage", std::to_string(toPage)},
                                             {"pageSize", "10"}}),
                        std::move(handler));
}

PCMNWE::Request PCMNWE::sendMessage(const std::string& receiverId, const std::string& content, Handler handler) {
    const std::string own = GlobalUtils::getMemberId();
    return postMessages("chat/sendMessage",
                        pf::Value::makeDict({{"memberId", own},
                                             {"senderId", own},
                                             {"senderName", GlobalUtils::getName()},
                                             {"receiverId", receiverId},
                                             {"content", content}}),
                        std::move(handler));
}

PCMNWE::Request PCMNWE::sendImage(const std::string& receiverId, const std::string& imgStr, Handler handler) {
    return postMessages(
        "chat/sendImage",
        pf::Value::makeDict({{"senderId", GlobalUtils::getMemberId()}, {"receiverId", receiverId}, {"imgStr", imgStr}}),
        std::move(handler));
}

PCMNWE::Request PCMNWE::deleteMessage(const std::string& messageId, Handler handler) {
    return postMessages("chat/deleteMessage", pf::Value::makeDict({{"messageId", messageId}}), std::move(handler));
}

PCMNWE::Request PCMNWE::getContactList(ZqvNetAPIClient::Mapper mapper, Handler handler) {
    return ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + "chat/getContactList",
                                               pf::Value::makeDict({{"memberId", GlobalUtils::getMemberId()}}),
                                               std::move(mapper), std::move(handler));
}

PCMNWE::Request PCMNWE::snsnewsList(std::optional<long> toPage, Handler handler) {
    pf::Value form = pf::Value::makeDict();
    if (toPage) form.set("toPage", std::to_string(*toPage));
    return postMessages("snsnews/snsnewsList", form, std::move(handler));
}

PCMNWE::Request PCMNWE::updateNewsStatus(const std::string& newsId, Handler handler) {
    return postMessages("snsnews/updateNewsStatus", pf::Value::makeDict({{"newsId", newsId}}), std::move(handler));
}

PCMNWE::Request PCMNWE::deleteSnsNews(const std::string& snsNewsId, Handler handler) {
    return postMessages("snsnews/deleteSnsNews", pf::Value::makeDict({{"snsNewsId", snsNewsId}}), std::move(handler));
}

PCMNWE::Request PCMNWE::clearSnsNews(Handler handler) {
    return postMessages("snsnews/deleteSnsNews", pf::Value::makeDict(), std::move(handler));
}
