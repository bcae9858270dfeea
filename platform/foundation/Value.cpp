#include "platform/foundation/Value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>

#include "platform/foundation/InputLimits.h"
#include "platform/foundation/Strings.h"

namespace pf {

namespace {
const std::string kEmpty;
const Value::Array kEmptyArray;
const Value::Dict kEmptyDict;

std::string formatDouble(double d) {
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15) {
        return std::to_string(int64_t(d));
    }
    char buf[64];
    snprintf(buf, sizeof buf, "%.15g", d);
    return buf;
}

// Reads JSON text straight into Values: RFC 8259 as strictly as the usual parsers read it (UTF-8
// checked, no comments, no trailing commas, a byte-order mark allowed at the very start). The
// open containers are kept on the reader's own stack, so nesting costs no recursion.
class JsonReader {
public:
    JsonReader(std::string_view text, size_t maxDepth, size_t maxTextBytes)
        : p_(text.data()), end_(text.data() + text.size()), maxDepth_(maxDepth), maxText_(maxTextBytes) {
        // A zero byte ends the text, as it does for the common parsers (inside a text it is an
        // unfinished text either way).
        if (const void* zero = std::memchr(p_, 0, text.size())) end_ = static_cast<const char*>(zero);
    }

    bool read(Value& root) {
        if (end_ - p_ >= 3 && std::memcmp(p_, "\xEF\xBB\xBF", 3) == 0) p_ += 3;
        Value* slot = &root;  // where the next value goes
        for (;;) {
            skipSpace();
            if (p_ == end_) return false;
            const char c = *p_;
            if (c == '{' || c == '[') {
                if (stack_.size() >= maxDepth_) return false;
                ++p_;
                const bool dict = c == '{';
                *slot = dict ? Value(Value::Dict{}) : Value(Value::Array{});
                skipSpace();
                if (p_ != end_ && *p_ == (dict ? '}' : ']')) {
                    ++p_;  // empty: complete
                } else {
                    stack_.push_back(Open{slot, dict});
                    if (!(slot = dict ? member() : element())) return false;
                    continue;
                }
            } else if (!scalar(*slot)) {
                return false;
            }
            // A value is complete: close what ends here, then find where the next one goes.
            for (;;) {
                skipSpace();
                if (stack_.empty()) return p_ == end_;
                if (p_ == end_) return false;
                const Open& top = stack_.back();
                const char next = *p_++;
                if (next == ',') {
                    if (!(slot = top.dict ? member() : element())) return false;
                    break;
                }
                if (next != (top.dict ? '}' : ']')) return false;
                stack_.pop_back();
            }
        }
    }

private:
    struct Open {
        Value* container;
        bool dict;
    };

    void skipSpace() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }

    Value* element() {
        auto& items = stack_.back().container->arr();
        items.emplace_back();
        return &items.back();
    }

    // `"key":` of the open dictionary; a later duplicate key replaces the earlier entry.
    Value* member() {
        skipSpace();
        if (p_ == end_ || *p_ != '"') return nullptr;
        ++p_;
        std::string key;
        if (!text(key)) return nullptr;
        skipSpace();
        if (p_ == end_ || *p_ != ':') return nullptr;
        ++p_;
        auto [entry, added] = stack_.back().container->dict().try_emplace(std::move(key));
        if (!added) entry->second = Value();
        return &entry->second;
    }

    bool literal(std::string_view word) {
        if (size_t(end_ - p_) < word.size() || std::memcmp(p_, word.data(), word.size()) != 0) return false;
        p_ += word.size();
        return true;
    }

    bool scalar(Value& slot) {
        switch (*p_) {
        case '"': {
            ++p_;
            std::string s;
            if (!text(s)) return false;
            slot = Value(std::move(s));
            return true;
        }
        case 't': slot = Value(true); return literal("true");
        case 'f': slot = Value(false); return literal("false");
        case 'n': slot = Value::null(); return literal("null");
        default: return number(slot);
        }
    }

    static bool digit(char c) { return c >= '0' && c <= '9'; }
    void digits() {
        while (p_ != end_ && digit(*p_)) ++p_;
    }

