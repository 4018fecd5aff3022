#include "navigation/search/AStar.h"

#include "navigation/search/PriorityQueue.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace navigation {
namespace {

// How the search treats the nodes of one layer; looked up once per search for the mask's layers.
struct LayerRule {
    bool enterable = false;
    float cost = 1;
};

std::array<LayerRule, 256> layerRules(const OrvaneMapLayerManager* layers, const NavigationMask& mask) {
    std::array<LayerRule, 256> rules{};
    if (layers == nullptr) return rules;
    for (std::uint8_t id : mask.Masks.Ids()) {
        std::optional<OrvaneMapLayer> layer = layers->GetById(id);
        if (layer && layer->IsWalkable) rules[id] = {true, layer->Cost};
    }
    return rules;
}

}  // namespace

std::shared_ptr<const Path> AStar::FindPath(const WorkNode& start, const WorkNode& destination,
                                            const OrvaneMapLayerManager* layers, const NavigationMask* mask,
                                            std::span<const WorkNode> graph) const {
    const NavigationMask defaults;
    const NavigationMask& settings = mask != nullptr ? *mask : defaults;
    const std::array<LayerRule, 256> rules = layerRules(layers, settings);

    std::vector<bool> closed(graph.size(), false);
    auto isClosed = [&](std::uint32_t id) { return id < closed.size() && closed[id]; };
    std::vector<std::uint32_t> seen;  // ids taken in one expansion

    PriorityQueue<double, std::shared_ptr<Path>> queue;
    queue.Enqueue(0, std::make_shared<Path>(start));
    std::int64_t budget = settings.MaxIteration;
    while (!queue.IsEmpty()) {
        std::shared_ptr<Path> path = queue.Dequeue();
        const WorkNode& last = path->LastStep;
        // Links to closed nodes were still queued; they are dropped here without touching the budget.
        if (isClosed(last.Id)) continue;
        if (last.Id == destination.Id) {
            path->Status = PathStatus::Complete;
            return path;
        }
        if (last.Id < closed.size()) closed[last.Id] = true;
        seen.clear();
        for (std::uint32_t linkId : last.Links) {
            if (linkId >= graph.size()) continue;
            const WorkNode& next = graph[linkId];
            const LayerRule& rule = rules[next.Layer];
            if (!settings.Masks.Contains(next.Layer)) continue;
            if (std::find(seen.begin(), seen.end(), next.Id) != seen.end()) continue;
            if (std::fabs(last.Y - next.Y) > settings.MaxLiftAngle) continue;
            if (!rule.enterable) continue;
            seen.push_back(next.Id);
            float dx = next.X - destination.X;
            float dy = next.Y - destination.Y;
            float dz = next.Z - destination.Z;
            double stepCost = (dx * dx + dy * dy) + dz * dz;
            if (!settings.IgnoreCost) stepCost *= rule.cost;
            std::shared_ptr<Path> extended = path->AddStep(next, stepCost);
            double priority = stepCost * extended->TotalCost;
            queue.Enqueue(priority, std::move(extended));
        }
        if (--budget < 0) {
            path->Status = PathStatus::NotFull;
            return path;
        }
    }
    return nullptr;
}

}  // namespace navigation
