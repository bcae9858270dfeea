#include "platform/net/AddressRule.h"

#include <atomic>
#include <mutex>
#include <optional>

#include "platform/foundation/Reset.h"
#include "platform/foundation/Strings.h"
#include "platform/net/URLParts.h"

namespace pf {
namespace {

struct RuleState {
    std::mutex mutex;
    std::vector<std::string> bases;
    std::atomic<unsigned> changes{0};  // counts changes of the bases
};

RuleState& ruleState() {
    static RuleState* s = [] {
        auto* st = new RuleState();
        registerReset([st] {
            std::lock_guard<std::mutex> lock(st->mutex);
            st->bases.clear();
            ++st->changes;
        });
        return st;
    }();
    return *s;
}

// An address of a host, read as the transfers read it; nullopt without a host.
std::optional<URLParts> partsOf(const std::string& url) {
    auto parts = parseURL(url);
    if (!parts || parts->host.empty()) return std::nullopt;
    return parts;
}

// A dotted IPv4 address of the 127.0.0.0/8 block (the parser has already normalised the form).
bool isLoopbackIPv4(const std::string& host) {
    auto parts = components(host, ".");
    if (parts.size() != 4 || parts[0] != "127") return false;
    for (const auto& part : parts) {
        if (part.empty() || part.size() > 3 || part.find_first_not_of("0123456789") != std::string::npos) return false;
        if (std::stoi(part) > 255) return false;
    }
    return true;
}

// Both paths are compared as a server that decodes escapes reads them: "%2e%2e" leaves the base.
bool isUnderBase(const URLParts& address, const std::string& base) {
    auto b = partsOf(base);
    if (!b || b->scheme != "http" || b->host != address.host || b->port != address.port) return false;
    auto path = decodedPath(address.path), basePath = decodedPath(b->path);
    if (!path || !basePath) return false;
    std::string prefix = *basePath;
    if (*path == prefix) return true;
    if (!hasSuffix(prefix, "/")) prefix += '/';
    return hasPrefix(*path, prefix);
}

bool permittedAddress(const std::string& url) {
    auto address = partsOf(url);
    if (!address) return false;
    if (address->scheme == "https") return true;
    if (address->scheme != "http") return false;
    const std::string& host = address->host;
    if (host == "localhost" || host == "[::1]" || isLoopbackIPv4(host)) return true;
    for (const auto& base : AddressRule::plainHttpBases()) {
        if (isUnderBase(*address, base)) return true;
    }
    return false;
}

}  // namespace

bool AddressRule::permits(const std::string& url) {
    // Each thread keeps its last answer while the bases stay as they were: a request's address is
    // checked by the service client and again by the transfer, and most requests go to one host.
    struct LastAnswer {
        unsigned changes = 0;
        bool known = false;
        bool permitted = false;
        std::string url;
    };
    thread_local LastAnswer last;
    const unsigned changes = ruleState().changes.load();  // read before the bases
    if (last.known && last.changes == changes && last.url == url) return last.permitted;
    last.permitted = permittedAddress(url);
    last.url = url;
    last.changes = changes;
    last.known = true;
    return last.permitted;
}

void AddressRule::setPlainHttpBases(std::vector<std::string> bases) {
    auto& s = ruleState();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.bases = std::move(bases);
    ++s.changes;
}

std::vector<std::string> AddressRule::plainHttpBases() {
    auto& s = ruleState();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.bases;
}

}  // namespace pf
