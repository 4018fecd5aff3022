#pragma once
// Physics settings shared by every scene of a runtime: layer names, which layers collide with which, the
// gravity vector, and whether queries hit trigger volumes unless a query says otherwise.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/math/Vector3.h"

namespace engine {

// How a query treats trigger colliders.
enum class TriggerHits { Default, Ignore, Include };

class PhysicsSettings {
public:
    static constexpr int kLayerCount = 32;
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
    // Objects on this layer are left out of ray casts that use the default mask.
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);

    PhysicsSettings();

    // The bit of a layer in a mask; 0 for a layer outside 0..31 (such an object is in no mask).
    static constexpr std::uint32_t layerBit(int layer) { return layer >= 0 && layer < kLayerCount ? 1u << layer : 0u; }

    // "" for an unnamed layer or one outside 0..31.
    const std::string& layerName(int layer) const;
    // Returns false (and changes nothing) for a layer outside 0..31.
    bool setLayerName(int layer, std::string name);
    // The lowest layer with this name, or -1.
    int nameToLayer(std::string_view name) const;
    // The mask of the named layers; names no layer has add nothing.
    std::uint32_t mask(std::initializer_list<std::string_view> names) const;

    // The collision matrix, symmetric; every pair collides at first. Layers outside 0..31 are ignored here
    // and collide with nothing.
    void ignoreLayerCollision(int a, int b, bool ignore = true);
    bool layersCollide(int a, int b) const;
    // Counts changes of the matrix, so that worlds know when to re-filter their pairs.
    std::uint64_t matrixRevision() const { return matrixRevision_; }

    // (0, -9.81, 0) at first.
    Vector3 gravity() const { return gravity_; }
    void setGravity(Vector3 gravity) { gravity_ = gravity; }

    // True at first: queries with TriggerHits::Default hit triggers.
    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void setQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }
    // Whether a query with this setting sees trigger colliders.
    bool hitsTriggers(TriggerHits triggers) const {
        return triggers == TriggerHits::Default ? queriesHitTriggers_ : triggers == TriggerHits::Include;
    }

private:
    std::array<std::string, kLayerCount> names_;
    std::array<std::uint32_t, kLayerCount> collides_;  // bit b of collides_[a]: layers a and b collide
    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers_ = true;
    std::uint64_t matrixRevision_ = 0;
};

}  // namespace engine
