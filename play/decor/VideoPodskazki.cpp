/*
 * Keeps a video player and a material pointed at one shared render texture, and rebuilds it on
 * enabling and on each resolution event.
 */
#include "play/decor/VideoPodskazki.h"

#include "engine/prefs/Preferences.h"
#include "play/settings/OptionKeys.h"
#include "play/settings/Settings.h"

namespace play {

void VideoPodskazki::onEnable() {
    // A handle of 0 means not yet subscribed, so enabling the object again does not add a second
    // subscription.
    if (resolution_ == 0) resolution_ = Settings::_Resolution.subscribe([this] { RenderTextureReadWrite(); }, this);
    RenderTextureReadWrite();
}

void VideoPodskazki::onDestroy() {
    Settings::_Resolution.unsubscribe(resolution_);
    if (RenderTexture) RenderTexture->release();
}

void VideoPodskazki::RenderTextureReadWrite() {
    engine::prefs::PreferenceStore& store = engine::prefs::Preferences::store();
    // A target of 4 gives a divisor of 2, so a 1920 x 1080 setting makes a 960 x 540 texture.
    const float divisor = static_cast<float>(store.getInt(options::ResolutionTarget)) * 0.25f + 1.0f;
    const int width = static_cast<int>(static_cast<float>(store.getInt(options::ResolutionWidth)) / divisor);
    const int height = static_cast<int>(static_cast<float>(store.getInt(options::ResolutionHeight)) / divisor);
    if (RenderTexture) RenderTexture->release();
    RenderTexture = std::make_shared<engine::RenderTexture>(width, height, 24);
    if (Player) Player->setTargetTexture(RenderTexture);
    if (mat) mat->setMainTexture(RenderTexture);
}

}  // namespace play
