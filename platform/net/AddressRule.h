#pragma once
// AddressRule: which addresses may carry a request. https to any host; plain http only to this
// machine (127.0.0.0/8, localhost, [::1]) or under a plain-http base that a deployment setting
// allows (setPlainHttpBases). The HTTP client holds every transfer and every redirect it follows
// to this rule, so service requests, pictures and downloads all pass it. Addresses are read by
// the same URL parser the transfers use (URLParts). Thread-safe; a reset forgets the allowed bases.
#include <string>
#include <vector>

namespace pf {

class AddressRule {
public:
    static bool permits(const std::string& url);

    // Plain-http bases ("http://intranet.example.com/pics/"): an http address of the same host and
    // port whose path lies under the base's path is permitted, both paths compared as a server
    // that decodes escapes reads them ("%2e%2e" is ".."; see decodedPath). Other entries are ignored.
    static void setPlainHttpBases(std::vector<std::string> bases);
    static std::vector<std::string> plainHttpBases();
};

}  // namespace pf
