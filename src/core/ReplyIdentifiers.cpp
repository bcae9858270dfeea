#include "core/ReplyIdentifiers.h"

#include <cctype>

#include "platform/foundation/Strings.h"

namespace ReplyIdentifiers {

bool isIdentifier(std::string_view key) {
    std::string name;
    name.reserve(key.size());
    for (char c : key) {
        if (c != '_') name += char(std::tolower(static_cast<unsigned char>(c)));
    }
    for (std::string_view end : {"id", "no", "num", "number"}) {
        if (pf::hasSuffix(name, end)) return true;
    }
    return pf::contains(name, "token");
}

pf::JsonDocument::Walked walk(const pf::JsonDocument& reply, size_t maxBytes) {
    return reply.walk(maxBytes, isIdentifier);
}

}  // namespace ReplyIdentifiers
