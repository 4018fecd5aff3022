/*
 * Checks the game's content templates against the code that relies on them. One test walks the
 * props table, instantiates the template behind each entry and compares its tag, saved data, shape
 * and sockets with what the entry's kind calls for. The other places sectors next to each other
 * and measures how their faces meet. Both create a Harness first and then build their objects
 * through Templates::instantiate, directly or through a helper.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/resources/Templates.h"
#include "engine/testing/Harness.h"
#include "level/mechanisms/ObjDataSave.h"
#include "level/props/PropShape.h"
#include "level/props/PropsInfo.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using engine::resources::Templates;
using level::ObjDataSave;
using level::PropsID;
using Kind = PropsID::OPTIONS;

// The name has to be one the content holds, since callers get a reference. EXPECT is used because
// ASSERT needs a void function.
GameObject& make(const std::string& name, Vector3 position = {}) {
    GameObject* made = Templates::instantiate(name, position, engine::Quaternion::identity());
    EXPECT_NE(made, nullptr) << name;
    return *made;
}

TEST(ContentTemplates, EveryPropHasATemplateWithTheTagAndDataItsKindNeeds) {
    engine::testing::Harness h;
    const level::PropsTable table = level::loadPropsInfo();
    ASSERT_GT(table.size(), 50u);
    for (const PropsID& prop : table.entries()) {
        GameObject* made = Templates::instantiate("Buildresources/" + prop.Name, {}, engine::Quaternion::identity());
        ASSERT_NE(made, nullptr) << prop.Name;
        const bool face = prop.opt == Kind::Wall || prop.opt == Kind::WallAktiv;
        // The sector is told apart by name before its kind is looked at; after that, both wall
        // kinds share one tag.
        const char* tag = prop.Name == "_Sector" ? "Sector" : face ? "SectorChild" : "SaveObject";
        EXPECT_EQ(made->tag(), tag) << prop.Name;
        if (prop.Name == "_Sector") {
            EXPECT_EQ(made->transform().childCount(), 0u) << "the loader puts the saved faces under a bare sector";
            continue;
        }
        auto* data = made->getComponent<ObjDataSave>();
        // WallAktiv is a face that does carry data, so this is not simply the opposite of face.
        // The check below works both ways: data on a plain wall fails just as missing data on a
        // gate does.
        const bool needsData = prop.opt != Kind::Wall && prop.opt != Kind::DefoltMex;
        ASSERT_EQ(data != nullptr, needsData) << prop.Name;
        if (face) {
            EXPECT_EQ(made->getComponent<level::PropShape>()->size, Vector3(4, 4, 0.02f)) << prop.Name;
        }
        if (!data) continue;
        EXPECT_TRUE(data->ThisImout) << prop.Name;
        EXPECT_EQ(data->TimeDeaktiv, "0") << prop.Name;
        const bool source = prop.opt == Kind::Button || prop.opt == Kind::Logic;
        EXPECT_EQ(static_cast<bool>(data->transformImput), source) << prop.Name;
        // Together with the line above, a Button has just the input transform, a Logic prop has
        // both, and the other kinds with data have just the output.
        EXPECT_EQ(static_cast<bool>(data->transformOutput1), prop.opt != Kind::Button) << prop.Name;
        // Sockets are found by child name, which is the index as text: two entries in _OutputInfo
        // need children "0" and "1".
        for (std::size_t socket = 0; socket < data->_OutputInfo.size(); ++socket) {
            engine::Transform* marker = made->transform().find(std::to_string(socket));
            ASSERT_NE(marker, nullptr) << prop.Name << " socket " << socket;
            EXPECT_EQ(marker->gameObject().tag(), "LogicOutput");
        }
        // Compares two yes/no answers: a connection limit above zero goes with having sockets, and
        // zero goes with having none.
        EXPECT_EQ(data->MaxConnect > 0, !data->_OutputInfo.empty()) << prop.Name;
    }
    EXPECT_EQ(make("Buildresources/AND").getComponent<ObjDataSave>()->_OutputInfo.size(), 2u);
    EXPECT_EQ(make("Buildresources/NOT").getComponent<ObjDataSave>()->_OutputInfo.size(), 1u);
    const auto& segments = make("Buildresources/SecretPanel").getComponent<ObjDataSave>()->SecretPanelSigments;
    ASSERT_EQ(segments.size(), 16u);
    // The first and last entries sit in opposite corners, which pins the direction the list runs
    // in as well as its length.
    EXPECT_EQ(segments[0]->localPosition(), Vector3(-1.5f, -1.5f, 0));
    EXPECT_EQ(segments[15]->localPosition(), Vector3(1.5f, 1.5f, 0));
    EXPECT_EQ(make("Buildresources/1x2x4").getComponent<level::PropShape>()->size, Vector3(1, 2, 4));
    // The streamed text is evaluated on failure alone, so front() is not reached while the log is
    // empty.
    EXPECT_TRUE(h.logs().empty()) << h.logs().front().text;
}

// Distance from a point to a face's box (PropShape around its pivot, turned with the face).
float distanceToBox(const GameObject& face, Vector3 point) {
    const auto& shape = *face.getComponent<level::PropShape>();
    Vector3 local = face.transform().inverseTransformPoint(point) - shape.center;
    Vector3 outside;
    // In the face's own space the box is axis-aligned, so each axis gives its overshoot past half
    // the size, or 0 within it. For a size of 4 x 4 x 0.02, a point 3 along x from the centre
    // overshoots by 3 - 2 = 1 and is at distance 1; a point inside gives 0.
    for (int axis = 0; axis < 3; ++axis) outside[axis] = std::max(std::fabs(local[axis]) - shape.size[axis] / 2, 0.0f);
    return outside.magnitude();
}

TEST(ContentTemplates, SectorFacesHaveWholeOffsetsAndMeetTheFacesOfTheNeighbourPlacedOnThem) {
    engine::testing::Harness h;
    GameObject& sector = make("_Sector", {4, -8, 12});
    // The plain "_Sector" template brings its six faces along, while "Buildresources/_Sector" in
    // the test above has no children.
    ASSERT_EQ(sector.transform().childCount(), 6u);
    std::vector<GameObject*> faces;
    for (engine::Transform* child : sector.transform().children()) faces.push_back(&child->gameObject());

    for (GameObject* face : faces) {
        EXPECT_EQ(face->name(), "_wallBlack1");
        const Vector3 offset = sector.transform().position() - face->transform().position();
        for (int axis = 0; axis < 3; ++axis) EXPECT_EQ(offset[axis], std::round(offset[axis])) << offset[axis];
        const Vector3 out = (face->transform().position() - sector.transform().position()).normalized();
        EXPECT_LT((face->transform().forward() - out).magnitude(), 1e-5f) << "forward points out of the room";

        // Only the face itself lies within the 0.01 pivot probe.
        for (GameObject* other : faces) {
            if (other == face) continue;
            EXPECT_GT(distanceToBox(*other, face->transform().position()), 0.01f);
        }

        // A sector placed two units in front of the face: its facing wall lies on this face.
        const Vector3 placed = face->transform().position() + face->transform().forward() * 2.0f;
        GameObject& neighbour = make("_Sector", placed);
        // Two units out from the face must equal four units out from the sector's centre, which
        // puts the face two units from that centre. For the face towards +x of the sector at (4,
        // -8, 12), the face is at x = 6 and the neighbour at x = 8.
        EXPECT_LT((placed - (sector.transform().position() + out * 4.0f)).magnitude(), 1e-5f);
        int partners = 0;
        for (engine::Transform* child : neighbour.transform().children()) {
            if ((child->position() - face->transform().position()).magnitude() > 0.01f) continue;
            ++partners;
            // Opposite unit vectors add up to zero, so a short sum means the two faces look away
            // from each other.
            EXPECT_LT((child->forward() + face->transform().forward()).magnitude(), 1e-5f) << "back to back";
        }
        EXPECT_EQ(partners, 1);
        h.runtime().destroy(&neighbour);
    }
}

}  // namespace
