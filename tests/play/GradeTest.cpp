// The finish screen's grading: the form posted to "/MapGrade", the busy indicator and the offer, and the marker of
// a graded pack version only on a reply.

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "HubFixture.h"
#include "frontend/backend/BackendAddress.h"
#include "play/settings/PlayedPack.h"
#include "tests/engine_http/ScriptedServer.h"

namespace playtest {
namespace {

using play::Settings;

// Stands in for the play loader holding the published pack.
class TestLoader : public engine::Behaviour {
public:
    void awake() override {
        play::PlayedPack::install(*this, [] { return play::PlayedPack{5, 1700}; });
    }
};

// The server outlives the harness, so the client's kept-alive connections close first and it stops at once.
struct WithServer {
    engine::http::testing::ScriptedServer server;
    engine::http::testing::RefusingPort refusing;
};

class Grading : public WithServer, public HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        frontend::BackendAddress::setSource(
            [this] { return "http://127.0.0.1:" + std::to_string(server.local.port()); });
        extraBuild = [](engine::Scene& scene) { scene.createObject("PlayMapBuild").addComponent<TestLoader>(); };
    }
    void TearDown() override {
        frontend::BackendAddress::setSource({});
        HubFixture::TearDown();
    }

    // Grades and steps, with real time for the network, until the busy indicator goes.
    void grade(Settings& s, const std::string& grade) {
        s.FinishUI->setActive(true);
        s.GradeCalculator(grade);
        EXPECT_TRUE(s.Loading->activeSelf()) << "busy while posting";
        EXPECT_TRUE(s.FinishLike->activeSelf());
        for (int i = 0; i < 4000 && s.Loading->activeSelf(); ++i) {
            h.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_FALSE(s.Loading->activeSelf());
    }
};

TEST_F(Grading, AReplyHidesTheOfferAndMarksThePackVersionAsGraded) {
    Settings& s = start("Play");
    grade(s, "4");
    EXPECT_EQ(server.posts(), (std::vector<std::pair<std::string, std::string>>{{"/MapGrade", "MapID=5&AddGrade=4"}}));
    EXPECT_FALSE(s.FinishLike->activeSelf());
    EXPECT_EQ(store->getInt("5|1700"), 1);
}

TEST_F(Grading, ARefusalOrATransportFailureOnlyHidesTheOffer) {
    server.answer(200, "error");
    Settings& s = start("Play");
    grade(s, "1");
    EXPECT_FALSE(s.FinishLike->activeSelf());
    EXPECT_FALSE(store->hasKey("5|1700"));

    frontend::BackendAddress::setSource([this] { return refusing.origin(); });
    s.FinishLike->setActive(true);
    grade(s, "1");
    EXPECT_FALSE(s.FinishLike->activeSelf());
    EXPECT_FALSE(store->hasKey("5|1700"));
    EXPECT_EQ(server.posts().size(), 1u) << "no retry";
}

TEST_F(Grading, WithoutAPackBeingPlayedNothingIsPosted) {
    extraBuild = {};
    Settings& s = start("Play");
    s.GradeCalculator("4");
    h.steps(3);
    EXPECT_FALSE(s.Loading->activeSelf());
    EXPECT_FALSE(s.FinishLike->activeSelf());
    EXPECT_TRUE(server.posts().empty());
    EXPECT_TRUE(h.logged(engine::LogKind::Error, "MapGrade"));
}

}  // namespace
}  // namespace playtest
