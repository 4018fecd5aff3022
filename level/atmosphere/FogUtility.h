#pragma once
// The atmosphere blend every scene uses: fog colour and density, ambient light and the skybox tint. The four running
// blends are shared by every caller, so a new blend always replaces a running one; the last blend wins.

#include <memory>

#include "engine/anim/Tween.h"
#include "engine/math/Color.h"

namespace engine {
class Material;
}

namespace level {

class FogUtility {
public:
    static engine::Tween tweenerSkyBox;
    static engine::Tween tweenerfogColor;
    static engine::Tween tweenerfogDensity;
    static engine::Tween tweenerambientLight;

    // Blends, in this order, the skybox material's "_Tint" (skipped without a material), the active scene's fog
    // colour, its fog density and its ambient light from where they stand to the given values over `time` seconds of
    // game time; each running blend of the same value stops where it stands first. A time of 0 or less sets the
    // values at once. Always returns true.
    static bool FogLerp(std::shared_ptr<engine::Material> skyBox, engine::Color fogColor, engine::Color ambientLight,
                        engine::Color skyBoxColor, float fogDensity, float time);
};

}  // namespace level
