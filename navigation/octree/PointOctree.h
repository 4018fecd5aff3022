#pragma once
// A spatial index of items stored at points: nearest items by distance from a point or from a ray. The root grows
// to take items outside it, crowded nodes split into octants, sparse ones merge back and the root shrinks after
// removals. Answers come depth first (a node's own items in insertion order, then its octants 0 to 7); callers
// rely on that order to break ties.
//
// No lock: any number of threads may query while nobody changes the tree; every change needs exclusive use.

#include <cmath>
#include <utility>
#include <vector>

#include "navigation/octree/PointOctreeNode.h"

namespace navigation {

template <class T>
class PointOctree {
public:
    using Node = PointOctreeNode<T>;
    using OrvaneVector3 = netclient::OrvaneVector3;
    using BoundingBox = netclient::BoundingBox;
    using Ray = netclient::Ray;

    // A root cube of side initialWorldSize at initialWorldPos. minNodeSize is the smallest side a node splits
    // down to; it is reduced to initialWorldSize when larger. The root never shrinks below initialWorldSize.
    PointOctree(float initialWorldSize, const OrvaneVector3& initialWorldPos, float minNodeSize)
        : _rootNode(initialWorldSize, Clamped(minNodeSize, initialWorldSize), initialWorldPos),
          _initialSize(initialWorldSize),
          _minSize(Clamped(minNodeSize, initialWorldSize)) {}

    // Stores item at position, growing the root until it holds the position. Returns false and changes nothing
    // when the position is not finite or lies beyond where the root can grow in float range.
    bool Add(const T& item, const OrvaneVector3& position) {
        if (!CanEnclose(position)) return false;
        while (!_rootNode.Add(item, position)) Grow(position - _rootNode.Center());
        ++_count;
        return true;
    }

    // Removes the first stored item equal to item, searching the whole tree, then shrinks the root one level if it
    // can. False, and nothing changes, when no such item is stored.
    bool Remove(const T& item) { return Removed(_rootNode.Remove(item)); }

    // The same, searching only along the octants position leads to; false when position lies outside the root or
    // the item is not on that path.
    bool Remove(const T& item, const OrvaneVector3& position) { return Removed(_rootNode.Remove(item, position)); }

    // Remove(item), then Add(item, position). Returns false and changes nothing when Add would refuse position.
    bool Update(const T& item, const OrvaneVector3& position) {
        if (!CanEnclose(position)) return false;
        Remove(item);
        return Add(item, position);
    }

    // Moves a stored item (the root is not shrunk on the way) or adds a new one. Returns false and changes nothing
    // when Add would refuse position.
    bool AddOrUpdate(const T& item, const OrvaneVector3& position) {
        if (!CanEnclose(position)) return false;
        if (_rootNode.Remove(item)) --_count;
        return Add(item, position);
    }

    // Every item whose squared distance to position is at most maxDistance², with that squared distance.
    std::vector<std::pair<T, float>> GetNearby(const OrvaneVector3& position, float maxDistance) const {
        std::vector<std::pair<T, float>> result;
        _rootNode.GetNearby(position, maxDistance, result);
        return result;
    }

    // Every item whose squared distance to the ray's infinite line is at most maxDistance². Nodes wholly behind
    // the origin are culled, so items behind it come back only from nodes the forward ray reaches.
    std::vector<T> GetNearby(const Ray& ray, float maxDistance) const {
        std::vector<T> result;
        _rootNode.GetNearby(ray, maxDistance, result);
        return result;
    }

    std::vector<T> GetAll() const {
        std::vector<T> result;
        result.reserve(static_cast<std::size_t>(_count));
        _rootNode.GetAll(result);
        return result;
    }

    // The root's cube.
    BoundingBox MaxBounds() const { return _rootNode.Bounds(); }
    int Count() const { return _count; }
    const Node& Root() const { return _rootNode; }

private:
    static float Clamped(float minNodeSize, float initialWorldSize) {
        return minNodeSize > initialWorldSize ? initialWorldSize : minNodeSize;
    }

    bool Removed(bool removed) {
        if (!removed) return false;
        --_count;
        _rootNode.ShrinkIfPossible(_initialSize);
        return true;
    }

    // One growth step of the root's frame: double the side, moving the centre half a side toward direction
    // (a zero component counts as positive).
    static void GrowFrame(OrvaneVector3& center, float& side, const OrvaneVector3& direction) {
        float half = side / 2;
        center = center + OrvaneVector3(direction.X >= 0 ? half : -half, direction.Y >= 0 ? half : -half,
                                        direction.Z >= 0 ? half : -half);
        side = side * 2;
    }

    static bool IsFinite(const OrvaneVector3& v) {
        return std::isfinite(v.X) && std::isfinite(v.Y) && std::isfinite(v.Z);
    }

    // Replays the growth Add would make without changing anything: a non-finite position, a root that does not
    // grow (side zero, negative or NaN) or one whose cube leaves float range would otherwise grow for ever.
    bool CanEnclose(const OrvaneVector3& position) const {
        if (!IsFinite(position)) return false;
        OrvaneVector3 center = _rootNode.Center();
        float side = _rootNode.SideLength();
        BoundingBox cube = _rootNode.Bounds();
        while (!cube.Contains(position)) {
            float before = side;
            GrowFrame(center, side, position - center);
            cube = BoundingBox(center, {side, side, side});
            if (!(side > before) || !IsFinite(cube.Min()) || !IsFinite(cube.Max())) return false;
        }
        return true;
    }

    // The old root becomes the octant of the doubled root that holds its centre, among seven empty siblings; an
    // empty old root is dropped.
    void Grow(const OrvaneVector3& direction) {
        OrvaneVector3 center = _rootNode.Center();
        float oldSide = _rootNode.SideLength();
        float side = oldSide;
        GrowFrame(center, side, direction);
        Node grown(side, _minSize, center);
        if (_rootNode.HasAnyObjects()) {
            int rootPos = grown.BestFitChild(_rootNode.Center());
            std::vector<Node> children;
            children.reserve(8);
            for (int i = 0; i < 8; ++i) {
                if (i == rootPos)
                    children.push_back(std::move(_rootNode));
                else
                    children.emplace_back(oldSide, _minSize, Node::OctantCenter(center, oldSide / 2, i));
            }
            grown.SetChildren(std::move(children));
        }
        _rootNode = std::move(grown);
    }

    Node _rootNode;
    float _initialSize;
    float _minSize;
    int _count = 0;
};

}  // namespace navigation
