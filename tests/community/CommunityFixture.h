#pragma once
// The community's screens against the fake service: the one screen fixture (driver, fake
// service, bases, resources, the opener's stack) with the real routes of the login sheet, the
// keypad, the top-up, the member home page and the community's own, and helpers for question rows
// and replies.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/AccountRoutes.h"
#include "base/KTBTabBarController.h"
#include "base/Router.h"
#include "base/Routes.h"
#include "base/screens/CommunityScreens.h"
#include "community/CommunityRoutes.h"
#include "personal/PersonalRoutes.h"
#include "platform/ui/ImageView.h"
#include "points/PointsRoutes.h"
#include "support/ScreenFixture.h"
#include "widgets/ProgressOverlay.h"
#include "support/Notices.h"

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

class CommunityTest : public harness::ScreenTest {
protected:
    CommunityTest() = default;
    explicit CommunityTest(const pf::ScreenDriver::Options& driver) : harness::ScreenTest(driver) {}

    void SetUp() override {
        harness::ScreenTest::SetUp();
        AccountRoutes::registerRoutes();
        PointsRoutes::registerRoutes();
        PersonalRoutes::registerRoutes();
        CommunityRoutes::registerRoutes();
    }

    // The icon of the notice showing `text` ("" when none shows it).
    std::string noticeIcon(const std::string& text) const {
        for (auto v = d.find(text); v; v = v->superview()) {
            if (auto overlay = std::dynamic_pointer_cast<ProgressOverlay>(v)) {
                return harness::overlayIcon(d, overlay);
            }
        }
        return "";
    }
};

}  // namespace communitytest
