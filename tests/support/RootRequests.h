#pragma once
// What the application asks the service for on its own around its root, whatever screen a test
// is about: after a login the member's avatar, the security details and the device's
// registration; with a member, each new root menu's security details and the home pane's task
// state, message settings, points and background pictures; the wallet pane's cash balance; the
// panes' banners and recommendations; the companions square's first page; the version check. A
// fixture that runs the root answers them 404 (service.notFound(harness::kRootRequests)) and a
// test that needs an answer scripts it.
#include <string>
#include <vector>

namespace harness {

inline const std::vector<std::string> kRootRequests = {
    "member/detailsMember", "member/detailsSecurity", "telephony/registerMachine", "task/isTask",
    "portrait/settingMessage", "score/queryScore", "backgroundImg/searchBackgroundImgs", "common/ad",
    "recommend/recommendList", "common/queryUserAppVersion", "tripmate/searchMate", "wallet/getWalletMoney",
};

}  // namespace harness
