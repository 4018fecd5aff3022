#pragma once
// Traffic figures of the connection's current link, read from its peer; every figure is 0 without a link.

#include <cstdint>

namespace netclient {

class OrvaneConnection;

class Statistic {
public:
    explicit Statistic(OrvaneConnection& connection) : _connection(connection) {}

    std::uint64_t InTraffic() const;     // bytes received
    std::uint64_t OutTraffic() const;    // bytes sent
    std::uint64_t InMessages() const;    // messages received
    std::uint64_t OutMessages() const;   // messages sent
    std::uint64_t LossMessages() const;  // messages the peer dropped
    double Ping() const;                 // the average round-trip time in seconds

    // Bytes received and sent during the last whole second, refreshed by Update.
    std::uint64_t InTrafficInSecond = 0;
    std::uint64_t OutTrafficInSecond = 0;

    // Adds the delta time; once more than a second has gathered, refreshes the per-second figures.
    void Update(float deltaTime);

private:
    OrvaneConnection& _connection;
    float timer_ = 0;
    std::uint64_t lastInTraffic_ = 0;
    std::uint64_t lastOutTraffic_ = 0;
};

}  // namespace netclient
