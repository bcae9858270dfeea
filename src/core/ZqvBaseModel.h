#pragma once
// ZqvBaseModel: the base of the reply records. A record declares its fields once, with QV_FIELDS:
//
//     class ShareDataModel : public ZqvBaseModel {
//         QV_FIELDS(ShareDataModel,
//             (Text, shareTitle),
//             (Int, count, 10),                  // a third element is the field's initial value
//             (Record<PCMAccountScoreModel>, accountScore),
//             (RecordList<NewCabinModel>, cabins),
//             (Text, operator_))                 // a trailing "_" is dropped from the key: "operator"
//     public:
//         // the record's own methods, if any
//     };
//
// The macro opens a public section declaring the members, and the table through which the base
// fills them from a reply dictionary, turns them back into one, copies and archives them. The
// field name is the reply key. Field types: Text (std::string), Int (int64_t; other integers
// work), Real (double), Flag (bool), OptInt / OptReal (a number that may be absent), Raw (pf::Value: other arrays and
// anything kept as the service sent it), Record<T> (std::shared_ptr<T>, T a record) and
// RecordList<T> (std::vector<std::shared_ptr<T>>), or a field type of one's own: a class with a
// static `ZqvFieldType qvFieldType` saying how it is read and written (a value that a record
// rewrites as it reads it, say). A record extending another record uses
// QV_FIELDS_EXTEND(Class, BaseRecord, fields...); the base record's fields come first. A type
// whose name holds a comma needs an alias. The class gets fromDictionary(), mutableCopy(),
// arrayOfModelsFromDictionaries() and the archive functions, typed for itself.
//
// Reading a dictionary (initWithDictionary / fromDictionary):
// - each declared field takes the value of its key; keys without a field are ignored;
// - a missing key leaves the field as it was (as the record's construction left it);
// - null, or a value that cannot be read as the field's type (a list for a text), empties the
//   field: "", 0, false, absent number, nil, no record, empty list;
// - a number for a text field becomes its decimal text ("12", "3.5"), a flag "1"/"0";
// - text for a number or flag field is read leniently ("12" → 12, "3.5abc" → 3.5, "YES" → true);
// - a dictionary for a record field becomes that record; a list for a record-list field becomes
//   one record per dictionary element (other elements are skipped).
//
// toDictionary(): one entry per field holding a value, under the field's key: numbers and flags
// always (flags as booleans), texts when not empty, optional numbers when set, records as their
// own dictionaries, record lists when not empty, raw values when not nil.
//
// Archiving: a record is kept as its JSON text under the key "json", in a typed archive
// (pf::Archive) named after the class; a missing, damaged or foreign file reads as absent.
// The archived text holds every field (also empty ones), so a record reads back exactly.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/ForEach.h"
#include "platform/foundation/Value.h"

class ZqvBaseModel;

// How the base reads, writes and copies a field of one type. `field` points at the member.
struct ZqvFieldType {
    void (*read)(void* field, const pf::Value& value);
    // The same, taking texts, raw values and records' values over from `value`; nullptr where
    // there is nothing to take (numbers and flags): `read` is used.
    void (*take)(void* field, pf::Value&& value);
    // The field's value for a dictionary; nil for "no entry". `complete` keeps empty fields
    // (empty texts and lists as such, absent values as null), for archiving.
    pf::Value (*write)(const void* field, bool complete);
    void (*copy)(void* to, const void* from);
};

// One declared field of a record: its key, its type, and where the member lies in a record.
struct ZqvField {
    std::string key;
    const ZqvFieldType* type;
    void* (*locate)(ZqvBaseModel& record);
};

struct ZqvFieldTable {
    ZqvFieldTable(const ZqvFieldTable* base, const char* recordName, std::vector<ZqvField> fields);
    ZqvFieldTable(const ZqvFieldTable&) = delete;
    ZqvFieldTable& operator=(const ZqvFieldTable&) = delete;

    const ZqvFieldTable* base;  // the fields of the record this one extends; nullptr for the root
    const char* recordName;
    std::vector<ZqvField> fields;
    // Every field of the record, those of the records it extends first (as declared); and the
    // same ordered by key (fields of one key in that order), worked out once.
    std::vector<const ZqvField*> chain;
    std::vector<const ZqvField*> byKey;
};

