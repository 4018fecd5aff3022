#pragma once
// One cube of a PointOctree. A node holds items itself until it splits into eight octants; after that only its
// descendants hold items. The order of every list here is observable: queries answer in it, and navigation
// link order and nearest-node ties follow from it.

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>
#include <vector>

#include "netclient/math/BoundingBox.h"
#include "netclient/math/OrvaneVector3.h"
#include "netclient/math/Ray.h"

namespace navigation {

template <class T>
class PointOctreeNode {
public:
    using OrvaneVector3 = netclient::OrvaneVector3;
    using BoundingBox = netclient::BoundingBox;
    using Ray = netclient::Ray;

    struct OctreeObject {
        T Obj;
        OrvaneVector3 Pos;
    };

    // Items a leaf holds before it splits.
    static constexpr int NumObjectsAllowed = 8;

    PointOctreeNode(float sideLength, float minSize, const OrvaneVector3& center) {
        SetValues(sideLength, minSize, center);
    }

    const OrvaneVector3& Center() const { return center_; }
    float SideLength() const { return sideLength_; }
    const BoundingBox& Bounds() const { return _bounds; }

    // Stores the item below this node; false (nothing stored) when the position lies outside the cube.
    bool Add(const T& obj, const OrvaneVector3& pos) {
        if (!_bounds.Contains(pos)) return false;
        SubAdd(obj, pos);
        return true;
    }

    // Removes the first stored item equal to obj anywhere below this node; false when there is none.
    bool Remove(const T& obj) { return RemoveImpl(obj, nullptr); }

    // The same, searching only the octants that pos leads to; false when pos lies outside the cube.
    bool Remove(const T& obj, const OrvaneVector3& pos) {
        if (!_bounds.Contains(pos)) return false;
        return RemoveImpl(obj, &pos);
    }

    // Appends every item within maxDistance of position, with its squared distance, depth first.
    void GetNearby(const OrvaneVector3& position, float maxDistance, std::vector<std::pair<T, float>>& result) const {
        if (!GrownBounds(maxDistance).Contains(position)) return;
        float limit = maxDistance * maxDistance;
        for (const OctreeObject& object : _objects) {
            float sqrDistance = (object.Pos - position).SqrMagnitude();
            if (sqrDistance <= limit) result.emplace_back(object.Obj, sqrDistance);
        }
        for (const PointOctreeNode& child : _children) child.GetNearby(position, maxDistance, result);
    }

    // Appends every item within maxDistance of the ray's line, depth first.
    void GetNearby(const Ray& ray, float maxDistance, std::vector<T>& result) const {
        if (!SlabHit(GrownBounds(maxDistance), ray)) return;
        float limit = maxDistance * maxDistance;
        for (const OctreeObject& object : _objects) {
            if (SqrDistanceToRay(ray, object.Pos) <= limit) result.push_back(object.Obj);
        }
        for (const PointOctreeNode& child : _children) child.GetNearby(ray, maxDistance, result);
    }

    // Appends every item below this node, depth first.
    void GetAll(std::vector<T>& result) const {
        for (const OctreeObject& object : _objects) result.push_back(object.Obj);
        for (const PointOctreeNode& child : _children) child.GetAll(result);
    }

    // Takes the children only when there are exactly eight.
    void SetChildren(std::vector<PointOctreeNode> children) {
        if (children.size() != 8) return;
        _children = std::move(children);
    }

    // Makes this node the smallest cube that still holds everything, one level at a time: it becomes its one
    // occupied child, or, without children, halves around the octant of all its items. Nodes below
    // 2 * minLength stay as they are.
    void ShrinkIfPossible(float minLength) {
        if (sideLength_ < 2 * minLength) return;
        if (_objects.empty() && _children.empty()) return;
        int bestFit = -1;
        for (std::size_t i = 0; i < _objects.size(); ++i) {
            int fit = BestFitChild(_objects[i].Pos);
            if (i == 0)
                bestFit = fit;
            else if (fit != bestFit)
                return;
        }
        if (_children.empty()) {
            SetValues(sideLength_ / 2, _minSize, _childBounds[bestFit].Center);
            return;
        }
        bool childHadContent = false;
        for (int i = 0; i < 8; ++i) {
            if (!_children[i].HasAnyObjects()) continue;
            if (childHadContent) return;
            if (bestFit >= 0 && bestFit != i) return;
            childHadContent = true;
            bestFit = i;
        }
        if (bestFit < 0) return;
        PointOctreeNode child = std::move(_children[bestFit]);
        *this = std::move(child);
    }

    // The octant of a position: bit 0 for x above the centre, bit 1 for z above, bit 2 for y below. A position on
    // a centre plane falls to the low-x, low-z, high-y side; a NaN coordinate sets its bit.
    int BestFitChild(const OrvaneVector3& pos) const {
        return (pos.X <= center_.X ? 0 : 1) + (pos.Y >= center_.Y ? 0 : 4) + (pos.Z <= center_.Z ? 0 : 2);
    }

    // True when this node or any descendant holds an item.
    bool HasAnyObjects() const {
        if (!_objects.empty()) return true;
        for (const PointOctreeNode& child : _children) {
            if (child.HasAnyObjects()) return true;
        }
        return false;
    }

    bool HasChildren() const { return !_children.empty(); }

    const std::vector<OctreeObject>& Objects() const { return _objects; }
    const std::vector<PointOctreeNode>& Children() const { return _children; }

