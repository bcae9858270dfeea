#include "core/PCMNWE+MemberHome.h"

#include "core/AppSettings.h"
#include "core/GlobalUtils+Member.h"

namespace {

PCMNWE::Request postMemberHome(const char* path, const pf::Value& form, PCMNWE::Handler handler) {
    return ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + path, form, std::move(handler));
}

pf::Value focusForm(const std::string& focusMemberId) {
    return pf::Value::makeDict({{"memberId", GlobalUtils::getMemberId()}, {"focusMemberId", focusMemberId}});
}

}  // namespace

PCMNWE::Request PCMNWE::getIndexDetail(const std::string& otherMemberId, Handler handler) {
    return getIndexDetail(otherMemberId, {}, std::move(handler));
}

PCMNWE::Request PCMNWE::getIndexDetail(const std::string& otherMemberId, ZqvNetAPIClient::Mapper mapper,
                                       Handler handler) {
    pf::Value form = pf::Value::makeDict();
    if (!otherMemberId.empty()) form.set("otherMemberId", otherMemberId);
    return ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + "snsindex/getIndexDetail", form,
                                               std::move(mapper), std::move(handler));
}

PCMNWE::Request PCMNWE::focusOther(const std::string& focusMemberId, Handler handler) {
    return postMemberHome("fans/focusOther", focusForm(focusMemberId), std::move(handler));
}

PCMNWE::Request PCMNWE::deleteFocus(const std::string& focusMemberId, Handler handler) {
    return postMemberHome("fans/deleteFocus", focusForm(focusMemberId), std::move(handler));
}
