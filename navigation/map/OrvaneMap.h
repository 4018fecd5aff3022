#pragma once
// A navigation map: a graph of walkable nodes laid over a horizontal grid of square cells, each node on one
// navigation layer with links to the nodes that can be walked to directly.
//
// A map is built empty, then either filled by a bake (SetBakeNodes, Save) or read from its file (ReadFile, or
// BaseMessage::Deserialize<OrvaneMap> of the file's bytes, which throws netclient::DecodeError for bytes that do
// not decode). Init turns the read records into the run-time structures: the node array indexed by id, an octree
// of node ids for nearest-node queries and the grid index from cell to ids. After Init those are only read, so
// any number of threads may query the map at once.
//
// A started map answers path requests: GetPath queues a request, worker tasks on the task runner compute it, and
// the per-frame pump Update hands the answers back on the pumping thread. Moving or destroying a map waits for its
// running worker tasks.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Result.h"
#include "engine/platform/ConcurrentQueue.h"
#include "engine/platform/TaskHandle.h"
#include "engine/platform/TaskRunner.h"
#include "navigation/line/Bresenham.h"
#include "navigation/line/OrvaneLine.h"
#include "navigation/map/GridIndex.h"
#include "navigation/map/LayerIdSet.h"
#include "navigation/map/NavigationConfig.h"
#include "navigation/map/OrvaneMapLayerManager.h"
#include "navigation/map/OrvaneNode.h"
#include "navigation/map/OrvaneNodeFile.h"
#include "navigation/map/WorkNode.h"
#include "navigation/octree/PointOctree.h"
#include "navigation/request/IOrvanePathResult.h"
#include "navigation/request/MapTask.h"
#include "navigation/request/OrvanePath.h"
#include "navigation/request/PathCache.h"
#include "navigation/search/AStar.h"
#include "navigation/search/SearchGraph.h"
#include "netclient/math/OrvaneVector3.h"
#include "netclient/messages/BaseMessage.h"

namespace navigation {

class OrvaneMap : public netclient::BaseMessage {
public:
    using OrvaneVector3 = netclient::OrvaneVector3;
    using BakeSectors = std::vector<std::vector<std::shared_ptr<OrvaneNode>>>;

    // Stored in the file. Name is carried through save and load; the layer table comes from the file or from
    // whoever builds the map; SaveNode holds records only between a read and Init.
    std::optional<std::string> Name;
    std::unique_ptr<OrvaneMapLayerManager> Layers;
    std::optional<std::vector<OrvaneNodeFile>> SaveNode;

    // The baked nodes; empty for a map read from a file.
    std::vector<std::shared_ptr<OrvaneNode>> Nodes;
    // The search radius of the nearest-node queries.
    float SearchNodeDistance = 10;
    // The line walker bound to this map.
    Bresenham Line;
    navigation::AStar AStar;

    OrvaneMap();
    // A moved map keeps its line walker bound to itself.
    OrvaneMap(OrvaneMap&& other) noexcept;
    OrvaneMap& operator=(OrvaneMap&& other) noexcept;
    OrvaneMap(const OrvaneMap&) = delete;
    OrvaneMap& operator=(const OrvaneMap&) = delete;
    ~OrvaneMap() override;

    // Replaces Name, Layers and SaveNode with what the file holds. Fails, changing nothing, when the file cannot be
    // read or does not decode.
    engine::Result<> ReadFile(const std::filesystem::path& path);

    // Nodes becomes all nodes of the bake, sector by sector, each sector's in order.
    void SetBakeNodes(const BakeSectors& bake);
    // Writes the file of the current Nodes, replacing the file at path. Refused when the map was read from a file
    // with node records and has no baked nodes since, which would write the file without its nodes.
    engine::Result<> Save(const std::filesystem::path& path);

    // Starts a map whose SaveNode was just read; no config stands for the defaults. Fails, leaving the map
    // unstarted and SaveNode as it was, when a record id is 0, above the record count or repeated, a link names
    // an id outside 1 to the record count, or a linked record's position cannot be indexed (not finite).
    // Records without links enter only the grid index. On success one worker task starts per parallel worker.
    engine::Result<> Init(std::optional<NavigationConfig> config = std::nullopt);
    // True once Init has succeeded.
    bool Started() const { return started_; }

