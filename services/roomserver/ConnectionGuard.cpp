#include "services/roomserver/ConnectionGuard.h"

namespace roomserver {

bool ConnectionGuard::admit(ConnectionId connection, std::uint32_t address, Clock::time_point now) {
    std::size_t& open = _perAddress[address];
    if (open >= _limits.perAddress) return false;
    ++open;
    _watched[connection] = Watched{address, now, now, 0, false};
    return true;
}

void ConnectionGuard::confirm(ConnectionId connection) {
    if (const auto found = _watched.find(connection); found != _watched.end()) found->second.confirmed = true;
}

void ConnectionGuard::forget(ConnectionId connection) {
    const auto found = _watched.find(connection);
    if (found == _watched.end()) return;
    if (const auto open = _perAddress.find(found->second.address); open != _perAddress.end() && --open->second == 0)
        _perAddress.erase(open);
    _watched.erase(found);
}

std::vector<ConnectionGuard::Overdue> ConnectionGuard::overdue(
    Clock::time_point now, const std::function<std::uint64_t(ConnectionId)>& bytesReceived) {
    std::vector<Overdue> due;
    for (auto& [connection, watched] : _watched) {
        if (!watched.confirmed && now - watched.admitted > _limits.handshake) {
            due.push_back({connection, "Handshake not completed"});
            continue;
        }
        const std::uint64_t bytes = bytesReceived(connection);
        if (bytes != watched.bytesHeard) {
            watched.bytesHeard = bytes;
            watched.lastHeard = now;
        } else if (now - watched.lastHeard > _limits.idle) {
            due.push_back({connection, "Idle too long"});
        }
    }
    for (const Overdue& dropped : due) forget(dropped.connection);
    return due;
}

}  // namespace roomserver
