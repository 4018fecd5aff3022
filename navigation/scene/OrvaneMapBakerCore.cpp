/*
 * Turns one sector of the baked box into nodes by physics ray casts. Each cell's ray starts at the
 * top of the box; its hits are sorted, paired with the navigation layer of the object hit, and
 * walked into nodes appended to the caller's list. A failure stops the sector at once and leaves
 * the nodes already appended, so the caller has to discard them.
 */
#include "navigation/scene/OrvaneMapBakerCore.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "navigation/bake/BakeLayerTable.h"
#include "navigation/bake/ColumnWalk.h"
#include "navigation/scene/Extensions.h"
#include "navigation/scene/OrvaneMapBaker.h"
#include "netclient/scene/Extensions.h"

namespace navigation {

engine::Result<> OrvaneMapBakerCore::RayCastZone(const engine::Vector3& position, const engine::Vector3& range,
                                                 float cellSize, float heightMin, const OrvaneMapBaker& baker, int segX,
                                                 int segZ, std::vector<std::shared_ptr<OrvaneNode>>& nodes) const {
    BakeLayerTable table;
    static const std::vector<OrvaneMapLayer> noLayers;
    // Built before any ray is cast, so a bad layer table fails even a sector without cells.
    engine::Result<> built = BakeLayerTable::Build(baker.Map->Layers ? baker.Map->Layers->List : noLayers, table);
    if (!built.ok()) return built;

    // Truncated in single precision: a division just short of a whole number loses a cell.
    const auto columns = static_cast<int>(range.x / cellSize);
    const auto rows = static_cast<int>(range.z / cellSize);
    if (columns < 1) return engine::Result<>::success();

    engine::PhysicsWorld& world = baker.gameObject().scene().service<engine::PhysicsWorld>();
    const engine::Vector3 down(0, -1, 0);
    std::vector<ColumnHit> column;
    for (int i = 0; i < columns; ++i) {
        for (int j = 0; j < rows; ++j) {
            const engine::Vector3 origin(position.x + static_cast<float>(i) * cellSize, position.y + range.y,
                                         position.z + static_cast<float>(j) * cellSize);
            std::vector<engine::RaycastHit> hits = world.raycastAll(origin, down, range.y);
            // Orders the column from the highest hit to the lowest; being stable, it keeps hits of
            // equal height in the order received.
            std::stable_sort(hits.begin(), hits.end(), [](const engine::RaycastHit& a, const engine::RaycastHit& b) {
                return a.point.y > b.point.y;
            });
            column.clear();
            for (const engine::RaycastHit& hit : hits) {
                column.push_back({netclient::Extensions::NetworkVector3(hit.point), baker.GetLayer(hit.gameObject())});
            }
            // Indices run on across sector borders: with 100 columns, segX 2 and i 5 give 205.
            // They must stay within 65535 to survive the 16-bit cast.
            engine::Result<> walked =
                ColumnWalk::Walk(column, static_cast<std::uint16_t>(segX * columns + i),
                                 static_cast<std::uint16_t>(segZ * rows + j), heightMin, table, nodes);
            if (!walked.ok()) return walked;
        }
    }
    return engine::Result<>::success();
}

}  // namespace navigation
