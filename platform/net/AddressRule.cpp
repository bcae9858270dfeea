#include "platform/net/AddressRule.h"

#include <curl/curl.h>

#include <atomic>
#include <mutex>
#include <optional>

#include "platform/foundation/Reset.h"
#include "platform/foundation/Strings.h"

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

struct AddressParts {
    std::string scheme, host, port, path;
};

std::optional<AddressParts> partsOf(const std::string& url) {
    CURLU* handle = curl_url();
    if (!handle) return std::nullopt;
    std::optional<AddressParts> parts;
    if (curl_url_set(handle, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        auto get = [&](CURLUPart what, unsigned flags) {
            char* text = nullptr;
            std::string out;
            if (curl_url_get(handle, what, &text, flags) == CURLUE_OK && text) out = text;
            curl_free(text);
            return out;
        };
        parts = AddressParts{toLower(get(CURLUPART_SCHEME, 0)), toLower(get(CURLUPART_HOST, 0)),
                             get(CURLUPART_PORT, CURLU_DEFAULT_PORT), get(CURLUPART_PATH, 0)};
    }
    curl_url_cleanup(handle);
    if (parts && parts->host.empty()) return std::nullopt;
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

bool isUnderBase(const AddressParts& address, const std::string& base) {
    auto b = partsOf(base);
    if (!b || b->scheme != "http" || b->host != address.host || b->port != address.port) return false;
    std::string prefix = b->path.empty() ? "/" : b->path;
    if (address.path == prefix) return true;
    if (!hasSuffix(prefix, "/")) prefix += '/';
    return hasPrefix(address.path, prefix);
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
