#include "core/SecretFields.h"

#include "platform/foundation/Strings.h"

namespace SecretFields {

bool isSecret(std::string_view key) {
    static constexpr std::string_view kWholeNames[] = {"sign", "ai.cp", "paymentcode", "code"};
    static constexpr std::string_view kNameParts[] = {"pwd",        "password", "passwd",   "psw",
                                                      "credential", "secret",   "signature"};
    const std::string name = pf::toLower(key);
    for (auto whole : kWholeNames) {
        if (name == whole) return true;
    }
    for (auto part : kNameParts) {
        if (name.find(part) != std::string::npos) return true;
    }
    return false;
}

}  // namespace SecretFields