    // The centre of octant i of a cube: centre + (sx, sy, sz) * quarter with the signs of the octant table.
    static OrvaneVector3 OctantCenter(const OrvaneVector3& center, float quarter, int i) {
        float sx = (i % 2 == 0) ? -1.0f : 1.0f;
        float sy = (i > 3) ? -1.0f : 1.0f;
        float sz = (i < 2 || (i > 3 && i < 6)) ? -1.0f : 1.0f;
        return center + OrvaneVector3(sx * quarter, sy * quarter, sz * quarter);
    }

    // Squared distance from point to the ray's infinite line; points behind the origin are measured too.
    static float SqrDistanceToRay(const Ray& ray, const OrvaneVector3& point) {
        return OrvaneVector3::Cross(ray.Direction(), point - ray.Origin).SqrMagnitude();
    }

private:
    void SetValues(float sideLength, float minSize, const OrvaneVector3& center) {
        sideLength_ = sideLength;
        _minSize = minSize;
        center_ = center;
        // The cube is not loosened: the bounds are exactly the side.
        _bounds = BoundingBox(center, {sideLength, sideLength, sideLength});
        float quarter = sideLength / 4;
        float half = sideLength / 2;
        for (int i = 0; i < 8; ++i) _childBounds[i] = BoundingBox(OctantCenter(center, quarter, i), {half, half, half});
    }

    void SubAdd(const T& obj, const OrvaneVector3& pos) {
        if (_children.empty()) {
            if (static_cast<int>(_objects.size()) < NumObjectsAllowed || sideLength_ / 2 < _minSize) {
                _objects.push_back({obj, pos});
                return;
            }
            Split();
        }
        _children[BestFitChild(pos)].SubAdd(obj, pos);
    }

    // Eight octants of half the side; this node's items move down, the last one first.
    void Split() {
        float half = sideLength_ / 2;
        _children.reserve(8);
        for (int i = 0; i < 8; ++i) _children.emplace_back(half, _minSize, _childBounds[i].Center);
        while (!_objects.empty()) {
            OctreeObject object = std::move(_objects.back());
            _objects.pop_back();
            _children[BestFitChild(object.Pos)].SubAdd(object.Obj, object.Pos);
        }
    }

    // With pos, only the octant pos leads to is searched at each level.
    bool RemoveImpl(const T& obj, const OrvaneVector3* pos) {
        bool removed = false;
        for (auto it = _objects.begin(); it != _objects.end(); ++it) {
            if (it->Obj == obj) {
                _objects.erase(it);
                removed = true;
                break;
            }
        }
        if (!removed && !_children.empty()) {
            if (pos != nullptr) {
                removed = _children[BestFitChild(*pos)].RemoveImpl(obj, pos);
            } else {
                for (PointOctreeNode& child : _children) {
                    if (child.RemoveImpl(obj, nullptr)) {
                        removed = true;
                        break;
                    }
                }
            }
        }
        if (removed && !_children.empty() && ShouldMerge()) Merge();
        return removed;
    }

    // Merge when no child has children and everything here and in the children fits one leaf.
    bool ShouldMerge() const {
        std::size_t total = _objects.size();
        for (const PointOctreeNode& child : _children) {
            if (child.HasChildren()) return false;
            total += child._objects.size();
        }
        return total <= static_cast<std::size_t>(NumObjectsAllowed);
    }

    // The children's items come up child by child, each child's last item first.
    void Merge() {
        for (PointOctreeNode& child : _children) {
            for (auto it = child._objects.rbegin(); it != child._objects.rend(); ++it)
                _objects.push_back(std::move(*it));
        }
        _children.clear();
    }

    // The cube widened by distance on every side, for the coarse query filters.
    BoundingBox GrownBounds(float distance) const {
        BoundingBox grown = _bounds;
        grown.Expand(distance * 2);
        return grown;
    }

    // Slab test of the ray's forward half against box. Min and max here propagate NaN, so an undefined slab (an
    // origin on a face with the direction parallel to it) never rejects; a zero direction component gives
    // infinite slabs.
    static bool SlabHit(const BoundingBox& box, const Ray& ray) {
        OrvaneVector3 min = box.Min();
        OrvaneVector3 max = box.Max();
        const OrvaneVector3& origin = ray.Origin;
        const OrvaneVector3& direction = ray.Direction();
        float tmin = -std::numeric_limits<float>::infinity();
        float tmax = std::numeric_limits<float>::infinity();
        for (int axis = 0; axis < 3; ++axis) {
            float inverse = 1.0f / direction[axis];
            float t1 = (min[axis] - origin[axis]) * inverse;
            float t2 = (max[axis] - origin[axis]) * inverse;
            tmin = MaxNaN(tmin, MinNaN(t1, t2));
            tmax = MinNaN(tmax, MaxNaN(t1, t2));
        }
        return !(tmin > tmax || tmax < 0);
    }

    static float MinNaN(float a, float b) {
        if (std::isnan(a) || std::isnan(b)) return std::numeric_limits<float>::quiet_NaN();
        return a < b ? a : b;
    }

    static float MaxNaN(float a, float b) {
        if (std::isnan(a) || std::isnan(b)) return std::numeric_limits<float>::quiet_NaN();
        return a > b ? a : b;
    }

    OrvaneVector3 center_;
    float sideLength_ = 0;
    float _minSize = 0;
    BoundingBox _bounds;
    std::vector<OctreeObject> _objects;
    std::vector<PointOctreeNode> _children;  // empty or eight, in octant order
    std::array<BoundingBox, 8> _childBounds;
};

}  // namespace navigation
