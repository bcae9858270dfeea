#include "app/demo/DemoState.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "platform/foundation/FileManager.h"
#include "platform/foundation/InputLimits.h"

namespace demo {

namespace {

// The n of a name "<stem><suffix><n>" (digits only, no leading zero); 0 when it is not one.
long rejectedNumber(const std::string& name, const std::string& prefix) {
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return 0;
    const std::string digits = name.substr(prefix.size());
    if (digits.size() > 9 || digits.front() == '0' || digits.find_first_not_of("0123456789") != std::string::npos) return 0;
    return std::stol(digits);
}

}  // namespace

pf::Value& State::section(const std::string& name) {
    pf::Value& s = sections_[name];
    if (!s.isDict()) s = pf::Value::makeDict();
    return s;
}

void State::keepIn(const std::string& path) {
    file_ = path;
    sections_.clear();
    unreadInPlace_ = false;
    bool read = false;
    if (auto text = pf::FileManager::readFile(path, pf::InputLimits::current().homeFileBytes)) {
        if (auto kept = pf::Value::parseJson(*text); kept && kept->isDict()) {
            read = true;
            for (const auto& [name, section] : kept->dict()) {
                if (section.isDict()) sections_[name] = section;
            }
        }
    }
    // A file there that could not be read is set aside, whole, before a fresh start replaces it.
    if (!read && pf::FileManager::exists(path) && !pf::FileManager::isDirectory(path)) unreadInPlace_ = !setAside();
    savedDocument_ = document();
    saved_ = savedDocument_.toJson();
}

bool State::setAside() {
    const std::string folder = pf::FileManager::deletingLastPathComponent(file_);
    const std::string prefix = pf::FileManager::lastPathComponent(file_) + kRejectedSuffix;
    const std::string where = folder.empty() ? "." : folder;
    // Every name of the form counts for the next number; only files of it are the program's own.
    long highest = 0;
    std::map<long, std::string> own;
    for (const auto& name : pf::FileManager::listDirectory(where)) {
        const long n = rejectedNumber(name, prefix);
        if (n == 0) continue;
        highest = std::max(highest, n);
        if (pf::FileManager::isFile(pf::FileManager::join(where, name))) own[n] = name;
    }
    const std::string name = prefix + std::to_string(highest + 1);
    if (!pf::FileManager::moveItem(file_, pf::FileManager::join(where, name))) return false;
    own[highest + 1] = name;
    while (own.size() > size_t(kMostRejected)) {
        const std::string oldest = own.begin()->second;
        if (pf::FileManager::removeItem(pf::FileManager::join(where, oldest))) {
            std::fprintf(stderr, "qorvane: %s, the oldest demo state set aside, is removed: the %d newest are kept\n",
                         oldest.c_str(), kMostRejected);
        }
        own.erase(own.begin());
    }
    return true;
}

bool State::save() {
    if (file_.empty()) return true;
    pf::Value now = document();
    std::string text = now.toJson();
    if (text == saved_) return true;
    if (!unreadInPlace_ && pf::FileManager::writeFile(file_, text)) {
        savedDocument_ = std::move(now);
        saved_ = std::move(text);
        return true;
    }
    // Not kept: back to what the file holds. Sections keep their place (answers may hold them).
    const pf::Value& before = savedDocument_;
    for (auto& [name, section] : sections_) {
        const pf::Value& kept = before[name];
        section = kept.isDict() ? kept : pf::Value::makeDict();
    }
    saved_ = document().toJson();
    return false;
}

pf::Value State::document() const {
    pf::Value document = pf::Value::makeDict();
    for (const auto& [name, section] : sections_) document.set(name, section);
    return document;
}

}  // namespace demo
