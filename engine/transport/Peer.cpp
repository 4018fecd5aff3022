/*
 * Runs handshaken connections over one ENet host, serviced by the network thread or by a reader
 * inside waitMessage(). Both go through service(), which holds lock_ while it sends due messages,
 * turns ENet events into connection changes and queue entries, and flushes. Outbound messages pass
 * from schedule() to transmit(), with a stop in delayed_ when latency is simulated. An id ties a
 * connection to its ENet slot: it is the map key and is also stored in the slot, so an event leads
 * back to its connection. start() must succeed before connect() can return an id, and shutdown()
 * joins the thread before it destroys the host.
 */
#include "engine/transport/Peer.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <stdexcept>

#include <enet/enet.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include "engine/transport/ChannelMap.h"

namespace engine::transport {
namespace {

// Caps the sleep in pollTimeoutMs(). ENet has no thread of its own, so its resends and timeouts
// advance only when the host is serviced, even if no datagram arrives.
constexpr auto kServiceInterval = std::chrono::milliseconds(5);
constexpr auto kSpin = std::chrono::microseconds(100);
constexpr auto kClockInterval = std::chrono::seconds(1);
constexpr auto kShutdownGrace = std::chrono::milliseconds(500);
constexpr const char* kWrongIdentifier = "Wrong application identifier";
constexpr const char* kBadHello = "Bad connect request";
constexpr const char* kLost = "Connection lost";
// Receive buffer room per connection slot of a listening peer (see start()).
constexpr std::size_t kReceiveBytesPerSlot = 8 * 1024;

// The peer whose host the calling thread services, for the datagram intercept, which gets no user data.
thread_local Peer* tlServicing = nullptr;

// ENet's initialisation is process-wide, while peers may be constructed several times and on
// different threads; call_once lets one of them do it and makes the others wait for it.
void initialiseOnce() {
    static std::once_flag once;
    std::call_once(once, [] { enet_initialize(); });
}

// The id itself is stored in the pointer field, so nothing is allocated or freed with the slot.
// Ids start at 1, which leaves a null field to mean that no connection was ever assigned.
void setPeerId(ENetPeer* peer, ConnectionId id) {
    peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
}

ConnectionId peerId(const ENetPeer* peer) {
    return static_cast<ConnectionId>(reinterpret_cast<std::uintptr_t>(peer->data));
}

}  // namespace

// State of one connection, from either direction. An incoming one starts unannounced in
// InitiatedConnect and stays hidden from the application until its Hello is accepted; an outgoing
// one is announced from the start. The peer pointer is a borrowed ENet slot and is cleared once
// ENet reports the disconnect, because the slot may then be reused.
struct Peer::Connection {
    ConnectionId id = 0;
    ENetPeer* peer = nullptr;
    ConnectionStatus status = ConnectionStatus::InitiatedConnect;
    bool outgoing = false;           // we asked for it
    bool announced = false;          // the application has seen it: from connect(), or once a client's request arrived
    std::vector<std::uint8_t> hail;  // ours when outgoing, the client's otherwise
    std::string closeReason;         // the first reason given by either side
    std::vector<IncomingMessage> early;  // data that overtook the approval on another channel
    ConnectionStatistics statistics;
};

// bernoulli_distribution requires a probability from 0 to 1, so a configured loss of 1.5 becomes
// 1. config_ is declared before loss_ in the class and is therefore already filled when loss_
// reads it.
Peer::Peer(PeerConfig config)
    : config_(std::move(config)),
      random_(std::random_device{}()),
      loss_(std::clamp(static_cast<double>(config_.simulatedLoss), 0.0, 1.0)),
      nudge_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (nudge_ < 0) throw std::runtime_error("no eventfd for the network thread");
    initialiseOnce();
}

Peer::~Peer() {
    shutdown("Peer shut down");
    close(nudge_);
}

