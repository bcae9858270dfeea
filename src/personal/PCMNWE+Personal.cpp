#include "personal/PCMNWE+Personal.h"

#include "core/AppSettings.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "platform/foundation/UserDefaults.h"

namespace {

PCMNWE::Request postPersonalRequest(const std::string& path, const pf::Value& form, PCMNWE::Handler handler) {
    return ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + path, form, std::move(handler));
}

void setUnlessEmpty(pf::Value& form, const char* key, const std::string& value) {
    if (!value.empty()) form.set(key, value);
}

}  // namespace

PCMNWE::Request PCMNWE::memberInfoUpdate(const MemberInfoUpdate& update, Handler handler) {
    pf::Value form = pf::Value::makeDict({{"memberId", update.memberId}});
    setUnlessEmpty(form, "name", update.name);
    setUnlessEmpty(form, "email", update.email);
    setUnlessEmpty(form, "idnumber", update.idnumber);
    setUnlessEmpty(form, "sex", update.sex);
    setUnlessEmpty(form, "addr", update.addr);
    setUnlessEmpty(form, "birthday", update.birthday);
    setUnlessEmpty(form, "isTask", update.isTask);
    form.set("mobile", GlobalUtils::getMobile());
    const pf::Value avatar = pf::UserDefaults::standard().objectForKey("avatarUrl");
    if (!DisplayHelpers::isEmptyValue(avatar)) form.set("headportrait", avatar.toString());
    return postPersonalRequest("member/upBsMemberr", form, std::move(handler));
}

PCMNWE::Request PCMNWE::uploadHeadImg(const std::string& memberId, const std::string& headImg,
                                      const std::string& isTask, Handler handler) {
    pf::Value form = pf::Value::makeDict({{"memberId", memberId}, {"headImg", headImg}});
    setUnlessEmpty(form, "isTask", isTask);
    return postPersonalRequest("member/uploadHeadImg", form, std::move(handler));
}

PCMNWE::Request PCMNWE::updateSingleState(const std::string& isSingle, Handler handler) {
    return postPersonalRequest("snsindex/updateInfo", pf::Value::makeDict({{"isSingle", isSingle}}),
                               std::move(handler));
}

PCMNWE::Request PCMNWE::uploadPhotoes(const std::vector<std::shared_ptr<pf::Image>>& images, Handler handler) {
    return ZqvNetAPIClient::postImagesRequestWithUrl(AppSettings::shared().mainBase() + "photowall/uploadPhotoes",
                                                     pf::Value::makeDict(), images, "files", std::move(handler));
}

PCMNWE::Request PCMNWE::uploadBackgroundImg(const std::string& imgStr, Handler handler) {
    return postPersonalRequest("photowall/uploadBackgroundImg", pf::Value::makeDict({{"imgStr", imgStr}}),
                               std::move(handler));
}

PCMNWE::Request PCMNWE::deletePhotoes(const std::string& photoIds, Handler handler) {
    return postPersonalRequest("photowall/deletePhotoes", pf::Value::makeDict({{"photoIds", photoIds}}),
                               std::move(handler));
}
