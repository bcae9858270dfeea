#pragma once
// The screens of a companion post's applications, applicants, appraisals and comments against
// the fake service: each is pushed over a small host screen, as the post detail pushes it, so
// that its way back and its pop show on the navigation stack.
#include <memory>
#include <string>
#include <vector>

#include "../CommunityFixture.h"
#include "base/BaseViewController.h"
#include "platform/controllers/NavigationController.h"
#include "widgets/ProgressOverlayPCM.h"

namespace communitytest {

// The login sheet's form of a successful login of member M100, with the requests around it.
inline void scriptSheetLogin(harness::FakeService& service) {
    service.reply("member/login", json(R"({"result":{"code":"1000","msg":"登录成功"},"data":{
        "memberId":"M100","mobile":"13800138000","mrgrade":"3","isAdmin":0}})"));
    service.notFound({"member/detailsSecurity", "telephony/registerMachine", "member/detailsMember"});
}

class CompanionApplyTest : public CommunityTest {
protected:
    CompanionApplyTest() = default;
    explicit CompanionApplyTest(const pf::ScreenDriver::Options& driver) : CommunityTest(driver) {}

    std::shared_ptr<BaseViewController> host;

    // Pushes a fresh host and `screen` over it.
    void pushOverHost(const std::shared_ptr<pf::ViewController>& screen) {
        host = std::make_shared<BaseViewController>();
        nav->pushViewController(host, false);
        push(screen, 0.5);
    }
    bool backOnHost() const { return top() == host; }
    // The fields of the last request for `path` without the envelope.
    pf::Value sent(const std::string& path) const {
        auto request = service.lastRequest(path);
        return request ? callerFields(*request) : pf::Value();
    }
    static pf::Value list(const std::vector<pf::Value>& items) {
        pf::Value out = pf::Value::makeArray();
        for (const auto& item : items) out.push(item);
        return out;
    }
};

}  // namespace communitytest
