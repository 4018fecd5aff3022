// Damaged navigation map files: the reader must refuse or accept them cleanly, a started map must answer queries,
// line walks, searches and path requests over whatever survived validation, and what was read must encode and
// read back.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <span>

#include "navigation/map/OrvaneMap.h"
#include "netclient/messages/DecodeError.h"

namespace {

using navigation::OrvaneMap;
using netclient::BaseMessage;

std::optional<OrvaneMap> read(std::span<const std::uint8_t> bytes) {
    try {
        return BaseMessage::Deserialize<OrvaneMap>(bytes);
    } catch (const netclient::DecodeError&) {
        return std::nullopt;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::optional<OrvaneMap> decoded = read(std::span<const std::uint8_t>(data, size));
    if (!decoded) return 0;
    OrvaneMap& map = *decoded;

    // What is written reads back, and from then on writing is stable (a record size of 0 is not written and
    // reads back as 1, so the first write may still change).
    std::optional<OrvaneMap> once = read(map.Serialize());
    if (!once) std::abort();
    netclient::Bytes written = once->Serialize();
    std::optional<OrvaneMap> twice = read(written);
    if (!twice || twice->Serialize() != written) std::abort();

    navigation::NavigationConfig config;
    config.Runner = std::make_shared<engine::TaskRunner>(0);
    if (!map.Init(config).ok()) return 0;
    const std::vector<navigation::WorkNode>& nodes = map.NodesArray();
    navigation::NavigationMask mask;
    for (const auto& layer : map.Layers->List) mask.AddLayer(layer.Id);
    mask.MaxIteration = 200;
    const std::size_t count = std::min<std::size_t>(nodes.size(), 16);
    for (std::size_t a = 1; a < count; ++a) {
        const navigation::WorkNode& start = nodes[a];
        const navigation::WorkNode& end = nodes[count - a];
        map.SearchNode({start.X, start.Y, start.Z});
        map.Line.Line(start, end, a % 2 == 0, 1.0f);
        auto path = map.AStar.FindPath(start, end, map.Layers.get(), &mask, map.Graph());
        if (path) map.Line.LinerPath(path->GetList(), false, 0.2f);
        // Inline workers answer each request within the pump; every request is answered.
        mask.PreLiner = static_cast<navigation::PreLinerType>(a % 3);
        mask.Lianer = a % 2 == 1;
        bool answered = false;
        if (!map.GetPath(
                {start.X, start.Y, start.Z}, {end.X, end.Y, end.Z},
                [&answered](const navigation::OrvanePath&) { answered = true; }, &mask))
            std::abort();
        map.Update();
        if (!answered) std::abort();
    }
    return 0;
}
