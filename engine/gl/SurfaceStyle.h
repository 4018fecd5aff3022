#pragma once
// How a mesh's material is drawn, read from its shader name, render queue and the parameters the game's
// content sets:
//   lit          forward lighting, except for the unlit shader families ("Unlit/", "UI/", "Sprites/",
//                "Particles/", "Skybox/") and the editor's highlight "Custom/Selection"
//   transparent  a render queue above 2500: blended, drawn after the opaque queues, far to near
//   tint         "_Color0" for the highlight, else "_Color"; white where the material sets none. A highlight
//                material that sets "_Opacity" is drawn with that alpha, whatever its colour's alpha (the
//                placement ghosts are tinted with colours of alpha 0 and stay see-through)
//   portal view  a material with "_CutofColor" shows its main texture as a view of the screen (sampled at
//                the pixel's screen position), blended towards the tint (the closed image) by that value;
//                unlit, since the view is lit already
//   dissolve     "_Cutoff" is the share of the surface dissolved away in a noise pattern (0 none, 1 all)

#include <string_view>

#include "engine/math/Color.h"

namespace engine {
class Material;
}

namespace engine::gl {

struct SurfaceStyle {
    static constexpr int kTransparentAbove = 2500;

    bool lit = true;
    bool transparent = false;
    Color tint = Color::white();
    bool portalView = false;
    float closedImage = 0.0f;
    float dissolve = 0.0f;

    // The style of material; a missing material draws white and lit.
    static SurfaceStyle of(const Material* material);
};

}  // namespace engine::gl