// What the records made from one reply may take. While a budget is in force on a thread (the
// service client puts one in force while it decodes a reply, its mapper included, and while the
// reply's handler runs), each record made from a dictionary (fromDictionary, a list of records, a
// record or record-list field) is charged its own size; once the charges would pass the budget
// it is spent, and no more records are made from dictionaries while it is in force:
// fromDictionary gives nullptr, a record field stays empty, a list leaves its element out. The
// budget of a reply of n bytes is InputLimits::replyRecordsMultiple × n + replyRecordsBytes: a
// record costs the same (about a kilobyte) whether its element is "{}" or fills every field, so a
// list of short elements could otherwise take hundreds of times its reply.
class ZqvRecordBudget {
public:
    // In force on this thread until destroyed (the budget in force before it then again).
    explicit ZqvRecordBudget(size_t replyBytes);
    ~ZqvRecordBudget();
    ZqvRecordBudget(const ZqvRecordBudget&) = delete;
    ZqvRecordBudget& operator=(const ZqvRecordBudget&) = delete;

    bool spent() const { return spent_; }
    // Charges a record of `bytes` to the budget in force; false when it is spent (always true with
    // none in force).
    static bool charge(size_t bytes);
    // How many more records of `bytes` each the budget in force affords (none in force: no bound).
    static size_t affordable(size_t bytes);
    // What a record of T is charged: itself, its shared count and its place in a list.
    template <class T>
    static constexpr size_t costOf() {
        return sizeof(T) + 32;
    }

private:
    size_t left_;
    bool spent_ = false;
    ZqvRecordBudget* outer_;
};

class ZqvBaseModel {
public:
    using Text = std::string;
    using Int = int64_t;
    using Real = double;
    using Flag = bool;
    using Raw = pf::Value;
    using OptInt = std::optional<int64_t>;
    using OptReal = std::optional<double>;
    template <class T>
    using Record = std::shared_ptr<T>;
    template <class T>
    using RecordList = std::vector<std::shared_ptr<T>>;

    virtual ~ZqvBaseModel() = default;

    // Fills the declared fields from a dictionary (see above). Anything but a dictionary
    // changes nothing and gives false.
    bool initWithDictionary(const pf::Value& dictionary);
    // The same, taking the texts, raw values and nested records' values over from a dictionary
    // that is given up (what the fields took is left empty in it); the record is the same.
    bool initWithDictionary(pf::Value&& dictionary);
    pf::Value toDictionary() const;

    // A new record of the same class with every declared field copied; records and record lists
    // are copied deeply, so the copy shares nothing with the original.
    std::shared_ptr<ZqvBaseModel> copyRecord() const;

    // The archived form, {"json": <the record's JSON text>}, and back. A record keeping other
    // state than its fields may override archiveValue()/initWithArchiveValue().
    virtual pf::Value archiveValue() const;
    virtual bool initWithArchiveValue(const pf::Value& archived);
    // Writes the record to a typed archive file; false when it could not be written.
    bool archiveToFile(const std::string& path) const;

    const char* recordName() const { return fieldTable().recordName; }
    virtual const ZqvFieldTable& fieldTable() const { return qvStaticTable(); }
    static const ZqvFieldTable& qvStaticTable();
    // A fresh record of this record's class, as its construction makes it.
    virtual std::shared_ptr<ZqvBaseModel> makeEmpty() const { return std::make_shared<ZqvBaseModel>(); }

    ZqvBaseModel() = default;

protected:
    ZqvBaseModel(const ZqvBaseModel&) = default;
    ZqvBaseModel& operator=(const ZqvBaseModel&) = default;

