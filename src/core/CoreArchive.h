#pragma once
// CoreArchive: small named texts of the application (the gesture digest, switches), stored under
// a key and written to disk at once.
//
// Texts go to the standard user defaults, except the password digests, which are secrets: the
// payment-password digest "zhifuPwd" and the gesture digest "CoreLockPWDKey" are kept in the
// keychain (a file readable by the owner only), under the same key, and never in the plain
// user-defaults file. Code that reads or writes those two keys goes through CoreArchive.
#include <string>

#include "platform/foundation/Value.h"

class CoreArchive {
public:
    // Stores the text under the key and writes it through at once.
    static void setStr(const std::string& value, const std::string& key);
    // The object stored under the key, as stored (no conversion); nil when there is none.
    static pf::Value strForKey(const std::string& key);
    // Removes the key (from the keychain for a secret).
    static void removeStrForKey(const std::string& key);

    // Whether the key names a secret kept in the keychain.
    static bool isSecretKey(const std::string& key);
};
