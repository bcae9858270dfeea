#include "core/ServiceReply.h"

#include "core/PCMNWE.h"

ServiceReply ServiceReply::fromReply(const pf::Value& reply) {
    ServiceReply r;
    r.code = PCMNWE::resultCode(reply).value_or("");
    r.message = PCMNWE::message(reply);
    r.kind = r.code == "1000" ? Kind::Accepted : Kind::Refused;
    r.body = SharedValue(reply);
    r.data = r.body.member("data");
    return r;
}

ServiceReply ServiceReply::fromReply(pf::Value&& reply) {
    ServiceReply r;
    r.code = PCMNWE::resultCode(reply).value_or("");
    r.message = PCMNWE::message(reply);
    r.kind = r.code == "1000" ? Kind::Accepted : Kind::Refused;
    r.body = SharedValue(std::move(reply));
    r.data = r.body.member("data");
    return r;
}

ServiceReply ServiceReply::failure(NetError error) {
    ServiceReply r;
    r.kind = Kind::Failed;
    r.error = std::move(error);
    return r;
}

ServiceReply ServiceReply::handledByClient() {
    ServiceReply r;
    r.kind = Kind::Handled;
    r.body = SharedValue(pf::Value(pf::Value::Dict{}));
    return r;
}

pf::Value* ServiceReply::ownedData(const char* key) {
    body = SharedValue();
    pf::Value* own = data.exclusive();
    if (!own || !key) return own;
    if (!own->isDict()) return nullptr;
    auto& entries = own->dict();
    auto entry = entries.find(key);
    return entry == entries.end() ? nullptr : &entry->second;
}
