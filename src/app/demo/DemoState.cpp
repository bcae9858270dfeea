#include "app/demo/DemoState.h"

#include "platform/foundation/FileManager.h"

namespace demo {

pf::Value& State::section(const std::string& name) {
    pf::Value& s = document_.dict()[name];
    if (!s.isDict()) s = pf::Value::makeDict();
    return s;
}

void State::keepIn(const std::string& path) {
    file_ = path;
    document_ = pf::Value::makeDict();
    if (auto text = pf::FileManager::readFile(path)) {
        if (auto kept = pf::Value::parseJson(*text); kept && kept->isDict()) document_ = std::move(*kept);
    }
    saved_ = document_.toJson();
}

void State::save() {
    if (file_.empty()) return;
    std::string text = document_.toJson();
    if (text == saved_) return;
    if (pf::FileManager::writeFile(file_, text)) saved_ = std::move(text);
}

}  // namespace demo
