// Encoding and decoding a transform frame of 250 entities: as the entities-frame contract and as a bit-packed
// payload of positions and rotations.

#include <benchmark/benchmark.h>

#include "netclient/bits/BitOrvane.h"
#include "netclient/messages/MessNetEntitiesFrame.h"

namespace {

using namespace netclient;
using namespace netclient::InternalMessages;

constexpr int kEntities = 250;

// Values differ from entity to entity: number 100 sits at (50, 1.25, -25).
OrvaneVector3 positionOf(int i) { return {i * 0.5f, 1.25f, -i * 0.25f}; }
OrvaneQuaternion rotationOf(int i) { return {0, 0.01f * i, 0, 1 - 0.001f * i}; }

// Net ids run from 1 to 250, one above the index that positions and rotations derive from.
MessNetEntitiesFrame makeFrame() {
    MessNetEntitiesFrame frame;
    frame.Entities.resize(kEntities);
    for (int i = 0; i < kEntities; ++i) {
        frame.Entities[static_cast<std::size_t>(i)].NetId = i + 1;
        frame.Entities[static_cast<std::size_t>(i)].Position = positionOf(i);
        frame.Entities[static_cast<std::size_t>(i)].Rotation = rotationOf(i);
    }
    return frame;
}

void EncodeEntitiesFrame(benchmark::State& state) {
    MessNetEntitiesFrame frame = makeFrame();
    for (auto _ : state) benchmark::DoNotOptimize(frame.Serialize().data());
    state.SetItemsProcessed(state.iterations() * kEntities);
    // Serializes once more after the timed loop, only to learn the size that turns iterations into
    // bytes.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(frame.Serialize().size()));
}
BENCHMARK(EncodeEntitiesFrame);

void DecodeEntitiesFrame(benchmark::State& state) {
    Bytes bytes = makeFrame().Serialize();
    for (auto _ : state) {
        // A new message each time, so filling its entity list from nothing is part of the measured
        // cost.
        MessNetEntitiesFrame decoded = BaseMessage::Deserialize<MessNetEntitiesFrame>(bytes);
        benchmark::DoNotOptimize(decoded.Entities.data());
    }
    state.SetItemsProcessed(state.iterations() * kEntities);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(DecodeEntitiesFrame);

// Writes position then rotation for each entity, with no count in front. ReadBitPayload depends on
// this order and on kEntities, so a change here needs the same change there.
Bytes writePayload() {
    BitOrvane writer;
    for (int i = 0; i < kEntities; ++i) {
        writer.WriteValue(positionOf(i));
        writer.WriteValue(rotationOf(i));
    }
    return writer.Data();
}

void WriteBitPayload(benchmark::State& state) {
    // Each iteration starts with an empty writer, so the growth of its buffer is timed along with
    // the packing.
    for (auto _ : state) benchmark::DoNotOptimize(writePayload().data());
    state.SetItemsProcessed(state.iterations() * kEntities);
}
BENCHMARK(WriteBitPayload);

void ReadBitPayload(benchmark::State& state) {
    Bytes bytes = writePayload();
    for (auto _ : state) {
        // The reader is made anew for each pass because reading advances through the payload; one
        // kept across iterations would already be at the end on the second.
        BitOrvane reader(bytes);
        for (int i = 0; i < kEntities; ++i) {
            benchmark::DoNotOptimize(reader.ReadOrvaneVector3());
            benchmark::DoNotOptimize(reader.ReadOrvaneQuaternion());
        }
    }
    state.SetItemsProcessed(state.iterations() * kEntities);
}
BENCHMARK(ReadBitPayload);

}  // namespace