bool Peer::start() {
    std::lock_guard lock(lock_);
    if (host_) return true;
    ENetAddress address{};
    address.host = ENET_HOST_ANY;
    address.port = config_.port;
    if (config_.bindAddress && enet_address_set_host(&address, config_.bindAddress->c_str()) != 0) return false;
    // With neither an address nor a port configured, ENet gets no address and leaves the socket
    // unbound; the system then picks a port at the first send.
    const bool bind = config_.bindAddress || config_.port != 0;
    host_ = enet_host_create(bind ? &address : nullptr, config_.maxConnections, kProtocolChannelCount, 0, 0);
    if (!host_) return false;
    // A server answers one line with a datagram to every connection, and their acknowledgements come back together.
    // ENet's fixed receive buffer holds a few hundred small datagrams: kept from the socket for a few milliseconds,
    // a busy server lost the overflow, and each loss waited out a retransmission. The kernel caps the size asked for.
    const std::size_t receiveBytes =
        std::max<std::size_t>(ENET_HOST_RECEIVE_BUFFER_SIZE, config_.maxConnections * kReceiveBytesPerSlot);
    // For 64 slots the product is 524288 bytes, above ENet's default of 262144, so the option is
    // set. For 32 slots both are equal and the socket keeps what ENet gave it.
    if (config_.acceptIncoming && receiveBytes > ENET_HOST_RECEIVE_BUFFER_SIZE)
        enet_socket_set_option(host_->socket, ENET_SOCKOPT_RCVBUF,
                               static_cast<int>(std::min<std::size_t>(receiveBytes, INT32_MAX)));
    if (config_.simulatedLoss > 0) host_->intercept = &Peer::interceptDatagram;
    nextClock_ = std::chrono::steady_clock::now() + kClockInterval;
    // Both flags are still set after an earlier shutdown(). They must be cleared before the thread
    // is created, or run() would return at once and service() would refuse to work.
    stop_ = false;
    closing_ = false;
    thread_ = std::thread(&Peer::run, this);
    return true;
}

void Peer::shutdown(std::string_view reason) {
    {
        std::lock_guard lock(lock_);
        if (!host_) return;
        stop_ = true;
        closing_ = true;  // readers in waitMessage leave the socket alone from now on
    }
    // The lock has to be free here: the network thread takes it in pollTimeoutMs() and service()
    // before it tests stop_ again, so joining while holding it would deadlock. The nudge ends a
    // poll in progress instead of waiting out its timeout.
    nudgeThread();
    thread_.join();
    std::lock_guard lock(lock_);
    const std::string text(reason);
    // A goodbye that arrives together with the disconnect is thrown away by the receiver, so each connection closes
    // only after its goodbye was acknowledged; a peer that does not answer in time is dropped.
    const std::vector<std::uint8_t> goodbye = ControlFrame{ControlFrame::Kind::Goodbye, text, {}, 0}.encode();
    // These go straight to transmit(), not through schedule(), because the network thread that
    // would have sent entries of delayed_ has ended. Messages still held there are discarded
    // below.
    for (auto& [id, connection] : connections_) {
        if (connection->peer && connection->peer->state == ENET_PEER_STATE_CONNECTED)
            transmit({id, kControlChannel, ENET_PACKET_FLAG_RELIABLE, goodbye, true});
    }
    // One deadline covers the connections together, so many silent peers take no longer than one.
    const auto deadline = std::chrono::steady_clock::now() + kShutdownGrace;
    // Disconnect events are deliberately not handed to handleEvent(): the entries of connections_
    // stay in place for the reports below. Payloads that still arrive are freed unread.
    while (anyPeerOpen() && std::chrono::steady_clock::now() < deadline) {
        ENetEvent event;
        if (enet_host_service(host_, &event, 10) > 0 && event.type == ENET_EVENT_TYPE_RECEIVE)
            enet_packet_destroy(event.packet);
    }
    // Slots that are still open, such as unanswered connects or peers past the deadline, are ended
    // without waiting. A reason recorded earlier, by either side, takes precedence over the
    // shutdown text in the report.
    for (auto& [id, connection] : connections_) {
        if (connection->peer && connection->peer->state != ENET_PEER_STATE_DISCONNECTED)
            enet_peer_disconnect_now(connection->peer, 0);
        if (connection->announced) {
            incoming_.push({MessageKind::StatusChanged,
                            id,
                            ConnectionStatus::Disconnected,
                            connection->closeReason.empty() ? text : connection->closeReason,
                            {},
                            {},
                            0});
        }
    }
    connections_.clear();
    delayed_.clear();
    enet_host_destroy(host_);
    host_ = nullptr;
}

bool Peer::running() const {
    std::lock_guard lock(lock_);
    return host_ != nullptr;
}

