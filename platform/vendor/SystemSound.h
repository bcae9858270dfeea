#pragma once
// SystemSound: short sounds played by the system (the keypad click). A sound is created from a
// file and known by its identifier; creation fails (identifier 0) when the file does not exist.
// The phone's own sounds under kSystemSoundsFolder always exist. Nothing is heard: playing
// appends the sound's path to a log.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace pf {

class SystemSound {
public:
    using SoundId = uint32_t;
    static constexpr const char* kSystemSoundsFolder = "/System/Library/Audio/UISounds/";

    virtual ~SystemSound() = default;
    static SystemSound& shared();

    virtual SoundId create(const std::string& path);
    virtual void play(SoundId id);
    virtual void dispose(SoundId id) { sounds_.erase(id); }

    // Paths of the sounds played, in order.
    const std::vector<std::string>& played() const { return played_; }
    virtual void reset() { *this = SystemSound(); }

private:
    std::map<SoundId, std::string> sounds_;
    std::vector<std::string> played_;
    SoundId next_ = 4096;
};

}  // namespace pf
