/*
 * Runs the test agent against a baked strip of floor and reads its behaviour from its log lines,
 * its last result, the map's counters and the lines it draws. The first step loads the map and
 * sends a request, and each later step brings an answer and sends the next request. After n steps
 * there are therefore n - 1 answers and one request pending, and the step counts in the tests rely
 * on this.
 */
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/FrameSystem.h"
#include "engine/render/RenderSystem.h"
#include "navigation/scene/TMP_TestAgent.h"
#include "tests/navigation_scene/SceneFixture.h"

namespace navigation::scenetest {
namespace {

// Keeps the lines drawn in the last frame, taken at render time before the frame's shapes are dropped.
struct DrawnLines : engine::FrameSystem {
    int order() const override { return 1000; }
    void render(engine::Runtime& runtime) override {
        // Without clearing, the lines of several frames would add up and the count of two expected
        // below would not hold.
        lines.clear();
        for (const auto& shape : runtime.system<engine::RenderSystem>().debugShapes()) {
            if (shape.kind == engine::DebugDraw::Shape::Kind::Line) lines.push_back(shape);
        }
    }
    std::vector<engine::DebugDraw::Shape> lines;
};

class AgentScene : public SceneFixture {
protected:
    // A strip of floor from (0, 0) to (4, 0) on layer 1, baked to the baker's file; the agent at (0, 0, 0) aims
    // at (4, 0, 0).
    void SetUp() override {
        // Has to run first: it creates the scratch folder that the baker's path points into.
        SceneFixture::SetUp();
        engine::GameObject& floor = box("Floor", {2, -0.5f, 0}, {5, 1, 0.5f});
        baker_ = &baker();
        baker_->SetLayer(floor, 1);
        // The file must exist before the first step, because that is when the baker loads it.
        ASSERT_TRUE(baker_->Baked().ok());
        engine::GameObject& end = h.createObject("End");
        end.transform().setPosition({4, 0, 0});
        agent = &h.createObject("Agent").addComponent<TMP_TestAgent>();
        agent->endPoint = &end.transform();
        agent->layers = {1};
    }

    // The agent's log lines of answers.
    std::vector<std::string> answers() const {
        std::vector<std::string> lines;
        for (const auto& message : h.logs()) {
            if (message.text.find(" -->") != std::string::npos) lines.push_back(message.text);
        }
        return lines;
    }

    // Follows the baker's pointer at each call, so it also gives the right map after a load has
    // put another one there.
    const OrvaneMap& map() const { return *baker_->Map; }

    TMP_TestAgent* agent = nullptr;

private:
    OrvaneMapBaker* baker_ = nullptr;
};

TEST_F(AgentScene, AsksOnceTheMapIsStartedAndAsksAgainAfterEachAnswer) {
    h.step();  // the baker loads its map; the agent's first request goes out
    EXPECT_TRUE(answers().empty());
    EXPECT_EQ(map().RequestCont(), 1);
    h.steps(3);
    std::vector<std::string> lines = answers();
    ASSERT_EQ(lines.size(), 3u);
    const std::regex form(R"(Line [0-9.E+-]+  wait:[0-9.E+-]+  PreLine:0  Find:0  Liner:[0-9.E+-]+ -->(\d+) / (\d+))");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::smatch parts;
        ASSERT_TRUE(std::regex_match(lines[i], parts, form)) << lines[i];
        EXPECT_EQ(parts[1], std::to_string(i + 1)) << "the line is written before the next request";
        EXPECT_EQ(parts[2], std::to_string(i + 1));
    }
    // The strip is straight and the agent keeps its default settings, so the answer is a direct
    // line rather than a searched path.
    EXPECT_EQ(agent->Result().Status, PathStatus::Line);
}

TEST_F(AgentScene, CopiesItsSettingsIntoTheMask) {
    // With both line options off the same straight route has to be searched, which gives Complete.
    agent->line = false;
    agent->_preLine = PreLinerType::Off;
    agent->cashe = false;  // the cache is read and filled: the second answer comes from it
    h.steps(3);
    ASSERT_EQ(answers().size(), 2u);
    EXPECT_EQ(answers()[0].rfind("Complete ", 0), 0u) << answers()[0];
    EXPECT_EQ(agent->Result().Status, PathStatus::Complete);
    EXPECT_FALSE(agent->Result().Diagnostics.IsActive()) << "answered from the cache";
    EXPECT_EQ(agent->Result().Nodes.size(), 6u) << "five nodes, not smoothed, and the requested spot";
}

TEST_F(AgentScene, DrawsItsLastPathEveryFrame) {
    DrawnLines& drawn = h.runtime().system<DrawnLines>();
    h.steps(3);
    // The path is drawn as a chain from the agent's position, each line beginning where the one
    // before ended.
    ASSERT_EQ(drawn.lines.size(), 2u) << "to the start node, then to the requested spot";
    EXPECT_EQ(drawn.lines[0].a, engine::Vector3(0, 0, 0));
    EXPECT_EQ(drawn.lines[1].b, engine::Vector3(4, 0, 0));
    EXPECT_EQ(drawn.lines[0].b, drawn.lines[1].a);
}

TEST_F(AgentScene, AnAnswerForAnAgentThatIsGoneIsDropped) {
    h.steps(2);
    ASSERT_EQ(answers().size(), 1u);
    // Two steps leave two requests and one answer, so one request is still pending when the agent
    // is destroyed. The count is kept to show later that this request was answered too.
    const std::int32_t requests = map().RequestCont();
    h.runtime().destroy(&agent->gameObject());
    // The object is destroyed, so the fixture's pointer to its component must not be used again.
    agent = nullptr;
    h.steps(3);
    EXPECT_EQ(answers().size(), 1u);
    EXPECT_EQ(map().ResponseCont(), requests) << "the pending answer was handed back to nobody";
}

}  // namespace
}  // namespace navigation::scenetest
