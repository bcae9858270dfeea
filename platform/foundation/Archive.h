#pragma once
// Archive: a typed, versioned file holding one Value (a saved record, a cached list).
// The file says what it holds and in which version; a reader that asks for another type or
// version, or finds the file missing or damaged, gets nothing (and starts afresh), never a crash.
#include <optional>
#include <string>

#include "platform/foundation/Value.h"

namespace pf {

class Archive {
public:
    // Atomic: a reader sees the previous archive or this one, never a part. A root that could not
    // be read back (nested past InputLimits::jsonDepth, or a file past homeFileBytes) is not
    // written: false. A file past homeFileBytes reads as absent.
    static bool write(const std::string& path, const std::string& type, int version, const Value& root);
    static std::optional<Value> read(const std::string& path, const std::string& type, int version);
};

}  // namespace pf
