/*
 * Reads the peer's running totals through NetworkCore on each call and turns two of them into
 * per-interval figures in Update.
 */
#include "netclient/connection/Statistic.h"

#include "netclient/connection/OrvaneConnection.h"

namespace netclient {

std::uint64_t Statistic::InTraffic() const { return _connection.NetworkCore.statistics().bytesReceived; }
std::uint64_t Statistic::OutTraffic() const { return _connection.NetworkCore.statistics().bytesSent; }
std::uint64_t Statistic::InMessages() const { return _connection.NetworkCore.statistics().messagesReceived; }
std::uint64_t Statistic::OutMessages() const { return _connection.NetworkCore.statistics().messagesSent; }
std::uint64_t Statistic::LossMessages() const { return _connection.NetworkCore.statistics().messagesDropped; }
double Statistic::Ping() const { return _connection.NetworkCore.statistics().averageRoundtrip; }

void Statistic::Update(float deltaTime) {
    timer_ += deltaTime;
    if (timer_ <= 1.0f) return;
    // The excess is dropped: ticks of 0.4 refresh at the third, so the figures then cover 1.2
    // seconds.
    timer_ = 0;
    const std::uint64_t in = InTraffic();
    const std::uint64_t out = OutTraffic();
    // Totals of 5000 and then 7500 bytes give 2500.
    InTrafficInSecond = in - lastInTraffic_;
    OutTrafficInSecond = out - lastOutTraffic_;
    lastInTraffic_ = in;
    lastOutTraffic_ = out;
}

}  // namespace netclient
