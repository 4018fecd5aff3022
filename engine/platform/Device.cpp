#include "engine/platform/Device.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>

namespace engine {
namespace {

std::optional<std::string>& setId() {
    static std::optional<std::string> id;
    return id;
}

bool& reachable() {
    static bool value = true;
    return value;
}

// The machine id is not handed out as it is (other programs key on it): the game's id is a hash of it with the
// game's own prefix, 64-bit FNV-1a in hexadecimal.
std::string gameIdOf(const std::string& machine) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : "cellgate:" + machine) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

std::string machineId() {
    std::ifstream file("/etc/machine-id");
    std::string id;
    if (!std::getline(file, id) || id.empty()) return "desktop";
    return gameIdOf(id);
}

}  // namespace

const std::string& Device::uniqueIdentifier() {
    if (!setId()) setId() = machineId();
    return *setId();
}

void Device::setUniqueIdentifier(std::string id) { setId() = std::move(id); }

bool Device::internetReachable() { return reachable(); }

void Device::setInternetReachable(bool value) { reachable() = value; }

}  // namespace engine
