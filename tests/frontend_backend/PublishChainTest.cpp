/*
 * Publishes a pack with two large maps through the client and the in-process back end, then
 * downloads both and compares them byte for byte. The steps depend on each other: the pack upload
 * returns the year and month that each map upload and download must name, and the pack is
 * downloaded only after UploadEnd has published it.
 */
#include <string>

#include "ClientFixture.h"
#include "frontend/backend/Endpoints.h"

namespace frontend::testing {
namespace {

namespace ep = frontend::endpoints;

// A map record of about the size in the editor's compact JSON, with the names in Cyrillic and the separators
// that the form encoding escapes, as real maps have them.
std::string mapOfSize(std::size_t bytes, int seed) {
    std::string map = "{\"SaveDataWall\":[";
    // Whole sectors are added until the size is reached, so the map ends up slightly longer than
    // asked. The seed makes maps differ: the first sector holds 1 for seed 1 and 2 for seed 2.
    for (int sector = 0; map.size() < bytes; ++sector)
        map += "{\"W\":[{\"D\":[\"" + std::to_string((sector * 31 + seed) % 997) + "\",\"0.5\",\"Стена 1&2=3%+\"]}]},";
    // Turns the comma after the last sector into the closing bracket. This needs at least one
    // sector, so bytes must be greater than 17, the length of the opening text.
    map.back() = ']';
    return map + ",\"SaveDataObject\":[]}";
}

using PublishChain = ClientFixture;

TEST_F(PublishChain, MapsOfHalfAMegabyteAndThreeMebibytesArePublishedAndComeBackByteIdentical) {
    direct("/Registration", "GoogleID=&MobileID=maker&Name=Ann");
    const std::string maps[] = {mapOfSize(500 * 1000, 1), mapOfSize(3 * 1024 * 1024, 2)};
    const std::string json = R"({"slotSave":[{"mapID":1,"mapName":"Half"},{"mapID":2,"mapName":"Three"}]})";

    Outcome version = run(ep::UploadPackBD, {1, 0, "Ann", "Big rooms", json});
    ASSERT_EQ(version.outcome, BackendOutcome::Replied);
    const std::string year = version.reply.substr(0, version.reply.find('|'));
    const std::string month = version.reply.substr(version.reply.find('|') + 1);
    for (int id = 1; id <= 2; ++id) {
        SCOPED_TRACE(id);
        Outcome uploaded = run(ep::UploadMap, {1, 0, id, maps[id - 1], "dialog", year, month});
        EXPECT_EQ(uploaded.outcome, BackendOutcome::Replied);
        EXPECT_EQ(uploaded.reply, "ok");
    }
    Outcome published = run(ep::UploadEnd, {1, 0});
    ASSERT_EQ(published.outcome, BackendOutcome::Replied);
    EXPECT_EQ(published.reply, "1");

    for (int id = 1; id <= 2; ++id) {
        SCOPED_TRACE(id);
        // This endpoint takes the year as a number, while the month stays text.
        Outcome downloaded = run(ep::WorkshopDownloadMap, {std::stoi(year), month, "1", 0, id});
        ASSERT_EQ(downloaded.outcome, BackendOutcome::Replied);
        // Compared inside EXPECT_TRUE so that a failure prints the two sizes and not megabytes of
        // map text.
        EXPECT_TRUE(downloaded.reply == maps[id - 1])
            << "the map of " << maps[id - 1].size() << " bytes came back as " << downloaded.reply.size() << " bytes";
    }
    EXPECT_EQ(errorPages, 0);
}

}  // namespace
}  // namespace frontend::testing
