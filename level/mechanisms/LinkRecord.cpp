/*
 * Converts the links of a signal source between text, structs and wire vertices. A links text goes
 * through a strict cursor pass first and through the general JSON reader if that pass refuses it.
 * Reading the text does not check that a link's lists fit together; readWire and
 * readEndMarkerOffset do that later, for one link at a time. A bad wire can therefore be refused
 * while the rest of the record stays usable.
 */
#include "level/mechanisms/LinkRecord.h"

#include "engine/json/Record.h"
#include "engine/text/NumberText.h"
#include "level/map/CompactJsonCursor.h"

namespace level {

namespace {

// A squared length below 1e-10 means the normals differ by less than 0.00001.
bool sameNormal(engine::Vector3 a, engine::Vector3 b) { return (a - b).sqrMagnitude() < 1e-10f; }

// {"ID":…,"Outp":…,"F_P":[…],"F_N":{…},"X":[…],"Y":[…],"Z":[…],"L_R":[…],"L_R_C":[…]}
bool readLink(CompactJsonCursor& cursor, SaveDataLayer& link) {
    // Keys must come in exactly this order with no spaces between them; otherwise the text is left
    // to the general reader.
    return cursor.take("{\"ID\":") && cursor.integer(link.ID) && cursor.take(",\"Outp\":") &&
           cursor.integer(link.Outp) && cursor.take(",\"F_P\":") && cursor.strings(link.F_P) &&
           cursor.take(",\"F_N\":") && cursor.vector(link.F_N) && cursor.take(",\"X\":") && cursor.strings(link.X) &&
           cursor.take(",\"Y\":") && cursor.strings(link.Y) && cursor.take(",\"Z\":") && cursor.strings(link.Z) &&
           cursor.take(",\"L_R\":") && cursor.vectors(link.L_R) && cursor.take(",\"L_R_C\":") &&
           cursor.integers(link.L_R_C) && cursor.take("}");
}

}  // namespace

std::optional<SaveLayerMas> readCompactLinkRecord(std::string_view text) {
    CompactJsonCursor cursor(text);
    SaveLayerMas links;
    if (!cursor.take("{\"B\":") || !cursor.list([&] { return readLink(cursor, links.B.emplace_back()); }) ||
        !cursor.take("}") || !cursor.atEnd())
        return std::nullopt;
    return links;
}

engine::Result<SaveLayerMas> readLinkRecord(std::string_view text) {
    if (auto links = readCompactLinkRecord(text)) return engine::Result<SaveLayerMas>::success(std::move(*links));
    return engine::json::read<SaveLayerMas>(text);
}

void writeWire(SaveDataLayer& link, const std::vector<WireVertex>& vertices) {
    // Only the wire lists are replaced; ID, Outp, F_P and F_N keep their values.
    link.X.clear();
    link.Y.clear();
    link.Z.clear();
    link.L_R.clear();
    link.L_R_C.clear();
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const WireVertex& vertex = vertices[i];
        link.X.push_back(engine::text::thousandthsText(vertex.position.x));
        link.Y.push_back(engine::text::thousandthsText(vertex.position.y));
        link.Z.push_back(engine::text::thousandthsText(vertex.position.z));
        // Vertex 0 always opens a run, so back() has an element. Normals up, up, left give L_R
        // {up, left} and L_R_C {2, 1}. The comparison is with the previous vertex, while the run
        // stores the normal of its first.
        if (i > 0 && sameNormal(vertices[i - 1].normal, vertex.normal)) {
            ++link.L_R_C.back();
        } else {
            link.L_R.push_back(vertex.normal);
            link.L_R_C.push_back(1);
        }
    }
}

engine::Result<std::vector<WireVertex>> readWire(const SaveDataLayer& link) {
    using Wire = engine::Result<std::vector<WireVertex>>;
    const std::size_t count = link.X.size();
    if (link.Y.size() != count || link.Z.size() != count) return Wire::failure("X, Y and Z differ in length");
    if (count > kMaxWireVertices) return Wire::failure("more than " + std::to_string(kMaxWireVertices) + " vertices");
    if (link.L_R.size() != link.L_R_C.size()) return Wire::failure("L_R and L_R_C differ in length");

    // Summed in 64 bits, since a few large 32-bit lengths from a map could overflow.
    std::int64_t covered = 0;
    for (std::int32_t length : link.L_R_C) {
        // Without this check, lengths such as 4 and -1 would add up to 3 vertices and pass the sum
        // test.
        if (length < 0) return Wire::failure("a run length is negative");
        covered += length;
    }
    if (covered != static_cast<std::int64_t>(count)) return Wire::failure("the runs do not cover the vertices");

    std::vector<WireVertex> vertices;
    vertices.reserve(count);
    std::size_t run = 0;
    std::int32_t takenInRun = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // A loop rather than a single step, so that runs of length 0 are passed over: with lengths
        // {2, 0, 1}, vertex 2 moves from run 0 to run 2. It cannot leave the list, because the
        // lengths add up to count and a vertex is still waiting for its run.
        while (takenInRun == link.L_R_C[run]) {
            ++run;
            takenInRun = 0;
        }
        ++takenInRun;
        auto x = engine::text::parseFloat(link.X[i]);
        auto y = engine::text::parseFloat(link.Y[i]);
        auto z = engine::text::parseFloat(link.Z[i]);
        if (!x || !y || !z) return Wire::failure("vertex " + std::to_string(i) + " is not three numbers");
        vertices.push_back({{*x, *y, *z}, link.L_R[run]});
    }
    return Wire::success(std::move(vertices));
}

engine::Result<engine::Vector3> readEndMarkerOffset(const SaveDataLayer& link) {
    using Offset = engine::Result<engine::Vector3>;
    if (link.F_P.size() != 3) return Offset::failure("F_P does not hold three texts");
    auto x = engine::text::parseFloat(link.F_P[0]);
    auto y = engine::text::parseFloat(link.F_P[1]);
    auto z = engine::text::parseFloat(link.F_P[2]);
    if (!x || !y || !z) return Offset::failure("F_P is not three numbers");
    return Offset::success({*x, *y, *z});
}

}  // namespace level