std::uint16_t Peer::port() const {
    std::lock_guard lock(lock_);
    if (!host_) return 0;
    ENetAddress bound{};
    if (enet_socket_get_address(host_->socket, &bound) != 0) return 0;
    return bound.port;
}

std::optional<ConnectionId> Peer::connect(std::string_view host, std::uint16_t port, std::vector<std::uint8_t> hail) {
    ENetAddress address{};
    // Resolving a name can block for a long time, so it happens before the lock is taken and the
    // network thread keeps servicing other connections meanwhile.
    if (enet_address_set_host(&address, std::string(host).c_str()) != 0) return std::nullopt;
    address.port = port;
    std::lock_guard lock(lock_);
    if (!host_) return std::nullopt;
    // The entry of a closing connection stays in the map until ENet reports the disconnect, so a
    // reconnect to the same address is refused until then.
    for (const auto& [id, connection] : connections_) {
        if (connection->peer && connection->peer->address.host == address.host &&
            connection->peer->address.port == address.port)
            return std::nullopt;
    }
    ENetPeer* peer = enet_host_connect(host_, &address, kProtocolChannelCount, 0);
    if (!peer) return std::nullopt;
    auto connection = std::make_unique<Connection>();
    connection->id = ++lastId_;
    connection->peer = peer;
    connection->outgoing = true;
    connection->announced = true;
    connection->hail = std::move(hail);
    // The CONNECT event is matched to this attempt through the id in the slot; without it
    // handleEvent() would take our own connection for an incoming one.
    setPeerId(peer, connection->id);
    announce(*connection, ConnectionStatus::InitiatedConnect);
    const ConnectionId id = connection->id;
    connections_.emplace(id, std::move(connection));
    enet_host_flush(host_);
    return id;
}

bool Peer::approve(ConnectionId id, std::vector<std::uint8_t> hail) {
    std::lock_guard lock(lock_);
    Connection* connection = find(id);
    if (!connection || connection->status != ConnectionStatus::RespondedAwaitingApproval) return false;
    // The status changes before the approval is sent, so the application may send() as soon as
    // this returns. Such data uses other ENet channels and can overtake the approval; the client
    // parks it in early until the approval arrives.
    connection->status = ConnectionStatus::Connected;
    announce(*connection, ConnectionStatus::Connected, connection->hail);
    sendControl(id, {ControlFrame::Kind::Approve, {}, std::move(hail), 0}, false);
    return true;
}

void Peer::deny(ConnectionId id, std::string_view reason) {
    std::lock_guard lock(lock_);
    Connection* connection = find(id);
    if (!connection || connection->status != ConnectionStatus::RespondedAwaitingApproval) return;
    // The denial is handed over before finish() erases the entry. If simulated latency delays it,
    // transmit() later finds no entry, and livePeer() reaches the client through the id left in
    // the slot.
    sendControl(id, {ControlFrame::Kind::Deny, std::string(reason), {}, 0}, true);
    finish(id, std::string(reason));
}

void Peer::disconnect(ConnectionId id, std::string_view reason) {
    std::lock_guard lock(lock_);
    Connection* connection = find(id);
    if (!connection || connection->status == ConnectionStatus::Disconnecting) return;
    // The first reason is kept: if the other side's goodbye has already arrived, its text is what
    // gets reported here, even though our own reason is still sent.
    if (connection->closeReason.empty()) connection->closeReason = reason;
    if (!connection->peer || connection->peer->state != ENET_PEER_STATE_CONNECTED) {
        // Still shaking hands underneath: there is nobody to say goodbye to yet.
        if (connection->peer) enet_peer_reset(connection->peer);
        finish(id, connection->closeReason);
        return;
    }
    // From here send() answers NotConnected and a second disconnect() returns early. The entry
    // itself is removed by finish() when ENet's disconnect event comes in.
    connection->status = ConnectionStatus::Disconnecting;
    announce(*connection, ConnectionStatus::Disconnecting);
    sendControl(id, {ControlFrame::Kind::Goodbye, std::string(reason), {}, 0}, true);
}

