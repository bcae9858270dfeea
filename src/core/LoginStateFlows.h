#pragma once
// Login-state flows of the application core: the logout sweep and the names the forced-logout
// plumbing shares. The navigation that follows (back to the menu, a new root) is the
// application's (root routes, see base/Routes.h).
#include <functional>
#include <memory>
#include <string>

namespace LoginStateFlows {

inline constexpr const char* kLogoutEvent = "login_setting_loginOut";
inline constexpr const char* kChangeHomeBgNotification = "changeHomeBgFromLocal";
inline constexpr const char* kAuroraNews = "auroraNews";
inline constexpr const char* kLogoutPath = "member/loginout";
inline constexpr const char* kOtherDeviceMessage =
    "你的账号在另一台移动设备上登录。若非本人操作，你的登录密码可能已经泄漏，请及时修改密码";
// Pending reasons kept in NotificationManager's isTask.
inline constexpr const char* kReasonExpired = "9998";      // "outOfLogin"
inline constexpr const char* kReasonOtherDevice = "8000";  // "singlePointOfLogin"
inline constexpr const char* kReasonPush = "9000";         // "auroraNews"

// The logout sweep without navigation: analytics "login_setting_loginOut"; every member-scoped
// key and secret removed (the payment keypad's "time", "frequency", "countdown" kept);
// `logintype` and `albumLoded` := NO; background pictures and the album table emptied;
// "changeHomeBgFromLocal" posted (with `sender` as object).
void clearLoginState(const std::shared_ptr<void>& sender = nullptr);
// The same sweep without the analytics event, for a logout whose screen reported it when the
// member asked to log out (the settings).
void sweepLoginState(const std::shared_ptr<void>& sender = nullptr);

// The hook that deletes the local background pictures (the album feature installs it).
void setBackgroundPhotoRemover(std::function<void()> remover);

}  // namespace LoginStateFlows
