#include "account/LoginRecord.h"

#include "app/AppDelegate.h"
#include "core/AppSettings.h"
#include "core/GlobalUtils.h"
#include "core/NotificationManager.h"
#include "core/PCMAccountModel.h"
#include "core/PCMNWE.h"
#include "core/SecurityDetails.h"
#include "core/ZqvNetAPIClient.h"
#include "platform/foundation/Strings.h"
#include "platform/controllers/ViewController.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Window.h"

namespace LoginRecord {

namespace {

std::string url(const char* path) { return AppSettings::shared().mainBase() + path; }

void setText(pf::UserDefaults& defaults, const std::string& key, const pf::Value& value) {
    if (value.isAbsent()) {
        defaults.removeObjectForKey(key);
    } else {
        defaults.setString(key, value.toString());
    }
}

}  // namespace

pf::Value storeLoginData(const pf::Value& data) {
    auto& defaults = pf::UserDefaults::standard();
    defaults.setObject("rank", data["mrgrade"]);
    setText(defaults, "regisNumber", data["regisNum"]);
    defaults.setObject("createTime", data["createtime"]);
    setText(defaults, "isAdmin", data["isAdmin"]);
    setText(defaults, "loginNumber", data["lognum"]);
    defaults.setBool("singalPoint", true);

    auto record = PCMAccountModel::fromDictionary(data.isDict() ? data : pf::Value::makeDict());
    pf::Value member = record->toDictionary();
    defaults.setString(GlobalUtils::kMemberIdKey, member["memberId"].toString());
    setText(defaults, GlobalUtils::kTotalScoreKey, member["totalScore"]);
    setText(defaults, GlobalUtils::kTotalAmountKey, member["totalAmount"]);
    defaults.setBool("isLoginPassword", false);
    defaults.setString("tempMobile", member["mobile"].toString());

    NotificationManager::shareManager()->setIsTask(std::string());
    defaults.synchronize();
    return member;
}

void saveMember(const pf::Value& member) {
    GlobalUtils::saveMemberInformation(member);
    GlobalUtils::readMemberInformation();
}

void fetchSecurityDetails() { SecurityDetails::fetchForLoggedInMember(); }

void fetchAvatar(const std::string& mobile, std::function<void(const std::string& url)> done) {
    ZqvNetAPIClient::postRequestWithUrl(
        url("member/detailsMember"), pf::Value::makeDict({{"mobile", mobile}}),
        [done = std::move(done)](const pf::Value& reply) {
            if (PCMNWE::resultCode(reply).value_or("") != "1000") return;
            std::string address = reply["data"].toString();
            auto& defaults = pf::UserDefaults::standard();
            defaults.setString("avatarUrl", address);
            defaults.synchronize();
            if (done) done(address);
        },
        {});
}

std::shared_ptr<pf::View> sheetHost() {
    std::shared_ptr<pf::Window> window;
    if (auto app = AppDelegate::shared()) window = app->window();
    if (!window) window = pf::Window::keyWindow();
    if (!window) return nullptr;
    if (auto root = window->rootViewController()) return root->view();
    return window;
}

}  // namespace LoginRecord
