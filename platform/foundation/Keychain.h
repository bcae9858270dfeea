#pragma once
// Keychain: small secrets (tokens, the member's account) kept outside the application home, so
// that they outlive the application being removed and installed again (Sandbox::wipeHome()).
// One file per item, readable by the owner only (0600), in a folder made 0700 (one that is there
// keeps its mode). Removing an item removes only a file the keychain wrote (a regular file of
// this user's), by its name, from the keychain folder itself (FileManager::remove): anything else at
// its name, a folder included, is left whole and said. A key is
// escaped into the file name, so no key can name a file outside the folder; an empty key is refused.
// The folder is a setting: $QV_KEYCHAIN, else ~/.local/share/qorvane-keychain. The first write that
// fails (setString false) is said on the standard error with the system's reason; later ones are not.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

class Keychain {
public:
    static bool setString(const std::string& key, const std::string& value);
    static std::optional<std::string> stringForKey(const std::string& key);
    static bool removeItemForKey(const std::string& key);
    static std::vector<std::string> allKeys();

    static std::string directory();
    static void setDirectory(const std::string& path);
    // A fresh empty folder for a test; removed on reset.
    static std::string useTemporaryDirectory();

    // A number that changes whenever an item may read differently: an item written or removed
    // through this class, another folder, a reset.
    static uint64_t changeCount();

    // The file name a key is stored under.
    static std::string fileNameForKey(const std::string& key);
    // Whether a name in the folder is one the keychain writes there: an item, or the temporary file
    // of an item's write.
    static bool isOwnName(std::string_view name);
};

}  // namespace pf
