#include "account/ZCAudioTool.h"

#include <mutex>

#include "platform/foundation/Reset.h"
#include "platform/vendor/SystemSound.h"

namespace {
std::mutex gMutex;
std::shared_ptr<ZCAudioTool> gShared;
bool gHookRegistered = false;
}  // namespace

std::shared_ptr<ZCAudioTool> ZCAudioTool::shared() {
    std::lock_guard<std::mutex> lock(gMutex);
    if (!gHookRegistered) {
        gHookRegistered = true;
        pf::registerReset([] {
            std::lock_guard<std::mutex> inner(gMutex);
            gShared.reset();
        });
    }
    if (!gShared) gShared = std::make_shared<ZCAudioTool>();
    return gShared;
}

void ZCAudioTool::initSystemSoundWithName(const std::string& name, const std::string& type) {
    auto& system = pf::SystemSound::shared();
    if (sound != 0) system.dispose(sound);
    sound = system.create(std::string(pf::SystemSound::kSystemSoundsFolder) + name + "." + type);
}

void ZCAudioTool::play() {
    if (sound != 0) pf::SystemSound::shared().play(sound);
}
