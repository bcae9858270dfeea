// The user-defaults file as a start finds it: read, its values taken by the typed readers, a
// change written and read back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzHome.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/UserDefaults.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzhome::prepare();
    auto& defaults = pf::UserDefaults::standard();
    const std::string path = defaults.filePath();
    if (!pf::FileManager::writeFile(path, std::string(reinterpret_cast<const char*>(data), size))) std::abort();
    defaults.reload();
    pf::Value all = defaults.dictionaryRepresentation();
    for (const auto& key : all.keys()) {
        (void)defaults.stringForKey(key);
        (void)defaults.integerForKey(key);
        (void)defaults.doubleForKey(key);
        (void)defaults.boolForKey(key);
        (void)defaults.arrayForKey(key);
        (void)defaults.dictionaryForKey(key);
    }
    // A change is written and the whole store reads back as it was in memory.
    defaults.setString("fuzzMarker", "1");
    pf::Value before = defaults.dictionaryRepresentation();
    if (!defaults.synchronize()) std::abort();
    defaults.reload();
    if (defaults.dictionaryRepresentation() != before) std::abort();
    return 0;
}
