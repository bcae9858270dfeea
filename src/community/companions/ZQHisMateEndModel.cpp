#include "community/companions/ZQHisMateEndModel.h"

#include "core/CheckUtils.h"
#include "platform/foundation/Strings.h"

std::string ZQHisMateEndModel::maskedName(const std::string& text) {
    if (text.empty()) return {};
    if (CheckUtils::isValidatePhone(text)) return pf::substringTo(text, 3) + "****" + pf::substringFrom(text, 7);
    const size_t length = pf::utf16Length(text);
    std::string masked = pf::substringTo(text, 1);
    for (size_t i = 1; i < length; ++i) masked += "*";
    return masked;
}

std::string ZQHisMateEndModel::partnersText() const {
    std::string joined;
    if (!partners.isArray()) return joined;
    const auto& list = partners.arr();
    for (size_t i = 0; i < list.size(); ++i) joined += (i ? " " : "") + maskedName(list[i].toString());
    return joined;
}
