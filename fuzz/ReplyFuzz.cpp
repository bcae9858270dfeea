// A service reply, as the client reads it: the body through the reply budget into a value, the
// result code and message, and the records the screens make of it, written to their archived
// form and read back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "FuzzHome.h"
#include "Nesting.h"
#include "core/PCMAccountModel.h"
#include "core/PCMAccountScoreModel.h"
#include "core/PCMNWE.h"
#include "core/ShareDataModel.h"
#include "platform/foundation/InputLimits.h"
#include "platform/foundation/JsonDocument.h"
#include "platform/net/HttpClient.h"

namespace {

// A record read from a reply is archived and read back unchanged, unless its archive nests past
// the depth budget (then it reads as absent).
template <class Record>
void roundTrip(const pf::Value& dictionary) {
    auto record = Record::fromDictionary(dictionary);
    if (!record) return;
    pf::Value form = record->dictionaryForm(true);
    (void)record->toDictionary().toJson();
    auto copy = record->mutableCopy();
    if (copy->dictionaryForm(true) != form) std::abort();
    auto restored = Record::fromArchiveValue(record->archiveValue());
    if (!restored) {
        if (form.depth() < pf::InputLimits::current().jsonDepth) std::abort();
        return;
    }
    if (restored->dictionaryForm(true) != form) std::abort();
}

// A list inside `data` read element by element is the list `data` holds read whole, and what is
// left of `data` is `data` with that list empty.
void sameInnerList(const pf::JsonDocument& document) {
    const std::vector<std::string> path{"root"};
    const auto data = document.member("data");
    const auto rest = document.member("data", path);
    if (!data != !rest) std::abort();
    if (!data) return;  // past the depth budget
    pf::Value list = pf::Value::makeArray();
    const bool all = document.forEachElement("data", path, [&list](pf::Value&& element) { list.push(std::move(element)); });
    const pf::Value& inner = (*data)["root"];
    pf::Value expected = *data;
    if (inner.isArray()) expected.set("root", pf::Value::makeArray());
    if (!all || *rest != expected || list != (inner.isArray() ? inner : pf::Value::makeArray()) ||
        document.memberListSize("data", path) != (inner.isArray() ? std::optional<size_t>(inner.size()) : std::nullopt)) {
        std::abort();
    }
}

// A long reply's list is read element by element: read so, the body gives every answer it gives
// parsed whole.
void samePieces(const std::string& body) {
    const size_t depth = pf::InputLimits::current().jsonDepth;
    const auto whole = pf::JsonDocument::read(body, depth);
    const auto pieces = pf::JsonDocument::readInPieces(body, depth, SIZE_MAX, "data", 0);
    if (!whole != !pieces) std::abort();
    if (!whole) return;
    const auto handed = [](const pf::JsonDocument& document) {
        pf::Value list = pf::Value::makeArray();
        const bool all = document.forEachElement("data", [&list](pf::Value&& element) { list.push(std::move(element)); });
        return std::make_pair(all, list);
    };
    const auto identifier = [](std::string_view key) { return key.size() % 2 == 0; };
    for (const size_t maxBytes : {size_t(0), size_t(8)}) {
        const auto a = whole->walk(maxBytes, identifier), b = pieces->walk(maxBytes, identifier);
        if (a.withinDepth != b.withinDepth || a.keyOfLongText != b.keyOfLongText) std::abort();
    }
    sameInnerList(*whole);
    sameInnerList(*pieces);
    if (whole->root() != pieces->root() || whole->root("data") != pieces->root("data") ||
        whole->member("data") != pieces->member("data") ||
        whole->memberListSize("data") != pieces->memberListSize("data") || handed(*whole) != handed(*pieces)) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzhome::prepare();
    pf::HttpResponse response;
    response.status = 200;
    response.body = fuzznesting::expand(data, size);
    samePieces(response.body);
    auto reply = response.json();
    if (!reply) return 0;
    if (reply->depth() > pf::InputLimits::current().jsonDepth) std::abort();
    (void)PCMNWE::resultCode(*reply);
    (void)PCMNWE::message(*reply);
    const pf::Value& payload = (*reply)["data"];
    const pf::Value& whole = *reply;
    for (const pf::Value* d : {&payload, &whole, &payload[0]}) {
        roundTrip<PCMAccountModel>(*d);
        roundTrip<PCMAccountScoreModel>(*d);
        roundTrip<ShareDataModel>(*d);
    }
    auto list = PCMAccountModel::arrayOfModelsFromDictionaries(payload);
    for (const auto& record : list) (void)record->toDictionary();
    // What was read can be written and read again.
    auto again = pf::Value::parseJson(reply->toJson());
    if (!again || *again != *reply) std::abort();
    return 0;
}
