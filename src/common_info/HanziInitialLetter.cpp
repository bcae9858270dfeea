#include "common_info/HanziInitialLetter.h"

#include <mutex>

#include "platform/foundation/FileManager.h"
#include "platform/foundation/Reset.h"
#include "platform/foundation/Sandbox.h"

namespace {

struct InitialTable {
    std::mutex mutex;
    std::string bundle;  // the bundle the letters were read from
    bool loaded = false;
    std::string letters;  // kLast - kFirst + 1 letters, or empty
};

InitialTable& initialTable() {
    static InitialTable* table = [] {
        auto* made = new InitialTable();
        pf::registerReset([made] {
            std::lock_guard lock(made->mutex);
            made->loaded = false;
            made->letters.clear();
        });
        return made;
    }();
    return *table;
}

}  // namespace

char hanziInitialLetter(char32_t character) {
    const char lowBits = char(character & 0xFF);
    if (character < HanziInitials::kFirst || character > HanziInitials::kLast) return lowBits;
    InitialTable& table = initialTable();
    std::lock_guard lock(table.mutex);
    const std::string bundle = pf::Sandbox::bundlePath();
    if (!table.loaded || table.bundle != bundle) {
        table.loaded = true;
        table.bundle = bundle;
        table.letters.clear();
        if (auto path = pf::Sandbox::pathForResource(HanziInitials::kTableResource)) {
            if (auto text = pf::FileManager::readFile(*path)) {
                const size_t count = HanziInitials::kLast - HanziInitials::kFirst + 1;
                if (text->size() >= count) table.letters = text->substr(0, count);
            }
        }
    }
    if (table.letters.empty()) return lowBits;
    return table.letters[character - HanziInitials::kFirst];
}
