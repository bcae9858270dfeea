#include "platform/foundation/Value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/foundation/InputLimits.h"
#include "platform/foundation/JsonDocument.h"
#include "platform/foundation/Strings.h"

namespace pf {

namespace {
const std::string kEmpty;
const Value::Array kEmptyArray;
const Value::Dict kEmptyDict;

// A finite number's significant digits and decimal exponent, as scientific notation writes them:
// the shortest digits that read back as it, or `precision` digits after the first.
struct Scientific {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};
Scientific scientific(double d, int precision = -1) {
    char buf[64];
    const char* end = precision < 0 ? std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific).ptr
                                    : std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific, precision).ptr;
    Scientific s;
    const char* at = buf;
    if (*at == '-') {
        s.negative = true;
        ++at;
    }
    for (; *at != 'e'; ++at) {
        if (*at != '.') s.digits += *at;
    }
    std::from_chars(at + 1 + (at[1] == '+'), end, s.exponent);
    return s;
}

// Digits and a decimal exponent laid out as a plain decimal: no exponent, zeros where the digits
// stop short of the point.
std::string plainDecimal(const Scientific& s) {
    std::string out = s.negative ? "-" : "";
    const int point = s.exponent + 1;  // where the decimal point falls in the digits
    if (point <= 0) {
        out += "0.";
        out.append(size_t(-point), '0');
        out += s.digits;
    } else if (size_t(point) >= s.digits.size()) {
        out += s.digits;
        out.append(size_t(point) - s.digits.size(), '0');
    } else {
        out.append(s.digits, 0, size_t(point));
        out += '.';
        out.append(s.digits, size_t(point));
    }
    return out;
}

// A number as a plain decimal: every digit of its integral part and its fraction, never an
// exponent, so that a reader of the text sees the value ("100000000000000000000" for 1e20,
// "0.0000002" for 2e-7, "9223372036854775808" for 2^63). The integral part is the number's own,
// truncated toward zero, whatever its fraction: 19.999999999999996 is "19.999999999999996", never
// "20". A fraction keeps fifteen significant digits ("0.3" for 0.1 + 0.2) as long as rounding to
// them leaves the integral part as it is; where it would carry into it, the shortest digits that
// read back as the number are kept, and their integral part is the number's own. No finite value:
// "inf", "-inf", "nan".
std::string formatDouble(double d) {
    if (!std::isfinite(d)) return std::isnan(d) ? "nan" : d < 0 ? "-inf" : "inf";
    if (d == std::floor(d) && std::fabs(d) < 1e15) return std::to_string(int64_t(d));
    if (std::fabs(d) >= 1e15) {  // every integral digit, exactly; fifteen would leave some out
        char buf[512];
        return std::string(buf, std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed).ptr);
    }
    Scientific fifteen = scientific(d, 14);
    while (fifteen.digits.size() > 1 && fifteen.digits.back() == '0') fifteen.digits.pop_back();
    std::string rounded = plainDecimal(fifteen);
    std::string exact = plainDecimal(scientific(d));
    const auto integral = [](const std::string& text) { return std::string_view(text).substr(0, text.find('.')); };
    return integral(rounded) == integral(exact) ? rounded : exact;
}

// JSON text of values, appended to `out`.
class JsonWriter {
public:
    JsonWriter(std::string& out, bool pretty) : out_(out), pretty_(pretty) {}

    void write(const Value& v, size_t level = 0) {
        switch (v.type()) {
        case Value::Type::Nil:
        case Value::Type::Null: out_ += "null"; return;
        case Value::Type::Bool: out_ += v.toBool() ? "true" : "false"; return;
        case Value::Type::Int: {
            char buf[24];
            out_.append(buf, std::to_chars(buf, buf + sizeof buf, v.toInt()).ptr);
            return;
        }
        case Value::Type::Double: real(v.toDouble()); return;
        case Value::Type::String: text(v.asString()); return;
        case Value::Type::Array:
            container(v.arr(), '[', ']', level, [&](const Value& item) { write(item, level + 1); });
            return;
        case Value::Type::Dict:
            container(v.dict(), '{', '}', level, [&](const Value::Dict::value_type& entry) {
                text(entry.first);
                out_ += pretty_ ? ": " : ":";
                write(entry.second, level + 1);
            });
            return;
        }
    }

private:
    template <class Items, class WriteItem>
    void container(const Items& items, char open, char close, size_t level, WriteItem writeItem) {
        out_ += open;
        if (!items.empty()) {
            bool first = true;
            for (const auto& item : items) {
                if (!first) out_ += ',';
                first = false;
                newline(level + 1);
                writeItem(item);
            }
            newline(level);
        }
        out_ += close;
    }

