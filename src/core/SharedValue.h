#pragma once
// SharedValue: a read-only value inside a decoded tree that it keeps alive. Copying one copies no
// value: copies share the tree. It reads like the pf::Value it shows (the same reading functions,
// and it converts to `const pf::Value&`); a missing value reads as nil.
//
// ServiceReply keeps a reply's decoded body once and shows its `data` through a second view of
// the same tree.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/Value.h"

class SharedValue {
public:
    SharedValue() = default;  // nil
    // A tree of its own, holding `value`.
    explicit SharedValue(pf::Value value);

    // The entry `key` of this dictionary, sharing the same tree; nil when there is none.
    SharedValue member(std::string_view key) const;

    const pf::Value& value() const { return node_ ? *node_ : pf::Value::nil(); }
    operator const pf::Value&() const { return value(); }

    // The value itself, to be taken over, when no other view (no copy of this one, no view of
    // another part of the tree) shares the tree; nullptr otherwise, and for nil.
    pf::Value* exclusive();

    // The reading functions of pf::Value.
    pf::Value::Type type() const { return value().type(); }
    bool isNil() const { return value().isNil(); }
    bool isNull() const { return value().isNull(); }
    bool isAbsent() const { return value().isAbsent(); }
    bool isBool() const { return value().isBool(); }
    bool isInt() const { return value().isInt(); }
    bool isDouble() const { return value().isDouble(); }
    bool isNumber() const { return value().isNumber(); }
    bool isString() const { return value().isString(); }
    bool isArray() const { return value().isArray(); }
    bool isDict() const { return value().isDict(); }
    const std::string& asString() const { return value().asString(); }
    std::string toString() const { return value().toString(); }
    int64_t toInt() const { return value().toInt(); }
    double toDouble() const { return value().toDouble(); }
    bool toBool() const { return value().toBool(); }
    const pf::Value& operator[](std::string_view key) const { return value()[key]; }
    const pf::Value& operator[](size_t index) const { return value()[index]; }
    const pf::Value& operator[](int index) const { return value()[index]; }
    bool has(std::string_view key) const { return value().has(key); }
    size_t size() const { return value().size(); }
    bool empty() const { return value().empty(); }
    const pf::Value::Array& arr() const { return value().arr(); }
    const pf::Value::Dict& dict() const { return value().dict(); }
    std::vector<std::string> keys() const { return value().keys(); }
    std::string toJson(bool pretty = false) const { return value().toJson(pretty); }
    size_t depth() const { return value().depth(); }

    friend bool operator==(const SharedValue& a, const SharedValue& b) { return a.value() == b.value(); }
    friend bool operator==(const SharedValue& a, const pf::Value& b) { return a.value() == b; }

private:
    SharedValue(std::shared_ptr<pf::Value> root, const pf::Value* node) : root_(std::move(root)), node_(node) {}

    std::shared_ptr<pf::Value> root_;
    const pf::Value* node_ = nullptr;
};
