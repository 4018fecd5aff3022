/*
 * Every struct here names all its fields a second time in ENGINE_REFLECT, in declaration order, so
 * a field added to a struct needs adding to that list too. A record that holds another by value or
 * in a vector comes after it, which is why Entry precedes Walls and MapRecord, and Colour precedes
 * Swatch.
 */
#pragma once
// Record shapes of the kinds the game stores: a list of text lists nested twice, a list of mixed-type lines, and
// records holding float numbers.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace testrecords {

struct Entry {
    std::vector<std::string> D;
    ENGINE_REFLECT(Entry, D)
};

struct Walls {
    std::vector<Entry> W;
    ENGINE_REFLECT(Walls, W)
};

struct MapRecord {
    std::vector<Walls> SaveDataWall;
    std::vector<Entry> SaveDataObject;
    ENGINE_REFLECT(MapRecord, SaveDataWall, SaveDataObject)
};

struct DialogLine {
    std::int32_t ID = 0;
    std::string DialogName;
    std::string DialogText;
    std::int32_t IDGolos = 0;
    bool AudioDownliad = false;
    std::string BotID;
    std::string FileID;
    ENGINE_REFLECT(DialogLine, ID, DialogName, DialogText, IDGolos, AudioDownliad, BotID, FileID)
};

struct DialogRecord {
    std::vector<DialogLine> DialogPackData;
    ENGINE_REFLECT(DialogRecord, DialogPackData)
};

struct Colour {
    float r = 0, g = 0, b = 0, a = 0;
    ENGINE_REFLECT(Colour, r, g, b, a)
};

struct Swatch {
    std::int32_t SwatchNumber = 0;
    Colour SwatchColor;
    ENGINE_REFLECT(Swatch, SwatchNumber, SwatchColor)
};

struct SwatchesData {
    std::vector<Swatch> Swatches;
    ENGINE_REFLECT(SwatchesData, Swatches)
};

// std::vector<bool> packs its elements and hands out proxies, so code walking flags cannot bind a
// bool& to one.
struct Scalars {
    std::uint8_t small = 0;
    std::uint32_t count = 0;
    std::int64_t seconds = 0;
    float value = 0;
    std::vector<float> values;
    std::vector<bool> flags;
    ENGINE_REFLECT(Scalars, small, count, seconds, value, values, flags)
};

}  // namespace testrecords