    // Queues a request for a path from start to end, answered later by Update to the listener, when it still
    // lives. The mask is copied now; none stands for the defaults. False, queueing nothing, while QueueLimit
    // requests are unanswered. Any thread may queue.
    bool GetPath(const OrvaneVector3& start, const OrvaneVector3& end, std::weak_ptr<IOrvanePathResult> listener,
                 const NavigationMask* mask);
    // The same, answered to the completion action.
    bool GetPath(const OrvaneVector3& start, const OrvaneVector3& end,
                 std::function<void(const OrvanePath&)> onCompleted, const NavigationMask* mask);
    // The per-frame pump, on the thread that owns the map: starts a worker task in every slot whose task has
    // finished, then hands back at most one answer, to its completion action first and then to its listener.
    void Update();
    // The body of one worker task: computes at most one queued request.
    void InTaskWorker();
    // Computes one request and queues its answer for the pump.
    void GetPath(std::unique_ptr<MapTask> task);
    // Requests queued and answers handed back, wrapping at 32 bits.
    std::int32_t RequestCont() const { return requestCont_.load(); }
    std::int32_t ResponseCont() const { return responseCont_.load(); }

    // The node nearest to position within distance (SearchNodeDistance when distance is not above 0); equal
    // distances go to the node the octree answers first. The empty node (Id 0) when there is none.
    const WorkNode& SearchNode(const OrvaneVector3& position, float distance = 0) const;
    // The id of the nearest node within distance whose layer is in layers; 0 when there is none.
    std::uint32_t SearchNearestNode(const OrvaneVector3& position, const LayerIdSet& layers, float distance) const;
    // The line walk between the nodes nearest to two positions, with a step limit of 1; NotValid when either
    // position has no node near it.
    OrvaneLine GetLine(const OrvaneVector3& start, const OrvaneVector3& end, bool ignoreLayers) const;

    // The node array: entry id holds the node of that id; entry 0 and records without links stay empty.
    const std::vector<WorkNode>& NodesArray() const { return nodesArray_; }
    // The node array as the path search reads it.
    const SearchGraph& Graph() const { return searchGraph_; }
    const GridIndex& WorkerIndexMapping() const { return workerIndexMapping_; }
    const PointOctree<std::uint32_t>& workerOctree() const { return workerOctree_; }
    const NavigationConfig& Config() const { return _config; }

private:
    friend class netclient::BaseMessage;

    // Serialize: the file's bytes of Name, Layers and SaveNode.
    netclient::Bytes encode() const override;
    // Deserialize: a map holding what the bytes hold; throws netclient::DecodeError when they do not decode.
    static OrvaneMap decode(std::span<const std::uint8_t> bytes);

    // The first nearest id in octree order, optionally only of the given layers; 0 when none.
    std::uint32_t Nearest(const OrvaneVector3& position, float radius, const LayerIdSet* layers) const;
    // A new request; the mask is copied.
    static std::unique_ptr<MapTask> MakeTask(const OrvaneVector3& start, const OrvaneVector3& end,
                                             const NavigationMask* mask);
    // Queues the request unless QueueLimit requests are unanswered.
    bool Queue(std::unique_ptr<MapTask> task);
    // Blocks until no worker task of this map runs.
    void WaitForWorkers() const;
    // Takes everything of other; both maps' workers must have ended.
    void MoveFrom(OrvaneMap& other);

    NavigationConfig _config;
    std::vector<WorkNode> nodesArray_;
    std::vector<std::uint32_t> links_;  // the storage the node array's link views point into
    SearchGraph searchGraph_;
    GridIndex workerIndexMapping_;
    PointOctree<std::uint32_t> workerOctree_;
    WorkNode _emptyNode;
    // Records the last read held; saving without a bake since then would drop them.
    std::size_t recordsRead_ = 0;
    bool started_ = false;

    // Requests waiting for a worker, and answers waiting for the pump.
    engine::ConcurrentQueue<std::unique_ptr<MapTask>> _inQuery;
    engine::ConcurrentQueue<std::unique_ptr<MapTask>> _outQuery;
    // One slot per parallel worker; only the pumping thread touches them.
    std::vector<engine::TaskHandle> _workers;
    PathCache _cash;
    std::atomic<std::int32_t> requestCont_{0};
    std::atomic<std::int32_t> responseCont_{0};
    // Queued and not yet handed back; bounded by the queue limit.
    std::atomic<int> unanswered_{0};
    std::atomic<int> queueLimit_{NavigationConfig().QueueLimit};
};

}  // namespace navigation
