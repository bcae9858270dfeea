#include "platform/net/URLParts.h"

#include <curl/curl.h>

#include <vector>

#include "platform/foundation/Strings.h"

namespace pf {

std::optional<URLParts> parseURL(const std::string& url) {
    CURLU* handle = curl_url();
    if (!handle) return std::nullopt;
    std::optional<URLParts> parts;
    if (curl_url_set(handle, CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK) {
        auto get = [&](CURLUPart what, unsigned flags) {
            char* text = nullptr;
            std::string out;
            if (curl_url_get(handle, what, &text, flags) == CURLUE_OK && text) out = text;
            curl_free(text);
            return out;
        };
        parts = URLParts{toLower(get(CURLUPART_SCHEME, 0)), toLower(get(CURLUPART_HOST, 0)),
                         get(CURLUPART_PORT, CURLU_DEFAULT_PORT), get(CURLUPART_PATH, 0), get(CURLUPART_QUERY, 0)};
    }
    curl_url_cleanup(handle);
    return parts;
}

std::optional<URLParts> parseWebPageURL(const std::string& url) {
    std::string read;
    read.reserve(url.size());
    for (char c : url) {
        if (c != '\t' && c != '\n' && c != '\r') read += c;
    }
    const std::string scheme = toLower(read.substr(0, read.find(':')));
    if (scheme == "http" || scheme == "https" || scheme == "file") {
        const size_t end = read.find_first_of("?#");
        for (size_t i = 0; i < read.size() && i < end; ++i) {
            if (read[i] == '\\') read[i] = '/';
        }
    }
    return parseURL(read);
}

std::optional<std::string> queryParameter(const std::string& query, const std::string& name) {
    for (const auto& pair : components(query, "&")) {
        const size_t equals = pair.find('=');
        if (pair.substr(0, equals) != name) continue;
        const std::string value = equals == std::string::npos ? std::string() : pair.substr(equals + 1);
        int length = 0;
        char* text = curl_easy_unescape(nullptr, value.c_str(), int(value.size()), &length);
        if (!text) return std::nullopt;
        std::string decoded(text, size_t(length));
        curl_free(text);
        return decoded;
    }
    return std::nullopt;
}

std::optional<std::string> decodedPath(const std::string& path) {
    int length = 0;
    char* text = curl_easy_unescape(nullptr, path.c_str(), int(path.size()), &length);
    if (!text) return std::nullopt;
    std::string decoded(text, size_t(length));
    curl_free(text);
    // A NUL, a backslash (a separator to some servers) or a "..;" segment (".." with path
    // parameters, a parent to others) could name another folder than the one read here.
    if (decoded.find('\0') != std::string::npos || decoded.find('\\') != std::string::npos) return std::nullopt;
    // "." and ".." segments resolved, as RFC 3986 removes them.
    std::vector<std::string> kept;
    const auto segments = components(decoded, "/");
    for (size_t i = 0; i < segments.size(); ++i) {
        const std::string& s = segments[i];
        const bool last = i + 1 == segments.size();
        if (hasPrefix(s, "..;")) return std::nullopt;
        if (s == "." || s == "..") {
            if (s == ".." && kept.size() > 1) kept.pop_back();
            if (last) kept.emplace_back();  // "/a/.." is the folder "/"
            continue;
        }
        kept.push_back(s);
    }
    std::string out = join(kept, "/");
    if (!hasPrefix(out, "/")) out.insert(out.begin(), '/');
    return out;
}

std::string printableAddress(const std::string& url) {
    const size_t scheme = url.find("://");
    if (scheme == std::string::npos) return url;
    const size_t start = scheme + 3;
    const size_t end = url.find_first_of("/?#", start);
    const size_t at = end == std::string::npos ? url.rfind('@') : end == start ? std::string::npos : url.rfind('@', end - 1);
    if (at == std::string::npos || at < start) return url;
    return url.substr(0, start) + "***" + url.substr(at);
}

}  // namespace pf
