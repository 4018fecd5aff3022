/*
 * Bakes, loads, serves and draws a scene's navigation map. A bake casts the box sector by sector
 * into nodes, numbers and merges them, then links all sectors together and saves. A load reads and
 * starts a fresh map before swapping it in, and update then pumps it. Objects and Layers are
 * parallel arrays, which the ray caster reads through GetLayer during a bake.
 */
#include "navigation/scene/OrvaneMapBaker.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/render/DebugDraw.h"
#include "navigation/bake/Tools.h"
#include "navigation/map/NavigationConfig.h"
#include "navigation/scene/Extensions.h"

namespace navigation {
namespace {

constexpr std::size_t kGrowth = 10;

// Passes the outcome through unchanged, so a caller that drops it, as start does, still leaves the
// error in the log.
engine::Result<> logged(engine::Result<> outcome) {
    if (!outcome.ok()) engine::Log::error(outcome.error());
    return outcome;
}

engine::Color layerColor(const OrvaneMap& map, std::uint8_t layerId) {
    std::optional<OrvaneMapLayer> layer = map.Layers ? map.Layers->GetById(layerId) : std::nullopt;
    // Red marks a layer id the table lacks, or a map without a table.
    if (!layer) return engine::Color::red();
    return {layer->R / 255.0f, layer->G / 255.0f, layer->B / 255.0f, 250 / 255.0f};
}

}  // namespace

std::shared_ptr<OrvaneMap> OrvaneMapBaker::MainMap;

// A sector spans 100 cells, and a partly filled last one counts in full: MapSize.x 250 at CellSize
// 1 gives 250 / 100 = 2.5, so segX runs 0, 1, 2 and the sectors reach 300. A CellSize of 0 would
// make the quotient infinite, so both callers check it first.
template <class Visit>
void OrvaneMapBaker::ForEachSector(Visit visit) const {
    const float side = CellSize * 100;
    for (int segX = 0; static_cast<float>(segX) < MapSize.x / side; ++segX) {
        for (int segZ = 0; static_cast<float>(segZ) < MapSize.z / side; ++segZ) visit(segX, segZ, side);
    }
}

void OrvaneMapBaker::awake() {
    ClampSettings();
    if (!Map->Layers) Map->Layers = std::make_unique<OrvaneMapLayerManager>(MapLayers);
    if (!Map->Name && !MapName.empty()) Map->Name = MapName;
}

void OrvaneMapBaker::start() { (void)Load(Path); }

void OrvaneMapBaker::update() {
    if (Map->Started()) Map->Update();
}

engine::Result<> OrvaneMapBaker::Baked() {
    engine::Log::info("Baked");
    // The negated comparison refuses NaN as well as 0 and negative sizes.
    if (!(CellSize > 0))
        return logged(engine::Result<>::failure("cannot bake with a cell size of " + std::to_string(CellSize)));
    _bakerCore = std::make_unique<OrvaneMapBakerCore>();
    _sectorSize = CellSize * 100;
    // Runs on across sectors, so ids are unique in the whole map and begin at 1; DrawSelected
    // skips id 0 in the node array.
    std::uint32_t counter = 0;
    const engine::Vector3 origin = transform().position();
    OrvaneMap::BakeSectors sectors;
    engine::Result<> failed = engine::Result<>::success();
    ForEachSector([&](int segX, int segZ, float side) {
        // ForEachSector has no early exit, so the sectors after a failure are passed over here.
        if (!failed.ok()) return;
        std::vector<std::shared_ptr<OrvaneNode>> nodes;
        const engine::Vector3 sectorOrigin(origin.x + static_cast<float>(segX) * side, origin.y,
                                           origin.z + static_cast<float>(segZ) * side);
        failed = _bakerCore->RayCastZone(sectorOrigin, {side, MapSize.y, side}, CellSize, MinHeight, *this, segX, segZ,
                                         nodes);
        if (!failed.ok()) return;
        // Numbered before merging, so the count logged at the end is that of the nodes as cast.
        for (const auto& node : nodes) node->Id = ++counter;
        Tools::MergeNodes(nodes, MaxHeightLink);
        sectors.push_back(std::move(nodes));
    });
    if (!failed.ok()) return logged(failed);

    static const std::vector<OrvaneMapLayer> noLayers;
    engine::Result<> linked = Tools::Linked(sectors, CellSize, Map->Layers ? Map->Layers->List : noLayers);
    if (!linked.ok()) return logged(linked);
    // Map receives the nodes only after casting and linking have succeeded; if the save then
    // fails, it keeps them.
    Map->SetBakeNodes(sectors);
    engine::Result<> saved = Map->Save(Path);
    if (!saved.ok()) return logged(saved);
    engine::Log::info(std::to_string(counter));
    return engine::Result<>::success();
}

engine::Result<> OrvaneMapBaker::Save() { return logged(Map->Save(Path)); }

engine::Result<> OrvaneMapBaker::Load(const std::string& loadPath) {
    // Path changes even when the load then fails, so a later Save or Baked writes to the new path.
    Path = loadPath;
    if (Path.empty()) return engine::Result<>::success();
    auto loaded = std::make_shared<OrvaneMap>();
    engine::Result<> read = loaded->ReadFile(Path);
    if (!read.ok()) return logged(read);
    NavigationConfig config;
    config.QueueLimit = 500;
    config.ParallelWorkerCount = 2;
    config.UseJumping = false;
    config.Runner = Runner;
    // Started before it replaces Map, so a map that does not start never takes the old one's place.
    engine::Result<> started = loaded->Init(config);
    if (!started.ok()) return logged(engine::Result<>::failure(Path + ": " + started.error()));
    Map = std::move(loaded);
    if (!MainMap) MainMap = Map;
    return engine::Result<>::success();
}

void OrvaneMapBaker::SetLayer(engine::GameObject& object, std::uint8_t layer) {
    // The first assignment replaces Layers too, dropping ids that came without objects.
    if (Objects.empty()) {
        Objects = {engine::Ref<engine::GameObject>(&object)};
        Layers = {layer};
        return;
    }
    // Scene values may give fewer layer ids than objects; the missing ones are 0.
    if (Layers.size() < Objects.size()) Layers.resize(Objects.size(), 0);
    // The whole list is searched for the object before a freed entry is reused; taking the first
    // gap at once could record it twice, and GetLayer returns the first match.
    auto own = std::find(Objects.begin(), Objects.end(), &object);
    if (own == Objects.end()) own = std::find_if(Objects.begin(), Objects.end(), [](const auto& o) { return !o; });
    std::size_t index = static_cast<std::size_t>(own - Objects.begin());
    if (own == Objects.end()) {
        // Without a match, index is the old size: 10 full entries become 20, the object takes
        // entry 10, and 11 to 19 stay empty for later calls.
        Objects.resize(index + kGrowth);
        Layers.resize(index + kGrowth, 0);
    }
    Objects[index] = &object;
    Layers[index] = layer;
}

std::uint8_t OrvaneMapBaker::GetLayer(const engine::GameObject* object) const {
    if (object == nullptr) return 0;
    auto own = std::find(Objects.begin(), Objects.end(), object);
    auto index = static_cast<std::size_t>(own - Objects.begin());
    return own == Objects.end() || index >= Layers.size() ? 0 : Layers[index];
}

bool OrvaneMapBaker::CheckLayers() const {
    return !Objects.empty() && std::any_of(Layers.begin(), Layers.end(), [](std::uint8_t id) { return id != 0; });
}

void OrvaneMapBaker::ClampSettings() {
    for (float* component : {&MapSize.x, &MapSize.y, &MapSize.z}) *component = std::max(*component, 10.0f);
    if (CellSize < 0.5f) CellSize = 1;
    if (MinHeight < 1) MinHeight = 1;
    if (MaxHeightLink < 0) MaxHeightLink = 0;
}

void OrvaneMapBaker::DrawSelected() const {
    const engine::Vector3 origin = transform().position();
    // Settings may not be clamped yet when drawing, and a tiny cell size would make ForEachSector
    // draw a flood of boxes.
    if (CellSize >= 0.5f) {
        engine::DebugDraw::wireBox(origin + MapSize * 0.5f, {MapSize.x, MapSize.y + 2, MapSize.z},
                                   engine::Color::yellow());
        ForEachSector([&](int segX, int segZ, float side) {
            const engine::Vector3 corner(origin.x + static_cast<float>(segX) * side, origin.y,
                                         origin.z + static_cast<float>(segZ) * side);
            engine::DebugDraw::wireBox(corner + engine::Vector3(side, MapSize.y, side) * 0.5f, {side, MapSize.y, side},
                                       engine::Color::red());
        });
    }
    auto drawCell = [&](std::uint16_t indexX, std::uint16_t indexZ, float y, std::uint8_t size, std::uint8_t layer) {
        // Drawn at 0.9 of its span so neighbouring cells stay apart: size 4 at CellSize 1 gives
        // 3.6.
        const float width = CellSize * 0.9f * static_cast<float>(size);
        engine::DebugDraw::solidBox({origin.x + static_cast<float>(indexX) * CellSize, y + 0.2f,
                                     origin.z + static_cast<float>(indexZ) * CellSize},
                                    {width, 0.2f, width}, layerColor(*Map, layer));
    };
    const engine::Vector3 lift(0, 0.2f, 0);
    for (const std::shared_ptr<OrvaneNode>& node : Map->Nodes) {
        if (node->Parent != nullptr) continue;
        if (DrawCell) drawCell(node->IndexX, node->IndexZ, node->Y, node->size, node->Layer);
        if (!DrawLinks) continue;
        const engine::Color color = layerColor(*Map, node->Layer);
        for (const OrvaneNode* link : node->Links.Items()) {
            engine::DebugDraw::line(Extensions::GetPosition(*node) + lift, Extensions::GetPosition(*link) + lift,
                                    color);
        }
    }
    // A map read from a file has no baked nodes: its cells come from the node array.
    if (DrawCell && Map->Nodes.empty()) {
        for (const WorkNode& node : Map->NodesArray()) {
            if (node.Parent == 0 && node.Id != 0) drawCell(node.IndexX, node.IndexZ, node.Y, node.Size, node.Layer);
        }
    }
}

}  // namespace navigation
