#include "core/ReplyIdentifiers.h"

#include <cctype>
#include <vector>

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

std::optional<std::string> overlong(const pf::Value& value, size_t maxBytes) {
    // Only a long text needs its key looked at; the walk keeps its own stack.
    std::vector<const pf::Value*> pending{&value};
    while (!pending.empty()) {
        const pf::Value* v = pending.back();
        pending.pop_back();
        if (v->isArray()) {
            for (const auto& item : v->arr()) pending.push_back(&item);
        } else if (v->isDict()) {
            for (const auto& [key, item] : v->dict()) {
                if (item.isString() && item.asString().size() > maxBytes && isIdentifier(key)) return key;
                pending.push_back(&item);
            }
        }
    }
    return std::nullopt;
}

}  // namespace ReplyIdentifiers
