#pragma once
// The camera effects of a scene, following the effect options of the settings hub: bloom, anti-aliasing,
// chromatic aberration and the field of view, each read from the store when the hub raises its event. It also plays
// the opening vignette (`StartVenetca`): the picture starts dark and opens up.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/AntiAliasing.h"
#include "engine/render/Bloom.h"
#include "engine/render/Camera.h"
#include "play/atmosphere/MobilePostProcessing.h"

namespace play {

class PostEffectEdit : public engine::Behaviour {
public:
    // The effects of the scene that woke last; absent once destroyed.
    static engine::Ref<PostEffectEdit> postEffectEdit;

    engine::Ref<MobilePostProcessing> PostProcessing;  // on the player camera
    engine::Ref<engine::Bloom> _Bloom;
    engine::Ref<engine::AntiAliasing> _AntiAliasing;
    engine::Ref<engine::GameObject> CanvasUIGame;  // the play interface root
    engine::Ref<engine::Camera> cam;               // its field of view follows the option

    ENGINE_REFLECT(PostEffectEdit, PostProcessing, _Bloom, _AntiAliasing, CanvasUIGame, cam)

    // Subscribes the four handlers to the hub's events and darkens the picture (vignette amount and softness 1).
    void awake() override;
    // In scene "Building" the opening vignette starts by itself.
    void start() override;
    void onDestroy() override;

    // Vignette amount and softness 1, then the amount opens to 0.01 over 3 s and the softness over 9 s.
    void StartVenetca();

    // The handlers; each skips an effect the scene does not have.
    // The camera's field of view = "Fov".
    void Fov();
    // Bloom on unless "Bloom" is 0, with its soft knee, radius and intensity from the store.
    void Bloom();
    // Anti-aliasing on unless "AntiAliasing" is 0.
    void AntiAliasing();
    // The effect's chromatic aberration on unless "ChromaticAberration" is 0.
    void ChromaticAberration();
};

}  // namespace play
