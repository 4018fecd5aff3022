// The baker's tool drawing, as the shapes it records for the frame.

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/RenderSystem.h"
#include "tests/navigation_scene/SceneFixture.h"

namespace navigation::scenetest {
namespace {

using Kind = engine::DebugDraw::Shape::Kind;

class BakerDrawing : public SceneFixture {
protected:
    // Copies the shapes of one kind in the order they were recorded. The tests index into the
    // result, so they depend on that order: the outer box comes before the sectors, and the
    // floor's square before the stray cell.
    std::vector<engine::DebugDraw::Shape> shapesOf(Kind kind) {
        std::vector<engine::DebugDraw::Shape> shapes;
        for (const auto& shape : h.runtime().system<engine::RenderSystem>().debugShapes()) {
            if (shape.kind == kind) shapes.push_back(shape);
        }
        return shapes;
    }

    // A floor of 3 x 3 cells on layer 1 at height 0, merged into one square, and one cell at (5, 0) on layer 9,
    // which the table lacks at drawing time.
    OrvaneMapBaker& bakedFloor() {
        engine::GameObject& floor = box("Floor", {1, -0.5f, 1}, {3, 1, 3});
        engine::GameObject& stray = box("Stray", {5, -0.5f, 0}, {0.5f, 1, 0.5f});
        OrvaneMapBaker& made = baker({walkableLayer(1), walkableLayer(9)});
        made.SetLayer(floor, 1);
        made.SetLayer(stray, 9);
        EXPECT_TRUE(made.Baked().ok());
        // The layer can only go after the bake, because a bake refuses an assigned layer that its
        // table lacks.
        made.Map->Layers->RemoveLayer(9);
        return made;
    }
};

TEST_F(BakerDrawing, TheBoxAndEachSectorAreWireBoxes) {
    OrvaneMapBaker& made = baker();
    made.gameObject().transform().setPosition({1, 2, 3});
    made.CellSize = 0.5f;  // sectors of 50 over a box of 120 x 10 x 60: three by two
    made.MapSize = {120, 10, 60};
    made.DrawSelected();
    std::vector<engine::DebugDraw::Shape> boxes = shapesOf(Kind::WireBox);
    ASSERT_EQ(boxes.size(), 1u + 6u);
    // The baker's position is the low corner of the box, so the centre is the position plus half
    // the size: (1 + 60, 2 + 5, 3 + 30).
    EXPECT_EQ(boxes[0].a, engine::Vector3(61, 7, 33));
    EXPECT_EQ(boxes[0].b, engine::Vector3(120, 12, 60)) << "2 taller than the box";
    EXPECT_EQ(boxes[0].color, engine::Color::yellow());
    // A sector starts at the same corner, so the first centre is 1 + 25 on x and 3 + 25 on z.
    EXPECT_EQ(boxes[1].a, engine::Vector3(26, 7, 28));
    EXPECT_EQ(boxes[1].b, engine::Vector3(50, 10, 50));
    EXPECT_EQ(boxes[1].color, engine::Color::red());
    // Third column, second row: 1 + 2 * 50 + 25 = 126 and 3 + 50 + 25 = 78. This sector ends at
    // 151 on x, while the box ends at 121.
    EXPECT_EQ(boxes[6].a, engine::Vector3(126, 7, 78)) << "the last sector reaches past the box";

    // Ends the frame, which drops its shapes. Without it the seven boxes above would still be
    // recorded and the emptiness check below would fail.
    h.step();
    made.CellSize = 0.4f;
    made.DrawSelected();
    EXPECT_TRUE(shapesOf(Kind::WireBox).empty()) << "no boxes for cells below 0.5";
}

TEST_F(BakerDrawing, ParentlessNodesAreFlatBoxesInTheirLayerColour) {
    OrvaneMapBaker& made = bakedFloor();
    made.DrawSelected();
    std::vector<engine::DebugDraw::Shape> cells = shapesOf(Kind::SolidBox);
    ASSERT_EQ(cells.size(), 2u) << "the square's parent and the stray cell";
    EXPECT_EQ(cells[0].a, engine::Vector3(1, 0.2f, 1));
    // A node is drawn at nine tenths of its width, which leaves a gap between neighbours. The
    // merged square has size 3, hence 0.9 * 3, and it is lifted 0.2 above the node's height.
    EXPECT_EQ(cells[0].b, engine::Vector3(0.9f * 3, 0.2f, 0.9f * 3));
    EXPECT_EQ(cells[0].color, engine::Color(10 / 255.0f, 200 / 255.0f, 30 / 255.0f, 250 / 255.0f));
    EXPECT_EQ(cells[1].a, engine::Vector3(5, 0.2f, 0));
    EXPECT_EQ(cells[1].b, engine::Vector3(0.9f, 0.2f, 0.9f));
    EXPECT_EQ(cells[1].color, engine::Color::red()) << "a layer missing from the table";
    EXPECT_TRUE(shapesOf(Kind::Line).empty());
}

TEST_F(BakerDrawing, LinksAreLinesFromParentlessNodes) {
    OrvaneMapBaker& made = bakedFloor();
    made.DrawCell = false;
    made.DrawLinks = true;
    made.DrawSelected();
    EXPECT_TRUE(shapesOf(Kind::SolidBox).empty());
    std::vector<engine::DebugDraw::Shape> lines = shapesOf(Kind::Line);
    // Nodes are stored column by column, so the centre cell (1, 1) of the 3 x 3 floor sits at
    // index 1 * 3 + 1 = 4. It is the parent of the other eight.
    const OrvaneNode& parent = *made.Map->Nodes[4];
    ASSERT_EQ(parent.size, 3);
    ASSERT_EQ(lines.size(), parent.Links.Items().size()) << "the stray cell links nothing";
    for (const auto& line : lines) {
        EXPECT_EQ(line.a, engine::Vector3(1, 0.2f, 1));
        EXPECT_FLOAT_EQ(line.b.y, 0.2f);
    }
}

TEST_F(BakerDrawing, AMapReadFromAFileDrawsItsParentlessRecords) {
    OrvaneMapBaker& made = bakedFloor();
    // Puts back the layer that bakedFloor removed, since the stray box is still assigned to it and
    // the second bake would fail otherwise.
    made.Map->Layers->List.push_back(walkableLayer(9));
    ASSERT_TRUE(made.Baked().ok());
    h.step();  // the baker loads its file: no baked nodes, a node array
    ASSERT_TRUE(made.Map->Started());
    ASSERT_TRUE(made.Map->Nodes.empty());
    h.step();
    made.DrawSelected();
    std::vector<engine::DebugDraw::Shape> cells = shapesOf(Kind::SolidBox);
    ASSERT_EQ(cells.size(), 1u) << "the stray cell was stored without links, so it is no node of the array";
    EXPECT_EQ(cells[0].b, engine::Vector3(0.9f * 3, 0.2f, 0.9f * 3));
}

}  // namespace
}  // namespace navigation::scenetest
