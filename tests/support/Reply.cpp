#include "support/Reply.h"

#include "support/Json.h"

namespace harness {

namespace {

void mergeInto(pf::Value& into, const pf::Value& more) {
    for (const auto& [key, value] : more.dict()) {
        if (value.isDict() && into[key].isDict()) {
            mergeInto(into.dict()[key], value);
        } else {
            into.set(key, value);
        }
    }
}

}  // namespace

pf::Value replyWithData(const std::string& code, pf::Value data, const std::string& msg) {
    pf::Value out = pf::Value::makeDict({{"result", pf::Value::makeDict({{"code", code}, {"msg", msg}})}});
    if (!data.isNil()) out.set("data", std::move(data));
    return out;
}

pf::Value reply(const std::string& code, std::string_view dataJson, const std::string& msg) {
    return replyWithData(code, dataJson.empty() ? pf::Value() : json(std::string(dataJson)), msg);
}

pf::Value okReply(std::string_view dataJson, const std::string& msg) { return reply("1000", dataJson, msg); }

pf::Value refusedReply(const std::string& msg, const std::string& code) { return reply(code, "", msg); }

pf::Value merged(pf::Value reply, std::string_view more) {
    mergeInto(reply, json(std::string(more)));
    return reply;
}

}  // namespace harness
