/*
 * Turns a map's node records into its run-time structures and answers path requests against them.
 * Bytes become records in decode; Init checks the records, builds the structures in locals and
 * moves them in once the earlier workers have ended. A request travels from Queue through _inQuery
 * to a worker task, which solves it and pushes it to _outQuery, where Update takes it and calls
 * back. unanswered_ counts the request over that whole trip. Worker tasks hold a bare pointer to
 * the map, so moving, destroying and restarting it wait for them first.
 */
#include "navigation/map/OrvaneMap.h"

#include <algorithm>
#include <string>
#include <utility>

#include "navigation/file/NavigationMapCodec.h"
#include "navigation/file/WholeFile.h"
#include "navigation/request/RequestSolver.h"
#include "netclient/messages/DecodeError.h"

namespace navigation {
namespace {

// Every record id is unique and within 1..count, and every link names one of them.
engine::Result<> validateRecords(const std::vector<OrvaneNodeFile>& records) {
    const std::size_t count = records.size();
    const std::string range = " outside 1 to " + std::to_string(count);
    // Indexed by id, so slot 0 stays unused: three records need four slots.
    std::vector<bool> taken(count + 1, false);
    for (std::size_t i = 0; i < count; ++i) {
        const OrvaneNodeFile& record = records[i];
        if (record.Id == 0 || record.Id > count) {
            return engine::Result<>::failure("node record " + std::to_string(i) + " has id " +
                                             std::to_string(record.Id) + "," + range);
        }
        if (taken[record.Id])
            return engine::Result<>::failure("node id " + std::to_string(record.Id) + " appears twice");
        taken[record.Id] = true;
    }
    // The first pass has shown that the ids are exactly 1 to count in some order, so a range check
    // proves that a link's target exists: with three records, link 3 is good and link 4 is not.
    for (const OrvaneNodeFile& record : records) {
        if (!record.Links) continue;
        for (std::uint32_t link : *record.Links) {
            if (link == 0 || link > count) {
                return engine::Result<>::failure("node " + std::to_string(record.Id) + " links to missing node " +
                                                 std::to_string(link) + "," + range);
            }
        }
    }
    return engine::Result<>::success();
}

std::size_t linkCount(const std::vector<OrvaneNodeFile>& records) {
    std::size_t total = 0;
    for (const OrvaneNodeFile& record : records) total += record.Links ? record.Links->size() : 0;
    return total;
}

PointOctree<std::uint32_t> emptyOctree() { return PointOctree<std::uint32_t>(1000, {1, 1, 1}, 100); }

}  // namespace

OrvaneMap::OrvaneMap() : Line(*this), workerOctree_(emptyOctree()) {}

// The base constructor takes just the base part of other, so the members MoveFrom needs are still
// in place. Line is built anew because it is bound to one map.
OrvaneMap::OrvaneMap(OrvaneMap&& other) noexcept
    : netclient::BaseMessage(std::move(other)), Line(*this), workerOctree_(emptyOctree()) {
    other.WaitForWorkers();
    MoveFrom(other);
}

OrvaneMap& OrvaneMap::operator=(OrvaneMap&& other) noexcept {
    if (this == &other) return *this;
    // Both waits are needed: this map's tasks read what is about to be overwritten, and the
    // other's read what is about to be taken away.
    WaitForWorkers();
    other.WaitForWorkers();
    netclient::BaseMessage::operator=(std::move(other));
    MoveFrom(other);
    return *this;
}

OrvaneMap::~OrvaneMap() { WaitForWorkers(); }

void OrvaneMap::MoveFrom(OrvaneMap& other) {
    Name = std::move(other.Name);
    Layers = std::move(other.Layers);
    SaveNode = std::move(other.SaveNode);
    Nodes = std::move(other.Nodes);
    SearchNodeDistance = other.SearchNodeDistance;
    AStar = other.AStar;
    _config = std::move(other._config);
    nodesArray_ = std::move(other.nodesArray_);
    // Moves together with nodesArray_; a moved vector hands over its buffer, so the nodes' link
    // views still point at live storage.
    links_ = std::move(other.links_);
    searchGraph_ = std::move(other.searchGraph_);
    workerIndexMapping_ = std::move(other.workerIndexMapping_);
    workerOctree_ = std::move(other.workerOctree_);
    recordsRead_ = other.recordsRead_;
    started_ = std::exchange(other.started_, false);
    _inQuery = std::move(other._inQuery);
    _outQuery = std::move(other._outQuery);
    // These tasks have ended. The next Update finds the slots done and fills them with tasks bound
    // to this map, which go on with the moved requests.
    _workers = std::move(other._workers);
    other._workers.clear();
    _cash = std::move(other._cash);
    requestCont_ = other.requestCont_.exchange(0);
    responseCont_ = other.responseCont_.exchange(0);
    unanswered_ = other.unanswered_.exchange(0);
    queueLimit_ = other.queueLimit_.load();
}

// A task takes at most one request, so this waits for no more than one per slot, not for the queue
// to drain.
void OrvaneMap::WaitForWorkers() const {
    for (const engine::TaskHandle& worker : _workers) worker.wait();
}

netclient::Bytes OrvaneMap::encode() const { return NavigationMapCodec::Encode(Name, Layers.get(), SaveNode); }

OrvaneMap OrvaneMap::decode(std::span<const std::uint8_t> bytes) {
    NavigationMapContents contents;
    engine::Result<> decoded = NavigationMapCodec::Decode(bytes, contents);
    if (!decoded.ok()) throw netclient::DecodeError(decoded.error());
    OrvaneMap map;
    map.Name = std::move(contents.Name);
    map.Layers = std::move(contents.Layers);
    map.SaveNode = std::move(contents.SaveNode);
    // Kept apart from SaveNode, which Init empties, so Save can still tell that the map was read
    // with nodes.
    map.recordsRead_ = map.SaveNode ? map.SaveNode->size() : 0;
    return map;
}

engine::Result<> OrvaneMap::ReadFile(const std::filesystem::path& path) {
    std::vector<std::uint8_t> bytes;
    engine::Result<> read = WholeFile::Read(path, bytes);
    if (!read.ok()) return read;
    // Decoding goes into a separate map, so an error leaves this one's members untouched.
    std::optional<OrvaneMap> decoded;
    try {
        decoded.emplace(decode(bytes));
    } catch (const netclient::DecodeError& error) {
        return engine::Result<>::failure(path.string() + ": " + error.what());
    }
    Name = std::move(decoded->Name);
    Layers = std::move(decoded->Layers);
    SaveNode = std::move(decoded->SaveNode);
    recordsRead_ = decoded->recordsRead_;
    return engine::Result<>::success();
}

void OrvaneMap::SetBakeNodes(const BakeSectors& bake) {
    std::vector<std::shared_ptr<OrvaneNode>> all;
    for (const auto& sector : bake) all.insert(all.end(), sector.begin(), sector.end());
    Nodes = std::move(all);
    // The bake stands in for what was read, so Save accepts the map from here on, even when the
    // bake has no nodes.
    recordsRead_ = 0;
}

engine::Result<> OrvaneMap::Save(const std::filesystem::path& path) {
    if (Nodes.empty() && recordsRead_ > 0) {
        return engine::Result<>::failure("not saving " + path.string() + ": the map was read with " +
                                         std::to_string(recordsRead_) +
                                         " node records and holds no baked nodes, so the file would lose them");
    }
    std::vector<OrvaneNodeFile> records;
    records.reserve(Nodes.size());
    for (const auto& node : Nodes) records.emplace_back(*node);
    SaveNode = std::move(records);
    const netclient::Bytes& bytes = Serialize();
    SaveNode = std::vector<OrvaneNodeFile>();
    return WholeFile::Replace(path, bytes);
}

engine::Result<> OrvaneMap::Init(std::optional<NavigationConfig> config) {
    if (!SaveNode) SaveNode = std::vector<OrvaneNodeFile>();
    const std::vector<OrvaneNodeFile>& records = *SaveNode;
    engine::Result<> valid = validateRecords(records);
    if (!valid.ok()) return valid;

    std::vector<WorkNode> nodesArray(records.size() + 1);
    std::vector<std::uint32_t> links;
    // Reserved in full, so the views taken below stay valid while it fills.
    links.reserve(linkCount(records));
    PointOctree<std::uint32_t> octree = emptyOctree();
    GridIndex grid;
    for (const OrvaneNodeFile& record : records) {
        if (record.Links) {
            WorkNode node(record.Parent, record.X, record.Y, record.Z, record.IndexX, record.IndexZ, record.Id,
                          record.Layer, record.Size);
            // The view starts where this record's links begin: with 5 ids stored and 3 to add,
            // first is 5 and the view covers entries 5 to 7.
            std::size_t first = links.size();
            links.insert(links.end(), record.Links->begin(), record.Links->end());
            node.Links = std::span<const std::uint32_t>(links.data() + first, record.Links->size());
            nodesArray[record.Id] = node;
            // Failing here drops locals alone, so a map started earlier keeps running on its old
            // structures.
            if (!octree.Add(record.Id, {record.X, record.Y, record.Z})) {
                return engine::Result<>::failure("node " + std::to_string(record.Id) +
                                                 " lies at a position that cannot be "
                                                 "indexed (not finite or beyond float range)");
            }
        }
        grid.Add(record.IndexX, record.IndexZ, record.Id);
    }

    // Workers of an earlier start read what is replaced here.
    WaitForWorkers();
    _config = config.value_or(NavigationConfig());
    if (!_config.Runner) _config.Runner = engine::TaskRunner::shared();
    queueLimit_ = _config.QueueLimit;
    nodesArray_ = std::move(nodesArray);
    links_ = std::move(links);
    // Built from the member, as the local array has been moved from.
    searchGraph_ = SearchGraph(nodesArray_);
    workerOctree_ = std::move(octree);
    workerIndexMapping_ = std::move(grid);
    SaveNode = std::vector<OrvaneNodeFile>();
    started_ = true;
    // A count of 0 or below gives no slots; queued requests then wait until InTaskWorker is called
    // directly.
    _workers.assign(static_cast<std::size_t>(std::max(_config.ParallelWorkerCount, 0)), engine::TaskHandle());
    // Comes last, since a task may read everything set above as soon as it starts.
    for (engine::TaskHandle& worker : _workers) worker = _config.Runner->start([this] { InTaskWorker(); });
    return engine::Result<>::success();
}

std::uint32_t OrvaneMap::Nearest(const OrvaneVector3& position, float radius, const LayerIdSet* layers) const {
    // No node has id 0, so it marks that nothing was found yet. Given the answers (7, 4.0), (3,
    // 4.0) and (9, 1.0), 7 is taken, 3 is passed over as a tie and 9 wins.
    std::uint32_t best = 0;
    float bestDistance = 0;
    for (const auto& [id, sqrDistance] : workerOctree_.GetNearby(position, radius)) {
        // Tested before the distance, so a nearer node on another layer cannot hide an allowed
        // one.
        if (layers != nullptr && !layers->Contains(nodesArray_[id].Layer)) continue;
        // Strictly nearer only: of equal distances the octree's first answer stays.
        if (best == 0 || sqrDistance < bestDistance) {
            best = id;
            bestDistance = sqrDistance;
        }
    }
    return best;
}

// The reference points into the map itself and must not be kept across an Init, a move or the
// map's end.
const WorkNode& OrvaneMap::SearchNode(const OrvaneVector3& position, float distance) const {
    std::uint32_t id = Nearest(position, distance > 0 ? distance : SearchNodeDistance, nullptr);
    return id == 0 ? _emptyNode : nodesArray_[id];
}

std::uint32_t OrvaneMap::SearchNearestNode(const OrvaneVector3& position, const LayerIdSet& layers,
                                           float distance) const {
    return Nearest(position, distance, &layers);
}

std::unique_ptr<MapTask> OrvaneMap::MakeTask(const OrvaneVector3& start, const OrvaneVector3& end,
                                             const NavigationMask* mask) {
    auto task = std::make_unique<MapTask>();
    task->Start = start;
    task->End = end;
    if (mask != nullptr) task->Mask = *mask;
    return task;
}

bool OrvaneMap::Queue(std::unique_ptr<MapTask> task) {
    // Adding first and undoing on refusal keeps two threads from both taking the last place. With
    // a limit of 100, the call that finds 99 goes through and the one that finds 100 is taken
    // back.
    if (unanswered_.fetch_add(1) >= queueLimit_.load()) {
        unanswered_.fetch_sub(1);
        return false;
    }
    // Both counts rise before the push, so an answer can never be counted ahead of its request.
    requestCont_.fetch_add(1);
    _inQuery.push(std::move(task));
    return true;
}

bool OrvaneMap::GetPath(const OrvaneVector3& start, const OrvaneVector3& end, std::weak_ptr<IOrvanePathResult> listener,
                        const NavigationMask* mask) {
    std::unique_ptr<MapTask> task = MakeTask(start, end, mask);
    task->Listener = std::move(listener);
    return Queue(std::move(task));
}

bool OrvaneMap::GetPath(const OrvaneVector3& start, const OrvaneVector3& end,
                        std::function<void(const OrvanePath&)> onCompleted, const NavigationMask* mask) {
    std::unique_ptr<MapTask> task = MakeTask(start, end, mask);
    task->OnCompleted = std::move(onCompleted);
    return Queue(std::move(task));
}

void OrvaneMap::Update() {
    // Refilling comes before the early return, so work goes on in frames without an answer. With
    // three slots, up to three requests can be solved between two pumps, while one answer is
    // handed back per call and the rest wait in _outQuery.
    for (engine::TaskHandle& worker : _workers) {
        if (worker.done()) worker = _config.Runner->start([this] { InTaskWorker(); });
    }
    std::optional<std::unique_ptr<MapTask>> answered = _outQuery.tryPop();
    if (!answered) return;
    const MapTask& task = **answered;
    responseCont_.fetch_add(1);
    // Counted as answered before the callbacks, so a callback may queue the next request at once.
    unanswered_.fetch_sub(1);
    if (task.OnCompleted) task.OnCompleted(task.Result);
    // The locked pointer keeps the listener alive during the call; if it is already gone, the
    // answer is dropped but still counted.
    if (std::shared_ptr<IOrvanePathResult> listener = task.Listener.lock()) listener->OnOrvanePathResult(task.Result);
}

void OrvaneMap::InTaskWorker() {
    if (std::optional<std::unique_ptr<MapTask>> task = _inQuery.tryPop()) GetPath(std::move(*task));
}

// The task has one owner at a time, from queue to worker to queue, so Result is written without a
// lock.
void OrvaneMap::GetPath(std::unique_ptr<MapTask> task) {
    task->Result = RequestSolver(*this, _cash).Solve(*task);
    _outQuery.push(std::move(task));
}

OrvaneLine OrvaneMap::GetLine(const OrvaneVector3& start, const OrvaneVector3& end, bool ignoreLayers) const {
    const WorkNode& startNode = SearchNode(start);
    const WorkNode& endNode = SearchNode(end);
    // SearchNode reports a miss through the empty node, so Id is what has to be tested.
    if (startNode.Id == 0 || endNode.Id == 0) return OrvaneLine();
    return Line.Line(startNode, endNode, ignoreLayers, 1.0f);
}

}  // namespace navigation
