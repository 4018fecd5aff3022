#pragma once
// A reliable-UDP messaging peer: one socket, any number of connections, its own network thread. The thread moves
// datagrams and fills the incoming queue; every other call may come from any one thread, usually the main thread,
// which drains the queue with readMessage(). Sends are flushed to the socket at once, except from a thread that reads
// by waiting: its sends leave when it waits again, so a burst of them goes in few datagrams. A reader blocked in
// waitMessage() moves the datagrams itself while it waits, so an arrival reaches it without a second thread.
//
// Connecting: the client sends its application identifier and a connect hail; a listening peer with the same
// identifier hands the request to its application (a ConnectionApproval message), which approves it with an
// approval hail or denies it with a reason. A different identifier is denied with "Wrong application identifier".
// Both sides see each change of a connection as a StatusChanged message; a closed connection reports the reason
// the closing side gave, or "Connection lost" when the other side vanished.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/transport/ConnectionId.h"
#include "engine/transport/ConnectionStatistics.h"
#include "engine/transport/ConnectionStatus.h"
#include "engine/transport/ControlFrame.h"
#include "engine/transport/DeliveryMethod.h"
#include "engine/transport/IncomingMessage.h"
#include "engine/transport/IncomingQueue.h"
#include "engine/transport/PeerConfig.h"
#include "engine/transport/SendResult.h"

struct _ENetHost;
struct _ENetPeer;
struct _ENetEvent;

namespace engine::transport {

class Peer {
public:
    explicit Peer(PeerConfig config);
    // Shuts the peer down with the reason "Peer shut down".
    ~Peer();
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    // Opens the socket and starts the network thread. True when the peer runs (also when it already ran); false
    // when the socket cannot be opened or bound.
    bool start();
    // Closes every connection with the reason (the other sides see it), ends the network thread and closes the
    // socket. Queued incoming messages stay readable. Does nothing when the peer does not run.
    void shutdown(std::string_view reason);
    bool running() const;
    // The bound UDP port; 0 before start, and for an unbound client before its first connect.
    std::uint16_t port() const;

    // Asks host:port for a connection with the hail. The id of the new connection, or nothing when the peer does
    // not run, the host does not resolve, a connection to that address exists already, or no slot is free.
    std::optional<ConnectionId> connect(std::string_view host, std::uint16_t port, std::vector<std::uint8_t> hail);
    // Accepts a connection awaiting approval and sends it the hail. False when it is not awaiting approval.
    bool approve(ConnectionId connection, std::vector<std::uint8_t> hail);
    // Refuses a connection awaiting approval; the client sees the reason. Other connections are left alone.
    void deny(ConnectionId connection, std::string_view reason);
    // Closes the connection once what is queued for it went out; both sides report the reason. Unknown or closed
    // connections are left alone.
    void disconnect(ConnectionId connection, std::string_view reason);
    // Queues the bytes as one message. Fails without sending for a channel the method may not use
    // (channelAllowed) and for a connection that is not connected.
    SendResult send(ConnectionId connection, std::span<const std::uint8_t> bytes, DeliveryMethod method, int channel);

    // The oldest incoming message, or nothing when none is queued. Never blocks.
    std::optional<IncomingMessage> readMessage();
    // Blocks until a message is queued or the timeout passes; true when one is queued. The waiting thread services
    // the socket itself meanwhile (sends flushed, arrivals read), so a message that arrives wakes it directly.
    bool waitMessage(std::chrono::milliseconds timeout);

    // Disconnected for unknown connections.
    ConnectionStatus status(ConnectionId connection) const;
    // All zero for unknown connections.
    ConnectionStatistics statistics(ConnectionId connection) const;
    // The other side's IPv4 address in network byte order; nothing for unknown connections.
    std::optional<std::uint32_t> remoteHost(ConnectionId connection) const;

private:
    struct Connection;
    // A message for the protocol; the bytes are borrowed.
    struct Outgoing {
        ConnectionId to = 0;
        std::uint8_t channel = 0;
        std::uint32_t flags = 0;
        std::span<const std::uint8_t> bytes;
        bool closeAfter = false;  // close the connection once everything queued before went out
    };
    // A message held back by the simulated latency, with its own copy of the bytes.
    struct Delayed {
        std::chrono::steady_clock::time_point due;
        Outgoing outgoing;
        std::vector<std::uint8_t> bytes;
        Outgoing message() const { return {outgoing.to, outgoing.channel, outgoing.flags, bytes, outgoing.closeAfter}; }
    };

    static int interceptDatagram(_ENetHost* host, _ENetEvent* event);

    void run();
    // One round of the protocol: due delayed sends, every arrived event, clocks, a flush. Returns the socket to
    // watch, or -1 when the peer does not run or shuts down.
    int service();
    // Flushes the queued sends now, or leaves them to the next service when the sender reads by waiting.
    void flushSoon();
    // Wakes the network thread from its poll.
    void nudgeThread();
    void handleEvent(_ENetEvent& event);
    void handleControl(Connection& connection, std::span<const std::uint8_t> bytes);
    void handleData(Connection& connection, std::uint8_t channel, std::span<const std::uint8_t> bytes);
    void dropDatagramFrom(std::uint32_t host, std::uint16_t port);
    Connection* find(ConnectionId id);
    const Connection* find(ConnectionId id) const;
    _ENetPeer* livePeer(ConnectionId id);
    // Sends now, or after the simulated latency.
    void schedule(const Outgoing& outgoing);
    void transmit(const Outgoing& outgoing);
    void sendControl(ConnectionId to, const ControlFrame& frame, bool closeAfter);
    void sendClocks();
    void announce(const Connection& connection, ConnectionStatus status, std::vector<std::uint8_t> hail = {});
    // Reports the connection closed (when its application knew it) and forgets it.
    void finish(ConnectionId id, const std::string& reason);
    bool anyPeerOpen() const;
    double clockSeconds() const;
    int pollTimeoutMs();

    PeerConfig config_;
    mutable std::mutex lock_;  // guards the protocol host and everything below
    _ENetHost* host_ = nullptr;
    std::map<ConnectionId, std::unique_ptr<Connection>> connections_;
    std::deque<Delayed> delayed_;
    ConnectionId lastId_ = 0;
    std::mt19937 random_;
    std::bernoulli_distribution loss_;
    std::chrono::steady_clock::time_point epoch_ = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point nextClock_;

    bool closing_ = false;    // shutdown has begun
    std::thread::id waiter_;  // the thread that last waited in waitMessage

    int nudge_ = -1;               // an eventfd the network thread polls beside the socket
    std::atomic<int> waiters_{0};  // readers inside waitMessage
    std::atomic<bool> threadWatchesSocket_{false};
    std::atomic<bool> stop_{false};
    std::thread thread_;
    IncomingQueue incoming_;
};

}  // namespace engine::transport