    void newline(size_t level) {
        if (!pretty_) return;
        out_ += '\n';
        out_.append(2 * level, ' ');
    }

    // The shortest digits that read back as `d`, laid out as "123.0", "1.5", "0.001" or "1e+100".
    void real(double d) {
        if (!std::isfinite(d)) {
            out_ += "null";
            return;
        }
        const auto [negative, digits, exponent] = scientific(d);
        if (negative) out_ += '-';
        const int length = int(digits.size());
        const int point = exponent + 1;  // where the decimal point falls in the digits
        if (length <= point && point <= 15) {
            out_ += digits;
            out_.append(size_t(point - length), '0');
            out_ += ".0";
        } else if (0 < point && point <= 15) {
            out_.append(digits, 0, size_t(point));
            out_ += '.';
            out_.append(digits, size_t(point));
        } else if (-4 < point && point <= 0) {
            out_ += "0.";
            out_.append(size_t(-point), '0');
            out_ += digits;
        } else {
            out_ += digits[0];
            if (length > 1) {
                out_ += '.';
                out_.append(digits, 1);
            }
            out_ += exponent < 0 ? "e-" : "e+";
            const int magnitude = std::abs(exponent);
            if (magnitude < 10) out_ += '0';
            out_ += std::to_string(magnitude);
        }
    }

    // Length of the well-formed UTF-8 character of two to four bytes at `s[i]` (no overlong
    // forms, no surrogates, nothing past U+10FFFF); 0 when there is none. `valid` is how many of
    // its bytes are a possible start of one (at least 1): the broken sequence to replace.
    static size_t utf8Length(std::string_view s, size_t i, size_t& valid) {
        const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[i + k]); };
        const unsigned char b0 = byte(0);
        size_t length;
        unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
        valid = 1;
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            length = 2;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            length = 3;
            if (b0 == 0xE0) low = 0xA0;
            if (b0 == 0xED) high = 0x9F;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            length = 4;
            if (b0 == 0xF0) low = 0x90;
            if (b0 == 0xF4) high = 0x8F;
        } else {
            return 0;
        }
        for (size_t k = 1; k < length; ++k) {
            if (i + k == s.size()) return 0;
            if (k == 1 ? byte(1) < low || byte(1) > high : (byte(k) & 0xC0) != 0x80) return 0;
            valid = k + 1;
        }
        return length;
    }

    void text(std::string_view s) {
        out_ += '"';
        size_t run = 0;  // the start of the bytes not yet written
        for (size_t i = 0; i < s.size();) {
            const auto c = static_cast<unsigned char>(s[i]);
            if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
                ++i;
                continue;
            }
            size_t valid = 0, length = c < 0x80 ? 1 : utf8Length(s, i, valid);
            if (c >= 0x80 && length) {
                i += length;
                continue;
            }
            out_.append(s, run, i - run);
            switch (c) {
            case '"': out_ += "\\\""; break;
            case '\\': out_ += "\\\\"; break;
            case '\b': out_ += "\\b"; break;
            case '\f': out_ += "\\f"; break;
            case '\n': out_ += "\\n"; break;
            case '\r': out_ += "\\r"; break;
            case '\t': out_ += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    snprintf(buf, sizeof buf, "\\u%04x", c);
                    out_ += buf;
                } else {
                    out_ += "\xEF\xBF\xBD";  // U+FFFD for a broken sequence
                    length = valid;
                }
            }
            i += length;
            run = i;
        }
        out_.append(s, run);
        out_ += '"';
    }

    std::string& out_;
    bool pretty_;
};
}  // namespace

Value::Dict::Dict(std::initializer_list<std::pair<const std::string, Value>> items) {
    for (const auto& [key, value] : items) try_emplace(key, value);
}

