#pragma once
// URLParts: an address as the URL parser of the transfers (libcurl's) reads it. Whatever decides
// where something goes or who asks (the address rule, the web bridge, the addresses other
// applications open the client with) reads addresses here, never by hand, so that it reads them
// as the transfers and the web pages do. Thread-safe.
#include <optional>
#include <string>

namespace pf {

struct URLParts {
    std::string scheme;  // lower case
    std::string host;    // lower case; "" when the address has none (file:///…)
    std::string port;    // the scheme's default when none is written; "" when it has none
    std::string path;    // as written, dot segments resolved
    std::string query;   // as written, without the "?"; "" when there is none
};

// nullopt for what the parser refuses. Schemes it does not know are read by the same rules.
std::optional<URLParts> parseURL(const std::string& url);
// An address a web page stands at, read as a web engine reads it: tabs and line breaks dropped,
// and for web schemes (http, https, file) a "\" before the query taken as "/", so that
// "https://a.example\@b.example/" stands at a.example, as the page's own origin would say.
std::optional<URLParts> parseWebPageURL(const std::string& url);

// The value of the query parameter named exactly `name` (its first), percent escapes decoded;
// nullopt when the query has none.
std::optional<std::string> queryParameter(const std::string& query, const std::string& name);

// A path as a server that decodes percent escapes reads it: escapes decoded, then "." and ".."
// segments resolved. nullopt when an escape stands for a NUL or is not one, or when the decoded
// path holds a backslash or a segment beginning "..;".
std::optional<std::string> decodedPath(const std::string& path);

// An address as it may be printed: a user and password in it (what stands before an "@" of the
// host part) shown as "***". The host part ends at the first "/", "?" or "#", so whatever a
// parser might take for the user part is hidden.
std::string printableAddress(const std::string& url);

}  // namespace pf
