#include "platform/foundation/Value.h"

#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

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

Value fromJson(const nlohmann::json& j) {
    switch (j.type()) {
    case nlohmann::json::value_t::null: return Value::null();
    case nlohmann::json::value_t::boolean: return Value(j.get<bool>());
    case nlohmann::json::value_t::number_integer: return Value(j.get<int64_t>());
    case nlohmann::json::value_t::number_unsigned: {
        auto u = j.get<uint64_t>();
        if (u <= uint64_t(INT64_MAX)) return Value(int64_t(u));
        return Value(double(u));
    }
    case nlohmann::json::value_t::number_float: return Value(j.get<double>());
    case nlohmann::json::value_t::string: return Value(j.get<std::string>());
    case nlohmann::json::value_t::array: {
        Value::Array a;
        a.reserve(j.size());
        for (const auto& e : j) a.push_back(fromJson(e));
        return Value(std::move(a));
    }
    case nlohmann::json::value_t::object: {
        Value::Dict d;
        for (auto it = j.begin(); it != j.end(); ++it) d.emplace(it.key(), fromJson(it.value()));
        return Value(std::move(d));
    }
    default: return Value();
    }
}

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
    case Type::String: return std::strtod(std::get<std::string>(v_).c_str(), nullptr);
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
    auto j = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) return std::nullopt;
    return fromJson(j);
}

std::string Value::toJson(bool pretty) const {
    return toJsonObj(*this).dump(pretty ? 2 : -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace pf
