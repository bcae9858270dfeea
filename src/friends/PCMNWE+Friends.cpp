#include "friends/PCMNWE+Friends.h"

#include "core/AppSettings.h"
#include "core/GlobalUtils+Member.h"

namespace {

constexpr const char* kPageSize = "10";

PCMNWE::Request postFriends(const char* path, const pf::Value& form, PCMNWE::Handler handler,
                            ZqvNetAPIClient::Mapper mapper = {}) {
    return ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + path, form, std::move(mapper),
                                               std::move(handler));
}

pf::Value pageForm(const std::string& memberId, long toPage) {
    return pf::Value::makeDict({{"toPage", std::to_string(toPage)}, {"pageSize", kPageSize}, {"memberId", memberId}});
}

}  // namespace

PCMNWE::Request PCMNWE::searchFocus(const std::string& memberId, long toPage, ZqvNetAPIClient::Mapper mapper,
                                    Handler handler) {
    return postFriends("fans/searchFocus", pageForm(memberId, toPage), std::move(handler), std::move(mapper));
}

PCMNWE::Request PCMNWE::searchFans(const std::string& memberId, long toPage, ZqvNetAPIClient::Mapper mapper,
                                   Handler handler) {
    return postFriends("fans/searchFans", pageForm(memberId, toPage), std::move(handler), std::move(mapper));
}

PCMNWE::Request PCMNWE::couponListMainMember(const std::string& mainMember, Handler handler) {
    return postFriends("share/searchMemberBind", pf::Value::makeDict({{"mainMember", mainMember}}), std::move(handler));
}

PCMNWE::Request PCMNWE::couponBindMinorMember(const std::string& chars, const std::string& isTask, Handler handler) {
    pf::Value form = pf::Value::makeDict({{"minorMember", GlobalUtils::getMemberId()}, {"chars", chars}});
    if (!isTask.empty()) form.set("isTask", isTask);
    return postFriends("share/addMemberBand", form, std::move(handler));
}

PCMNWE::Request PCMNWE::couponListUnbindMember(const std::string& mainMember, Handler handler) {
    return postFriends("share/unbindMember",
                       pf::Value::makeDict({{"mainMember", mainMember}, {"minorMember", GlobalUtils::getMemberId()}}),
                       std::move(handler));
}