SendResult Peer::send(ConnectionId id, std::span<const std::uint8_t> bytes, DeliveryMethod method, int channel) {
    if (!channelAllowed(method, channel)) return SendResult::BadChannel;
    std::lock_guard lock(lock_);
    Connection* connection = find(id);
    if (!connection || connection->status != ConnectionStatus::Connected) return SendResult::NotConnected;
    // Counts accepted messages. Queued does not promise delivery: with simulated latency the
    // connection may be gone by the time transmit() runs, and the message is then dropped.
    ++connection->statistics.messagesSent;
    schedule({id, protocolChannel(method, channel), packetFlags(method), bytes, false});
    return SendResult::Queued;
}

std::optional<IncomingMessage> Peer::readMessage() { return incoming_.pop(); }

// Each round services the socket, then tests the queue, then the clock, so even a timeout of zero
// picks up a datagram that has already arrived.
bool Peer::waitMessage(std::chrono::milliseconds timeout) {
    const auto begun = std::chrono::steady_clock::now();
    const auto deadline = begun + timeout;
    const auto spinEnd = begun + std::min<std::chrono::steady_clock::duration>(kSpin, timeout);
    // While a reader waits here, it services the socket itself, so an arrival wakes only the reader; the network
    // thread stands back from the socket until it leaves.
    ++waiters_;
    // waiters_ is raised before this flag is read, while run() sets the flag before it reads
    // waiters_. With sequentially consistent atomics at least one side sees the other, so the
    // network thread either skips the socket or gets nudged off it. Swapping either pair could
    // leave both threads polling the socket.
    if (threadWatchesSocket_) nudgeThread();
    bool arrived = false;
    for (;;) {
        const int socket = service();
        if (!incoming_.empty()) {
            arrived = true;
            break;
        }
        const auto now = std::chrono::steady_clock::now();
        // A reply on this machine or a near one comes within tens of microseconds, and a sleeping thread takes about
        // as long again to wake: look again at once for a short while before sleeping.
        if (socket >= 0 && now < spinEnd) {
            std::this_thread::yield();  // a busy machine may want this core for the thread that answers
            continue;
        }
        // Rounding up turns a remaining 0.3 ms into a poll of 1 ms. Rounding down would give 0 and
        // end the wait before its deadline.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - now);
        if (left.count() <= 0) break;
        // Without a socket only the queue is watched, for all the time left. With one, the sleep
        // is also capped by pollTimeoutMs(), since this thread then has to keep ENet's timers and
        // the delayed sends going.
        pollfd watched[2] = {{incoming_.readableDescriptor(), POLLIN, 0}, {socket, POLLIN, 0}};
        const int wait =
            socket < 0 ? static_cast<int>(left.count()) : std::min(static_cast<int>(left.count()), pollTimeoutMs());
        ::poll(watched, socket < 0 ? 1 : 2, wait);
    }
    {
        // flushSoon() compares this id under the same lock to decide whether the sender is a
        // thread that will come back and flush by waiting.
        std::lock_guard lock(lock_);
        waiter_ = std::this_thread::get_id();
    }
    --waiters_;
    return arrived;
}

ConnectionStatus Peer::status(ConnectionId id) const {
    std::lock_guard lock(lock_);
    const Connection* connection = find(id);
    return connection ? connection->status : ConnectionStatus::Disconnected;
}

ConnectionStatistics Peer::statistics(ConnectionId id) const {
    std::lock_guard lock(lock_);
    const Connection* connection = find(id);
    if (!connection) return {};
    ConnectionStatistics figures = connection->statistics;
    // ENet keeps the round trip in milliseconds; 50 becomes 0.05 seconds.
    if (connection->peer) figures.averageRoundtrip = connection->peer->roundTripTime / 1000.0;
    return figures;
}

std::optional<std::uint32_t> Peer::remoteHost(ConnectionId id) const {
    std::lock_guard lock(lock_);
    const Connection* connection = find(id);
    if (!connection || !connection->peer) return std::nullopt;
    return connection->peer->address.host;
}

// ENet calls this for each received datagram before parsing it: 1 makes it discard the datagram, 0
// lets it through. Outside service() tlServicing is not set by this peer, so the closing exchange
// in shutdown() suffers no simulated loss. random_ needs no lock of its own, as service() already
// holds lock_.
int Peer::interceptDatagram(_ENetHost* host, _ENetEvent* /*event*/) {
    Peer* self = tlServicing;
    if (!self || !self->loss_(self->random_)) return 0;
    self->dropDatagramFrom(host->receivedAddress.host, host->receivedAddress.port);
    return 1;
}

