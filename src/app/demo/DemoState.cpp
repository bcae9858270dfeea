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
    bool read = false;
    if (auto text = pf::FileManager::readFile(path, pf::InputLimits::current().homeFileBytes)) {
        if (auto kept = pf::Value::parseJson(*text); kept && kept->isDict()) {
            read = true;
            for (const auto& [name, section] : kept->dict()) {
                if (section.isDict()) sections_[name] = section;
            }
        }
    }
    // A file there that could not be read is kept aside, whole, before a fresh start replaces it.
    if (!read && pf::FileManager::exists(path) && !pf::FileManager::isDirectory(path)) {
        pf::FileManager::removeItem(path + kRejectedSuffix);
        pf::FileManager::moveItem(path, path + kRejectedSuffix);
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
