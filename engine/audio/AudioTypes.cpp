/*
 * Connects the audio types to the resource system: components are added under the names content
 * refers to them by, and each asset type gets a loader. Clips go through loadClip, which reads the
 * file and hands its bytes to WavDecoder.
 */
#include "engine/audio/AudioTypes.h"

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixerFile.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/WavDecoder.h"
#include "engine/resources/AssetFile.h"
#include "engine/resources/Assets.h"
#include "engine/resources/ComponentTypes.h"

namespace engine {

namespace {

// A null result means no clip: either the read gave no file, or decoding failed and its error text
// went to the file's reject.
std::shared_ptr<AudioClip> loadClip(std::string_view name) {
    auto file = resources::AssetFile::read("Audio clip", name, ".wav");
    if (!file) return nullptr;
    auto decoded = WavDecoder::decode(std::string_view(file->bytes()), std::string(name));
    if (!decoded) {
        file->reject(decoded.error());
        return nullptr;
    }
    return std::move(decoded).value();
}

}  // namespace

void registerAudioTypes() {
    using resources::ComponentTypes;
    ComponentTypes::add<AudioSource>("AudioSource");
    ComponentTypes::add<AudioListener>("AudioListener");
    resources::Assets::setLoader<AudioClip>(loadClip);
    resources::Assets::setLoader<AudioMixer>(AudioMixerFile::load);
    resources::Assets::setLoader<AudioMixerGroup>(AudioMixerFile::loadGroup);
}

}  // namespace engine
