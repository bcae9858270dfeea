#include "app/demo/DemoFixtures.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "app/demo/DemoCalendar.h"
#include "platform/foundation/Strings.h"

namespace demo {

FixtureUnreadable::FixtureUnreadable(const std::string& file, const std::string& reason)
    : std::runtime_error(file + ": " + reason) {}

bool Fixtures::isSafePath(const std::string& path) {
    if (path.empty()) return false;
    for (const auto& segment : pf::components(path, "/")) {
        if (segment.empty() || segment == "." || segment == "..") return false;
        for (unsigned char c : segment) {
            if (!std::isalnum(c) && c != '_' && c != '.' && c != '-') return false;
        }
    }
    return true;
}

std::optional<pf::Value> Fixtures::read(const std::string& path) const {
    if (!isSafePath(path)) return std::nullopt;
    const std::string file = folder_ + "/" + path + ".json";
    // Never waiting: a FIFO or a device at the name is opened without waiting for its other end,
    // and then refused, since only a regular file is read.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // A fixture that is not there is none; one that is there and cannot be opened (no
        // descriptor left, no permission) is the service's failure, not an answer.
        if (errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG) return std::nullopt;
        throw FixtureUnreadable(file, std::strerror(errno));
    }
    // One past the budget is refused by its length (not the blocks it holds: a sparse file is as
    // long as it says), before a byte of it is read.
    struct stat st {};
    const bool known = ::fstat(fd, &st) == 0;
    if (!known || !S_ISREG(st.st_mode) || st.st_size > off_t(kMostBytes)) {
        const std::string reason = !known                  ? std::strerror(errno)
                                   : !S_ISREG(st.st_mode) ? "not a regular file"
                                                          : "larger than " + std::to_string(kMostBytes) + " bytes";
        ::close(fd);
        throw FixtureUnreadable(file, reason);
    }
    // At most the budget and one byte more: a file that grew after its size was looked at is
    // refused as one that was larger from the start, and never read on to its end.
    std::string text;
    char buffer[64 * 1024];
    while (text.size() <= kMostBytes) {
        const size_t wanted = std::min(sizeof buffer, kMostBytes + 1 - text.size());
        const ssize_t n = ::read(fd, buffer, wanted);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            throw FixtureUnreadable(file, std::strerror(error));
        }
        if (n == 0) break;
        bytesRead_ += size_t(n);
        text.append(buffer, size_t(n));
    }
    ::close(fd);
    if (text.size() > kMostBytes) throw FixtureUnreadable(file, "grew past " + std::to_string(kMostBytes) + " bytes");
    // A fixture that is there but empty or damaged is the service's failure too.
    auto fixture = pf::Value::parseJson(text);
    if (!fixture) throw FixtureUnreadable(file, "not JSON");
    return calendar::moved(std::move(*fixture), calendar::daysSinceFixtures());
}

}  // namespace demo