    // Used by the members QV_FIELDS declares.
    template <class T>
    static std::shared_ptr<T> qvFromDictionary(const pf::Value& dictionary) {
        if (!dictionary.isDict() || !ZqvRecordBudget::charge(ZqvRecordBudget::costOf<T>())) return nullptr;
        auto record = std::make_shared<T>();
        record->initWithDictionary(dictionary);
        return record;
    }
    template <class T>
    static std::shared_ptr<T> qvFromDictionary(pf::Value&& dictionary) {
        if (!dictionary.isDict() || !ZqvRecordBudget::charge(ZqvRecordBudget::costOf<T>())) return nullptr;
        auto record = std::make_shared<T>();
        record->initWithDictionary(std::move(dictionary));
        return record;
    }
    template <class T>
    static std::vector<std::shared_ptr<T>> qvFromArray(const pf::Value& array) {
        std::vector<std::shared_ptr<T>> records;
        records.reserve(std::min(array.arr().size(), ZqvRecordBudget::affordable(ZqvRecordBudget::costOf<T>())));
        for (const auto& element : array.arr()) {
            if (auto record = qvFromDictionary<T>(element)) records.push_back(std::move(record));
        }
        return records;
    }
    template <class T>
    static std::vector<std::shared_ptr<T>> qvFromArray(pf::Value&& array) {
        std::vector<std::shared_ptr<T>> records;
        if (!array.isArray()) return records;
        records.reserve(std::min(array.arr().size(), ZqvRecordBudget::affordable(ZqvRecordBudget::costOf<T>())));
        for (auto& element : array.arr()) {
            if (auto record = qvFromDictionary<T>(std::move(element))) records.push_back(std::move(record));
        }
        return records;
    }
    template <class T>
    static std::shared_ptr<T> qvFromArchiveValue(const pf::Value& archived) {
        auto record = std::make_shared<T>();
        return record->initWithArchiveValue(archived) ? record : nullptr;
    }
    template <class T>
    static std::shared_ptr<T> qvUnarchive(const std::string& path) {
        auto root = readArchive(path, T::qvStaticTable().recordName, false);
        return root ? qvFromArchiveValue<T>(*root) : nullptr;
    }
    template <class T>
    static bool qvArchiveList(const std::vector<std::shared_ptr<T>>& records, const std::string& path) {
        pf::Value list = pf::Value::makeArray();
        for (const auto& record : records) {
            if (record) list.push(record->archiveValue());
        }
        return writeArchive(path, T::qvStaticTable().recordName, true, list);
    }
    template <class T>
    static std::optional<std::vector<std::shared_ptr<T>>> qvUnarchiveList(const std::string& path) {
        auto root = readArchive(path, T::qvStaticTable().recordName, true);
        if (!root || !root->isArray()) return std::nullopt;
        std::vector<std::shared_ptr<T>> records;
        for (const auto& element : root->arr()) {
            auto record = qvFromArchiveValue<T>(element);
            if (!record) return std::nullopt;  // one unreadable element: the file is damaged
            records.push_back(std::move(record));
        }
        return records;
    }

public:
    // The dictionary form; `complete` as for ZqvFieldType::write.
    pf::Value dictionaryForm(bool complete) const;

private:
    static bool writeArchive(const std::string& path, const std::string& recordName, bool list,
                             const pf::Value& root);
    static std::optional<pf::Value> readArchive(const std::string& path, const std::string& recordName, bool list);
};

// ---- Field conversions (the rules above), one per field type --------------------------------

