#include "app/demo/DemoState.h"

namespace demo {

pf::Value& State::section(const std::string& name) {
    pf::Value& s = sections_[name];
    if (!s.isDict()) s = pf::Value::makeDict();
    return s;
}

}  // namespace demo
