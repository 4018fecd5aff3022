/*
 * Counts connections per address under one mutex and drops an address's entry when its last hold
 * goes, so the map lists only addresses with open connections.
 */
#include "services/backend/AddressSlots.h"

namespace backend {

AddressSlots::Hold::~Hold() {
    if (slots_) slots_->release(address_);
}

std::optional<AddressSlots::Hold> AddressSlots::take(const std::string& address) {
    std::lock_guard lock(mutex_);
    std::size_t& open = open_[address];
    if (open >= perAddress_) {
        // With a limit of 0 the lookup above has just inserted an empty entry, which must not stay
        // behind.
        if (open == 0) open_.erase(address);
        return std::nullopt;
    }
    ++open;
    return Hold(*this, address);
}

void AddressSlots::release(const std::string& address) {
    std::lock_guard lock(mutex_);
    auto found = open_.find(address);
    if (found == open_.end()) return;
    if (--found->second == 0) open_.erase(found);
}

}  // namespace backend
