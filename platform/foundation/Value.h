#pragma once
// Value: the dictionary/array value type of replies, user info and stored settings.
// It mirrors the phone's property-list objects: nil (absent), a null marker, booleans,
// integers, reals, strings (UTF-8), arrays and dictionaries.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace pf {

class Value {
public:
    enum class Type { Nil, Null, Bool, Int, Double, String, Array, Dict };
    using Array = std::vector<Value>;
    // A dictionary: its entries in one block, ordered by key (byte order), each key once. It reads
    // like a std::map of the same entries, but an insertion or erasure moves the entries after
    // it: a reference or iterator into a dictionary lasts until the dictionary next changes.
    class Dict {
    public:
        using value_type = std::pair<std::string, Value>;
        using Entries = std::vector<value_type>;
        using iterator = Entries::iterator;
        using const_iterator = Entries::const_iterator;

        Dict() = default;
        // Of repeated keys the first is kept, as a std::map's initializer list keeps it.
        Dict(std::initializer_list<std::pair<const std::string, Value>> items);
        // Entries in any order; of repeated keys the last is kept, as JSON reads them.
        explicit Dict(Entries entries);

        iterator begin() { return entries_.begin(); }
        iterator end() { return entries_.end(); }
        const_iterator begin() const { return entries_.begin(); }
        const_iterator end() const { return entries_.end(); }
        size_t size() const { return entries_.size(); }
        bool empty() const { return entries_.empty(); }

        iterator find(std::string_view key);
        const_iterator find(std::string_view key) const;
        size_t count(std::string_view key) const { return find(key) == end() ? 0 : 1; }
        bool contains(std::string_view key) const { return find(key) != end(); }
        // The entry of `key`, added holding nil when there is none.
        Value& operator[](std::string_view key) { return try_emplace(key).first->second; }
        // Adds the entry when `key` has none (`value` is then moved in); the entry and whether it
        // was added.
        std::pair<iterator, bool> try_emplace(std::string_view key, Value value = Value());
        std::pair<iterator, bool> emplace(std::string_view key, Value value) { return try_emplace(key, std::move(value)); }
        std::pair<iterator, bool> insert_or_assign(std::string_view key, Value value);
        size_t erase(std::string_view key);
        iterator erase(const_iterator entry) { return entries_.erase(entry); }
        void clear() { entries_.clear(); }

        bool operator==(const Dict& o) const { return entries_ == o.entries_; }

    private:
        iterator lowerBound(std::string_view key);

        Entries entries_;
    };
    struct NullTag { bool operator==(const NullTag&) const = default; };

    Value() = default;                       // nil: "no object"
    Value(std::nullptr_t) : v_(NullTag{}) {} // the null marker of replies
    Value(bool b) : v_(b) {}
    Value(int i) : v_(int64_t(i)) {}
    Value(long i) : v_(int64_t(i)) {}
    Value(long long i) : v_(int64_t(i)) {}
    Value(unsigned i) : v_(int64_t(i)) {}
    Value(unsigned long i) : v_(int64_t(i)) {}
    Value(unsigned long long i) : v_(int64_t(i)) {}
    Value(double d) : v_(d) {}
    Value(const char* s) : v_(std::in_place_type<std::string>, s) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(std::string_view s) : v_(std::in_place_type<std::string>, s) {}
    Value(Array a) : v_(std::move(a)) {}
    Value(Dict d) : v_(std::move(d)) {}

    static Value null() { return Value(nullptr); }
    static Value makeArray(std::initializer_list<Value> items = {}) { return Value(Array(items)); }
    static Value makeDict(std::initializer_list<std::pair<const std::string, Value>> items = {}) {
        return Value(Dict(items));
    }

