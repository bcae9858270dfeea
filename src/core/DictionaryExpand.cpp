#include "core/DictionaryExpand.h"

namespace DictionaryExpand {

pf::Value changeType(const pf::Value& value) {
    switch (value.type()) {
        case pf::Value::Type::Null:
            return pf::Value(std::string());
        case pf::Value::Type::Array: {
            pf::Value::Array out;
            out.reserve(value.size());
            for (const auto& item : value.arr()) out.push_back(changeType(item));
            return pf::Value(std::move(out));
        }
        case pf::Value::Type::Dict: {
            pf::Value::Dict out;
            for (const auto& [key, item] : value.dict()) out.emplace(key, changeType(item));
            return pf::Value(std::move(out));
        }
        default:
            return value;
    }
}

}  // namespace DictionaryExpand
