/*
 * Follows a pack from upload to listing, download, recovery, plays and grades, through the same
 * requests a client sends. A publish has three steps in a fixed order: UploadPackBD names the maps
 * and returns the version, UploadMap brings each map, and UploadEnd makes the pack visible. Most
 * tests use the publish helper for this, and those about unfinished or wrong uploads send the
 * steps themselves. Each test has its own database, so the first pack gets id 1.
 */
#include "BackendFixture.h"

namespace backend::testing {
namespace {

using Packs = BackendFixture;

TEST_F(Packs, APublishedPackIsListedDownloadedAndRecovered) {
    std::string owner = signUp("d", "Ann");
    ASSERT_EQ(publish(owner, "<color=#FF0000>Red</color> pack", {1, 3}), "1");

    // The publish helper sends "x" as PlayerName, yet the list shows "Ann", the name given at
    // sign-up. MapsJson is the uploaded JSON as an escaped string, and Time equals kStart because
    // the clock has not moved.
    const std::string listed =
        R"([{"id":1,"PlayerID":"1","SlotPack":0,"PlayerName":"Ann","NamePack":"<color=#FF0000>Red</color> pack",)"
        R"("MapsJson":"{\"slotSave\":[{\"mapID\":1,\"mapName\":\"Map-1\"},{\"mapID\":3,\"mapName\":\"Map-3\"}]}",)"
        R"("Time":1700000000,"Year":2023,"Month":"11","MapScore":0.0,"PlayCount":0}])";
    EXPECT_EQ(post("/DownloadListWorkshop", {{"LoadLimit", "0"}, {"LoadCount", "11"}, {"MapID", ""}}), listed);
    // With a MapID given, the paging fields make no difference to the result, and they may be left
    // out.
    EXPECT_EQ(post("/DownloadListWorkshop", {{"LoadLimit", "0"}, {"LoadCount", "1"}, {"MapID", "1"}}), listed);
    EXPECT_EQ(post("/DownloadListWorkshop", {{"MapID", "1"}}), listed);
    // LoadLimit is the number of packs to skip, so 1 goes past the only pack and the page is
    // empty, which is no error.
    EXPECT_EQ(post("/DownloadListWorkshop", {{"LoadLimit", "1"}, {"LoadCount", "11"}, {"MapID", ""}}), "[]");

    // Fields is an initializer_list, which does not own its elements. Initialising the variable
    // from braces keeps them alive as long as map3; assigning another braced list later would
    // leave it pointing at destroyed strings.
    Fields map3 = {{"Year", "2023"}, {"Month", "11"}, {"PlayerID", owner}, {"SlotPack", "0"}, {"MapID", "3"}};
    EXPECT_EQ(post("/DownloadMap", map3), "map 3");
    EXPECT_EQ(post("/DownloadDialog", map3), "dialog 3");
    // The language is optional, and here the dialogue comes back as it was uploaded.
    EXPECT_EQ(post("/DownloadDialog", {{"Year", "2023"},
                                       {"Month", "11"},
                                       {"PlayerID", owner},
                                       {"SlotPack", "0"},
                                       {"MapID", "1"},
                                       {"Language", "Россия"}}),
              "dialog 1");
    // Map 2 lies between the ids of the pack but is not part of it.
    EXPECT_EQ(post("/DownloadMap",
                   {{"Year", "2023"}, {"Month", "11"}, {"PlayerID", owner}, {"SlotPack", "0"}, {"MapID", "2"}}),
              "error");

    EXPECT_EQ(
        post("/MapsRecoveryID", {{"ID", owner}}),
        R"([{"id":1,"SlotPack":0,"NamePack":"<color=#FF0000>Red</color> pack","Year":2023,"Month":"11",)"
        R"("MapsJson":"{\"slotSave\":[{\"mapID\":1,\"mapName\":\"Map-1\"},{\"mapID\":3,\"mapName\":\"Map-3\"}]}"}])");
    // The account is new and has published nothing, so its recovery list is empty.
    EXPECT_EQ(post("/MapsRecoveryID", {{"ID", signUp("e", "Bob")}}), "[]");
}

// Asking for one pack that does not exist is an error, while a page of an empty workshop is an
// empty list.
TEST_F(Packs, ALookupOfAnUnknownPackIsRefused) {
    EXPECT_EQ(post("/DownloadListWorkshop", {{"LoadLimit", "0"}, {"LoadCount", "1"}, {"MapID", "42"}}), "error");
    EXPECT_EQ(post("/DownloadListWorkshop", {{"MapID", "42"}}), "error");
    EXPECT_EQ(post("/DownloadListWorkshop", {{"LoadLimit", "0"}, {"LoadCount", "11"}, {"MapID", ""}}), "[]");
}

TEST_F(Packs, PagesListTheNewestPublishFirst) {
    // Adding a char to a string gives "d0", "d1" and so on, so each round has its own device and
    // player. The packs are published 10 seconds apart, which fixes their order.
    for (int i = 0; i < 3; ++i) {
        now += 10;
        publish(signUp('d' + std::to_string(i), 'P' + std::to_string(i)), "Pack " + std::to_string(i), {1});
    }
    // Newest first, the order is Pack 2, Pack 1, Pack 0. Skipping one and taking two leaves Pack 1
    // before Pack 0.
    std::string page = post("/DownloadListWorkshop", {{"LoadLimit", "1"}, {"LoadCount", "2"}, {"MapID", ""}});
    EXPECT_LT(page.find("\"NamePack\":\"Pack 1\""), page.find("\"NamePack\":\"Pack 0\""));
    EXPECT_EQ(page.find("Pack 2"), std::string::npos);
}

// The second publish announces maps 1 and 2 but uploads only map 1, so UploadEnd refuses it. Until
// UploadEnd succeeds, the list and the downloads have to serve the first pack.
TEST_F(Packs, AnUnfinishedPublishLeavesThePublishedPackAsItWas) {
    std::string owner = signUp("d", "Ann");
    publish(owner, "First", {1, 2});
    std::string before = post("/DownloadListWorkshop", {{"MapID", "1"}});

    std::string version =
        post("/UploadPackBD", {{"PlayerID", owner},
                               {"SlotPack", "0"},
                               {"PlayerName", "Ann"},
                               {"NamePack", "Second"},
                               {"JSON", R"({"slotSave":[{"mapID":1,"mapName":"a"},{"mapID":2,"mapName":"b"}]})"}});
    // The version is only year and month, so it is the same as that of the first publish.
    ASSERT_EQ(version, "2023|11");
    EXPECT_EQ(post("/UploadMap", {{"PlayerID", owner},
                                  {"Pack", "0"},
                                  {"MapID", "1"},
                                  {"SaveMap", "new 1"},
                                  {"SaveDialog", ""},
                                  {"Year", "2023"},
                                  {"Month", "11"}}),
              "ok");
    EXPECT_EQ(post("/UploadEnd", {{"PlayerID", owner}, {"SlotPack", "0"}}), "error");

    EXPECT_EQ(post("/DownloadListWorkshop", {{"MapID", "1"}}), before);
    // The new text of map 1 was accepted with "ok" but must not replace the published one.
    EXPECT_EQ(post("/DownloadMap",
                   {{"Year", "2023"}, {"Month", "11"}, {"PlayerID", owner}, {"SlotPack", "0"}, {"MapID", "1"}}),
              "map 1");
}

// Publishing into the same slot replaces the pack under its old id, with its maps: map 1 is gone
// once the new pack holds only map 5.
TEST_F(Packs, ARepublishKeepsTheIdAndChangesTheVersionStamp) {
    std::string owner = signUp("d", "Ann");
    ASSERT_EQ(publish(owner, "First", {1}), "1");
    ASSERT_EQ(publish(owner, "Second", {5}), "1");
    std::string listed = post("/DownloadListWorkshop", {{"MapID", "1"}});
    EXPECT_NE(listed.find("\"NamePack\":\"Second\""), std::string::npos);
    // The clock stands still, so both publishes fall in the same second. The stamp then moves on
    // by one, from 1700000000 to 1700000001, and so still tells the two versions apart.
    EXPECT_NE(listed.find("\"Time\":1700000001,"), std::string::npos) << listed;
    EXPECT_EQ(post("/DownloadMap",
                   {{"Year", "2023"}, {"Month", "11"}, {"PlayerID", owner}, {"SlotPack", "0"}, {"MapID", "1"}}),
              "error");
}

TEST_F(Packs, UploadsAreCheckedAgainstTheStartedPublish) {
    std::string owner = signUp("d", "Ann");
    const std::string list = R"({"slotSave":[{"mapID":1,"mapName":"a"}]})";
    // Only slot, name and map list vary, so each refusal below comes from the one value that
    // differs from the accepted call begin("0", "P", list).
    auto begin = [&](const std::string& slot, const std::string& name, const std::string& json) {
        return post(
            "/UploadPackBD",
            {{"PlayerID", owner}, {"SlotPack", slot}, {"PlayerName", "Ann"}, {"NamePack", name}, {"JSON", json}});
    };
    std::string before = snapshot();
    EXPECT_EQ(begin("1", "P", list), "error");  // the player owns one slot
    EXPECT_EQ(begin("-1", "P", list), "error");
    // Not all markup is refused: the first test publishes a name with a color tag.
    EXPECT_EQ(begin("0", "<b>P</b>", list), "error");
    EXPECT_EQ(begin("0", "", list), "error");
    EXPECT_EQ(begin("0", "P", R"({"slotSave":[]})"), "error");
    // In turn: no maps, the same map id twice, an id given as a string, and text that is no JSON.
    EXPECT_EQ(begin("0", "P", R"({"slotSave":[{"mapID":1,"mapName":"a"},{"mapID":1,"mapName":"b"}]})"), "error");
    EXPECT_EQ(begin("0", "P", R"({"slotSave":[{"mapID":"1","mapName":"a"}]})"), "error");
    EXPECT_EQ(begin("0", "P", "not json"), "error");
    EXPECT_EQ(post("/UploadMap", {{"PlayerID", owner},
                                  {"Pack", "0"},
                                  {"MapID", "1"},
                                  {"SaveMap", "m"},
                                  {"SaveDialog", "d"},
                                  {"Year", "2023"},
                                  {"Month", "11"}}),
              "error");  // no publish started
    // None of the refused starts may leave a begun publish behind, or a later upload could attach
    // to it.
    EXPECT_EQ(snapshot(), before);

    // From here on a publish is open for map 1 and version 2023|11, so the two uploads below fail
    // only on the map id and on the year.
    ASSERT_EQ(begin("0", "P", list), "2023|11");
    EXPECT_EQ(post("/UploadMap", {{"PlayerID", owner},
                                  {"Pack", "0"},
                                  {"MapID", "2"},
                                  {"SaveMap", "m"},
                                  {"SaveDialog", "d"},
                                  {"Year", "2023"},
                                  {"Month", "11"}}),
              "error");  // not in the pack
    EXPECT_EQ(post("/UploadMap", {{"PlayerID", owner},
                                  {"Pack", "0"},
                                  {"MapID", "1"},
                                  {"SaveMap", "m"},
                                  {"SaveDialog", "d"},
                                  {"Year", "2022"},
                                  {"Month", "11"}}),
              "error");  // another version
}

// The quote and bracket would end the value and start a second statement if the name were pasted
// into the SQL text.
TEST_F(Packs, SqlTextInAPackNameIsStoredAsText) {
    const std::string name = "x'); DELETE FROM players; --";
    std::string owner = signUp("d", "Ann");
    ASSERT_EQ(publish(owner, name, {1}), "1");
    EXPECT_NE(post("/DownloadListWorkshop", {{"MapID", "1"}}).find(R"("NamePack":"x'); DELETE FROM players; --")"),
              std::string::npos);
    // The player is still found, so the DELETE in the name was not run.
    EXPECT_NE(post("/Avtorization", {{"GoogleID", ""}, {"MobileID", "d"}}), "notFound");
}

TEST_F(Packs, PlaysAndGradesShowInTheList) {
    std::string owner = signUp("d", "Ann");
    publish(owner, "P", {1});
    EXPECT_EQ(post("/AddPlayCount", {{"MapID", "1"}}), "ok");
    EXPECT_EQ(post("/AddPlayCount", {{"MapID", "1"}}), "ok");
    EXPECT_EQ(post("/MapGrade", {{"MapID", "1"}, {"AddGrade", "5"}}), "ok");
    EXPECT_EQ(post("/MapGrade", {{"MapID", "1"}, {"AddGrade", "4"}}), "ok");
    std::string listed = post("/DownloadListWorkshop", {{"MapID", "1"}});
    // Grades 5 and 4 average to 4.5, and each AddPlayCount call adds one play.
    EXPECT_NE(listed.find("\"MapScore\":4.5,\"PlayCount\":2}"), std::string::npos) << listed;

    std::string before = snapshot();
    // A grade is a whole number from 1 to 5; 0 and 6 are the nearest values outside.
    for (const char* grade : {"0", "6", "4.5", "", "five", "-1"}) {
        SCOPED_TRACE(grade);
        EXPECT_EQ(post("/MapGrade", {{"MapID", "1"}, {"AddGrade", grade}}), "error");
    }
    // Pack 2 does not exist, so neither a grade nor a play may create a row for it, which the
    // snapshot confirms.
    EXPECT_EQ(post("/MapGrade", {{"MapID", "2"}, {"AddGrade", "5"}}), "error");
    EXPECT_EQ(post("/AddPlayCount", {{"MapID", "2"}}), "error");
    EXPECT_EQ(snapshot(), before);
}

}  // namespace
}  // namespace backend::testing
