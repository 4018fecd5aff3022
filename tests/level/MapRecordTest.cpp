/*
 * Checks how single map records are written as lists of texts and read back, with no scene
 * involved. A prop entry decides which fields a record has; the write functions turn a face,
 * object or sector origin into those fields, and the read functions take them back through
 * RecordFields, which also carries the place name used in errors. The number tests pin the
 * rounding, the length and field tests pin the layout, and the damage tests pin what is refused.
 * Where log messages are checked, a harness has to exist before the read so that it collects them.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/json/Record.h"
#include "engine/testing/Harness.h"
#include "level/map/FaceRecord.h"
#include "level/map/ObjectRecord.h"
#include "level/map/SectorRecord.h"

namespace {

using engine::Vector3;
using level::FaceRecord;
using level::ObjectRecord;
using level::PropsID;
using level::RecordFields;
using level::SaveDataObject;
using Kind = PropsID::OPTIONS;
using Texts = std::vector<std::string>;

// Sets only the name, id and kind and leaves the rest of the entry at its defaults, so no props
// table is needed.
PropsID prop(std::string name, std::int32_t id, Kind kind) {
    PropsID made;
    made.Name = std::move(name);
    made.ID = id;
    made.opt = kind;
    return made;
}

// The kind alone does not fix the layout: kButton and kTrigger are both of kind Button, but the
// trigger's record has one field more.
const PropsID kWall = prop("_wallBlack1", 1, Kind::Wall);
const PropsID kExit = prop("_DoorExit", 20, Kind::WallAktiv);
const PropsID kPanel = prop("SecretPanel", 21, Kind::WallAktiv);
const PropsID kGate = prop("AND", 50, Kind::Logic);
const PropsID kButton = prop("Button1", 30, Kind::Button);
const PropsID kTrigger = prop("Trigger", 36, Kind::Button);
const PropsID kLamp = prop("Lamp", 66, Kind::MehAktiv);
const PropsID kFog = prop("Fog", 68, Kind::MehAktiv);
const PropsID kDialog = prop("Dialog", 69, Kind::MehAktiv);
const PropsID kBlock = prop("1x1x1", 90, Kind::DefoltMex);

TEST(MapRecordNumbers, OffsetsAreWholeHalvesToEvenAndNoNegativeZero) {
    struct Case {
        float value;
        const char* text;
    };
    // Halves go to the even neighbour: 2.5 becomes 2 while 3.5 becomes 4. The value -0.4 rounds to
    // minus zero, which must be written without its sign.
    const Case cases[] = {{2.5f, "2"}, {3.5f, "4"}, {-2.5f, "-2"}, {-0.4f, "0"}, {-2.0f, "-2"}, {1.49f, "1"}};
    for (const Case& c : cases) {
        FaceRecord face;
        face.offset = {c.value, 0, 0};
        EXPECT_EQ(level::writeFaceRecord(kWall, face).D[1], c.text) << c.value;
    }
    // A sector's origin follows the same rounding as a face's offset.
    EXPECT_EQ(level::writeSectorRecord(prop("_Sector", 0, Kind::Wall), {2.5f, 3.5f, -0.4f}).D,
              (Texts{"0", "2", "4", "0"}));
}

TEST(MapRecordNumbers, ObjectPositionsAreTruncatedToTenths) {
    struct Case {
        float value;
        const char* text;
    };
    // The cut goes toward zero: -0.35 gives -0.3, where rounding down would give -0.4. Unlike
    // offsets, object positions keep one decimal.
    const Case cases[] = {{2.55f, "2.5"}, {-0.35f, "-0.3"}, {0.04f, "0"}, {-0.04f, "0"}, {12.0f, "12"}};
    for (const Case& c : cases) {
        ObjectRecord object;
        object.position = {0, c.value, 0};
        EXPECT_EQ(level::writeObjectRecord(kBlock, object).D[2], c.text) << c.value;
    }
}

TEST(MapRecordNumbers, AnglesAreQuarterTurnsReadBackAsMultiplesOfNinety) {
    struct Case {
        float degrees;
        const char* text;
        float readBack;
    };
    // 359.9 / 90 is just under 4 and rounds to 4, which reads back as 360 and is not wrapped to 0.
    // The halves again go to even: 45 is 0.5 turns and gives 0, 135 is 1.5 turns and gives 2.
    const Case cases[] = {{359.9f, "4", 360.0f}, {45.0f, "0", 0.0f}, {135.0f, "2", 180.0f}, {270.0f, "3", 270.0f}};
    for (const Case& c : cases) {
        FaceRecord face;
        face.euler = {0, 0, c.degrees};
        SaveDataObject record = level::writeFaceRecord(kWall, face);
        EXPECT_EQ(record.D[6], c.text) << c.degrees;
        auto read = level::readFaceRecord(RecordFields(record, "test"), kWall);
        ASSERT_TRUE(read) << c.degrees;
        EXPECT_EQ(read->euler.z, c.readBack) << c.degrees;
    }
}

// A bad end point is the mild case: the error is logged, but the record is still accepted with a
// zero end point, whereas a bad number elsewhere refuses it.
TEST(MapRecordNumbers, TriggerEndPointIsVectorTextAndABadOneReadsAsZero) {
    ObjectRecord trigger;
    trigger.triggerEnd = {1.5f, -2.0f, 3.0f};
    SaveDataObject record = level::writeObjectRecord(kTrigger, trigger);
    EXPECT_EQ(record.D[10], "1.5,-2,3");
    for (const char* bad : {"1,2", "1,2,3,4"}) {
        // A new harness for each text, so the message found must come from this read.
        engine::testing::Harness h;
        record.D[10] = bad;
        auto read = level::readObjectRecord(RecordFields(record, "test"), kTrigger);
        ASSERT_TRUE(read) << bad;
        EXPECT_EQ(read->triggerEnd, Vector3::zero()) << bad;
        EXPECT_TRUE(
            h.logged(engine::LogKind::Error, std::string("Invalid string format for Vector3 conversion: ") + bad));
    }
}

TEST(MapRecordLengths, EachKindWritesExactlyItsFields) {
    struct Case {
        const PropsID* prop;
        std::size_t length;
    };
    // Seven fields are common to all: the prop id, three positions and three turns. The fog adds
    // its id, three colours, distance and speed, which makes 13; the trigger adds its id, links,
    // time and end point, which makes 11.
    const Case objects[] = {{&kBlock, 7}, {&kLamp, 8},    {&kFog, 13},    {&kDialog, 9},
                            {&kGate, 9},  {&kButton, 10}, {&kTrigger, 11}};
    for (const Case& c : objects)
        EXPECT_EQ(level::writeObjectRecord(*c.prop, ObjectRecord{}).D.size(), c.length) << c.prop->Name;
    // A face whose prop is neither Wall nor WallAktiv gets just the seven common fields, with no
    // shown flag and no mechanism id.
    const PropsID faceOfOtherKind = prop("Lamp", 66, Kind::MehAktiv);
    const Case faces[] = {{&kWall, 8}, {&kExit, 8}, {&kPanel, 9}, {&faceOfOtherKind, 7}};
    for (const Case& c : faces)
        EXPECT_EQ(level::writeFaceRecord(*c.prop, FaceRecord{}).D.size(), c.length) << c.prop->Name;
}

TEST(MapRecordFields, KindSpecificFieldsHoldTheirTexts) {
    ObjectRecord fog;
    fog.ID_Mexanizm = 3;
    // Channels are scaled to 255 and rounded: 0.5 is 127.5 and becomes 80 in hex, 0.2 is 51 and
    // becomes 33.
    fog.FogColor = {1, 0.5f, 0};
    fog.LighetColor = {0, 0, 1};
    fog.ScyBoxColor = {0.2f, 0.2f, 0.2f};
    fog.FogDistans = "0.05";
    fog.FogLerpSpeed = "2";
    EXPECT_EQ(level::writeObjectRecord(kFog, fog).D,
              (Texts{"68", "0", "0", "0", "0", "0", "0", "3", "#FF8000", "#0000FF", "#333333", "0.05", "2"}));

    ObjectRecord button;
    button.ID_Mexanizm = 4;
    button.TimeDeaktiv = "∞";
    // The link is left at its defaults apart from the id, so the expected text shows that empty
    // lists are written out and not omitted. Key order and number format count too, as the whole
    // text is compared.
    button.A.B.push_back({});
    button.A.B[0].ID = 9;
    EXPECT_EQ(
        level::writeObjectRecord(kButton, button).D,
        (Texts{
            "30", "0", "0", "0", "0", "0", "0", "4",
            R"({"B":[{"ID":9,"Outp":0,"F_P":[],"F_N":{"x":0.0,"y":0.0,"z":0.0},"X":[],"Y":[],"Z":[],"L_R":[],"L_R_C":[]}]})",
            "∞"}));

    FaceRecord panel;
    panel.ID_Mexanizm = 12;
    panel.SecretPanel.SecretPanels = {1, 0};
    EXPECT_EQ(level::writeFaceRecord(kPanel, panel).D,
              (Texts{"21", "0", "0", "0", "0", "0", "0", "12", R"({"SecretPanels":[1,0]})"}));
    FaceRecord hidden;
    hidden.shown = false;
    // A wall ends with its shown flag, while the panel above ends with its states after the
    // mechanism id.
    EXPECT_EQ(level::writeFaceRecord(kWall, hidden).D.back(), "0");
}

TEST(MapRecordFields, DialogIdsJoinWithCommaAndBlankAndReadBackWithEmptyPartsDropped) {
    ObjectRecord dialog;
    dialog.Dialogs = {3, 7, 12};
    SaveDataObject record = level::writeObjectRecord(kDialog, dialog);
    EXPECT_EQ(record.D[8], "3, 7, 12");
    struct Case {
        const char* text;
        std::vector<std::int32_t> ids;
    };
    // Parts are trimmed and empty ones dropped, so an empty text is an empty list and no error.
    // The id -1 is accepted here, unlike a negative mechanism id.
    const Case cases[] = {{"", {}}, {"3, 7", {3, 7}}, {" ,3,,  7 ", {3, 7}}, {"-1", {-1}}};
    for (const Case& c : cases) {
        record.D[8] = c.text;
        auto read = level::readObjectRecord(RecordFields(record, "test"), kDialog);
        ASSERT_TRUE(read) << c.text;
        EXPECT_EQ(read->Dialogs, c.ids) << c.text;
    }
}

TEST(MapRecordFields, WrittenRecordsReadBackToTheSameValues) {
    ObjectRecord trigger;
    // The values are ones the format can hold, tenths and quarter turns, so exact equality is
    // fair. Other values would come back rounded.
    trigger.position = {1.5f, -2, 30};
    trigger.euler = {90, 180, 270};
    // 9999 is the highest mechanism id a record may hold; 10000 is refused.
    trigger.ID_Mexanizm = 9999;
    trigger.TimeDeaktiv = "2.5";
    trigger.triggerEnd = {4, 0, -2};
    trigger.A.B.push_back({});
    trigger.A.B[0].ID = 3;
    trigger.A.B[0].Outp = 1;
    trigger.A.B[0].F_P = {"0.5", "0", "-1.25"};
    SaveDataObject record = level::writeObjectRecord(kTrigger, trigger);
    auto read = level::readObjectRecord(RecordFields(record, "test"), kTrigger);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->position, trigger.position);
    EXPECT_EQ(read->euler, trigger.euler);
    EXPECT_EQ(read->ID_Mexanizm, 9999);
    EXPECT_EQ(read->TimeDeaktiv, "2.5");
    EXPECT_EQ(read->triggerEnd, trigger.triggerEnd);
    // Comparing the JSON texts covers every written field of the links in one check.
    EXPECT_EQ(engine::json::write(read->A), engine::json::write(trigger.A));

    FaceRecord panel;
    panel.offset = {-2, 0, 4};
    panel.euler = {0, 90, 0};
    panel.ID_Mexanizm = 5;
    panel.SecretPanel.SecretPanels = {1, 0, 1};
    SaveDataObject faceRecord = level::writeFaceRecord(kPanel, panel);
    auto face = level::readFaceRecord(RecordFields(faceRecord, "test"), kPanel);
    ASSERT_TRUE(face);
    EXPECT_EQ(face->offset, panel.offset);
    EXPECT_EQ(face->euler, panel.euler);
    EXPECT_EQ(face->ID_Mexanizm, 5);
    EXPECT_EQ(face->SecretPanel.SecretPanels, panel.SecretPanel.SecretPanels);
}

// Maps come from other players: a damaged record is refused with one error naming the place and the field.
TEST(MapRecordDamage, DamagedRecordsAreRefusedWithAnErrorNamingTheField) {
    struct Case {
        const char* what;
        const PropsID* prop;
        // The raw fields, given directly so that a case can hold what the write functions would
        // not produce.
        Texts D;
        // A fragment of the expected message, searched for within the full text.
        const char* logged;
    };
    const Texts gate{"50", "0", "0", "0", "0", "0", "0", "1", R"({"B":[]})"};
    // Takes the list by value, so each case changes its own copy and the good gate record stays as
    // it is.
    auto with = [](Texts texts, std::size_t index, std::string text) {
        texts[index] = std::move(text);
        return texts;
    };
    // Each case has one fault. The id cases lie on both sides of the range 0 to 9999, and
    // 99999999999 does not fit 32 bits either, so it has to be refused and not wrapped into the
    // range. The panel's [1,0] is readable JSON, but a list where a record is expected.
    const Case cases[] = {
        {"empty", &kGate, {}, "0 fields, a Logic record needs 9"},
        {"short gate", &kGate, Texts(gate.begin(), gate.end() - 1), "8 fields, a Logic record needs 9"},
        {"short fog", &kFog, {"68", "0", "0", "0", "0", "0", "0", "1", "#000000"}, "a MehAktiv record needs 13"},
        {"short wall", &kWall, {"1", "0", "0", "0", "0", "0", "0"}, "a Wall record needs 8"},
        {"position text", &kGate, with(gate, 2, "1.5.2"), "D2 \"1.5.2\" is not a number"},
        {"turn text", &kGate, with(gate, 5, "1.5"), "D5 \"1.5\" is not a whole number"},
        {"negative id", &kGate, with(gate, 7, "-1"), "D7 \"-1\" is not a mechanism id from 0 to 9999"},
        {"id at limit", &kGate, with(gate, 7, "10000"), "D7 \"10000\" is not a mechanism id"},
        {"huge id", &kGate, with(gate, 7, "99999999999"), "D7 \"99999999999\" is not a mechanism id"},
        {"links text", &kGate, with(gate, 8, "{\"B\":[{\"ID\":\"x\"}]}"), "D8"},
        {"links cut", &kGate, with(gate, 8, "{\"B\":["), "is not a links record"},
        {"colour",
         &kFog,
         {"68", "0", "0", "0", "0", "0", "0", "1", "#00000", "#000000", "#000000", "1", "1"},
         "D8 \"#00000\" is not a colour"},
        {"dialog ids",
         &kDialog,
         {"69", "0", "0", "0", "0", "0", "0", "1", "3, x"},
         "is not a list of dialogue line ids"},
        {"panel states", &kPanel, {"21", "0", "0", "0", "0", "0", "0", "1", "[1,0]"}, "is not a segment state record"},
        {"face offset", &kWall, {"1", "0", "2.5", "0", "0", "0", "0", "1"}, "D2 \"2.5\" is not a whole number"},
    };
    for (const Case& c : cases) {
        engine::testing::Harness h;
        SaveDataObject record{c.D};
        RecordFields fields(record, "sector 3, record 1");
        // Walls and active walls are read as faces, the other kinds as objects.
        const bool face = c.prop->opt == Kind::Wall || c.prop->opt == Kind::WallAktiv;
        const bool read = face ? level::readFaceRecord(fields, *c.prop).has_value()
                               : level::readObjectRecord(fields, *c.prop).has_value();
        EXPECT_FALSE(read) << c.what;
        // Exactly one error for each record, and the assertion also guards the index 0 used below.
        ASSERT_EQ(h.logs().size(), 1u) << c.what;
        EXPECT_NE(h.logs()[0].text.find("Map record sector 3, record 1: "), std::string::npos) << c.what;
        EXPECT_NE(h.logs()[0].text.find(c.logged), std::string::npos) << c.what << ": " << h.logs()[0].text;
        EXPECT_NE(h.logs()[0].text.find("the record is skipped"), std::string::npos) << c.what;
    }
}

TEST(MapRecordDamage, SectorOriginNeedsThreeWholeNumbers) {
    engine::testing::Harness h;
    // An origin needs four fields, the prop id and three coordinates; here z is absent.
    SaveDataObject shortRecord{{"0", "1", "2"}};
    EXPECT_FALSE(level::readSectorOrigin(RecordFields(shortRecord, "sector 0, record 0")));
    SaveDataObject good{{"0", "4", "-8", "12"}};
    EXPECT_EQ(level::readSectorOrigin(RecordFields(good, "sector 0, record 0")), Vector3(4, -8, 12));
    // The good record adds nothing to the log, so the one message comes from the short record.
    EXPECT_EQ(h.logs().size(), 1u);
}

}  // namespace
