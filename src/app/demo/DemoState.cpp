#include "app/demo/DemoState.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>

#include "platform/foundation/FileManager.h"
#include "platform/foundation/InputLimits.h"

namespace demo {

namespace {

// The n of a name "<prefix><n>" that the program counts as its own copy's: 1 to
// State::kMostNumber, digits only, no leading zero; 0 for any other name.
long ownNumber(const std::string& name, const std::string& prefix) {
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return 0;
    const std::string digits = name.substr(prefix.size());
    if (digits.size() > std::to_string(State::kMostNumber).size() || digits.front() == '0' ||
        digits.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    const long n = std::stol(digits);
    return n <= State::kMostNumber ? n : 0;
}

// Moves `from` to "<prefix><n>" in `where`, n the lowest number from `first` to `last` whose name
// is free at the moment of the move; that n, or 0 (errno says why; EEXIST: every one was taken).
long moveToFreeNumber(const std::string& from, const std::string& where, const std::string& prefix, long first,
                      long last) {
    errno = EEXIST;
    for (long n = first; n <= last; ++n) {
        if (pf::FileManager::moveItem(from, pf::FileManager::join(where, prefix + std::to_string(n)))) return n;
        if (errno != EEXIST) return 0;
    }
    errno = EEXIST;
    return 0;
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
    unwrittenSaid_ = false;
    unsyncedSaid_ = false;
    bool read = false;
    if (auto text = pf::FileManager::readOwnFile(path, pf::InputLimits::current().homeFileBytes)) {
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

bool State::isSetAside(const std::string& name, const std::string& file) {
    return ownNumber(name, file + kRejectedSuffix) != 0;
}

bool State::setAside() {
    const std::string folder = pf::FileManager::deletingLastPathComponent(file_);
    const std::string prefix = pf::FileManager::lastPathComponent(file_) + kRejectedSuffix;
    const std::string where = folder.empty() ? "." : folder;
    const auto path = [&](long n) { return pf::FileManager::join(where, prefix + std::to_string(n)); };
    // The program's own copies, by number (the highest the newest).
    std::map<long, std::string> own;
    for (const auto& name : pf::FileManager::listDirectory(where)) {
        const long n = ownNumber(name, prefix);
        if (n != 0 && pf::FileManager::isFile(pf::FileManager::join(where, name))) own[n] = name;
    }
    long next = own.empty() ? 1 : own.rbegin()->first + 1;
    if (next > kMostNumber) {
        // The numbers are used up: the copies move down to the lowest free numbers, in their order
        // (each below every one not moved yet, so their order holds at every step).
        std::map<long, std::string> renumbered;
        long last = 0;
        for (const auto& [n, name] : own) {
            long to = n > last + 1 ? moveToFreeNumber(path(n), where, prefix, last + 1, n - 1) : 0;
            if (to == 0) to = n;  // no free number below it: it stays
            renumbered[to] = prefix + std::to_string(to);
            last = to;
        }
        own = std::move(renumbered);
        next = last + 1;
    }
    const long n = next <= kMostNumber ? moveToFreeNumber(file_, where, prefix, next, kMostNumber) : 0;
    if (n == 0) {
        const int error = next <= kMostNumber ? errno : EEXIST;
        std::fprintf(stderr,
                     "qorvane: %s cannot be read and cannot be set aside as %s<n> (%s): it is left as it is, and "
                     "the demo service makes no change in this run\n",
                     file_.c_str(), prefix.c_str(), error == EEXIST ? "no number is free" : std::strerror(error));
        return false;
    }
    own[n] = prefix + std::to_string(n);
    while (own.size() > size_t(kMostRejected)) {
        const std::string oldest = own.begin()->second;
        // A file of the member's only: whatever else stands at the name now is never removed.
        if (pf::FileManager::remove(pf::FileManager::Removal::named(where, oldest)) == 1) {
            std::fprintf(stderr, "qorvane: %s, the oldest demo state set aside, is removed: the %d newest are kept\n",
                         oldest.c_str(), kMostRejected);
        }
        own.erase(own.begin());
    }
    return true;
}

bool State::save() {
    pf::Value now = document();
    if (file_.empty()) {
        savedDocument_ = std::move(now);
        return true;
    }
    std::string text = now.toJson();
    if (text == saved_) return true;
    if (!unreadInPlace_) {
        const auto written = pf::FileManager::write(file_, text);
        const int error = errno;
        if (written != pf::FileManager::Written::Not) {
            // Renamed into place: the file holds the change, so the change stands.
            if (written == pf::FileManager::Written::NotSynced && !unsyncedSaid_) {
                std::fprintf(stderr,
                             "qorvane: %s is written but its folder could not be synced (%s): the change is kept, "
                             "and a crash of the machine may still lose it\n",
                             file_.c_str(), std::strerror(error));
            }
            unsyncedSaid_ = written == pf::FileManager::Written::NotSynced;
            unwrittenSaid_ = false;
            savedDocument_ = std::move(now);
            saved_ = std::move(text);
            return true;
        }
        if (!unwrittenSaid_) {
            std::fprintf(stderr, "qorvane: %s cannot be written (%s): the demo service makes no change until it can\n",
                         file_.c_str(), std::strerror(error));
            unwrittenSaid_ = true;
        }
    }
    // Not kept: back to what the file holds.
    undo();
    return false;
}

void State::undo() {
    // Sections keep their place (answers may hold them).
    const pf::Value& before = savedDocument_;
    for (auto& [name, section] : sections_) {
        const pf::Value& kept = before[name];
        section = kept.isDict() ? kept : pf::Value::makeDict();
    }
    if (!file_.empty()) saved_ = document().toJson();
}

pf::Value State::document() const {
    pf::Value document = pf::Value::makeDict();
    for (const auto& [name, section] : sections_) document.set(name, section);
    return document;
}

}  // namespace demo
