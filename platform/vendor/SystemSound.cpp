#include "platform/vendor/SystemSound.h"

#include "platform/foundation/FileManager.h"
#include "platform/foundation/Strings.h"
#include "platform/vendor/StandIn.h"

namespace pf {

SystemSound& SystemSound::shared() { return StandIn<SystemSound>::current(); }

SystemSound::SoundId SystemSound::create(const std::string& path) {
    bool systemSound = hasPrefix(path, kSystemSoundsFolder) && path.size() > std::string(kSystemSoundsFolder).size();
    if (!systemSound && !(FileManager::exists(path) && !FileManager::isDirectory(path))) return 0;
    SoundId id = next_++;
    sounds_[id] = path;
    return id;
}

void SystemSound::play(SoundId id) {
    auto it = sounds_.find(id);
    if (it != sounds_.end()) played_.push_back(it->second);
}

}  // namespace pf
