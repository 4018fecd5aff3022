/*
 * Translates a navigation map between its in-memory records and one protobuf message. Encode
 * copies the layer table and node records across, while Decode also checks that numbers bound for
 * narrower fields fit them. The decoding helpers return the first failure with the position of the
 * layer or record, and Decode passes it on. The result is built aside and moved into the caller's
 * object only at the end.
 */
#include "navigation/file/NavigationMapCodec.h"

#include <limits>
#include <string>
#include <tuple>
#include <utility>

#include "navigation/proto/NavigationMap.pb.h"

namespace navigation {
namespace {

// The file never holds a negative zero: zero is simply not written.
float positiveZero(float value) { return value == 0.0f ? 0.0f : value; }

void encodeLayer(const OrvaneMapLayer& layer, proto::OrvaneMapLayer& out) {
    out.set_id(layer.Id);
    if (layer.Name) out.set_name(*layer.Name);
    // is_walkable, height_walkable, transparent and cost track presence, so a set call writes them
    // even at zero or false; if they were left out, decoding would put the record's non-zero
    // default in their place.
    out.set_is_walkable(layer.IsWalkable);
    out.set_height_walkable(layer.HeightWalkable);
    out.set_transparent(layer.Transparent);
    out.set_r(layer.R);
    out.set_g(layer.G);
    out.set_b(layer.B);
    out.set_exclude_graph(layer.ExcludeGraph);
    out.set_cut(layer.Cut);
    out.set_cost(layer.Cost);
    out.set_projection_lower(layer.ProjectionLower);
    out.set_ignore_projection(layer.IgnoreProjection);
}

void encodeRecord(const OrvaneNodeFile& record, proto::OrvaneNodeFile& out) {
    out.set_layer(record.Layer);
    out.set_index_x(record.IndexX);
    out.set_index_z(record.IndexZ);
    // Minus zero compares equal to zero but has other bits, and protobuf would write it out.
    out.set_x(positiveZero(record.X));
    out.set_y(positiveZero(record.Y));
    out.set_z(positiveZero(record.Z));
    out.set_id(record.Id);
    out.set_parent(record.Parent);
    // size tracks presence, so setting zero would put it in the file.
    if (record.Size != 0) out.set_size(record.Size);
    // An empty link list and no link list both write nothing, so both come back as none.
    if (record.Links) {
        for (std::uint32_t link : *record.Links) out.add_links(link);
    }
}

// Narrows a varint into its field's type, or says which field did not fit.
template <class T>
engine::Result<> narrow(std::uint32_t value, T& out, const std::string& what) {
    // The test must come before the cast, which would wrap: for a 16-bit field 65535 passes, while
    // 65536 is refused and would otherwise become 0.
    if (value > std::numeric_limits<T>::max()) {
        return engine::Result<>::failure(what + " " + std::to_string(value) + " does not fit its field (at most " +
                                         std::to_string(std::numeric_limits<T>::max()) + ")");
    }
    out = static_cast<T>(value);
    return engine::Result<>::success();
}

engine::Result<> decodeLayer(const proto::OrvaneMapLayer& in, std::size_t index, OrvaneMapLayer& layer) {
    const std::string where = "layer " + std::to_string(index) + ": ";
    // The braced list has a single element type, so Id, R, G and B must share one integer type; a
    // field of another width needs its own narrow call.
    for (auto [value, field, name] : {std::tuple{in.id(), &layer.Id, "id"}, std::tuple{in.r(), &layer.R, "R"},
                                      std::tuple{in.g(), &layer.G, "G"}, std::tuple{in.b(), &layer.B, "B"}}) {
        engine::Result<> fits = narrow(value, *field, where + name);
        if (!fits.ok()) return fits;
    }
    if (in.has_name()) layer.Name = in.name();
    if (in.has_is_walkable()) layer.IsWalkable = in.is_walkable();
    if (in.has_height_walkable()) layer.HeightWalkable = in.height_walkable();
    if (in.has_transparent()) layer.Transparent = in.transparent();
    // ExcludeGraph, Cut, ProjectionLower and IgnoreProjection are read without a presence test: an
    // absent one gives zero or false, which is also the record's default.
    layer.ExcludeGraph = in.exclude_graph();
    layer.Cut = in.cut();
    if (in.has_cost()) layer.Cost = in.cost();
    layer.ProjectionLower = in.projection_lower();
    layer.IgnoreProjection = in.ignore_projection();
    return engine::Result<>::success();
}

engine::Result<> decodeRecord(const proto::OrvaneNodeFile& in, std::size_t index, OrvaneNodeFile& record) {
    const std::string where = "node record " + std::to_string(index) + ": ";
    // Each check runs only if the one before passed, so the message names the first field that
    // does not fit.
    engine::Result<> fits = narrow(in.layer(), record.Layer, where + "layer");
    if (fits.ok()) fits = narrow(in.index_x(), record.IndexX, where + "IndexX");
    if (fits.ok()) fits = narrow(in.index_z(), record.IndexZ, where + "IndexZ");
    if (fits.ok() && in.has_size()) fits = narrow(in.size(), record.Size, where + "size");
    if (!fits.ok()) return fits;
    record.X = in.x();
    record.Y = in.y();
    record.Z = in.z();
    record.Id = in.id();
    record.Parent = in.parent();
    if (in.links_size() > 0) record.Links.emplace(in.links().begin(), in.links().end());
    return engine::Result<>::success();
}

}  // namespace

std::vector<std::uint8_t> NavigationMapCodec::Encode(const std::optional<std::string>& name,
                                                     const OrvaneMapLayerManager* layers,
                                                     const std::optional<std::vector<OrvaneNodeFile>>& records) {
    proto::OrvaneMap message;
    if (name) message.set_name(*name);
    if (layers != nullptr) {
        // mutable_layers creates the table field, so a manager with an empty List still writes an
        // empty table.
        proto::OrvaneMapLayerManager* table = message.mutable_layers();
        for (const OrvaneMapLayer& layer : layers->List) encodeLayer(layer, *table->add_list());
    }
    if (records) {
        for (const OrvaneNodeFile& record : *records) encodeRecord(record, *message.add_save_node());
    }
    std::string bytes = message.SerializeAsString();
    return {bytes.begin(), bytes.end()};
}

engine::Result<> NavigationMapCodec::Decode(std::span<const std::uint8_t> bytes, NavigationMapContents& contents) {
    // ParseFromArray takes its length as an int, so a larger size must be turned away before the
    // cast.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return engine::Result<>::failure("navigation map file too large: " + std::to_string(bytes.size()) + " bytes");
    }
    proto::OrvaneMap message;
    if (!message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
        return engine::Result<>::failure("not a navigation map file: its " + std::to_string(bytes.size()) +
                                         " bytes do not decode");
    }
    NavigationMapContents decoded;
    if (message.has_name()) decoded.Name = message.name();
    // Layers is set even when the file has no table, so it is not null after a successful Decode.
    decoded.Layers = std::make_unique<OrvaneMapLayerManager>();
    for (int i = 0; i < message.layers().list_size(); ++i) {
        OrvaneMapLayer layer;
        engine::Result<> read = decodeLayer(message.layers().list(i), static_cast<std::size_t>(i), layer);
        if (!read.ok()) return read;
        decoded.Layers->List.push_back(std::move(layer));
    }
    if (message.save_node_size() > 0) {
        decoded.SaveNode.emplace();
        decoded.SaveNode->reserve(static_cast<std::size_t>(message.save_node_size()));
        for (int i = 0; i < message.save_node_size(); ++i) {
            OrvaneNodeFile record;
            engine::Result<> read = decodeRecord(message.save_node(i), static_cast<std::size_t>(i), record);
            if (!read.ok()) return read;
            decoded.SaveNode->push_back(std::move(record));
        }
    }
    // Nothing above touched contents, so an early return leaves the caller's data whole.
    contents = std::move(decoded);
    return engine::Result<>::success();
}

}  // namespace navigation
