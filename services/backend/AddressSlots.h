#pragma once
// Counts the open connections of each remote address, so one client cannot hold every connection the server has.

#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace backend {

class AddressSlots {
public:
    // One connection's hold on its address; the slot is free again when the hold is destroyed.
    class Hold {
    public:
        Hold(AddressSlots& slots, std::string address) : slots_(&slots), address_(std::move(address)) {}
        Hold(Hold&& other) noexcept : slots_(other.slots_), address_(std::move(other.address_)) {
            other.slots_ = nullptr;
        }
        Hold& operator=(Hold&&) = delete;
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold();

    private:
        AddressSlots* slots_;
        std::string address_;
    };

    explicit AddressSlots(std::size_t perAddress) : perAddress_(perAddress) {}

    // A hold on one of the address's slots; absent when all of them are taken.
    std::optional<Hold> take(const std::string& address);

private:
    void release(const std::string& address);

    std::size_t perAddress_;
    std::mutex mutex_;
    std::map<std::string, std::size_t, std::less<>> open_;
};

}  // namespace backend
