// The carriable bodies of a built level: each kind comes from its template as a dissolving body resting on the floor,
// and one that leaves the level's kill box dissolves untouched and comes back where it was placed.

#include <string>
#include <vector>

#include "LevelFixture.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "level/map/FaceRecord.h"
#include "level/map/ObjectRecord.h"
#include "play/carrying/CubeTransperent.h"

namespace playtest {
namespace {

class CarriedTemplates : public LevelFixture {
protected:
    // A closed sector around the origin with a floor at -2 and one body standing on the floor.
    play::CubeTransperent& levelWith(const std::string& kind) {
        struct Face {
            const char* name;
            engine::Vector3 offset;
            engine::Vector3 euler;
        };
        std::vector<level::SaveDataObject> faces;
        for (const Face& f : {Face{"_floor1", {0, 2, 0}, {90, 0, 0}}, Face{"_wallBlack1", {0, -2, 0}, {270, 0, 0}},
                              Face{"_wallWhite", {0, 0, -2}, {0, 0, 0}}, Face{"_wallWhite", {-2, 0, 0}, {0, 90, 0}},
                              Face{"_wallWhite", {0, 0, 2}, {0, 180, 0}}, Face{"_wallWhite", {2, 0, 0}, {0, 270, 0}}}) {
            level::FaceRecord record;
            record.offset = f.offset;
            record.euler = f.euler;
            faces.push_back(level::writeFaceRecord(prop(f.name), record));
        }
        sector({0, 0, 0}, faces);
        level::ObjectRecord body;
        body.position = {0, -2, 0};
        body.euler = {90, 0, 0};
        map.SaveDataObject.push_back(level::writeObjectRecord(prop(kind), body));
        // Sector faces and body are all in the map before it is stored and played. The body is
        // looked up afterwards by its kind, which doubles as the object's name.
        storeForTestPlay();
        play();
        engine::GameObject* made = h.find(kind);
        EXPECT_NE(made, nullptr);
        return *made->getComponent<play::CubeTransperent>();
    }
};

// The parameter comes through WithParamInterface because CarriedTemplates already brings the test
// base class; TestWithParam would add a second one.
class CarriedKinds : public CarriedTemplates, public ::testing::WithParamInterface<std::string> {};

TEST_P(CarriedKinds, EachKindIsACarriableDissolvingBodyRestingOnTheFloor) {
    const std::string kind = GetParam();
    play::CubeTransperent& body = levelWith(kind);
    EXPECT_EQ(body.gameObject().tag(), "Take");
    EXPECT_EQ(body.gameObject().name(), kind);
    // Asserted rather than expected, because the lines below dereference both handles.
    ASSERT_TRUE(body.Corpus);
    ASSERT_TRUE(body.rigidbody);
    EXPECT_TRUE(body.gameObject().getComponent<engine::Collider>());
    EXPECT_TRUE(body.Corpus->sharedMaterial()->hasProperty(play::CubeTransperent::kCutoff));
    // Cube and Sphere must have the indicator renderer, Radio and CubeLaser must come without it;
    // one comparison checks both presence and absence.
    EXPECT_EQ(static_cast<bool>(body.Lighet), kind == "Cube" || kind == "Sphere") << "an indicator for buttons";
    EXPECT_EQ(body.transform().parent(), nullptr) << "out of the level's tree";
    // Two seconds cover the settling on the floor and the fade-in, at whose end lerp has dropped
    // to zero or below.
    h.runFor(2.0f);
    EXPECT_NEAR(body.transform().position().y, -2.0f, 0.05f) << "resting on the floor";
    EXPECT_LE(body.lerp, 0.0f) << "materialised";
}

INSTANTIATE_TEST_SUITE_P(Kinds, CarriedKinds, ::testing::Values("Cube", "Sphere", "Radio", "CubeLaser"));

TEST_F(CarriedTemplates, ABodyOutsideTheKillBoxDissolvesUntouchedAndComesBack) {
    play::CubeTransperent& cube = levelWith("Cube");
    h.runFor(1.0f);
    const engine::Vector3 start = cube.respawnPos;
    std::vector<engine::Vector3> spawnedAt;
    // The position is read inside the handler, so the check below also covers the order: the body
    // must already be back in its place when the event is raised.
    cube.CubeSpawned.subscribe([&] { spawnedAt.push_back(cube.transform().position()); });
    // This is 48 below the floor, with the velocity cleared so that no earlier motion plays a
    // part. No zone is touched, so the position alone has to start the dissolve.
    cube.transform().setPosition({0, -50, 0});
    cube.rigidbody->setVelocity({0, 0, 0});
    h.runFor(0.1f);
    EXPECT_TRUE(cube.Transperent);
    h.runFor(2.0f);
    // Exactly one respawn is allowed: a body that was still outside the box after coming back
    // would dissolve again and raise the event more often.
    ASSERT_EQ(spawnedAt.size(), 1u);
    EXPECT_EQ(spawnedAt[0], start);
    EXPECT_FALSE(cube.Transperent);
}

}  // namespace
}  // namespace playtest
