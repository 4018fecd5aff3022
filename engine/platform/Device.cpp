#include "engine/platform/Device.h"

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

std::string machineId() {
    std::ifstream file("/etc/machine-id");
    std::string id;
    if (!std::getline(file, id) || id.empty()) return "desktop";
    return id;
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
