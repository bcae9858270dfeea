#pragma once
// ZCAudioTool: the key click of the payment keypad. One instance per process: every caller
// gets the same tool, which keeps the identifier of the last system sound it made (0 = none).
#include <cstdint>
#include <memory>
#include <string>

class ZCAudioTool {
public:
    // The process-wide tool (made on first use, dropped on reset).
    static std::shared_ptr<ZCAudioTool> shared();

    // Makes the system sound "/System/Library/Audio/UISounds/<name>.<type>" and keeps its
    // identifier in `sound` (0 when it cannot be made). The sound made before is released.
    void initSystemSoundWithName(const std::string& name, const std::string& type);
    // Plays `sound`; nothing when it is 0.
    void play();

    uint32_t sound = 0;

    ZCAudioTool() = default;
};
