#pragma once
// The community's question screens against the fake service: a fresh driver (virtual clock,
// 375 × 667), the bundle's image catalogue, the main and points bases at the fake service, the
// real routes of the login sheet, the keypad, the top-up and the member home page, and helpers
// for question rows and replies.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/AccountRoutes.h"
#include "base/KTBTabBarController.h"
#include "base/Router.h"
#include "base/Routes.h"
#include "community/CommunityRoutes.h"
#include "core/AppSettings.h"
#include "core/BuildPaths.h"
#include "personal/PersonalRoutes.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/ShownAlert.h"
#include "platform/foundation/Sandbox.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/net/NetworkInterfaces.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Window.h"
#include "points/PointsRoutes.h"
#include "support/FakeService.h"
#include "support/Json.h"
#include "support/Member.h"
#include "support/Reply.h"
#include "widgets/ProgressOverlay.h"

namespace communitytest {

using harness::json;
using pf::Value;

inline constexpr const char* kQuestionList = "qa/questionList";

// One question of a list reply; `fields` adds to or replaces the defaults.
inline Value question(const std::string& id, const Value& fields = Value::makeDict()) {
    Value q = Value::makeDict({{"qtId", id},
                               {"memberId", "M9"},
                               {"questionTitle", "问题" + id},
                               {"questionContent", "内容" + id},
                               {"createDate", "2026-01-14 09:00:00"},
                               {"userName", "游客" + id},
                               {"answerNums", "2"},
                               {"focusNums", "3"},
                               {"state", "1"},
                               {"topState", "0"}});
    for (const auto& [key, value] : fields.dict()) q.set(key, value);
    return q;
}

inline std::vector<Value> questions(int count, const std::string& prefix = "Q") {
    std::vector<Value> out;
    for (int i = 1; i <= count; ++i) out.push_back(question(prefix + std::to_string(i)));
    return out;
}

inline Value reply(const std::string& code, const Value& data = Value::makeDict(), const std::string& msg = "服务说不") {
    return harness::replyWithData(code, data, msg);
}

// A reply envelope whose `data` is the rows themselves.
inline Value rowsReply(const std::vector<Value>& rows, const std::string& code = "1000") {
    Value data = Value::makeArray();
    for (const auto& r : rows) data.push(r);
    return reply(code, data);
}

using harness::callerFields;

class CommunityTest : public ::testing::Test {
protected:
    std::unique_ptr<pf::ScreenDriver> d;
    harness::FakeService service;
    std::string savedBundle;
    pf::ScreenDriver::Options options;  // set by a fixture before SetUp (a device, say)

    void SetUp() override {
        d = std::make_unique<pf::ScreenDriver>(options);
        savedBundle = pf::Sandbox::bundlePath();
        pf::Sandbox::setBundlePath(BuildPaths::resourcesDir());
        AppSettings::shared().setMainBase(service.baseUrl());
        AppSettings::shared().setPointsBase(service.baseUrl());
        pf::NetworkInterfaces::setAddresses({});
        AccountRoutes::registerRoutes();
        PointsRoutes::registerRoutes();
        PersonalRoutes::registerRoutes();
        CommunityRoutes::registerRoutes();
    }
    void TearDown() override {
        d.reset();
        pf::Sandbox::setBundlePath(savedBundle);
    }

    static pf::UserDefaults& defaults() { return pf::UserDefaults::standard(); }

    // The screen on top of the window's navigation stack.
    std::shared_ptr<pf::ViewController> top() const {
        auto nav = std::dynamic_pointer_cast<pf::NavigationController>(d->window()->rootViewController());
        return nav ? nav->topViewController() : nullptr;
    }
    template <class T>
    std::shared_ptr<T> topAs() const {
        return std::dynamic_pointer_cast<T>(top());
    }
    std::shared_ptr<pf::ShownAlert> alert() const { return pf::ShownAlert::front(); }
    // The icon of the notice showing `text` ("" when none shows it).
    std::string noticeIcon(const std::string& text) const {
        for (auto v = d->find(text); v; v = v->superview()) {
            if (auto overlay = std::dynamic_pointer_cast<ProgressOverlay>(v)) {
                return overlay->icon() ? overlay->icon()->name() : std::string("(none)");
            }
        }
        return "";
    }
};

}  // namespace communitytest
