#include "core/ServiceReply.h"

#include "platform/foundation/JsonDocument.h"

ServiceReply ServiceReply::fromReply(const pf::Value& reply) {
    ServiceReply r;
    r.code = PCMNWE::resultCode(reply).value_or("");
    r.message = PCMNWE::message(reply);
    r.kind = r.code == "1000" ? Kind::Accepted : Kind::Refused;
    r.body = SharedValue(reply);
    r.data = r.body.member(kDataKey);
    return r;
}

ServiceReply ServiceReply::fromReply(pf::Value&& reply) {
    ServiceReply r;
    r.code = PCMNWE::resultCode(reply).value_or("");
    r.message = PCMNWE::message(reply);
    r.kind = r.code == "1000" ? Kind::Accepted : Kind::Refused;
    r.body = SharedValue(std::move(reply));
    r.data = r.body.member(kDataKey);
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

const pf::Value& ReplyData::value() {
    if (whole_) return *whole_;
    if (handedOver_) return whole_.emplace(pf::Value::Array{});
    if (!handedPath_.empty()) {
        // The rest of `data`, the list handed over left empty.
        return whole_.emplace(document_.member(ServiceReply::kDataKey, handedPath_).value_or(pf::Value()));
    }
    return whole_.emplace(document_.member(ServiceReply::kDataKey).value_or(pf::Value()));
}

size_t ReplyData::listSize() const {
    if (whole_) return whole_->isArray() ? whole_->size() : 0;
    return handedOver_ ? 0 : document_.memberListSize(ServiceReply::kDataKey).value_or(0);
}

void ReplyData::forEachElement(const std::function<void(pf::Value&&)>& take) {
    if (whole_) {  // built whole already: its elements are handed over from it
        if (!whole_->isArray()) return;
        for (pf::Value& element : whole_->arr()) take(std::move(element));
        whole_->arr().clear();
        return;
    }
    if (handedOver_ || !document_.memberListSize(ServiceReply::kDataKey)) return;
    handedOver_ = true;
    document_.forEachElement(ServiceReply::kDataKey, take);
}

pf::Value ReplyData::take() {
    value();
    pf::Value taken = std::move(*whole_);
    whole_.emplace();
    return taken;
}

namespace {

// The list at `path` inside `data` built whole, when there is one.
pf::Value* listAt(pf::Value& data, const ReplyData::Path& path) {
    pf::Value* at = &data;
    for (const auto& key : path) {
        if (!at->isDict()) return nullptr;
        auto entry = at->dict().find(key);
        if (entry == at->dict().end()) return nullptr;
        at = &entry->second;
    }
    return at->isArray() ? at : nullptr;
}

}  // namespace

size_t ReplyData::listSize(const Path& path) const {
    if (whole_) {
        const pf::Value* list = &*whole_;
        for (const auto& key : path) list = &(*list)[key];
        return list->isArray() ? list->size() : 0;
    }
    if (handedOver_ || !handedPath_.empty()) return 0;
    return document_.memberListSize(ServiceReply::kDataKey, path).value_or(0);
}

void ReplyData::forEachElement(const Path& path, const std::function<void(pf::Value&&)>& take) {
    if (whole_) {  // built whole already: its elements are handed over from it
        pf::Value* list = listAt(*whole_, path);
        if (!list) return;
        for (pf::Value& element : list->arr()) take(std::move(element));
        list->arr().clear();
        return;
    }
    if (path.empty() || handedOver_ || !handedPath_.empty() ||
        !document_.memberListSize(ServiceReply::kDataKey, path)) {
        return;
    }
    handedPath_ = path;
    document_.forEachElement(ServiceReply::kDataKey, path, take);
}

pf::Value ReplyData::left() && {
    value();
    return std::move(*whole_);
}

std::optional<std::string> PCMNWE::resultCode(const pf::Value& reply) {
    const pf::Value& code = reply["result"]["code"];
    if (code.isString() || code.isNumber()) return code.toString();
    return std::nullopt;
}

std::string PCMNWE::message(const pf::Value& reply) { return reply["result"]["msg"].toString(); }
