#include "core/PCMNWE.h"

std::optional<std::string> PCMNWE::resultCode(const pf::Value& reply) {
    const pf::Value& code = reply["result"]["code"];
    if (code.isString() || code.isNumber()) return code.toString();
    return std::nullopt;
}

std::string PCMNWE::message(const pf::Value& reply) { return reply["result"]["msg"].toString(); }
