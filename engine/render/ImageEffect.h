#pragma once
// A full-screen effect: a behaviour on a camera's object that rewrites each picture the camera draws.
// With several, each one's destination is the next one's source, in component order; the last writes to
// the camera's target. Disabled effects are skipped.

#include "engine/core/Behaviour.h"

namespace engine {

class RenderTexture;

class ImageEffect : public Behaviour {
public:
    // Called once per picture: must fill destination (the screen when null) from source, normally with
    // Graphics::blit through the effect's material.
    virtual void onRenderImage(RenderTexture& source, RenderTexture* destination) = 0;
};

}  // namespace engine
