// Reads damaged bit payloads. The first byte is the length of a read script that follows it; each script byte
// picks the next read, and the rest of the input is the payload. Every read either succeeds or raises DecodeError.
// The typed values read are written to a new payload, which must read back to the same bytes.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "netclient/bits/BitOrvane.h"
#include "netclient/messages/DecodeError.h"

namespace {

using namespace netclient;

constexpr std::string_view kTypeNames[] = {"Boolean", "Byte",   "Int16",  "UInt16", "Int32", "UInt32",
                                           "Int64",   "UInt64", "Single", "Double", "String"};
constexpr std::size_t kTyped = std::size(kTypeNames);

struct TypedRead {
    std::string_view type;
    BitOrvane::Value value;
};

// Runs the script until it ends or a read fails; returns the typed values read.
std::vector<TypedRead> runScript(BitOrvane& reader, const std::uint8_t* script, std::size_t length) {
    std::vector<TypedRead> typed;
    try {
        for (std::size_t i = 0; i < length; ++i) {
            std::uint8_t op = script[i] % (kTyped + 4);
            if (op < kTyped) {
                std::optional<BitOrvane::Value> value;
                reader.ReadValue(value, kTypeNames[op]);
                typed.push_back({kTypeNames[op], std::move(*value)});
            } else if (op == kTyped) {
                reader.ReadOrvaneVector3();
            } else if (op == kTyped + 1) {
                reader.ReadOrvaneVectorD3();
            } else if (op == kTyped + 2) {
                reader.ReadOrvaneQuaternion();
            } else {
                reader.ReadBytes(script[i] / 16);
            }
        }
    } catch (const DecodeError&) {}
    return typed;
}

Bytes rewrite(const std::vector<TypedRead>& values) {
    BitOrvane writer;
    for (const TypedRead& read : values)
        if (!writer.WriteValue(read.value, read.type)) std::abort();
    return writer.Data();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::size_t scriptLength = std::min<std::size_t>(data[0], size - 1);
    const std::uint8_t* script = data + 1;
    BitOrvane reader(Bytes(script + scriptLength, data + size));
    std::vector<TypedRead> values = runScript(reader, script, scriptLength);

    Bytes first = rewrite(values);
    BitOrvane again(first);
    std::vector<TypedRead> reread;
    for (const TypedRead& read : values) {
        std::optional<BitOrvane::Value> value;
        again.ReadValue(value, read.type);
        reread.push_back({read.type, std::move(*value)});
    }
    if (rewrite(reread) != first) std::abort();
    return 0;
}