    Type type() const { return Type(v_.index()); }
    bool isNil() const { return type() == Type::Nil; }
    bool isNull() const { return type() == Type::Null; }
    // Absent in the sense of the application: nil or the null marker.
    bool isAbsent() const { return isNil() || isNull(); }
    bool isBool() const { return type() == Type::Bool; }
    bool isInt() const { return type() == Type::Int; }
    bool isDouble() const { return type() == Type::Double; }
    bool isNumber() const { return isBool() || isInt() || isDouble(); }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isDict() const { return type() == Type::Dict; }

    // Strict access: the stored string, or an empty one for any other kind.
    const std::string& asString() const;
    // The stored string, or null for any other kind (inline: for loops over many values).
    const std::string* ifString() const { return std::get_if<std::string>(&v_); }
    // Text form: strings as they are, numbers as plain decimals with no exponent ("12", "3.5",
    // "100000000000000000000" for 1e20, "0.0000002" for 2e-7), its integral digits the number's own
    // ("19.999999999999996", never "20"), booleans "1"/"0", anything else empty. This is how a
    // record takes a field that the service sends sometimes as a number and sometimes as text.
    std::string toString() const&;
    // The same, taking a stored string over (the value is left holding an empty one).
    std::string toString() &&;
    // Numeric reading with the phone's lenient text rules ("12abc" → 12, "" → 0; a number → its integer part).
    int64_t toInt() const;
    double toDouble() const;
    bool toBool() const;

    // Containers. Reading a missing key, an index past the end or a member of a
    // non-container gives nil; nothing here ever indexes past what the value holds.
    const Value& operator[](std::string_view key) const;
    const Value& operator[](size_t index) const;
    const Value& operator[](int index) const { return index < 0 ? nil() : (*this)[size_t(index)]; }
    bool has(std::string_view key) const;
    size_t size() const;   // elements of an array or entries of a dictionary, else 0
    bool empty() const { return size() == 0; }

    // Mutation. set() turns a nil value into a dictionary, push() into an array.
    Value& set(const std::string& key, Value v);
    void remove(const std::string& key);
    Value& push(Value v);
    Array& arr();              // turns the value into an array if it is not one
    Dict& dict();              // turns the value into a dictionary if it is not one
    const Array& arr() const;  // empty for non-arrays
    const Dict& dict() const;  // empty for non-dictionaries
    std::vector<std::string> keys() const;

    bool operator==(const Value& o) const { return v_ == o.v_; }

    // JSON, read by simdjson: RFC 8259 (UTF-8 checked, no comments, no trailing commas), a
    // byte-order mark allowed at the very start. Parsing returns nullopt for text that is not
    // JSON, and for text whose arrays and objects nest deeper than `maxDepth`
    // (InputLimits::jsonDepth unless given); nothing nested deeper is built, so no text can
    // exhaust the stack. JSON null becomes the null marker. An integer that fits 64 signed bits
    // stays an integer, any other number becomes a real, and one out of a double's range (1e400)
    // makes the text unreadable. Of duplicate keys the last one wins. A text or key longer than
    // `maxTextBytes` keeps its first whole characters within that many bytes. A zero byte ends
    // the text.
    static std::optional<Value> parseJson(std::string_view text);
    static std::optional<Value> parseJson(std::string_view text, size_t maxDepth, size_t maxTextBytes = SIZE_MAX);
    // Written straight to text: compact, or `pretty` with two spaces a level; dictionaries in key
    // order; nil and the null marker as null, as are reals that are not finite; reals in their
    // shortest form that reads back the same ("2.0", "0.1", "1e+100"); texts with JSON's escapes,
    // each broken UTF-8 sequence as one U+FFFD, so whatever is written reads back.
    std::string toJson(bool pretty = false) const;
    // Nested arrays and dictionaries: 0 for a scalar, 1 for [1], 2 for [[1]].
    size_t depth() const;

    static const Value& nil();

private:
    std::variant<std::monostate, NullTag, bool, int64_t, double, std::string, Array, Dict> v_;
};

}  // namespace pf
