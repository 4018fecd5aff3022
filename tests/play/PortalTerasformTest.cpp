// The placement fitter on a wall facing +Z: a free footprint, one pushed off a neighbouring cell by the overlap
// depth, footprints that cannot be freed, and trigger volumes, which never block one.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PortalRoom.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "play/portals/PortalTerasform.h"

namespace playtest {
namespace {

using engine::Vector3;

// The smallest push expected below is 0.2, so this allowance absorbs float error without hiding a
// footprint that was never moved.
constexpr float kTolerance = 1e-3f;

// Holds one fitter in front of a wall. fitAt hands it a position, and the fitter's own transform
// afterwards carries the result, so a test has to read the return value and the transform
// together.
class Fitter : public PortalRoom {
protected:
    play::PortalTerasform* fitter = nullptr;

    void SetUp() override {
        PortalRoom::SetUp();
        // Centred at z = -0.05 and 0.1 thick, the wall has its front face exactly at z = 0, so a
        // footprint placed at z = 0 lies on the surface.
        wall("SectorChildWhite", {0, 0, -0.05f}, {20, 20, 0.1f});
        engine::GameObject& reference = h.createObject("Reference");
        reference.transform().setPosition({0, 0, 3});
        engine::GameObject& object = h.createObject("Fitter");
        fitter = &object.addComponent<play::PortalTerasform>();
        fitter->center = {0, 0, 0.05f};
        fitter->collider2 = &reference.addComponent<engine::BoxCollider>(Vector3(0.1f, 0.1f, 0.1f));
        // Made a trigger so that this helper box, standing 3 in front of the wall, does not count
        // as geometry itself.
        fitter->collider2->setTrigger(true);
        h.step(kStep);
    }
    // A cell standing out of the wall, `size` big, centred at `position`.
    engine::BoxCollider& blocker(Vector3 position, Vector3 size) { return wall("SectorChild", position, size); }
    // The identity rotation faces +Z, out of the wall. It is set again on each call because
    // PortalNormalize moves the transform it works on, and the previous result must not leak into
    // the next fit.
    bool fitAt(Vector3 position) {
        fitter->transform().setPositionAndRotation(position, engine::Quaternion::identity());
        return fitter->PortalNormalize();
    }
};

TEST_F(Fitter, FootprintsAreFreedOrRefusedAsTheirNeighboursAllow) {
    struct Case {
        std::string name;
        std::vector<std::pair<Vector3, Vector3>> blockers;  // centre, size
        Vector3 at;
        bool fits;
        // Also checked when the fit is refused, where it equals the starting point.
        Vector3 placed;
        bool triggers = false;  // the blockers are trigger volumes
    };
    // The moved cases leave the centre 0.75 from a floor or ceiling and 0.5 from a side wall. The
    // floor's top is at y = -1 + 1 = 0, so a start at 0.5 overlaps by 0.25 and ends at 0.75. The
    // right wall's face is at x = 1.8 - 1 = 0.8, so 0.5 goes back to 0.3. Between faces at -0.6
    // and 0.6 the gap is 1.2, less than the 1.5 needed.
    const Case cases[] = {
        {"free wall", {}, {0, 1, 0}, true, {0, 1, 0}},
        {"floor cuts the bottom edge: pushed up by the depth",
         {{{0, -1, 1}, {20, 2, 2}}},
         {0, 0.5f, 0},
         true,
         {0, 0.75f, 0}},
        {"ceiling cuts the top edge: pushed down", {{{0, 3, 1}, {20, 2, 2}}}, {0, 1.5f, 0}, true, {0, 1.25f, 0}},
        {"side wall cuts the right edge: pushed left", {{{1.8f, 0, 1}, {2, 20, 2}}}, {0.5f, 0, 0}, true, {0.3f, 0, 0}},
        {"side wall cuts the left edge: pushed right",
         {{{-1.8f, 0, 1}, {2, 20, 2}}},
         {-0.6f, 0, 0},
         true,
         {-0.3f, 0, 0}},
        {"squeezed between floor and ceiling: refused, not moved",
         {{{0, -1.6f, 1}, {20, 2, 2}}, {{0, 1.6f, 1}, {20, 2, 2}}},
         {0, 0, 0},
         false,
         {0, 0, 0}},
        {"a block in the middle cannot be pushed off",
         {{{0, 0, 0.3f}, {0.2f, 0.2f, 0.6f}}},
         {0, 0, 0},
         false,
         {0, 0, 0}},
        {"a trigger volume over the footprint (a door's presence volume) is no geometry",
         {{{0, 0, 1}, {4, 4, 4}}},
         {0, 1, 0},
         true,
         {0, 1, 0},
         true},
    };
    for (const Case& c : cases) {
        std::vector<engine::GameObject*> made;
        for (const auto& [centre, size] : c.blockers) {
            blocker(centre, size).setTrigger(c.triggers);
            // The lookup goes by name, so the block is renamed straight away. Otherwise a case
            // with two blockers could find the first one again and leave the second standing for
            // the next case.
            made.push_back(h.find("SectorChild"));
            made.back()->setName("placed");
        }
        h.step(kStep);
        EXPECT_EQ(fitAt(c.at), c.fits) << c.name;
        const Vector3 placed = fitter->transform().position();
        EXPECT_NEAR((placed - c.placed).magnitude(), 0, kTolerance)
            << c.name << ": at " << placed.x << ", " << placed.y << ", " << placed.z;
        for (engine::GameObject* object : made) engine::Runtime::current().destroy(object);
        // Lets the destruction take effect, so the next case starts with the bare wall.
        h.step(kStep);
    }
}

}  // namespace
}  // namespace playtest