    // An integer that fits 64 bits stays an integer (one above INT64_MAX becomes a real); any
    // other number is a real, and one out of a double's range makes the text unreadable.
    bool number(Value& slot) {
        const char* start = p_;
        const bool negative = *p_ == '-';
        if (negative) ++p_;
        if (p_ == end_ || !digit(*p_)) return false;
        if (*p_ == '0') ++p_;
        else digits();
        bool real = false;
        if (p_ != end_ && *p_ == '.') {
            ++p_;
            real = true;
            if (p_ == end_ || !digit(*p_)) return false;
            digits();
        }
        if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
            ++p_;
            real = true;
            if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (p_ == end_ || !digit(*p_)) return false;
            digits();
        }
        if (!real) {
            if (negative) {
                int64_t n;
                if (std::from_chars(start, p_, n).ec == std::errc()) {
                    slot = Value(n);
                    return true;
                }
            } else {
                uint64_t u;
                if (std::from_chars(start, p_, u).ec == std::errc()) {
                    slot = u <= uint64_t(INT64_MAX) ? Value(int64_t(u)) : Value(double(u));
                    return true;
                }
            }
        }
        double d = 0;
        if (std::from_chars(start, p_, d).ec != std::errc()) {
            d = std::strtod(std::string(start, p_).c_str(), nullptr);  // out of range: inf, or 0 for a tiny one
        }
        if (!std::isfinite(d)) return false;
        slot = Value(d);
        return true;
    }

    static int hex(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }
    // The four hex digits of a \u escape (p_ after the "u"); -1 when they are not.
    int32_t hex4() {
        if (end_ - p_ < 4) return -1;
        int32_t n = 0;
        for (int i = 0; i < 4; ++i) {
            const int h = hex(p_[i]);
            if (h < 0) return -1;
            n = n * 16 + h;
        }
        p_ += 4;
        return n;
    }
    static void appendUtf8(std::string& out, uint32_t cp) {
        if (cp < 0x80) {
            out += char(cp);
        } else if (cp < 0x800) {
            out += char(0xC0 | (cp >> 6));
            out += char(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += char(0xE0 | (cp >> 12));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        } else {
            out += char(0xF0 | (cp >> 18));
            out += char(0x80 | ((cp >> 12) & 0x3F));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        }
    }
    // After a backslash: one escape appended to `out`.
    bool escape(std::string& out) {
        if (p_ == end_) return false;
        switch (*p_++) {
        case '"': out += '"'; return true;
        case '\\': out += '\\'; return true;
        case '/': out += '/'; return true;
        case 'b': out += '\b'; return true;
        case 'f': out += '\f'; return true;
        case 'n': out += '\n'; return true;
        case 'r': out += '\r'; return true;
        case 't': out += '\t'; return true;
        case 'u': break;
        default: return false;
        }
        int32_t cp = hex4();
        if (cp < 0 || (cp >= 0xDC00 && cp <= 0xDFFF)) return false;  // a low surrogate alone
        if (cp >= 0xD800 && cp <= 0xDBFF) {  // a high surrogate: its low one must follow
            if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return false;
            p_ += 2;
            const int32_t low = hex4();
            if (low < 0xDC00 || low > 0xDFFF) return false;
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        }
        appendUtf8(out, uint32_t(cp));
        return true;
    }
    // One well-formed UTF-8 character of two to four bytes at p_ (no overlong forms, no
    // surrogates, nothing past U+10FFFF); p_ moves past it.
    bool utf8() {
        const auto byte = [this](ptrdiff_t i) { return static_cast<unsigned char>(p_[i]); };
        const unsigned char b0 = byte(0);
        int length;
        unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
        if (b0 >= 0xC2 && b0 <= 0xDF) length = 2;
        else if (b0 >= 0xE0 && b0 <= 0xEF) {
            length = 3;
            if (b0 == 0xE0) low = 0xA0;
            if (b0 == 0xED) high = 0x9F;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            length = 4;
            if (b0 == 0xF0) low = 0x90;
            if (b0 == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        if (end_ - p_ < length) return false;
        if (byte(1) < low || byte(1) > high) return false;
        for (int i = 2; i < length; ++i) {
            if ((byte(i) & 0xC0) != 0x80) return false;
        }
        p_ += length;
        return true;
    }
    // The rest of a text after its opening quote, into `out`; texts past the budget keep their
    // first whole characters.
    bool text(std::string& out) {
        const char* run = p_;  // the start of the bytes not yet copied
        while (p_ != end_) {
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                out.append(run, p_);
                ++p_;
                if (out.size() > maxText_) out.resize(utf8Prefix(out, maxText_).size());
                return true;
            }
            if (c == '\\') {
                out.append(run, p_);
                ++p_;
                if (!escape(out)) return false;
                run = p_;
            } else if (c < 0x20) {
                return false;
            } else if (c < 0x80) {
                ++p_;
            } else if (!utf8()) {
                return false;
            }
        }
        return false;
    }

    const char* p_;
    const char* end_;
    size_t maxDepth_, maxText_;
    std::vector<Open> stack_;
};

nlohmann::json toJsonObj(const Value& v) {
    switch (v.type()) {
    case Value::Type::Nil:
    case Value::Type::Null: return nullptr;
    case Value::Type::Bool: return v.toBool();
    case Value::Type::Int: return v.toInt();
    case Value::Type::Double: return v.toDouble();
    case Value::Type::String: return v.asString();
    case Value::Type::Array: {
        auto a = nlohmann::json::array();
        for (const auto& e : v.arr()) a.push_back(toJsonObj(e));
        return a;
    }
    case Value::Type::Dict: {
        auto o = nlohmann::json::object();
        for (const auto& [k, e] : v.dict()) o[k] = toJsonObj(e);
        return o;
    }
    }
    return nullptr;
}
}  // namespace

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
        if (d >= 9.2e18) return INT64_MAX;
        if (d <= -9.2e18) return INT64_MIN;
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
        auto it = d->find(std::string(key));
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
    if (auto d = std::get_if<Dict>(&v_)) return d->count(std::string(key)) > 0;
    return false;
}

size_t Value::size() const {
    if (auto a = std::get_if<Array>(&v_)) return a->size();
    if (auto d = std::get_if<Dict>(&v_)) return d->size();
    return 0;
}

Value& Value::set(const std::string& key, Value v) {
    auto& d = dict();
    d[key] = std::move(v);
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
    Value root;
    if (!JsonReader(text, maxDepth, maxTextBytes).read(root)) return std::nullopt;
    return root;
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
    return toJsonObj(*this).dump(pretty ? 2 : -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace pf
