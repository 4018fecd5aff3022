// The fixture pack (tests/fixtures/pack, which scripts/seed-backend publishes to a local back end) holds levels that
// build in scene Play from end to end: every room is read, and nothing in them is refused.

#include <fstream>
#include <sstream>
#include <string>

#include "engine/json/Record.h"
#include "tests/play/LevelFixture.h"

namespace playtest {
namespace {

class FixturePack : public LevelFixture {};

std::string fixtureMap(int id) {
    std::ifstream in(CELLGATE_SOURCE_DIR "/tests/fixtures/pack/map-" + std::to_string(id) + ".json");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(FixturePack, EveryLevelBuildsInPlayWithAllItsRooms) {
    struct Case {
        int id;
        engine::Vector3 killMin, killMax;  // the rooms' origins widened by ten
    };
    const Case cases[] = {
        {1, {-10, -10, -10}, {10, 10, 10}},
        {2, {-10, -10, -10}, {10, 10, 14}},
        {3, {-10, -10, -10}, {10, 10, 22}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("map-" + std::to_string(c.id));
        auto record = engine::json::read<level::SaveDataJSON>(fixtureMap(c.id));
        ASSERT_TRUE(record) << record.error();
        map = record.value();
        storeForTestPlay();
        play();
        EXPECT_EQ(loader().LevelKillMin, c.killMin);
        EXPECT_EQ(loader().LevelKillMax, c.killMax);
        EXPECT_TRUE(h.find("Level")->transform().childCount() > 0) << "its faces are built";
        for (const auto& message : h.logs()) EXPECT_NE(message.kind, engine::LogKind::Error) << message.text;
    }
}

}  // namespace
}  // namespace playtest
