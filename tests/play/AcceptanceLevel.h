#pragma once
// The first whole level, stored as the editor stores it: three sectors in a row along +z, the map's start door on
// the back wall of the first and its exit door on the far wall of the third. In the second a presence trigger
// opens the door to the third through an OR gate; in the third an unwired dropper on the ceiling drops its cube
// onto a floor button that powers a laser emitter on the left wall, whose beam (above head height, clear of the
// dropper and its cube) reaches a receiver on the right wall that extends the stairs.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "level/map/FaceRecord.h"
#include "level/map/MapRecord.h"
#include "level/map/ObjectRecord.h"
#include "level/map/SectorRecord.h"
#include "level/mechanisms/LinkRecord.h"
#include "level/props/PropsTable.h"

namespace playtest {

struct AcceptanceLevel {
    // Mechanism ids.
    static constexpr std::int32_t kDoor = 1;
    static constexpr std::int32_t kExit = 2;
    static constexpr std::int32_t kGate = 3;
    static constexpr std::int32_t kEmitter = 4;
    static constexpr std::int32_t kStairs = 5;
    static constexpr std::int32_t kDropper = 6;
    static constexpr float kSectorZ[3] = {0.0f, 4.0f, 8.0f};
    // World places of the objects the level is played through.
    static constexpr engine::Vector3 kPresence{0.0f, -1.5f, 4.0f};
    static constexpr engine::Vector3 kDropperAt{-1.0f, 2.0f, 9.0f};
    static constexpr engine::Vector3 kButtonAt{-1.0f, -2.0f, 9.0f};
    static constexpr engine::Vector3 kEmitterAt{-2.0f, 0.5f, 7.5f};
    static constexpr engine::Vector3 kReceiverAt{2.0f, 0.5f, 7.5f};
    static constexpr engine::Vector3 kStairsAt{1.2f, -2.0f, 9.95f};  // rising toward the door, beside the way

    static level::SaveDataLayer link(std::int32_t target) {
        level::SaveDataLayer made;
        made.ID = target;
        return made;
    }

    static level::SaveDataJSON map(const level::PropsTable& props) {
        const auto face = [&](const char* name, engine::Vector3 offset, engine::Vector3 euler, bool shown = true,
                              std::int32_t id = 0) {
            level::FaceRecord record;
            record.offset = offset;
            record.euler = euler;
            record.shown = shown;
            record.ID_Mexanizm = id;
            return level::writeFaceRecord(*props.findByName(name), record);
        };
        level::SaveDataJSON made;
        for (int s = 0; s < 3; ++s) {
            level::SaveDataWalls walls;
            walls.W.push_back(level::writeSectorRecord(props[0], {0, 0, kSectorZ[s]}));
            walls.W.push_back(face("_floor1", {0, 2, 0}, {90, 0, 0}));
            walls.W.push_back(face("_wallBlack1", {0, -2, 0}, {270, 0, 0}));
            walls.W.push_back(face("_wallWhite", {-2, 0, 0}, {0, 90, 0}));
            walls.W.push_back(face("_wallWhite", {2, 0, 0}, {0, 270, 0}));
            if (s == 0) walls.W.push_back(face("_DoorStart", {0, 0, 2}, {0, 180, 0}));
            if (s > 0) walls.W.push_back(face("_wallWhite", {0, 0, 2}, {0, 180, 0}, false));  // shared, hidden
            if (s == 0) walls.W.push_back(face("_wallWhite", {0, 0, -2}, {0, 0, 0}, false));
            if (s == 1) walls.W.push_back(face("Door", {0, 0, -2}, {0, 0, 0}, true, kDoor));
            if (s == 2) walls.W.push_back(face("_DoorExit", {0, 0, -2}, {0, 0, 0}, true, kExit));
            made.SaveDataWall.push_back(std::move(walls));
        }
        const auto object = [&](const char* name, engine::Vector3 at, engine::Vector3 euler, std::int32_t id,
                                std::vector<level::SaveDataLayer> links = {}, const std::string& timeOut = "0") {
            level::ObjectRecord record;
            record.position = at;
            record.euler = euler;
            record.ID_Mexanizm = id;
            record.A.B = std::move(links);
            record.TimeDeaktiv = timeOut;
            record.triggerEnd = at;
            made.SaveDataObject.push_back(level::writeObjectRecord(*props.findByName(name), record));
        };
        const engine::Vector3 floor{90, 0, 0}, ceiling{270, 0, 0}, leftWall{0, 270, 0}, rightWall{0, 90, 0};
        object("Trigger", kPresence, floor, 0, {link(kGate)}, "∞");
        object("OR", {1.5f, -2, 5}, floor, kGate, {link(kDoor)});
        object("Dropper", kDropperAt, ceiling, kDropper);
        object("Button1", kButtonAt, floor, 0, {link(kEmitter)}, "∞");
        object("LaserEmitter", kEmitterAt, leftWall, kEmitter);
        object("LaserResiver", kReceiverAt, rightWall, 0, {link(kStairs)}, "∞");
        object("Stairs", kStairsAt, {90, 180, 0}, kStairs);
        return made;
    }
};

}  // namespace playtest
