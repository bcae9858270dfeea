#include "core/ServiceReply.h"

#include "core/PCMNWE.h"

ServiceReply ServiceReply::fromReply(const pf::Value& reply) {
    ServiceReply r;
    r.code = PCMNWE::resultCode(reply).value_or("");
    r.message = PCMNWE::message(reply);
    r.kind = r.code == "1000" ? Kind::Accepted : Kind::Refused;
    r.data = reply["data"];
    r.body = reply;
    return r;
}

ServiceReply ServiceReply::fromReply(pf::Value&& reply) {
    ServiceReply r;
    r.code = PCMNWE::resultCode(reply).value_or("");
    r.message = PCMNWE::message(reply);
    r.kind = r.code == "1000" ? Kind::Accepted : Kind::Refused;
    r.data = reply["data"];
    r.body = std::move(reply);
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
    r.body = pf::Value(pf::Value::Dict{});
    return r;
}
