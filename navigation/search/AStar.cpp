#include "navigation/search/AStar.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "navigation/search/CostOrder.h"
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
constexpr std::uint32_t kNone = SearchScratch::kNone;

std::shared_ptr<Path> toPath(const std::vector<Step>& steps, std::uint32_t index, const WorkNode& start,
                             const SearchGraph& graph, PathStatus status) {
    std::vector<std::uint32_t> chain;
    for (std::uint32_t at = index; at != kNone; at = steps[at].previous) chain.push_back(at);
    std::shared_ptr<Path> path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const WorkNode& node = *it == 0 ? start : graph.Node(steps[*it].node);
        path = std::make_shared<Path>(node, std::move(path), steps[*it].totalCost);
    }
    path->Status = status;
    return path;
}

}  // namespace

std::shared_ptr<const Path> AStar::FindPath(const WorkNode& start, const WorkNode& destination,
                                            const OrvaneMapLayerManager* layers, const NavigationMask* mask,
                                            const SearchGraph& graph) const {
    const NavigationMask defaults;
    const NavigationMask& settings = mask != nullptr ? *mask : defaults;
    const std::array<LayerRule, 256> rules = layerRules(layers, settings);

    // Per-node state lives in the thread's scratch, so a search costs what it visits, not the graph's size.
    SearchScratch& scratch = SearchScratch::ForSearch(graph.Size());
    std::vector<Step>& steps = scratch.Steps;
    OpenList& open = scratch.Open;
    // The search runs on the graph's slots; the start is expanded from its own record.
    const std::uint32_t destinationSlot = graph.SlotOf(destination.Id);
    for (std::uint32_t link : start.Links)
        if (std::uint32_t slot = graph.LinkSlot(link); slot != SearchGraph::kNoSlot) scratch.StartLinks.push_back(slot);
    steps.push_back({0, graph.SlotOf(start.Id), kNone});
    open.Push(CostKey(0), 0, steps[0].node);
    std::int64_t budget = settings.MaxIteration;
    while (!open.IsEmpty()) {
        const auto [current, node] = open.Pop();
        if (scratch.IsClosed(node)) continue;
        const Step step = steps[current];
        const bool atStart = current == 0;
        if (atStart ? start.Id == destination.Id : node == destinationSlot)
            return toPath(steps, current, start, graph, PathStatus::Complete);
        scratch.Close(node);
        const float y = atStart ? start.Y : graph.At(node).Y;
        const std::span<const std::uint32_t> links = atStart ? scratch.StartLinks : graph.Links(node);
        // On large graphs the search waits on memory: ask for the neighbours' records and marks together up front,
        // and (below) for each queued node's links, likely wanted soon.
        for (std::uint32_t next : links) {
            graph.Prefetch(next);
            scratch.Prefetch(next);
        }
        for (std::uint32_t next : links) {
            const SearchGraph::Point& point = graph.At(next);
            const LayerRule& rule = rules[point.Layer];
            if (!rule.enterable) continue;
            // A link to a closed node would only be dropped when taken, so it is not queued at all.
            if (scratch.IsClosed(next)) continue;
            if (std::fabs(y - point.Y) > settings.MaxLiftAngle) continue;
            float dx = point.X - destination.X;
            float dy = point.Y - destination.Y;
            float dz = point.Z - destination.Z;
            double stepCost = (dx * dx + dy * dy) + dz * dz;
            if (!settings.IgnoreCost) stepCost *= rule.cost;
            double totalCost = step.totalCost + stepCost;
            const std::uint64_t key = CostKey(stepCost * totalCost);
            // An entry for a node already queued at a lower priority could only be taken after that one closed the
            // node, and would then be dropped, so it is not queued at all.
            if (scratch.IsQueuedLower(next, key)) continue;
            scratch.SetQueued(next, key);
            graph.PrefetchLinks(next);
            steps.push_back({totalCost, next, current});
            open.Push(key, static_cast<std::uint32_t>(steps.size() - 1), next);
        }
        if (--budget < 0) return toPath(steps, current, start, graph, PathStatus::NotFull);
    }
    return nullptr;
}

}  // namespace navigation
