/*
 * Tests the dialog record: how ids are handed out and removed, how the record is written to JSON
 * and read back, and which gender and mixer group a voice id selects. Records are built through
 * level::addDialogLine, so the ids in the expectations follow from its rule of last id plus one.
 * Two tests then overwrite ids by hand to reach states that adding lines would not soon produce.
 */
#include <gtest/gtest.h>

#include "engine/json/Record.h"
#include "level/dialog/DialogRecord.h"

namespace {

using level::SaveDialogJSON;

std::vector<std::int32_t> ids(const SaveDialogJSON& record) {
    std::vector<std::int32_t> out;
    for (const auto& line : record.DialogPackData) out.push_back(line.ID);
    return out;
}

SaveDialogJSON withLines(int count) {
    SaveDialogJSON record;
    for (int i = 0; i < count; ++i) level::addDialogLine(record);
    return record;
}

TEST(DialogIds, NewLineTakesZeroOrTheLastIdPlusOne) {
    struct Case {
        const char* what;
        int removed;  // id removed from lines 0, 1, 2 before the add; -1 for an empty record
        std::vector<std::int32_t> after;
    };
    // The rule looks at the last line alone. After removing 1 from 0, 1, 2 the last id is 2, so
    // the new line gets 3 and the gap stays; after removing 2 the last id is 1, so 2 is handed out
    // again.
    const Case cases[] = {
        {"empty record", -1, {0}},
        {"middle removed", 1, {0, 2, 3}},
        {"last removed", 2, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        SaveDialogJSON record = c.removed < 0 ? SaveDialogJSON{} : withLines(3);
        if (c.removed >= 0) {
            EXPECT_TRUE(level::removeDialogLine(record, c.removed)) << c.what;
        }
        level::addDialogLine(record);
        EXPECT_EQ(ids(record), c.after) << c.what;
    }
}

TEST(DialogIds, RemovingTakesOnlyTheFirstLineWithTheId) {
    SaveDialogJSON record = withLines(2);
    // Adding lines gave ids 0 and 1; this makes a duplicate, and the name below tells which of the
    // two survives.
    record.DialogPackData[1].ID = 0;
    record.DialogPackData[1].DialogName = "second";
    EXPECT_TRUE(level::removeDialogLine(record, 0));
    ASSERT_EQ(record.DialogPackData.size(), 1u);
    EXPECT_EQ(record.DialogPackData[0].DialogName, "second");
    EXPECT_FALSE(level::removeDialogLine(record, 5));
}

TEST(DialogIds, LargestIdWrapsInsteadOfOverflowing) {
    SaveDialogJSON record = withLines(1);
    record.DialogPackData[0].ID = 2147483647;
    // Written as a subtraction because 2147483648 does not fit a 32-bit int, so the minimum cannot
    // be spelled as one negated int literal.
    EXPECT_EQ(level::addDialogLine(record).ID, -2147483647 - 1);
}

TEST(DialogRecordText, WritesCompactFieldsInOrderAndReadsBackEveryField) {
    SaveDialogJSON record;
    auto& first = level::addDialogLine(record);
    first.DialogName = "Name";
    first.DialogText = "Dialogue text";
    first.IDGolos = 2;
    const std::string text = engine::json::write(record);
    EXPECT_EQ(
        text,
        R"({"DialogPackData":[{"ID":0,"DialogName":"Name","DialogText":"Dialogue text","IDGolos":2,"AudioDownliad":false,"BotID":"","FileID":""}]})");

    // This add grows the list that the earlier reference points into, so the first line is reached
    // through the record from here on.
    auto& second = level::addDialogLine(record);
    second.DialogName = "Робот";
    second.DialogText = "Say \"hi\"\n";
    second.IDGolos = 3;
    second.AudioDownliad = true;
    second.BotID = "17";
    second.FileID = "f-9";
    const std::string two = engine::json::write(record);
    auto read = engine::json::read<SaveDialogJSON>(two);
    ASSERT_TRUE(read);
    ASSERT_EQ(ids(read.value()), (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(read.value().DialogPackData[0].BotID, "");
    EXPECT_EQ(read.value().DialogPackData[0].FileID, "");
    EXPECT_EQ(read.value().DialogPackData[1].DialogText, "Say \"hi\"\n");
    // Writing the read record again and comparing the texts covers the fields that are not checked
    // one by one.
    EXPECT_EQ(engine::json::write(read.value()), two);
}

TEST(DialogVoices, GenderAndMixerGroupFollowTheVoiceId) {
    struct Case {
        std::int32_t voice;
        const char* gender;
        const char* group;
    };
    // Voices 0 and 1 are female and 2 to 4 male, while 1 and 3 alone name a robot group, so gender
    // and group have to be decided separately.
    const Case cases[] = {{0, "she", ""}, {1, "she", "GirlRobot"}, {2, "he", ""}, {3, "he", "MenRobot"}, {4, "he", ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(level::voiceGender(c.voice), c.gender) << c.voice;
        EXPECT_EQ(level::voiceMixerGroup(c.voice), c.group) << c.voice;
    }
}

}  // namespace
