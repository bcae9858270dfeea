#pragma once
// The personal centre's screens against the fake service: its routes, the login sheet, and the
// screens of other folders it opens answered by stand-ins that show their route and parameters.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/AccountRoutes.h"
#include "account/LoginView.h"
#include "base/screens/AccountScreens.h"
#include "base/screens/CommonInfoScreens.h"
#include "base/screens/FriendsScreens.h"
#include "base/screens/OrdersScreens.h"
#include "base/screens/PersonalScreens.h"
#include "base/screens/PointsScreens.h"
#include "base/screens/WalletScreens.h"
#include "personal/PersonalRoutes.h"
#include "platform/ui/ImageView.h"
#include "platform/vendor/Analytics.h"
#include "support/FrontAlert.h"
#include "support/LoginSheet.h"
#include "support/RouteStandIn.h"
#include "support/ScreenFixture.h"
#include "widgets/ProgressOverlay.h"
#include "widgets/ProgressOverlayPCM.h"
#include "support/Notices.h"

namespace personal_test {

using harness::json;

// The profile update every editor sends.
inline constexpr const char* kUpdate = "member/upBsMemberr";
// A member's public profile, which the member home page loads.
inline constexpr const char* kProfile = "snsindex/getIndexDetail";

class PersonalTest : public harness::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        AccountRoutes::registerRoutes();
        PersonalRoutes::registerRoutes();
        harness::standIn(Routes::kWallet);
        harness::standIn(Routes::kCoupons);
        harness::standIn(Routes::kOrderListWaitPay);
        harness::standIn(Routes::kMemberLevel);
        harness::standIn(Routes::kMyFriends);
        harness::standIn(Routes::kFeedbackList);
        harness::standIn(Routes::kScoreLockSettings);
        harness::standIn(Routes::kGestureSettings);
        harness::standIn(Routes::kPassengers);
        harness::standIn(Routes::kAddressList);
        harness::standIn(Routes::kSetLoginPassword);
        harness::standIn(Routes::kChangeLoginPassword);
        harness::standIn(Routes::kMemberHomePage);
        // What the login sheet asks for after a login.
        service.notFound({"member/detailsMember", "member/detailsSecurity", "telephony/registerMachine"});
    }

    // The screen on top, as its type name (a stand-in: its route and parameters).
    std::string topName() const { return top()->typeName(); }
    // The stack's screens, bottom first, by type name.
    std::vector<std::string> stack() const {
        std::vector<std::string> names;
        for (const auto& screen : nav->viewControllers()) names.push_back(screen->typeName());
        return names;
    }

    // Logs in on the login sheet that is up, as the member would.
    void logInOnTheSheet(const std::string& memberId = "M1") { harness::logInOnTheSheet(d, service, memberId); }
    bool loginSheetUp() const { return harness::loginSheetUp(d); }

    static std::vector<std::string> events() { return pf::Analytics::shared().events(); }

    // The icon of the notice showing `text` ("" when no notice shows it).
    std::string noticeIcon(const std::string& text) const {
        for (auto v = d.find(text); v; v = v->superview()) {
            if (auto overlay = std::dynamic_pointer_cast<ProgressOverlay>(v)) {
                return harness::overlayIcon(d, overlay);
            }
        }
        return "";
    }
};

}  // namespace personal_test
