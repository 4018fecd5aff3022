#pragma once
// The route shown while a wire is being aimed: the working stretch snaps to the candidate path point nearest the
// aimed grid point, keeping only the corners of the path up to it; and the wire vertices a route becomes.

#include <functional>
#include <vector>

#include "editor/links/PunctirGeneration.h"
#include "editor/links/RoutePoint.h"

namespace editor {

// Marks on every candidate path its point nearest the aimed point (only points that are not in a turn and not the
// path's last, and only by more than 0.25 closer than the last one marked), then walks the path whose marked point
// is nearest from its start: every point where the direction changes by more than 0.2, up to and including the
// marked point (or the path's last point), each with the normal.
std::vector<RoutePoint> snappedStretch(std::vector<PunctirGeneration::list_level>& paths, engine::Vector3 aimed,
                                       engine::Vector3 normal);

// The wire's vertices for a route, in world space: the last point is moved 0.25 back toward the one before it
// (not at all when the two coincide); a doubled point (as a waypoint leaves it) gives the point 0.125 further
// along the incoming direction when a surface lies there, and no vertex otherwise.
std::vector<RoutePoint> wireVertices(const std::vector<RoutePoint>& route,
                                     const std::function<bool(engine::Vector3)>& surfaceNear);

}  // namespace editor