namespace zqv_detail {

// The types whose conversions live in ZqvBaseModel.cpp.
extern const ZqvFieldType kText, kInt, kReal, kFlag, kRaw, kOptInt, kOptReal;

template <class T>
struct IntegralType {
    static inline const ZqvFieldType type{
        [](void* f, const pf::Value& v) { *static_cast<T*>(f) = T(v.toInt()); },
        nullptr,
        [](const void* f, bool) { return pf::Value(int64_t(*static_cast<const T*>(f))); },
        [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
    };
};

pf::Value absent(bool complete);  // null when complete, else nil (no entry)

template <class T>
std::shared_ptr<T> copyOf(const std::shared_ptr<T>& record) {
    // copyRecord() makes the record's own class, which is T or a class derived from it.
    return record ? std::static_pointer_cast<T>(record->copyRecord()) : nullptr;
}

template <class T>
struct RecordType {
    using Field = std::shared_ptr<T>;
    static inline const ZqvFieldType type{
        [](void* f, const pf::Value& v) {
            auto& field = *static_cast<Field*>(f);
            field = nullptr;
            if (!v.isDict() || !ZqvRecordBudget::charge(ZqvRecordBudget::costOf<T>())) return;
            field = std::make_shared<T>();
            field->initWithDictionary(v);
        },
        [](void* f, pf::Value&& v) {
            auto& field = *static_cast<Field*>(f);
            field = nullptr;
            if (!v.isDict() || !ZqvRecordBudget::charge(ZqvRecordBudget::costOf<T>())) return;
            field = std::make_shared<T>();
            field->initWithDictionary(std::move(v));
        },
        [](const void* f, bool complete) {
            const auto& field = *static_cast<const Field*>(f);
            return field ? field->dictionaryForm(complete) : absent(complete);
        },
        [](void* to, const void* from) { *static_cast<Field*>(to) = copyOf(*static_cast<const Field*>(from)); },
    };
};

template <class T>
struct RecordListType {
    using Field = std::vector<std::shared_ptr<T>>;
    static inline const ZqvFieldType type{
        [](void* f, const pf::Value& v) {
            auto& field = *static_cast<Field*>(f);
            field.clear();
            for (const auto& element : v.arr()) {
                if (!element.isDict() || !ZqvRecordBudget::charge(ZqvRecordBudget::costOf<T>())) continue;
                auto record = std::make_shared<T>();
                record->initWithDictionary(element);
                field.push_back(std::move(record));
            }
        },
        [](void* f, pf::Value&& v) {
            auto& field = *static_cast<Field*>(f);
            field.clear();
            if (!v.isArray()) return;
            field.reserve(std::min(v.arr().size(), ZqvRecordBudget::affordable(ZqvRecordBudget::costOf<T>())));
            for (auto& element : v.arr()) {
                if (!element.isDict() || !ZqvRecordBudget::charge(ZqvRecordBudget::costOf<T>())) continue;
                auto record = std::make_shared<T>();
                record->initWithDictionary(std::move(element));
                field.push_back(std::move(record));
            }
        },
        [](const void* f, bool complete) {
            pf::Value list = pf::Value::makeArray();
            for (const auto& record : *static_cast<const Field*>(f)) {
                if (record) list.push(record->dictionaryForm(complete));
            }
            return list.empty() && !complete ? pf::Value() : list;
        },
        [](void* to, const void* from) {
            auto& target = *static_cast<Field*>(to);
            const auto& source = *static_cast<const Field*>(from);
            target.clear();
            target.reserve(source.size());
            for (const auto& record : source) target.push_back(copyOf(record));
        },
    };
};

template <class T>
struct IsRecord : std::false_type {};
template <class T>
struct IsRecord<std::shared_ptr<T>> : std::is_base_of<ZqvBaseModel, T> {};
template <class T>
struct IsRecordList : std::false_type {};
template <class T>
struct IsRecordList<std::vector<std::shared_ptr<T>>> : std::is_base_of<ZqvBaseModel, T> {};

template <class T>
const ZqvFieldType* typeFor() {
    if constexpr (std::is_same_v<T, std::string>) return &kText;
    else if constexpr (std::is_same_v<T, bool>) return &kFlag;
    else if constexpr (std::is_same_v<T, int64_t>) return &kInt;
    else if constexpr (std::is_integral_v<T>) return &IntegralType<T>::type;
    else if constexpr (std::is_same_v<T, double>) return &kReal;
    else if constexpr (std::is_same_v<T, std::optional<int64_t>>) return &kOptInt;
    else if constexpr (std::is_same_v<T, std::optional<double>>) return &kOptReal;
    else if constexpr (std::is_same_v<T, pf::Value>) return &kRaw;
    else if constexpr (requires { T::qvFieldType; }) return &T::qvFieldType;
    else if constexpr (IsRecord<T>::value) return &RecordType<typename T::element_type>::type;
    else if constexpr (IsRecordList<T>::value) return &RecordListType<typename T::value_type::element_type>::type;
    else static_assert(sizeof(T) == 0, "unsupported record field type");
}

template <class M>
struct MemberOf;
template <class C, class T>
struct MemberOf<T C::*> {
    using Class = C;
    using Type = T;
};

// A key is the member's name, without a trailing "_" (for keys that are C++ keywords).
std::string keyForMember(const char* name);

template <auto Member>
ZqvField field(const char* name) {
    using C = typename MemberOf<decltype(Member)>::Class;
    using T = typename MemberOf<decltype(Member)>::Type;
    return ZqvField{
        keyForMember(name),
        typeFor<T>(),
        [](ZqvBaseModel& r) -> void* { return &(static_cast<C&>(r).*Member); },
    };
}

}  // namespace zqv_detail

// ---- The declaration macros -------------------------------------------------------------------


#define QV_DETAIL_DECLARE(f) QV_DETAIL_DECLARE_I f
#define QV_DETAIL_DECLARE_I(type, name, ...) type name __VA_OPT__(= __VA_ARGS__);
#define QV_DETAIL_ENTRY(f) QV_DETAIL_ENTRY_I f
#define QV_DETAIL_ENTRY_I(type, name, ...) ::zqv_detail::field<&QvThis::name>(#name),

#define QV_FIELDS(Class, ...) QV_FIELDS_EXTEND(Class, ZqvBaseModel __VA_OPT__(, ) __VA_ARGS__)

#define QV_FIELDS_EXTEND(Class, Base, ...)                                                                  \
public:                                                                                                     \
    using QvThis = Class;                                                                                   \
    QV_DETAIL_FOR_EACH(QV_DETAIL_DECLARE, __VA_ARGS__)                                                      \
    static const ZqvFieldTable& qvStaticTable() {                                                           \
        static const ZqvFieldTable table{&Base::qvStaticTable(), #Class,                                    \
                                         {QV_DETAIL_FOR_EACH(QV_DETAIL_ENTRY, __VA_ARGS__)}};               \
        return table;                                                                                       \
    }                                                                                                       \
    const ZqvFieldTable& fieldTable() const override { return qvStaticTable(); }                            \
    std::shared_ptr<ZqvBaseModel> makeEmpty() const override { return std::make_shared<Class>(); }          \
    /* nullptr for anything but a dictionary */                                                             \
    static std::shared_ptr<Class> fromDictionary(const pf::Value& dictionary) {                             \
        return qvFromDictionary<Class>(dictionary);                                                         \
    }                                                                                                       \
    /* the same, taking the values over from a dictionary that is given up */                              \
    static std::shared_ptr<Class> fromDictionary(pf::Value&& dictionary) {                                  \
        return qvFromDictionary<Class>(std::move(dictionary));                                              \
    }                                                                                                       \
    /* one record per dictionary element of a list; other elements skipped */                               \
    static std::vector<std::shared_ptr<Class>> arrayOfModelsFromDictionaries(const pf::Value& array) {      \
        return qvFromArray<Class>(array);                                                                   \
    }                                                                                                       \
    static std::vector<std::shared_ptr<Class>> arrayOfModelsFromDictionaries(pf::Value&& array) {           \
        return qvFromArray<Class>(std::move(array));                                                        \
    }                                                                                                       \
    std::shared_ptr<Class> mutableCopy() const { return std::static_pointer_cast<Class>(copyRecord()); }    \
    static std::shared_ptr<Class> fromArchiveValue(const pf::Value& archived) {                             \
        return qvFromArchiveValue<Class>(archived);                                                         \
    }                                                                                                       \
    /* nullptr when the file is missing, damaged or holds something else */                                 \
    static std::shared_ptr<Class> unarchiveFromFile(const std::string& path) { return qvUnarchive<Class>(path); } \
    static bool archiveListToFile(const std::vector<std::shared_ptr<Class>>& records, const std::string& path) { \
        return qvArchiveList<Class>(records, path);                                                         \
    }                                                                                                       \
    static std::optional<std::vector<std::shared_ptr<Class>>> unarchiveListFromFile(const std::string& path) { \
        return qvUnarchiveList<Class>(path);                                                                \
    }