void Peer::dropDatagramFrom(std::uint32_t host, std::uint16_t port) {
    for (auto& [id, connection] : connections_) {
        if (connection->peer && connection->peer->address.host == host && connection->peer->address.port == port)
            ++connection->statistics.messagesDropped;
    }
}

void Peer::run() {
    while (!stop_) {
        // Watch the socket only while no reader waits in waitMessage; a reader that comes nudges us off it.
        threadWatchesSocket_ = true;
        const bool watchSocket = waiters_ == 0;
        if (!watchSocket) threadWatchesSocket_ = false;
        // host_ is read without the lock here. That works because start() sets it before creating
        // this thread and shutdown() destroys it only after joining.
        pollfd watched[2] = {{nudge_, POLLIN, 0}, {host_->socket, POLLIN, 0}};
        ::poll(watched, watchSocket ? 2 : 1, pollTimeoutMs());
        threadWatchesSocket_ = false;
        std::uint64_t nudges = 0;
        // Resets the eventfd, which would otherwise stay readable and make every later poll return
        // at once. It is non-blocking, so a wake-up without a nudge passes straight through.
        [[maybe_unused]] const ssize_t read = ::read(nudge_, &nudges, sizeof nudges);
        service();
    }
}

int Peer::service() {
    std::lock_guard lock(lock_);
    if (!host_ || closing_) return -1;
    Peer* const servicing = tlServicing;
    tlServicing = this;
    const auto now = std::chrono::steady_clock::now();
    // The simulated latency is the same for each message, so the deque is already ordered by due
    // time and testing the front suffices: with 0.05 s, messages queued at 1.00 and 1.01 fall due
    // at 1.05 and 1.06.
    while (!delayed_.empty() && delayed_.front().due <= now) {
        transmit(delayed_.front().message());
        delayed_.pop_front();
    }
    // One service reads every datagram waiting; the events it queued are then taken without another pass over
    // all peers, which a server with many slots would pay per event.
    ENetEvent event;
    for (int got = enet_host_service(host_, &event, 0); got > 0; got = enet_host_check_events(host_, &event))
        handleEvent(event);
    sendClocks();
    enet_host_flush(host_);
    tlServicing = servicing;
    return host_->socket;
}

void Peer::flushSoon() {
    // A thread that reads this peer by waiting flushes its sends when it waits again, so a burst of them leaves in few
    // datagrams (the network thread flushes within its interval should it not wait again); any other sender's
    // message leaves at once.
    if (waiter_ != std::this_thread::get_id()) enet_host_flush(host_);
}

void Peer::nudgeThread() {
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(nudge_, &one, sizeof one);
}

int Peer::pollTimeoutMs() {
    std::lock_guard lock(lock_);
    auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(kServiceInterval);
    if (!delayed_.empty()) {
        const auto untilDue =
            std::chrono::ceil<std::chrono::milliseconds>(delayed_.front().due - std::chrono::steady_clock::now());
        // A message due in 2.3 ms gives a wait of 3, one due in 40 ms gives 5, and an overdue one
        // gives 0. Rounding up avoids waking just short of the due time and spinning on zero
        // timeouts.
        wait = std::clamp(untilDue, std::chrono::milliseconds(0), wait);
    }
    return static_cast<int>(wait.count());
}

