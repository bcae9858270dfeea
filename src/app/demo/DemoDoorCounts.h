#pragma once
// What the demo service's door holds (demo/DemoDoor.h), as it reports it.
#include <cstddef>

namespace demo {

struct DoorHeld {
    size_t waiting = 0;    // connections without their request line yet
    size_t keyed = 0;      // requests with the key, being read or answered
    size_t lingering = 0;  // refused connections read on a moment
    size_t bytes = 0;      // read from connections and not yet handed over
    size_t descriptors() const { return waiting + keyed + lingering; }
};

struct DoorCounts {
    DoorHeld now;
    DoorHeld most;              // the most of each at once since the door opened
    size_t mostDescriptors = 0; // the most connections at once (the listener and wake pipe apart)
    size_t expired = 0;         // closed at their deadline
    size_t pushedOut = 0;       // waiting, closed for a newer one past the bound
    size_t acceptPauses = 0;    // times accepting paused for want of a descriptor
};

}  // namespace demo
