// Damaged collider bake records: the reader must refuse or accept them cleanly, and what it accepted must encode
// and read back to the same bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>

#include "navigation/colliders/PhysBake.h"
#include "netclient/messages/DecodeError.h"

namespace {

using navigation::PhysBake;
using netclient::BaseMessage;

std::optional<PhysBake> read(std::span<const std::uint8_t> bytes) {
    try {
        return BaseMessage::Deserialize<PhysBake>(bytes);
    } catch (const netclient::DecodeError&) {
        return std::nullopt;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::optional<PhysBake> decoded = read(std::span<const std::uint8_t>(data, size));
    if (!decoded) return 0;
    netclient::Bytes written = decoded->Serialize();
    std::optional<PhysBake> again = read(written);
    if (!again || again->Serialize() != written) std::abort();
    return 0;
}
