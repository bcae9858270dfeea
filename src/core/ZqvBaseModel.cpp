#include "core/ZqvBaseModel.h"

#include "platform/foundation/Archive.h"

using pf::Value;

namespace zqv_detail {

Value absent(bool complete) { return complete ? Value::null() : Value(); }

std::string keyForMember(const char* name) {
    std::string key(name);
    if (key.size() > 1 && key.back() == '_') key.pop_back();
    return key;
}

namespace {

template <class T>
T& as(void* f) {
    return *static_cast<T*>(f);
}
template <class T>
const T& as(const void* f) {
    return *static_cast<const T*>(f);
}
template <class T>
void copyPlain(void* to, const void* from) {
    as<T>(to) = as<T>(from);
}

}  // namespace

// Text: strings as they are; numbers in decimal ("12", "3.5"), flags "1"/"0"; null and
// containers: empty.
const ZqvFieldType kText{
    [](void* f, const Value& v) { as<std::string>(f) = v.toString(); },
    [](const void* f, bool complete) {
        const auto& s = as<std::string>(f);
        return complete || !s.empty() ? Value(s) : Value();
    },
    copyPlain<std::string>,
};

// Numbers and flags take numbers as they are and text leniently; anything else gives 0 / false.
const ZqvFieldType kInt{
    [](void* f, const Value& v) { as<int64_t>(f) = v.toInt(); },
    [](const void* f, bool) { return Value(as<int64_t>(f)); },
    copyPlain<int64_t>,
};

const ZqvFieldType kReal{
    [](void* f, const Value& v) { as<double>(f) = v.toDouble(); },
    [](const void* f, bool) { return Value(as<double>(f)); },
    copyPlain<double>,
};

const ZqvFieldType kFlag{
    [](void* f, const Value& v) { as<bool>(f) = v.toBool(); },
    [](const void* f, bool) { return Value(as<bool>(f)); },
    copyPlain<bool>,
};

// Optional numbers are absent for null and containers.
const ZqvFieldType kOptInt{
    [](void* f, const Value& v) {
        as<std::optional<int64_t>>(f) = v.isNumber() || v.isString() ? std::optional(v.toInt()) : std::nullopt;
    },
    [](const void* f, bool complete) {
        const auto& n = as<std::optional<int64_t>>(f);
        return n ? Value(*n) : absent(complete);
    },
    copyPlain<std::optional<int64_t>>,
};

const ZqvFieldType kOptReal{
    [](void* f, const Value& v) {
        as<std::optional<double>>(f) = v.isNumber() || v.isString() ? std::optional(v.toDouble()) : std::nullopt;
    },
    [](const void* f, bool complete) {
        const auto& n = as<std::optional<double>>(f);
        return n ? Value(*n) : absent(complete);
    },
    copyPlain<std::optional<double>>,
};

// Raw values are kept as sent; null becomes nil.
const ZqvFieldType kRaw{
    [](void* f, const Value& v) { as<Value>(f) = v.isNull() ? Value() : v; },
    [](const void* f, bool complete) {
        const auto& raw = as<Value>(f);
        return raw.isAbsent() ? absent(complete) : raw;
    },
    copyPlain<Value>,
};

}  // namespace zqv_detail

namespace {

constexpr int kArchiveVersion = 1;

// The tables of a record, the root's first, so that base-record fields come before their extensions.
std::vector<const ZqvFieldTable*> tableChain(const ZqvFieldTable& table) {
    std::vector<const ZqvFieldTable*> chain;
    for (const ZqvFieldTable* t = &table; t; t = t->base) chain.insert(chain.begin(), t);
    return chain;
}

std::string archiveType(const std::string& recordName, bool list) {
    return (list ? "records:" : "record:") + recordName;
}

}  // namespace

const ZqvFieldTable& ZqvBaseModel::qvStaticTable() {
    static const ZqvFieldTable table{nullptr, "ZqvBaseModel", {}};
    return table;
}

bool ZqvBaseModel::initWithDictionary(const Value& dictionary) {
    if (!dictionary.isDict()) return false;
    const Value::Dict& entries = dictionary.dict();
    for (const ZqvFieldTable* table : tableChain(fieldTable())) {
        for (const ZqvField& field : table->fields) {
            auto it = entries.find(field.key);  // the field's own key: no text is built per look-up
            if (it == entries.end() || it->second.isNil()) continue;  // a missing key leaves the field as it is
            field.type->read(field.locate(*this), it->second);
        }
    }
    return true;
}

Value ZqvBaseModel::dictionaryForm(bool complete) const {
    Value::Dict dict;
    for (const ZqvFieldTable* table : tableChain(fieldTable())) {
        for (const ZqvField& field : table->fields) {
            Value v = field.type->write(field.locate(const_cast<ZqvBaseModel&>(*this)), complete);
            if (!v.isNil()) dict[field.key] = std::move(v);
        }
    }
    return Value(std::move(dict));
}

Value ZqvBaseModel::toDictionary() const { return dictionaryForm(false); }

std::shared_ptr<ZqvBaseModel> ZqvBaseModel::copyRecord() const {
    auto copy = makeEmpty();
    for (const ZqvFieldTable* table : tableChain(fieldTable())) {
        for (const ZqvField& field : table->fields) {
            field.type->copy(field.locate(*copy), field.locate(const_cast<ZqvBaseModel&>(*this)));
        }
    }
    return copy;
}

Value ZqvBaseModel::archiveValue() const {
    return Value::makeDict({{"json", Value(dictionaryForm(true).toJson())}});
}

bool ZqvBaseModel::initWithArchiveValue(const Value& archived) {
    const Value& json = archived["json"];
    if (!json.isString()) return false;
    auto dictionary = Value::parseJson(json.asString());
    return dictionary && initWithDictionary(*dictionary);
}

bool ZqvBaseModel::archiveToFile(const std::string& path) const {
    return writeArchive(path, recordName(), false, archiveValue());
}

bool ZqvBaseModel::writeArchive(const std::string& path, const std::string& recordName, bool list,
                                const Value& root) {
    return pf::Archive::write(path, archiveType(recordName, list), kArchiveVersion, root);
}

std::optional<Value> ZqvBaseModel::readArchive(const std::string& path, const std::string& recordName, bool list) {
    return pf::Archive::read(path, archiveType(recordName, list), kArchiveVersion);
}
