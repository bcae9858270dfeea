#include "app/demo/DemoFixtures.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>

#include "app/demo/DemoCalendar.h"
#include "platform/foundation/Strings.h"

namespace demo {

FixtureUnreadable::FixtureUnreadable(const std::string& file, int error)
    : std::runtime_error(file + ": " + std::strerror(error)) {}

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
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A fixture that is not there is none; one that is there and cannot be opened (no
        // descriptor left, no permission) is the service's failure, not an answer.
        if (errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG) return std::nullopt;
        throw FixtureUnreadable(file, errno);
    }
    std::string text;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            if (error == EISDIR) return std::nullopt;  // a folder of that name is no fixture
            throw FixtureUnreadable(file, error);
        }
        if (n == 0) break;
        text.append(buffer, size_t(n));
    }
    ::close(fd);
    auto fixture = pf::Value::parseJson(text);
    if (!fixture) return std::nullopt;
    return calendar::moved(std::move(*fixture), calendar::daysSinceFixtures());
}

}  // namespace demo
