#pragma once
// The friends screens against the fake service: the screen fixture of the harness with the friends
// routes, the member home page and the invite screen answered by stand-ins, and the logged-in
// member "M100". The fake service keeps the member rules of the follow and bind paths: a request
// naming another member than the envelope's as the one acting is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Router.h"
#include "base/screens/FriendsScreens.h"
#include "base/screens/PersonalScreens.h"
#include "friends/FriendsRoutes.h"
#include "platform/foundation/Strings.h"
#include "support/FrontAlert.h"
#include "support/RouteStandIn.h"
#include "support/ScreenFixture.h"

namespace friends_test {

using harness::json;
using harness::okReply;
using harness::refusedReply;

inline constexpr const char* kMe = "M100";

class FriendsTest : public harness::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        FriendsRoutes::registerRoutes();
        harness::standIn(Routes::kMemberHomePage);
        logIn(kMe);
        for (const char* path : {"fans/focusOther", "fans/deleteFocus"}) service.refuseOtherMember(path, "memberId");
        service.refuseOtherMember("share/addMemberBand", "minorMember");
        service.refuseOtherMember("share/unbindMember", "minorMember");
    }

    // The fields the service received on the last request of `path`.
    pf::Value sent(const std::string& path) const {
        auto request = service.lastRequest(path);
        return request ? harness::callerFields(*request) : pf::Value();
    }
    // The name of the screen on top (a stand-in's route and parameters).
    std::string topName() const { return top() ? top()->typeName() : "none"; }
};

}  // namespace friends_test
