#include "core/UrlCommon.h"

#include "platform/foundation/Strings.h"

namespace UrlCommon {

pf::Value queryParams(const std::string& address) {
    pf::Value params = pf::Value::makeDict();
    size_t question = address.find('?');
    if (question == std::string::npos) return params;
    std::string query = address.substr(question + 1);
    if (size_t hash = query.find('#'); hash != std::string::npos) query.resize(hash);
    for (const std::string& pair : pf::components(query, "&")) {
        if (pair.empty()) continue;
        size_t equals = pair.find('=');
        if (equals == 0) continue;  // no name
        if (equals == std::string::npos) {
            params.set(pair, std::string());
        } else {
            params.set(pair.substr(0, equals), pair.substr(equals + 1));
        }
    }
    return params;
}

}  // namespace UrlCommon
