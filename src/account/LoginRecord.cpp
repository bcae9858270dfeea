#include "account/LoginRecord.h"

#include "platform/controllers/Application.h"
#include "core/AppSettings.h"
#include "core/GlobalUtils+Member.h"
#include "core/NotificationManager.h"
#include "core/PCMAccountModel.h"
#include "core/PCMNWE.h"
#include "core/SecurityDetails.h"
#include "core/ZqvNetAPIClient.h"
#include "platform/foundation/Strings.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/Device.h"
#include "platform/controllers/ViewController.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"

namespace LoginRecord {

namespace {

std::string url(const char* path) { return AppSettings::shared().mainBase() + path; }

// Reply values are kept as the texts they stand for; a list or dictionary where a text belongs
// is not kept.
void setText(pf::UserDefaults& defaults, const std::string& key, const pf::Value& value) {
    if (value.isString() || value.isNumber()) {
        defaults.setString(key, value.toString());
    } else {
        defaults.removeObjectForKey(key);
    }
}

}  // namespace

pf::Value storeLoginData(const pf::Value& data) {
    auto& defaults = pf::UserDefaults::standard();
    setText(defaults, "rank", data["mrgrade"]);
    setText(defaults, "regisNumber", data["regisNum"]);
    setText(defaults, "createTime", data["createtime"]);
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

std::shared_ptr<ServiceRequest> fetchAvatar(const std::string& mobile, std::function<void(const std::string& url)> done) {
    return ZqvNetAPIClient::postRequestWithUrl(
        url("member/detailsMember"), pf::Value::makeDict({{"mobile", mobile}}),
        [done = std::move(done)](const ServiceReply& reply) {
            if (!reply.accepted()) return;
            std::string address = reply.data.toString();
            auto& defaults = pf::UserDefaults::standard();
            defaults.setString("avatarUrl", address);
            defaults.synchronize();
            if (done) done(address);
        });
}

std::shared_ptr<pf::View> sheetHost() {
    std::shared_ptr<pf::Window> window;
    if (auto delegate = pf::Application::shared().delegate()) window = delegate->window();
    if (!window) window = pf::Window::keyWindow();
    if (!window) return nullptr;
    if (auto root = window->rootViewController()) return root->view();
    return window;
}

std::shared_ptr<pf::Label> fieldTitle(const std::string& text, const pf::Rect& frame, int step) {
    auto label = std::make_shared<pf::Label>(frame);
    label->setText(text);
    label->setFont(pf::Font::boldSystem(14 + step));
    label->setTextColor(pf::Color::rgb255(128, 128, 128));
    return label;
}

std::shared_ptr<pf::View> separator(const pf::Rect& frame) {
    auto line = std::make_shared<pf::View>(frame);
    line->backgroundColor = pf::Color::rgb255(202, 202, 202);
    return line;
}

void alert(const std::string& message) { pf::AlertView::create("提示", message, {}, "确认")->show(); }

double cardCenterY() {
    pf::Rect native = pf::Device::current().nativeBounds();
    auto is = [&](double w, double h) { return native.width() == w && native.height() == h; };
    double h = pf::Device::current().screenBounds().height();
    return is(640, 1136) || is(750, 1334) || is(1242, 2208) ? h / 2.5 : h * 0.5 - 20;
}

}  // namespace LoginRecord
