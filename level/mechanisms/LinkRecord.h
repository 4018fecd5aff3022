#pragma once
// The links record of a signal source or gate: {"B":[…]}, one entry per link in the order the links were made. It
// is stored as one text of the source's map record; vectors are {"x":…,"y":…,"z":…} of numbers.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"

namespace level {

// One link.
struct SaveDataLayer {
    std::int32_t ID = 0;           // mechanism id of the target
    std::int32_t Outp = 0;         // input socket of the target; 0 for targets without sockets
    std::vector<std::string> F_P;  // thousandths texts of end marker minus source, per axis
    engine::Vector3 F_N;           // end marker's world Euler angles in degrees
    std::vector<std::string> X;    // wire vertices in the wire frame, thousandths texts, per axis
    std::vector<std::string> Y;
    std::vector<std::string> Z;
    std::vector<engine::Vector3> L_R;  // the normal of each run of vertices
    std::vector<std::int32_t> L_R_C;   // the length of each run
    bool operator==(const SaveDataLayer&) const = default;
    ENGINE_REFLECT(SaveDataLayer, ID, Outp, F_P, F_N, X, Y, Z, L_R, L_R_C)
};

struct SaveLayerMas {
    std::vector<SaveDataLayer> B;
    bool operator==(const SaveLayerMas&) const = default;
    ENGINE_REFLECT(SaveLayerMas, B)
};

// Reads a links record text as the general record reader reads it: the compact form saving writes straight from
// the text, any other form through the general reader. Fails, naming what is wrong, on malformed text or a value of
// the wrong type.
engine::Result<SaveLayerMas> readLinkRecord(std::string_view text);

// The links record in exactly the compact form saving writes; nothing for any other text, even one that reads.
std::optional<SaveLayerMas> readCompactLinkRecord(std::string_view text);

struct WireVertex {
    engine::Vector3 position;
    engine::Vector3 normal;
};

// A drawn wire longer than this is refused: outside maps could otherwise stall the mesh build.
inline constexpr std::size_t kMaxWireVertices = 10000;

// Writes the vertices as thousandths texts into X, Y and Z and their normals as runs into L_R and L_R_C: a run
// is a maximal stretch of consecutive vertices whose normals differ by a squared length below 1e-10.
void writeWire(SaveDataLayer& link, const std::vector<WireVertex>& vertices);

// The wire vertices of a link with the normal of each. Fails with a reason when X, Y and Z differ in length, hold
// more than kMaxWireVertices or a text that is no number, or when the runs do not cover the vertices exactly.
engine::Result<std::vector<WireVertex>> readWire(const SaveDataLayer& link);

// F_P read as a vector; fails with a reason unless it holds three number texts.
engine::Result<engine::Vector3> readEndMarkerOffset(const SaveDataLayer& link);

}  // namespace level
