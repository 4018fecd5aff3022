/*
 * Builds a mixer from a JSON asset and finds single groups by path. load parses the file, creates
 * a mixer and fills it with groups first and exposed parameters second, since parameters refer to
 * groups by name. The readers return a failure naming the entry at fault, and load reports it
 * through the asset file and drops the half-filled mixer. loadGroup gets its mixer from the asset
 * loader rather than calling load directly.
 */
#include "engine/audio/AudioMixerFile.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Result.h"
#include "engine/json/Parse.h"
#include "engine/resources/AssetFile.h"
#include "engine/resources/Assets.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// The text under `key` of an object entry, or nullptr when absent or not a text.
const std::string* textAt(const Json& entry, std::string_view key) {
    auto it = entry.find(key);
    // The pointer leads into the entry itself, so it holds only while the parsed document lives.
    return it != entry.end() && it->is_string() ? &it->get_ref<const std::string&>() : nullptr;
}

Result<> readGroups(const Json& groups, AudioMixer& mixer) {
    if (!groups.is_array()) return Result<>::failure("groups: expected a list");
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const Json& entry = groups[i];
        const std::string place = "groups[" + std::to_string(i) + "]";
        // An entry that is not an object also gives nullptr and is reported as a missing name, so
        // the key loop below sees only objects.
        const std::string* name = entry.is_object() ? textAt(entry, "name") : nullptr;
        if (!name) return Result<>::failure(place + ".name: expected a text");
        for (auto it = entry.begin(); it != entry.end(); ++it)
            if (it.key() != "name" && it.key() != "parent")
                return Result<>::failure(place + ": unknown key \"" + it.key() + "\"");
        // Names must be unique in the whole mixer, not just under one parent, because parents,
        // exposed parameters and loadGroup all find a group by its bare name.
        if (mixer.findGroup(*name)) return Result<>::failure(place + ": the group \"" + *name + "\" is listed twice");
        std::shared_ptr<AudioMixerGroup> parent = mixer.master();
        if (entry.contains("parent")) {
            const std::string* parentName = textAt(entry, "parent");
            // Only groups already added can be found, so a group cannot name itself or a later one
            // and the tree cannot form a cycle. A parent that is not a text fails the same way.
            parent = parentName ? mixer.findGroup(*parentName) : nullptr;
            if (!parent) return Result<>::failure(place + ".parent: no group of that name is listed before it");
        }
        mixer.addGroup(*name, parent);
    }
    return Result<>::success();
}

Result<> readExposed(const Json& exposed, AudioMixer& mixer) {
    if (!exposed.is_object()) return Result<>::failure("exposed: expected an object");
    for (auto it = exposed.begin(); it != exposed.end(); ++it) {
        const std::shared_ptr<AudioMixerGroup> group =
            it->is_string() ? mixer.findGroup(it->get_ref<const std::string&>()) : nullptr;
        if (!group) return Result<>::failure("exposed." + it.key() + ": expected the name of a listed group");
        mixer.exposeVolume(it.key(), group);
    }
    return Result<>::success();
}

Result<> read(const Json& document, AudioMixer& mixer) {
    if (!document.is_object()) return Result<>::failure("expected an object");
    for (auto it = document.begin(); it != document.end(); ++it)
        if (it.key() != "groups" && it.key() != "exposed") return Result<>::failure("unknown key \"" + it.key() + "\"");
    // Looked up by key, so groups are read before exposed whatever their order in the file; either
    // may be absent.
    if (auto groups = document.find("groups"); groups != document.end())
        if (auto status = readGroups(*groups, mixer); !status) return status;
    if (auto exposed = document.find("exposed"); exposed != document.end())
        if (auto status = readExposed(*exposed, mixer); !status) return status;
    return Result<>::success();
}

}  // namespace

std::shared_ptr<AudioMixer> AudioMixerFile::load(std::string_view name) {
    auto file = resources::AssetFile::read("Audio mixer", name, ".json");
    if (!file) return nullptr;
    auto document = json::parse<Json>(file->bytes());
    if (!document) {
        file->reject(document.error());
        return nullptr;
    }
    std::shared_ptr<AudioMixer> mixer = AudioMixer::create(std::string(name));
    if (auto status = read(document.value(), *mixer); !status) {
        file->reject(status.error());
        return nullptr;
    }
    return mixer;
}

std::shared_ptr<AudioMixerGroup> AudioMixerFile::loadGroup(std::string_view name) {
    // Cuts at the last slash because mixer names may hold slashes themselves:
    // "Mixers/Main/GirlRobot" gives the mixer "Mixers/Main" and the group "GirlRobot". A group
    // whose own name holds a slash cannot be reached this way.
    const std::size_t cut = name.rfind('/');
    if (cut == std::string_view::npos) {
        Log::error("Audio mixer group '" + std::string(name) + "': expected \"<mixer>/<group>\"");
        return nullptr;
    }
    std::shared_ptr<AudioMixer> mixer = resources::Assets::load<AudioMixer>(name.substr(0, cut));
    if (!mixer) return nullptr;
    std::shared_ptr<AudioMixerGroup> group = mixer->findGroup(name.substr(cut + 1));
    if (!group) Log::error("Audio mixer group '" + std::string(name) + "': the mixer has no such group");
    return group;
}

}  // namespace engine
