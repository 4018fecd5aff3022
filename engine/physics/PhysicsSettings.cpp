/*
 * Stores layer names and the layer collision matrix. Names map to layer numbers, numbers to bits,
 * and each matrix row is a mask of such bits. Changes write both halves of the matrix and raise a
 * revision number that worlds compare with their own copy.
 */
#include "engine/physics/PhysicsSettings.h"

namespace engine {
namespace {

bool validLayer(int layer) { return layer >= 0 && layer < PhysicsSettings::kLayerCount; }

}  // namespace

PhysicsSettings::PhysicsSettings() {
    collides_.fill(kAllLayers);
    names_[0] = "Default";
    names_[kIgnoreRaycastLayer] = "Ignore Raycast";
}

const std::string& PhysicsSettings::layerName(int layer) const {
    static const std::string none;
    return validLayer(layer) ? names_[static_cast<std::size_t>(layer)] : none;
}

bool PhysicsSettings::setLayerName(int layer, std::string name) {
    if (!validLayer(layer)) return false;
    names_[static_cast<std::size_t>(layer)] = std::move(name);
    return true;
}

int PhysicsSettings::nameToLayer(std::string_view name) const {
    // Unnamed layers hold an empty string, so without this test an empty name would match the
    // first of them.
    if (name.empty()) return -1;
    for (int layer = 0; layer < kLayerCount; ++layer)
        if (names_[static_cast<std::size_t>(layer)] == name) return layer;
    return -1;
}

std::uint32_t PhysicsSettings::mask(std::initializer_list<std::string_view> names) const {
    std::uint32_t result = 0;
    // An unknown name gives -1, whose bit is 0, so it adds nothing.
    for (std::string_view name : names) result |= layerBit(nameToLayer(name));
    return result;
}

void PhysicsSettings::ignoreLayerCollision(int a, int b, bool ignore) {
    if (!validLayer(a) || !validLayer(b)) return;
    auto& rowA = collides_[static_cast<std::size_t>(a)];
    auto& rowB = collides_[static_cast<std::size_t>(b)];
    if (ignore) {
        rowA &= ~layerBit(b);
        rowB &= ~layerBit(a);
    } else {
        rowA |= layerBit(b);
        rowB |= layerBit(a);
    }
    ++matrixRevision_;
}

bool PhysicsSettings::layersCollide(int a, int b) const {
    // A b outside the range has bit 0 and fails the test, so only a needs a check before indexing.
    return validLayer(a) && (collides_[static_cast<std::size_t>(a)] & layerBit(b)) != 0;
}

}  // namespace engine
