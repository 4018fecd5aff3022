/*
 * Answers one path request: it snaps both positions to nodes, then tries a straight line, the
 * cache and the A* search, in that order. An end on a layer outside the mask is swapped beforehand
 * for a node on the way to the start, and the later stages work with the swapped end. Step timings
 * build up in the task and are copied into the line, searched and impossible answers.
 */
#include "navigation/request/RequestSolver.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "navigation/map/OrvaneMap.h"
#include "navigation/request/PathCacheKey.h"

namespace navigation {
namespace {

// Ends a path at the exact requested spot: the end node's cell, links and height at the requested X and Z.
WorkNode destinationPoint(const WorkNode& end, const netclient::OrvaneVector3& requested) {
    WorkNode point(end.Parent, requested.X, end.Y, requested.Z, end.IndexX, end.IndexZ,
                   std::numeric_limits<std::uint32_t>::max(), end.Layer, 1);
    // The constructor takes no links, so they are set here; the view shares the map's storage.
    point.Links = end.Links;
    return point;
}

bool allOnMask(const std::vector<WorkNode>& nodes, const NavigationMask& mask) {
    return std::all_of(nodes.begin(), nodes.end(),
                       [&](const WorkNode& node) { return mask.Masks.Contains(node.Layer); });
}

}  // namespace

std::optional<WorkNode> RequestSolver::ReplacementEnd(const WorkNode& end, const WorkNode& start,
                                                      const NavigationMask& mask) const {
    std::vector<WorkNode> walk = _map.Line.Line(end, start, true, 2.0f).Nodes;
    // The walk runs toward the higher cell coordinate, so it may have started at the start's end.
    if (!walk.empty() && walk.front().Id != end.Id) std::reverse(walk.begin(), walk.end());
    // The first match from the end wins: with layers 4, 4, 1, 1 and a mask of layer 1, the third
    // node is returned.
    for (const WorkNode& node : walk) {
        if (mask.Masks.Contains(node.Layer)) return node;
    }
    return std::nullopt;
}

bool RequestSolver::StraightLine(const WorkNode& start, const WorkNode& end, const NavigationMask& mask) const {
    if (start.Layer != end.Layer) return false;
    const float rise = std::fabs(start.Y - end.Y);
    // With MaxLiftAngle 1 the step is 0.2: a total rise of 0.5 fails OneLayer, while UseMask still
    // walks the line.
    const float step = mask.MaxLiftAngle * 0.2f;
    switch (mask.PreLiner) {
    case PreLinerType::OneLayer:
        return rise < step && _map.Line.Line(start, end, false, step).Status == OrvaneLine::LineStatus::Full;
    case PreLinerType::UseMask: {
        // Written as a negation so that a NaN rise is refused too.
        if (!(rise < mask.MaxLiftAngle)) return false;
        OrvaneLine line = _map.Line.Line(start, end, true, step);
        return line.Status == OrvaneLine::LineStatus::Full && allOnMask(line.Nodes, mask);
    }
    case PreLinerType::Off: return false;
    }
    return false;
}

OrvanePath RequestSolver::Solve(MapTask& task) const {
    // The mask reference may bind to this object, so it must live for the whole call.
    const NavigationMask defaults;
    const NavigationMask& mask = task.Mask ? *task.Mask : defaults;

    task.Diagnostics.StepWork();
    const WorkNode start = _map.SearchNode(task.Start);
    if (start.Id == 0) return OrvanePath(PathStatus::NotFoundStart);
    WorkNode end = _map.SearchNode(task.End);
    if (end.Id == 0) return OrvanePath(PathStatus::NotFoundEnd);
    // Made before any replacement, so it keeps the originally found end node's height and cell.
    const WorkNode destination = destinationPoint(end, task.End);
    // Compared before the mask is consulted, so a request within one node answers TooClose even on
    // a layer outside the mask.
    if (start.Id == end.Id) {
        OrvanePath tooClose(PathStatus::TooClose);
        tooClose.Nodes.push_back(destination);
        return tooClose;
    }

    bool replaced = false;
    // When no replacement turns up, the end stays as it is and the stages below still try it.
    if (!mask.Masks.Contains(end.Layer)) {
        if (std::optional<WorkNode> replacement = ReplacementEnd(end, start, mask)) {
            end = *replacement;
            replaced = true;
        }
    }
    // A replaced request ends on the replacement node itself, never on the requested spot.
    auto endAtDestination = [&](OrvanePath& path) {
        if (!replaced) path.Nodes.push_back(destination);
    };

    if (StraightLine(start, end, mask)) {
        OrvanePath line(PathStatus::Line);
        line.Nodes.push_back(start);
        line.Nodes.push_back(replaced ? end : destination);
        task.Diagnostics.StepLiner();
        line.Diagnostics = task.Diagnostics;
        return line;
    }

    // Built after the swap, so a replaced request shares its entry with a direct request to the
    // same end.
    const PathCacheKey key(mask, start, end);
    if (!mask.IgnoreCash) {
        OrvanePath cached = cache_.GetValue(key);
        if (cached.Status != PathStatus::None) {
            OrvanePath hit = cached.Clone();
            // The cache holds only complete paths; one that leads to a replacement end still answers EndReplaced.
            if (replaced) hit.Status = PathStatus::EndReplaced;
            endAtDestination(hit);
            return hit;
        }
    }

    std::shared_ptr<const Path> found = _map.AStar.FindPath(start, end, _map.Layers.get(), &mask, _map.Graph());
    task.Diagnostics.StepPathFind();
    if (!found) {
        OrvanePath impossible(PathStatus::Impossible);
        impossible.Diagnostics = task.Diagnostics;
        return impossible;
    }

    OrvanePath path(*found);
    if (replaced) path.Status = PathStatus::EndReplaced;
    // Decided after the status change above, which keeps replaced paths out of the cache.
    const bool cacheable = !mask.IgnoreCash && path.Status == PathStatus::Complete;
    if (mask.Lianer) {
        path.Nodes = _map.Line.LinerPath(path.Nodes, false, 0.2f).value_or(std::vector<WorkNode>());
        task.Diagnostics.StepLiner();
        if (cacheable) cache_.Add(key, path.Clone());
    } else {
        // Stored before the destination is appended, because the entry also serves requests for
        // other spots and a hit appends its own.
        if (cacheable) cache_.Add(key, path.Clone());
        endAtDestination(path);
    }
    path.Diagnostics = task.Diagnostics;
    return path;
}

}  // namespace navigation
