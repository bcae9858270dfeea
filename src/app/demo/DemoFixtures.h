#pragma once
// DemoFixtures: the demo service's replies on file. The reply to a path is the whole envelope in
// <folder>/<path>.json. A path is made of segments of [A-Za-z0-9_.-] (no "." or ".." segment, no
// empty one); no other path is ever looked up on disk.
#include <atomic>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/foundation/Value.h"

namespace demo {

// A fixture that is there but cannot be read (no descriptor left to the process, no permission, a
// failed read), is no regular file (a folder, a FIFO, a socket, a device), is larger than
// Fixtures::kMostBytes (by its length, or grown past it while read) or is empty or not JSON: the
// service fails, it does not answer as if there were none.
struct FixtureUnreadable : std::runtime_error {
    FixtureUnreadable(const std::string& file, const std::string& reason);
};

class Fixtures {
public:
    // The most a fixture may hold: 4 MiB, many times the largest reply of resources/demo (about
    // 72 KB). A larger one is refused by its length before a byte of it is read; one that grows
    // past it after that look is read no further than the budget and one byte more, and refused.
    static constexpr size_t kMostBytes = 4 * 1024 * 1024;

    explicit Fixtures(std::string folder = {}) : folder_(std::move(folder)) {}

    // The folder, once: empty means the bundle's "demo" folder.
    void setFolder(std::string folder) { folder_ = std::move(folder); }
    const std::string& folder() const { return folder_; }

    // The fixture of `path`, its dates moved to the day the demo runs (DemoCalendar.h), or nullopt
    // when there is none or the path is not safe. Throws FixtureUnreadable when something is there
    // that cannot be read as a fixture; never waits (only a regular file is read).
    std::optional<pf::Value> read(const std::string& path) const;

    // Whether `path` (below the base) may name a fixture.
    static bool isSafePath(const std::string& path);

    // The bytes read from fixture files since it was made, by any thread.
    size_t bytesRead() const { return bytesRead_; }

private:
    std::string folder_;
    mutable std::atomic<size_t> bytesRead_{0};
};

}  // namespace demo