Value::Dict::Dict(Entries entries) : entries_(std::move(entries)) {
    const auto byKey = [](const value_type& a, const value_type& b) { return a.first < b.first; };
    // Mostly the keys come in order, each once: nothing to do.
    if (std::adjacent_find(entries_.begin(), entries_.end(), std::not_fn(byKey)) == entries_.end()) return;
    if (entries_.size() <= 32) {
        // A reply's dictionary in the service's own order: each entry placed after the entries
        // before it with a key not above its own (stable, as the sort below, without its buffer).
        for (auto entry = entries_.begin() + 1; entry != entries_.end(); ++entry) {
            if (!byKey(*entry, entry[-1])) continue;
            auto place = std::upper_bound(entries_.begin(), entry, *entry, byKey);
            std::rotate(place, entry, entry + 1);
        }
    } else {
        std::stable_sort(entries_.begin(), entries_.end(), byKey);
    }
    // Of each run of one key, the last entry is kept.
    auto kept = entries_.begin();
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
        if (entry + 1 != entries_.end() && entry[1].first == entry->first) continue;
        if (kept != entry) *kept = std::move(*entry);
        ++kept;
    }
    entries_.erase(kept, entries_.end());
}

Value::Dict::iterator Value::Dict::lowerBound(std::string_view key) {
    return std::lower_bound(entries_.begin(), entries_.end(), key,
                            [](const value_type& entry, std::string_view k) { return entry.first < k; });
}

Value::Dict::iterator Value::Dict::find(std::string_view key) {
    auto entry = lowerBound(key);
    return entry != entries_.end() && entry->first == key ? entry : entries_.end();
}

Value::Dict::const_iterator Value::Dict::find(std::string_view key) const {
    return const_cast<Dict*>(this)->find(key);
}

std::pair<Value::Dict::iterator, bool> Value::Dict::try_emplace(std::string_view key, Value value) {
    auto entry = lowerBound(key);
    if (entry != entries_.end() && entry->first == key) return {entry, false};
    return {entries_.emplace(entry, std::string(key), std::move(value)), true};
}

std::pair<Value::Dict::iterator, bool> Value::Dict::insert_or_assign(std::string_view key, Value value) {
    auto entry = lowerBound(key);
    if (entry != entries_.end() && entry->first == key) {
        entry->second = std::move(value);
        return {entry, false};
    }
    return {entries_.emplace(entry, std::string(key), std::move(value)), true};
}

size_t Value::Dict::erase(std::string_view key) {
    auto entry = find(key);
    if (entry == entries_.end()) return 0;
    entries_.erase(entry);
    return 1;
}

const Value& Value::nil() {
    static const Value n;
    return n;
}

const std::string& Value::asString() const {
    if (auto s = std::get_if<std::string>(&v_)) return *s;
    return kEmpty;
}

std::string Value::toString() && {
    if (auto s = std::get_if<std::string>(&v_)) {
        std::string taken = std::move(*s);
        s->clear();
        return taken;
    }
    return std::as_const(*this).toString();
}

std::string Value::toString() const& {
    switch (type()) {
    case Type::String: return std::get<std::string>(v_);
    case Type::Int: return std::to_string(std::get<int64_t>(v_));
    case Type::Double: return formatDouble(std::get<double>(v_));
    case Type::Bool: return std::get<bool>(v_) ? "1" : "0";
    default: return {};
    }
}

int64_t Value::toInt() const {
    switch (type()) {
    case Type::Int: return std::get<int64_t>(v_);
    case Type::Double: {
        double d = std::get<double>(v_);
        if (!std::isfinite(d)) return 0;
        // Its integer part, truncated toward zero; past what the type holds, its largest (smallest).
        if (d >= 0x1p63) return INT64_MAX;
        if (d < -0x1p63) return INT64_MIN;
        return int64_t(d);
    }
    case Type::Bool: return std::get<bool>(v_) ? 1 : 0;
    case Type::String: {
        const auto& s = std::get<std::string>(v_);
        return std::strtoll(s.c_str(), nullptr, 10);
    }
    default: return 0;
    }
}