void Peer::handleEvent(ENetEvent& event) {
    switch (event.type) {
    case ENET_EVENT_TYPE_CONNECT: {
        // A slot can still carry the id of a forgotten connection when a new client takes it over.
        // Ids are not handed out twice, so find() returns null for it and the event is treated as
        // incoming.
        if (Connection* connection = find(peerId(event.peer)); connection && connection->outgoing) {
            sendControl(connection->id, {ControlFrame::Kind::Hello, config_.appIdentifier, connection->hail, 0}, false);
            return;
        }
        if (!config_.acceptIncoming) {
            enet_peer_reset(event.peer);
            return;
        }
        // Nothing is announced yet: until a matching Hello arrives the application does not learn
        // of this connection, and if it drops before that, finish() removes it silently.
        auto connection = std::make_unique<Connection>();
        connection->id = ++lastId_;
        connection->peer = event.peer;
        setPeerId(event.peer, connection->id);
        connections_.emplace(connection->id, std::move(connection));
        return;
    }
    case ENET_EVENT_TYPE_RECEIVE: {
        Connection* connection = find(peerId(event.peer));
        if (connection) {
            const std::span<const std::uint8_t> bytes(event.packet->data, event.packet->dataLength);
            connection->statistics.bytesReceived += bytes.size();
            if (event.channelID == kControlChannel) {
                handleControl(*connection, bytes);
            } else {
                handleData(*connection, event.channelID, bytes);
            }
        }
        // The receiver owns the packet, so it is freed even when no connection matches. The
        // handlers must copy what they keep, because their span points into it.
        enet_packet_destroy(event.packet);
        return;
    }
    case ENET_EVENT_TYPE_DISCONNECT: {
        Connection* connection = find(peerId(event.peer));
        if (!connection) return;
        connection->peer = nullptr;
        finish(connection->id, connection->closeReason.empty() ? kLost : connection->closeReason);
        return;
    }
    case ENET_EVENT_TYPE_NONE: return;
    }
}

void Peer::handleControl(Connection& connection, std::span<const std::uint8_t> bytes) {
    const std::optional<ControlFrame> frame = ControlFrame::decode(bytes);
    if (!frame) return;
    switch (frame->kind) {
    case ControlFrame::Kind::Hello: {
        // A Hello counts once, and only from the side that connected to us; a repeated one must
        // not restart the approval.
        if (connection.outgoing || connection.announced) return;
        if (frame->text != config_.appIdentifier) {
            sendControl(connection.id, {ControlFrame::Kind::Deny, kWrongIdentifier, {}, 0}, true);
            finish(connection.id, kWrongIdentifier);
            return;
        }
        connection.status = ConnectionStatus::RespondedAwaitingApproval;
        // Must precede announce(), which stays silent for unannounced connections. The status
        // message is queued ahead of the approval request, so the application sees them in that
        // order.
        connection.announced = true;
        connection.hail = frame->hail;
        announce(connection, ConnectionStatus::RespondedAwaitingApproval);
        incoming_.push({MessageKind::ConnectionApproval, connection.id, connection.status, {}, frame->hail, {}, 0});
        return;
    }
    case ControlFrame::Kind::Approve: {
        if (!connection.outgoing || connection.status != ConnectionStatus::InitiatedConnect) return;
        connection.status = ConnectionStatus::Connected;
        announce(connection, ConnectionStatus::Connected, frame->hail);
        // Parked data follows the Connected message, so the application does not receive data from
        // a connection it still believes to be pending.
        for (IncomingMessage& message : connection.early) incoming_.push(std::move(message));
        connection.early.clear();
        return;
    }
    case ControlFrame::Kind::Deny:
    case ControlFrame::Kind::Goodbye:
        // Only the reason is noted. The sender closes after this frame, and the resulting
        // disconnect event reports it through finish().
        if (connection.closeReason.empty()) connection.closeReason = frame->text;
        return;
    case ControlFrame::Kind::Clock:
        // Half the round trip, in seconds, accounts for the frame's travel time. With a remote
        // clock of 100.0, a round trip of 40 ms and a local clock of 30.0 the offset is 100.0 +
        // 0.02 - 30.0 = 70.02, so remote time is local time plus the offset.
        connection.statistics.remoteTimeOffset =
            frame->clock + connection.peer->roundTripTime / 2000.0 - clockSeconds();
        return;
    }
}

void Peer::handleData(Connection& connection, std::uint8_t channel, std::span<const std::uint8_t> bytes) {
    const std::optional<ChannelRoute> route = routeOf(channel);
    if (!route) return;
    IncomingMessage message{MessageKind::Data, connection.id, connection.status, {}, {bytes.begin(), bytes.end()},
                            route->method,     route->channel};
    if (connection.status == ConnectionStatus::Connected) {
        ++connection.statistics.messagesReceived;
        incoming_.push(std::move(message));
    } else if (connection.outgoing && connection.status == ConnectionStatus::InitiatedConnect) {
        ++connection.statistics.messagesReceived;
        connection.early.push_back(std::move(message));
    }
}

Peer::Connection* Peer::find(ConnectionId id) {
    const auto found = connections_.find(id);
    return found == connections_.end() ? nullptr : found->second.get();
}

