#pragma once
// What the demo service's door holds (demo/DemoDoor.h), as it reports it.
#include <cstddef>

namespace demo {

// What the door may hold of the connections others make, sized from the process's descriptor
// limit (Door::boundsFor).
struct DoorBounds {
    // The door's own: its two listeners, its wake pipe and the channel's folder (held open when the
    // channel's path is long).
    static constexpr size_t kOwnDescriptors = 5;
    size_t waiting = 0;    // connections without their request line yet
    size_t lingering = 0;  // refused connections read on a moment
    size_t keyed = 0;      // requests with the key come from the network, being read or answered
    // Every descriptor the door may hold but the program's own connections.
    size_t descriptors() const { return waiting + lingering + keyed + kOwnDescriptors; }
};

struct DoorHeld {
    size_t waiting = 0;    // connections without their request line yet
    size_t keyed = 0;      // requests with the key come from the network, being read or answered
    size_t lingering = 0;  // refused connections read on a moment
    size_t own = 0;        // the program's own connections, come over its channel (its share, not bounded here)
    size_t bytes = 0;      // read from connections and not yet handed over
    // The connections others can make it hold (the program's own apart).
    size_t descriptors() const { return waiting + keyed + lingering; }
};

struct DoorCounts {
    DoorBounds bounds;          // in force since the door opened
    DoorHeld now;
    DoorHeld most;              // the most of each at once since the door opened
    size_t mostDescriptors = 0; // the most connections of others at once (the door's own descriptors apart)
    size_t accepted = 0;        // connections taken from the listener (the network)
    size_t channelled = 0;      // the program's own connections, taken in over its channel
    size_t strangers = 0;       // connections to the channel from another process, closed unread
    size_t expired = 0;         // closed at their deadline
    size_t pushedOut = 0;       // waiting, closed for a newer one past the bound
    size_t acceptPauses = 0;    // times the door paused for want of a descriptor or after a failed wait
    size_t channelPauses = 0;   // times the channel's thread paused after a failed accept or wait
    size_t pausedPastClose = 0; // waits of such a pause that ran their time out once the door was closing
};

}  // namespace demo
