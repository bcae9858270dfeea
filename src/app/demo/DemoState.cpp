#include "app/demo/DemoState.h"

namespace demo {

pf::Value& State::section(const std::string& name) {
    pf::Value& s = document_.dict()[name];
    if (!s.isDict()) s = pf::Value::makeDict();
    return s;
}

}  // namespace demo
