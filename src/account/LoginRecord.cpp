#include "account/LoginRecord.h"

#include "account/LoginCountersModel.h"

#include "platform/controllers/Application.h"
#include "core/GlobalUtils+Member.h"
#include "core/NotificationManager.h"
#include "core/PCMAccountModel.h"
#include "account/PCMNWE+Account.h"
#include "core/SecurityDetails.h"
#include "platform/foundation/Strings.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/Device.h"
#include "platform/controllers/ViewController.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"
#include "widgets/RootViewHost.h"

namespace LoginRecord {

namespace {

// Reply values are kept as the texts their records read (a number as its decimal text); a value
// the record could not read as a text (a list, a dictionary, null) is not kept.
void keepText(pf::UserDefaults& defaults, const std::string& key, const std::string& text) {
    if (!text.empty()) {
        defaults.setString(key, text);
    } else {
        defaults.removeObjectForKey(key);
    }
}

}  // namespace

std::shared_ptr<PCMAccountModel> storeLoginData(const pf::Value& data) {
    auto& defaults = pf::UserDefaults::standard();
    const pf::Value source = data.isDict() ? data : pf::Value::makeDict();
    auto counters = LoginCountersModel::fromDictionary(source);
    keepText(defaults, "rank", counters->mrgrade);
    keepText(defaults, "regisNumber", counters->regisNum);
    keepText(defaults, "createTime", counters->createtime);
    keepText(defaults, "isAdmin", counters->isAdmin);
    keepText(defaults, "loginNumber", counters->lognum);
    defaults.setBool("singalPoint", true);

    auto record = PCMAccountModel::fromDictionary(source);
    defaults.setString(GlobalUtils::kMemberIdKey, record->memberId);
    // The points and the cash as the service wrote them, not as a number read back.
    keepText(defaults, GlobalUtils::kTotalScoreKey, record->totalScore);
    keepText(defaults, GlobalUtils::kTotalAmountKey, record->totalAmount);
    defaults.setBool("isLoginPassword", false);
    defaults.setString("tempMobile", record->mobile);

    NotificationManager::shareManager()->setIsTask(std::string());
    defaults.synchronize();
    return record;
}

void saveMember(const PCMAccountModel& member) {
    GlobalUtils::saveMemberInformation(member.toDictionary());
    GlobalUtils::readMemberInformation();
}

void fetchSecurityDetails() { SecurityDetails::fetchForLoggedInMember(); }

std::shared_ptr<ServiceRequest> fetchAvatar(const std::string& mobile, std::function<void(const std::string& url)> done) {
    return PCMNWE::detailsMember(mobile, [done = std::move(done)](const ServiceReply& reply) {
        if (!reply.accepted()) return;
        std::string address = reply.data.toString();
        auto& defaults = pf::UserDefaults::standard();
        defaults.setString("avatarUrl", address);
        defaults.synchronize();
        if (done) done(address);
    });
}

std::shared_ptr<pf::View> sheetHost() { return RootViewHost::view(); }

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
