#include "navigation/search/AStar.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "navigation/search/PriorityQueue.h"
#include "navigation/search/SearchScratch.h"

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

using Step = SearchScratch::Step;
constexpr std::size_t kNone = SearchScratch::kNone;

std::shared_ptr<Path> toPath(const std::vector<Step>& steps, std::size_t index, PathStatus status) {
    std::vector<std::size_t> chain;
    for (std::size_t at = index; at != kNone; at = steps[at].previous) chain.push_back(at);
    std::shared_ptr<Path> path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        path = std::make_shared<Path>(*steps[*it].node, std::move(path), steps[*it].totalCost);
    }
    path->Status = status;
    return path;
}

}  // namespace

std::shared_ptr<const Path> AStar::FindPath(const WorkNode& start, const WorkNode& destination,
                                            const OrvaneMapLayerManager* layers, const NavigationMask* mask,
                                            std::span<const WorkNode> graph) const {
    const NavigationMask defaults;
    const NavigationMask& settings = mask != nullptr ? *mask : defaults;
    const std::array<LayerRule, 256> rules = layerRules(layers, settings);

    // Per-node state lives in the thread's scratch, so a search costs what it visits, not the graph's size.
    SearchScratch& scratch = SearchScratch::ForSearch(graph.size());
    std::vector<Step>& steps = scratch.Steps;
    PriorityQueue<double, std::size_t>& queue = scratch.Queue;
    std::vector<std::uint32_t>& seen = scratch.Seen;  // ids taken in one expansion
    steps.push_back({&start, kNone, 0});
    queue.Enqueue(0, 0);
    std::int64_t budget = settings.MaxIteration;
    while (!queue.IsEmpty()) {
        const std::size_t current = queue.Dequeue();
        const WorkNode& last = *steps[current].node;
        if (scratch.IsClosed(last.Id)) continue;
        if (last.Id == destination.Id) return toPath(steps, current, PathStatus::Complete);
        scratch.Close(last.Id);
        seen.clear();
        // On large graphs the search waits on memory: ask for the neighbours' records and marks together up front,
        // and (below) for each queued node's links, likely wanted soon.
        for (std::uint32_t linkId : last.Links)
            if (linkId < graph.size()) {
                __builtin_prefetch(&graph[linkId]);
                scratch.Prefetch(linkId);
            }
        for (std::uint32_t linkId : last.Links) {
            if (linkId >= graph.size()) continue;
            const WorkNode& next = graph[linkId];
            // A link to a closed node would only be dropped when taken, so it is not queued at all.
            if (scratch.IsClosed(next.Id)) continue;
            if (!settings.Masks.Contains(next.Layer)) continue;
            if (std::find(seen.begin(), seen.end(), next.Id) != seen.end()) continue;
            if (std::fabs(last.Y - next.Y) > settings.MaxLiftAngle) continue;
            const LayerRule& rule = rules[next.Layer];
            if (!rule.enterable) continue;
            seen.push_back(next.Id);
            float dx = next.X - destination.X;
            float dy = next.Y - destination.Y;
            float dz = next.Z - destination.Z;
            double stepCost = (dx * dx + dy * dy) + dz * dz;
            if (!settings.IgnoreCost) stepCost *= rule.cost;
            double totalCost = steps[current].totalCost + stepCost;
            double priority = stepCost * totalCost;
            // The lowest priority each node is queued with. An entry for a node that is already queued at no higher
            // a priority could only be taken after that one closed the node, and would then be dropped, so it is not
            // queued at all.
            double queuedPriority = 0;
            if (scratch.IsQueued(linkId, queuedPriority) && CompareCosts(priority, queuedPriority) >= 0) continue;
            scratch.SetQueued(linkId, priority);
            __builtin_prefetch(next.Links.data());
            steps.push_back({&next, current, totalCost});
            queue.Enqueue(priority, steps.size() - 1);
        }
        if (--budget < 0) return toPath(steps, current, PathStatus::NotFull);
    }
    return nullptr;
}

}  // namespace navigation
