#pragma once
// The logged-in member, as a finished login leaves the device: the member record (mobile number
// 13800138000) saved and read back, so the member id is under "usermemberid" and the in-memory
// member is filled. One helper for every test that starts logged in; the login screens
// themselves are tested through the driver.
//
//   harness::logIn();                                   // member "M100"
//   harness::logIn("M7", json(R"({"name":"张三"})"));    // more members of the record
//   harness::storeTotalScore("1200");                   // the balance the home pane shows first
#include <string>

#include "core/GlobalUtils+Member.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/foundation/Value.h"

namespace harness {

inline void logIn(const std::string& memberId = "M100", const pf::Value& more = pf::Value()) {
    pf::Value record = pf::Value::makeDict({{"memberId", memberId}, {"mobile", "13800138000"}});
    for (const auto& [key, value] : more.dict()) record.set(key, value);
    GlobalUtils::saveMemberInformation(record);
    GlobalUtils::readMemberInformation();
}

// The points balance a login stores ("usertotalscore").
inline void storeTotalScore(const std::string& score) {
    pf::UserDefaults::standard().setString(GlobalUtils::kTotalScoreKey, score);
    pf::UserDefaults::standard().synchronize();
}

inline void logOut() { GlobalUtils::deleteMemberInformation(); }

}  // namespace harness