double Value::toDouble() const {
    switch (type()) {
    case Type::Int: return double(std::get<int64_t>(v_));
    case Type::Double: return std::get<double>(v_);
    case Type::Bool: return std::get<bool>(v_) ? 1 : 0;
    case Type::String: {
        // Text that reads as infinity or not-a-number ("inf", "nan", "1e999") reads as 0: such a
        // number could not be stored and read back.
        double d = std::strtod(std::get<std::string>(v_).c_str(), nullptr);
        return std::isfinite(d) ? d : 0;
    }
    default: return 0;
    }
}

bool Value::toBool() const {
    switch (type()) {
    case Type::Bool: return std::get<bool>(v_);
    case Type::Int: return std::get<int64_t>(v_) != 0;
    case Type::Double: return std::get<double>(v_) != 0;
    case Type::String: {
        // The phone's rule: leading blanks skipped, then Y/y/T/t or a non-zero digit.
        const auto& s = std::get<std::string>(v_);
        size_t i = s.find_first_not_of(" \t\n");
        if (i == std::string::npos) return false;
        char c = s[i];
        if (c == 'Y' || c == 'y' || c == 'T' || c == 't') return true;
        if (c == '+' || c == '-') ++i;
        while (i < s.size() && s[i] == '0') ++i;
        return i < s.size() && s[i] >= '1' && s[i] <= '9';
    }
    default: return false;
    }
}

const Value& Value::operator[](std::string_view key) const {
    if (auto d = std::get_if<Dict>(&v_)) {
        auto it = d->find(key);
        if (it != d->end()) return it->second;
    }
    return nil();
}

const Value& Value::operator[](size_t index) const {
    if (auto a = std::get_if<Array>(&v_)) {
        if (index < a->size()) return (*a)[index];
    }
    return nil();
}

bool Value::has(std::string_view key) const {
    if (auto d = std::get_if<Dict>(&v_)) return d->contains(key);
    return false;
}

size_t Value::size() const {
    if (auto a = std::get_if<Array>(&v_)) return a->size();
    if (auto d = std::get_if<Dict>(&v_)) return d->size();
    return 0;
}

Value& Value::set(const std::string& key, Value v) {
    dict().insert_or_assign(key, std::move(v));
    return *this;
}

void Value::remove(const std::string& key) {
    if (auto d = std::get_if<Dict>(&v_)) d->erase(key);
}

Value& Value::push(Value v) {
    arr().push_back(std::move(v));
    return *this;
}

Value::Array& Value::arr() {
    if (!isArray()) v_ = Array{};
    return std::get<Array>(v_);
}

Value::Dict& Value::dict() {
    if (!isDict()) v_ = Dict{};
    return std::get<Dict>(v_);
}

const Value::Array& Value::arr() const {
    if (auto a = std::get_if<Array>(&v_)) return *a;
    return kEmptyArray;
}

const Value::Dict& Value::dict() const {
    if (auto d = std::get_if<Dict>(&v_)) return *d;
    return kEmptyDict;
}

std::vector<std::string> Value::keys() const {
    std::vector<std::string> out;
    for (const auto& [k, _] : dict()) out.push_back(k);
    return out;
}

std::optional<Value> Value::parseJson(std::string_view text) {
    return parseJson(text, InputLimits::current().jsonDepth);
}

std::optional<Value> Value::parseJson(std::string_view text, size_t maxDepth, size_t maxTextBytes) {
    auto document = JsonDocument::read(text, maxDepth, maxTextBytes);
    return document ? document->root() : std::nullopt;
}

size_t Value::depth() const {
    size_t deepest = 0;
    std::vector<std::pair<const Value*, size_t>> pending{{this, 0}};
    while (!pending.empty()) {
        auto [value, level] = pending.back();
        pending.pop_back();
        if (value->isArray()) {
            deepest = std::max(deepest, level + 1);
            for (const auto& e : value->arr()) pending.emplace_back(&e, level + 1);
        } else if (value->isDict()) {
            deepest = std::max(deepest, level + 1);
            for (const auto& [k, e] : value->dict()) pending.emplace_back(&e, level + 1);
        }
    }
    return deepest;
}

std::string Value::toJson(bool pretty) const {
    std::string out;
    JsonWriter(out, pretty).write(*this);
    return out;
}

}  // namespace pf
