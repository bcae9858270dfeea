#include "app/demo/DemoState.h"

#include "platform/foundation/FileManager.h"
#include "platform/foundation/InputLimits.h"

namespace demo {

pf::Value& State::section(const std::string& name) {
    pf::Value& s = sections_[name];
    if (!s.isDict()) s = pf::Value::makeDict();
    return s;
}

void State::keepIn(const std::string& path) {
    file_ = path;
    sections_.clear();
    if (auto text = pf::FileManager::readFile(path, pf::InputLimits::current().homeFileBytes)) {
        if (auto kept = pf::Value::parseJson(*text); kept && kept->isDict()) {
            for (const auto& [name, section] : kept->dict()) {
                if (section.isDict()) sections_[name] = section;
            }
        }
    }
    saved_ = document().toJson();
}

void State::save() {
    if (file_.empty()) return;
    std::string text = document().toJson();
    if (text == saved_) return;
    if (pf::FileManager::writeFile(file_, text)) saved_ = std::move(text);
}

pf::Value State::document() const {
    pf::Value document = pf::Value::makeDict();
    for (const auto& [name, section] : sections_) document.set(name, section);
    return document;
}

}  // namespace demo
