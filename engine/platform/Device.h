#pragma once
// What the game asks of the device itself: a unique id that stays the same across runs, and whether any network
// is reachable. On the desktop the id is the machine's id and the network counts as reachable; the app or a test
// can set either.

#include <string>

namespace engine {

class Device {
public:
    // The machine id of /etc/machine-id, or "desktop" when it cannot be read, unless one was set.
    static const std::string& uniqueIdentifier();
    static void setUniqueIdentifier(std::string id);
    static bool internetReachable();
    static void setInternetReachable(bool reachable);
};

}  // namespace engine
