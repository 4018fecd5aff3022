/*
 * Tracks each admitted connection and how many its address holds. admit and forget must pair up to
 * keep the counts right, and overdue calls forget itself for the connections it returns.
 */
#include "services/roomserver/ConnectionGuard.h"

namespace roomserver {

bool ConnectionGuard::admit(ConnectionId connection, std::uint32_t address, Clock::time_point now) {
    std::size_t& open = perAddress_[address];
    if (open >= limits_.perAddress) return false;
    ++open;
    watched_[connection] = Watched{address, now, now, 0, false};
    return true;
}

void ConnectionGuard::confirm(ConnectionId connection) {
    if (const auto found = watched_.find(connection); found != watched_.end()) found->second.confirmed = true;
}

void ConnectionGuard::forget(ConnectionId connection) {
    const auto found = watched_.find(connection);
    if (found == watched_.end()) return;
    // Dropping an address at zero keeps the map from growing with old addresses.
    if (const auto open = perAddress_.find(found->second.address); open != perAddress_.end() && --open->second == 0)
        perAddress_.erase(open);
    watched_.erase(found);
}

std::vector<ConnectionGuard::Overdue> ConnectionGuard::overdue(
    Clock::time_point now, const std::function<std::uint64_t(ConnectionId)>& bytesReceived) {
    std::vector<Overdue> due;
    for (auto& [connection, watched] : watched_) {
        // Once confirmed, a connection is held only to the idle limit.
        if (!watched.confirmed && now - watched.admitted > limits_.handshake) {
            due.push_back({connection, "Handshake not completed"});
            continue;
        }
        const std::uint64_t bytes = bytesReceived(connection);
        // Any change in the count restarts the idle period, measured from this call.
        if (bytes != watched.bytesHeard) {
            watched.bytesHeard = bytes;
            watched.lastHeard = now;
        } else if (now - watched.lastHeard > limits_.idle) {
            due.push_back({connection, "Idle too long"});
        }
    }
    // Done after the loop, because forget erases from the map being walked.
    for (const Overdue& dropped : due) forget(dropped.connection);
    return due;
}

}  // namespace roomserver
