#include "core/ZqvBaseModel.h"

#include <algorithm>

#include "platform/foundation/Archive.h"
#include "platform/foundation/InputLimits.h"

using pf::Value;

namespace {
thread_local ZqvRecordBudget* recordBudget = nullptr;
}  // namespace

ZqvRecordBudget::ZqvRecordBudget(size_t replyBytes) : outer_(recordBudget) {
    const pf::InputLimits limits = pf::InputLimits::current();
    const size_t most = SIZE_MAX - limits.replyRecordsBytes;
    left_ = (limits.replyRecordsMultiple && replyBytes > most / limits.replyRecordsMultiple)
                ? SIZE_MAX
                : replyBytes * limits.replyRecordsMultiple + limits.replyRecordsBytes;
    recordBudget = this;
}

ZqvRecordBudget::~ZqvRecordBudget() { recordBudget = outer_; }

bool ZqvRecordBudget::charge(size_t bytes) {
    ZqvRecordBudget* budget = recordBudget;
    if (!budget) return true;
    if (budget->spent_ || bytes > budget->left_) {
        budget->spent_ = true;
        return false;
    }
    budget->left_ -= bytes;
    return true;
}

size_t ZqvRecordBudget::affordable(size_t bytes) {
    const ZqvRecordBudget* budget = recordBudget;
    if (!budget) return SIZE_MAX;
    return budget->spent_ ? 0 : budget->left_ / std::max<size_t>(bytes, 1);
}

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
    [](void* f, Value&& v) {
        // A text is moved straight into the field (one move: this runs for every text of a list).
        if (const std::string* text = v.ifString()) {
            std::string& given = const_cast<std::string&>(*text);
            as<std::string>(f) = std::move(given);
            given.clear();
        } else {
            as<std::string>(f) = v.toString();
        }
    },
    [](const void* f, bool complete) {
        const auto& s = as<std::string>(f);
        return complete || !s.empty() ? Value(s) : Value();
    },
    copyPlain<std::string>,
};

// Numbers and flags take numbers as they are and text leniently; anything else gives 0 / false.
const ZqvFieldType kInt{
    [](void* f, const Value& v) { as<int64_t>(f) = v.toInt(); },
    nullptr,
    [](const void* f, bool) { return Value(as<int64_t>(f)); },
    copyPlain<int64_t>,
};

const ZqvFieldType kReal{
    [](void* f, const Value& v) { as<double>(f) = v.toDouble(); },
    nullptr,
    [](const void* f, bool) { return Value(as<double>(f)); },
    copyPlain<double>,
};

const ZqvFieldType kFlag{
    [](void* f, const Value& v) { as<bool>(f) = v.toBool(); },
    nullptr,
    [](const void* f, bool) { return Value(as<bool>(f)); },
    copyPlain<bool>,
};

// Optional numbers are absent for null and containers.
const ZqvFieldType kOptInt{
    [](void* f, const Value& v) {
        as<std::optional<int64_t>>(f) = v.isNumber() || v.isString() ? std::optional(v.toInt()) : std::nullopt;
    },
    nullptr,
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
    nullptr,
    [](const void* f, bool complete) {
        const auto& n = as<std::optional<double>>(f);
        return n ? Value(*n) : absent(complete);
    },
    copyPlain<std::optional<double>>,
};

// Raw values are kept as sent; null becomes nil.
const ZqvFieldType kRaw{
    [](void* f, const Value& v) { as<Value>(f) = v.isNull() ? Value() : v; },
    [](void* f, Value&& v) { as<Value>(f) = v.isNull() ? Value() : std::move(v); },
    [](const void* f, bool complete) {
        const auto& raw = as<Value>(f);
        return raw.isAbsent() ? absent(complete) : raw;
    },
    copyPlain<Value>,
};

}  // namespace zqv_detail

namespace {

constexpr int kArchiveVersion = 1;

// Calls `visit(field, value)` for each field whose key the dictionary holds with a value other
// than nil (a missing key leaves the field as it is). Both are ordered by key, so they are walked
// side by side, unless the dictionary is much larger than the record: then each field looks its
// key up. `last` tells whether a later field reads the same entry.
template <class Entries, class Visit>
void forEachEntry(const ZqvFieldTable& table, Entries& entries, Visit visit) {
    const auto& fields = table.byKey;
    const auto at = [&](size_t i, auto entry) {
        if (entry == entries.end() || entry->second.isNil()) return;
        const bool last = i + 1 == fields.size() || fields[i + 1]->key != fields[i]->key;
        visit(*fields[i], entry->second, last);
    };
    if (entries.size() > 4 * fields.size() + 8) {
        for (size_t i = 0; i < fields.size(); ++i) at(i, entries.find(fields[i]->key));
        return;
    }
    auto entry = entries.begin();
    for (size_t i = 0; i < fields.size() && entry != entries.end(); ++i) {
        int order = 0;
        while (entry != entries.end() && (order = entry->first.compare(fields[i]->key)) < 0) ++entry;
        if (entry != entries.end() && order == 0) at(i, entry);
    }
}

std::string archiveType(const std::string& recordName, bool list) {
    return (list ? "records:" : "record:") + recordName;
}

}  // namespace

ZqvFieldTable::ZqvFieldTable(const ZqvFieldTable* base, const char* recordName, std::vector<ZqvField> fields)
    : base(base), recordName(recordName), fields(std::move(fields)) {
    if (base) chain = base->chain;
    for (const ZqvField& field : this->fields) chain.push_back(&field);
    byKey = chain;
    std::stable_sort(byKey.begin(), byKey.end(), [](const ZqvField* a, const ZqvField* b) { return a->key < b->key; });
}

const ZqvFieldTable& ZqvBaseModel::qvStaticTable() {
    static const ZqvFieldTable table{nullptr, "ZqvBaseModel", {}};
    return table;
}

bool ZqvBaseModel::initWithDictionary(const Value& dictionary) {
    if (!dictionary.isDict()) return false;
    forEachEntry(fieldTable(), dictionary.dict(), [this](const ZqvField& field, const Value& value, bool) {
        field.type->read(field.locate(*this), value);
    });
    return true;
}

bool ZqvBaseModel::initWithDictionary(Value&& dictionary) {
    if (!dictionary.isDict()) return false;
    forEachEntry(fieldTable(), dictionary.dict(), [this](const ZqvField& field, Value& value, bool last) {
        // An entry that a later field reads too is read as it is; the last one takes it.
        if (field.type->take && last) field.type->take(field.locate(*this), std::move(value));
        else field.type->read(field.locate(*this), value);
    });
    return true;
}

Value ZqvBaseModel::dictionaryForm(bool complete) const {
    Value::Dict dict;
    for (const ZqvField* field : fieldTable().chain) {
        Value v = field->type->write(field->locate(const_cast<ZqvBaseModel&>(*this)), complete);
        if (!v.isNil()) dict[field->key] = std::move(v);
    }
    return Value(std::move(dict));
}

Value ZqvBaseModel::toDictionary() const { return dictionaryForm(false); }

std::shared_ptr<ZqvBaseModel> ZqvBaseModel::copyRecord() const {
    auto copy = makeEmpty();
    for (const ZqvField* field : fieldTable().chain) {
        field->type->copy(field->locate(*copy), field->locate(const_cast<ZqvBaseModel&>(*this)));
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
