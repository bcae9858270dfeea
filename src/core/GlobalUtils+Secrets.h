#pragma once
// GlobalUtils: the member's secrets and the switches that go with them. The payment-password
// digest ("zhifuPwd"), the gesture digest ("CoreLockPWDKey") and the login-password digest (the
// member record's "pwd") are kept in the keychain (a file readable by the owner only), never in
// the user-defaults file. Every feature reads and writes them through secretForKey / setSecret /
// removeSecret (or CoreArchive, which keeps the two digests the same way).
#include <optional>
#include <string>

namespace GlobalUtils {

// ---- Keys ----
inline constexpr const char* kZhiFuPwdKey = "zhifuPwd";          // secret
inline constexpr const char* kGesturePwdKey = "CoreLockPWDKey";  // secret
inline constexpr const char* kLoginPwdKey = "pwd";               // secret

// ---- Payment password and gesture lock ----
// A payment-password digest is kept (non-empty).
bool hasSetZhiFuPwd();
// Password-free payment is off: false exactly when "isOnoff" as text is "1".
bool openOrClose();
// The gesture lock is on: false exactly when "isGesture" as text is "1".
bool gestureOpenOrClose();
// A gesture digest is kept (non-empty).
bool hasSetShouShiPwd();

// ---- Secrets (keychain) ----
std::optional<std::string> secretForKey(const std::string& key);
// Stores the secret and removes any copy of the key from the user defaults.
bool setSecret(const std::string& key, const std::string& value);
void removeSecret(const std::string& key);

}  // namespace GlobalUtils