const Peer::Connection* Peer::find(ConnectionId id) const {
    const auto found = connections_.find(id);
    return found == connections_.end() ? nullptr : found->second.get();
}

ENetPeer* Peer::livePeer(ConnectionId id) {
    Connection* connection = find(id);
    if (connection && connection->peer && connection->peer->state == ENET_PEER_STATE_CONNECTED) return connection->peer;
    // A denied connection is forgotten at once, but its denial still has to reach it.
    for (std::size_t i = 0; i < host_->peerCount; ++i) {
        ENetPeer* peer = &host_->peers[i];
        if (peerId(peer) == id && peer->state == ENET_PEER_STATE_CONNECTED) return peer;
    }
    return nullptr;
}

void Peer::schedule(const Outgoing& outgoing) {
    if (config_.simulatedMinimumLatency <= 0) {
        transmit(outgoing);
        flushSoon();
        return;
    }
    const auto due =
        std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                               std::chrono::duration<double>(config_.simulatedMinimumLatency));
    // The caller's bytes are only borrowed, so they are copied. The span inside the stored
    // outgoing still refers to the caller's memory; message() replaces it with the copy and has to
    // be used when sending.
    delayed_.push_back({due, outgoing, {outgoing.bytes.begin(), outgoing.bytes.end()}});
}

void Peer::transmit(const Outgoing& outgoing) {
    ENetPeer* peer = livePeer(outgoing.to);
    if (!peer) return;
    ENetPacket* packet = enet_packet_create(outgoing.bytes.data(), outgoing.bytes.size(), outgoing.flags);
    if (!packet) return;
    // On success ENet takes over the packet; on failure it remains ours and must be destroyed.
    if (enet_peer_send(peer, outgoing.channel, packet) != 0) {
        enet_packet_destroy(packet);
    } else if (Connection* connection = find(outgoing.to)) {
        connection->statistics.bytesSent += outgoing.bytes.size();
    }
    // This moves the slot out of the connected state while ENet still delivers what is queued.
    // livePeer() no longer returns it, so later messages for this id are dropped.
    if (outgoing.closeAfter) enet_peer_disconnect_later(peer, 0);
}

void Peer::sendControl(ConnectionId to, const ControlFrame& frame, bool closeAfter) {
    // A lost clock is not worth resending: a delayed copy would carry an outdated time, and a
    // fresh one follows a second later.
    const std::uint32_t flags = frame.kind == ControlFrame::Kind::Clock ? 0 : ENET_PACKET_FLAG_RELIABLE;
    const std::vector<std::uint8_t> bytes = frame.encode();
    schedule({to, kControlChannel, flags, bytes, closeAfter});
}

void Peer::sendClocks() {
    const auto now = std::chrono::steady_clock::now();
    if (now < nextClock_) return;
    // Counting from now rather than from the missed time means that a long pause is followed by
    // one round of clocks, not a burst.
    nextClock_ = now + kClockInterval;
    for (const auto& [id, connection] : connections_) {
        if (connection->status == ConnectionStatus::Connected)
            sendControl(id, {ControlFrame::Kind::Clock, {}, {}, clockSeconds()}, false);
    }
}

void Peer::announce(const Connection& connection, ConnectionStatus status, std::vector<std::uint8_t> hail) {
    if (!connection.announced) return;
    incoming_.push({MessageKind::StatusChanged, connection.id, status, {}, std::move(hail), {}, 0});
}

void Peer::finish(ConnectionId id, const std::string& reason) {
    const auto found = connections_.find(id);
    if (found == connections_.end()) return;
    // The message has to be built before the erase: disconnect() passes the connection's own
    // closeReason by reference, and it dies with the entry.
    if (found->second->announced)
        incoming_.push({MessageKind::StatusChanged, id, ConnectionStatus::Disconnected, reason, {}, {}, 0});
    connections_.erase(found);
}

bool Peer::anyPeerOpen() const {
    for (std::size_t i = 0; i < host_->peerCount; ++i) {
        if (host_->peers[i].state != ENET_PEER_STATE_DISCONNECTED) return true;
    }
    return false;
}

// Seconds since this peer was constructed. Two peers have unrelated zero points, which is why the
// receiver of a clock stores an offset.
double Peer::clockSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - epoch_).count();
}

}  // namespace engine::transport
