#pragma once
// The atmosphere of one scene: fog, ambient light and the skybox. Each scene has its own (a scene service),
// so a loaded scene brings its look; backends draw with the active scene's.

#include <memory>

#include "engine/core/Scene.h"
#include "engine/math/Color.h"

namespace engine {

class Material;

// How fog thickens with distance d: linearly between the start and end distances, as 1 - e^(-density d),
// or as 1 - e^(-(density d)^2).
enum class FogMode { Linear, Exponential, ExponentialSquared };

class RenderSettings : public SceneService {
public:
    explicit RenderSettings(Scene&) {}

    // The settings of the current runtime's active scene.
    static RenderSettings& active();
    static RenderSettings& of(Scene& scene) { return scene.service<RenderSettings>(); }

    bool fog() const { return fog_; }
    void setFog(bool on) { fog_ = on; }
    Color fogColor() const { return fogColor_; }
    void setFogColor(Color color) { fogColor_ = color; }
    FogMode fogMode() const { return fogMode_; }
    void setFogMode(FogMode mode) { fogMode_ = mode; }
    float fogDensity() const { return fogDensity_; }
    void setFogDensity(float density) { fogDensity_ = density; }
    float fogStartDistance() const { return fogStart_; }
    void setFogStartDistance(float distance) { fogStart_ = distance; }
    float fogEndDistance() const { return fogEnd_; }
    void setFogEndDistance(float distance) { fogEnd_ = distance; }
    Color ambientLight() const { return ambient_; }
    void setAmbientLight(Color color) { ambient_ = color; }
    // Drawn behind everything by cameras that clear to the skybox; null for none.
    const std::shared_ptr<Material>& skybox() const { return skybox_; }
    void setSkybox(std::shared_ptr<Material> material) { skybox_ = std::move(material); }

private:
    bool fog_ = false;
    Color fogColor_{0.5f, 0.5f, 0.5f, 1.0f};
    FogMode fogMode_ = FogMode::ExponentialSquared;
    float fogDensity_ = 0.01f;
    float fogStart_ = 0.0f;
    float fogEnd_ = 300.0f;
    Color ambient_{0.2f, 0.2f, 0.2f, 1.0f};
    std::shared_ptr<Material> skybox_;
};

}  // namespace engine
