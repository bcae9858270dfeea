#include "platform/foundation/Value.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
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

// Builds a Value from the parser's events, keeping the open containers on its own stack (the
// parser keeps its state on the heap too), so nesting costs no recursion.
class ValueBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    ValueBuilder(size_t maxDepth, size_t maxTextBytes) : maxDepth_(maxDepth), maxText_(maxTextBytes) {}

    bool null() override { return place(Value::null()); }
    bool boolean(bool b) override { return place(Value(b)); }
    bool number_integer(number_integer_t n) override { return place(Value(int64_t(n))); }
    bool number_unsigned(number_unsigned_t u) override {
        return place(u <= uint64_t(INT64_MAX) ? Value(int64_t(u)) : Value(double(u)));
    }
    bool number_float(number_float_t d, const string_t&) override {
        // A number out of a double's range is unusable: it reads as null, never as infinity.
        return place(std::isfinite(d) ? Value(double(d)) : Value::null());
    }
    bool string(string_t& s) override {
        bound(s);
        return place(Value(std::move(s)));
    }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(Value(Value::Dict{})); }
    bool key(string_t& k) override {
        bound(k);
        stack_.back().key = std::move(k);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Value(Value::Array{})); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

    Value take() { return std::move(root_); }

private:
    struct Open {
        Value* container;
        std::string key;  // the key of the next entry of a dictionary
    };

    // Puts a value where the parser is: the root, the end of the open array or the open
    // dictionary's current key (a later duplicate key replaces the earlier entry).
    Value* put(Value v) {
        if (stack_.empty()) {
            root_ = std::move(v);
            return &root_;
        }
        Open& top = stack_.back();
        if (top.container->isArray()) {
            auto& items = top.container->arr();
            items.push_back(std::move(v));
            return &items.back();
        }
        Value& slot = top.container->dict()[top.key];
        slot = std::move(v);
        return &slot;
    }
    bool place(Value v) {
        put(std::move(v));
        return true;
    }
    // A container's address stays valid while it is open: its parent only grows again after it closed.
    bool open(Value container) {
        if (stack_.size() >= maxDepth_) return false;
        stack_.push_back(Open{put(std::move(container)), {}});
        return true;
    }
    bool close() {
        stack_.pop_back();
        return true;
    }
    void bound(std::string& s) const {
        if (s.size() > maxText_) s.resize(utf8Prefix(s, maxText_).size());
    }

    size_t maxDepth_, maxText_;
    Value root_;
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

std::string Value::toString() const {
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
    ValueBuilder builder(maxDepth, maxTextBytes);
    if (!nlohmann::json::sax_parse(text.begin(), text.end(), &builder)) return std::nullopt;
    return builder.take();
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
