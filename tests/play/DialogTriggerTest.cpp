// Dialogue triggers in a built level and the voice download before the build: lines queued once, in the trigger's
// order, with their voices; addresses asked for and recordings fetched pass after pass, failures logged, and the
// level built once.

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "engine/audio/AudioTypes.h"
#include "engine/json/Record.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/backend/BackendAddress.h"
#include "level/dialog/DialogRecord.h"
#include "level/map/MapKeys.h"
#include "level/map/ObjectRecord.h"
#include "play/dialog/DialogPlayMod.h"
#include "play/dialog/SubTitr.h"
#include "play/settings/OptionKeys.h"
#include "services/backend/Backend.h"
#include "services/backend/BackendServer.h"
#include "tests/engine_http/LocalServer.h"
#include "tests/engine_http/VoiceRecordings.h"

namespace playtest {
namespace {

// Makes one dialogue entry. The bot id is kept only for a voiced line, so a plain line has an
// empty BotID despite the default argument.
level::DialogJsonData line(std::int32_t id, std::string name, std::string text, bool voiced = false,
                           std::string fileId = "", std::string botId = "1") {
    level::DialogJsonData made;
    made.ID = id;
    made.DialogName = std::move(name);
    made.DialogText = std::move(text);
    made.IDGolos = 1;
    made.AudioDownliad = voiced;
    made.FileID = std::move(fileId);
    made.BotID = voiced ? std::move(botId) : "";
    return made;
}

class DialogTriggerTest : public LevelFixture {
protected:
    // Filled by each test before storeWithDialogs, which writes it out as text.
    level::SaveDialogJSON dialogs;
    // Both point into the Play scene and stay null until that scene has been built.
    engine::Text* info = nullptr;
    engine::Text* errors = nullptr;

    void SetUp() override {
        LevelFixture::SetUp();
        engine::registerAudioTypes();
        // The fixture's own hook is copied before it is replaced, and the new one calls it first,
        // so its additions to each scene are kept. The Play scene must hold a PlayMapBuild by the
        // time the lookup below runs, because the panel and the texts are attached through the
        // pointer it returns.
        auto base = extraBuild;
        extraBuild = [this, base](engine::Scene& scene) {
            base(scene);
            if (scene.name() != "Play") return;
            scene.createObject("Subtitles").addComponent<play::SubTitr>();
            engine::GameObject& panel = scene.createObject("DowenloadPanel");
            // The panel starts hidden, so a test that finds it active knows that the loader opened
            // it.
            panel.setActive(false);
            auto* loader = scene.findObjectOfType<play::PlayMapBuild>();
            loader->DowenloadPanel = &panel;
            loader->ProgressDowenloadViev =
                &scene.createObject("Progress", &panel.transform()).addComponent<engine::Image>();
            info = &scene.createObject("Info", &panel.transform()).addComponent<engine::Text>();
            errors = &scene.createObject("Error", &panel.transform()).addComponent<engine::Text>();
            loader->textAudioInfo = info;
            loader->textAudioInfoError = errors;
        };
        sector({0, 0, 0});
    }

    // A dialogue trigger with the line ids, switched by the start signal (always on once the level is wired) or
    // by nothing.
    void trigger(std::int32_t id, std::vector<std::int32_t> ids, bool wired = true) {
        level::ObjectRecord record;
        // The id doubles as the z position, which keeps triggers with different ids apart.
        record.position = {0, 1, static_cast<float>(id)};
        record.ID_Mexanizm = id;
        record.Dialogs = std::move(ids);
        map.SaveDataObject.push_back(level::writeObjectRecord(prop("Dialog"), record));
        // The signal takes the id 100 + id, so trigger 2 is switched by object 102. Trigger ids
        // have to stay below 100 and be unique within a test for the two ranges not to meet.
        if (wired) object("StartSignal", {1, 1, static_cast<float>(id)}, 100 + id, {link(id)});
    }
    // Call this after the lines and triggers are set up and before the scene is loaded. The
    // dialogues are serialised here, so a line added later would not reach the loader.
    void storeWithDialogs(bool voices) {
        storeForTestPlay();
        store->setString(level::MapKeys::of(1, 2).SaveDialogs, engine::json::write(dialogs));
        store->setInt(play::options::DownloadAudioDialog, voices ? 1 : 0);
    }
    std::vector<std::string> queuedTexts() {
        std::vector<std::string> texts;
        for (const auto& queued : play::SubTitr::subTitr->saveAllDialog) texts.push_back(queued.dialog);
        return texts;
    }
    // Steps frames with real time for the network between them until the condition holds.
    bool stepUntil(const std::function<bool()>& condition) {
        // Gives up after 3000 rounds, which is at least six seconds of sleeping. The condition is
        // evaluated again for the result, so it must be free to run many times without side
        // effects.
        for (int i = 0; i < 3000 && !condition(); ++i) {
            h.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return condition();
    }
};

TEST_F(DialogTriggerTest, AFiredTriggerQueuesItsLinesOnceInItsOrderSkippingUnknownIds) {
    // Id 5 appears twice and the trigger asks for 5, 9 and 7: Bob's entry comes first and answers
    // 5, nothing answers 9, and Ada's answers 7. The queue follows the trigger's order and not
    // that of the pack, where 7 stands before 5.
    dialogs.DialogPackData = {line(7, "Ada", "seven"), line(5, "Bob", "five"), line(5, "Cy", "later five")};
    trigger(1, {5, 9, 7});
    storeWithDialogs(false);
    play();
    h.steps(3);
    EXPECT_EQ(queuedTexts(), (std::vector<std::string>{"five", "seven"})) << "first entry per id, 9 skipped";
    EXPECT_EQ(play::SubTitr::subTitr->saveAllDialog.front().name, "Bob");

    auto* trigger = h.runtime().activeScene().findObjectOfType<play::DialogPlayMod>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->activatedDialog);
    // There is a clip slot for every id of the trigger, even for 9, which has no line.
    EXPECT_EQ(trigger->AudioClipDialogs.size(), 3u);
    // The trigger has already fired, so this direct call must leave the queue at two lines.
    trigger->OutputEvent();
    EXPECT_EQ(queuedTexts().size(), 2u) << "a trigger plays once per level";
}

TEST_F(DialogTriggerTest, TwoTriggersInOneStepQueueAllTheirLinesAndOneWithoutSourcesNever) {
    dialogs.DialogPackData = {line(1, "A", "a"), line(2, "B", "b"), line(3, "C", "c")};
    trigger(1, {1});
    trigger(2, {2, 1});
    trigger(3, {3}, false);
    storeWithDialogs(false);
    play();
    h.steps(3);
    EXPECT_EQ(queuedTexts(), (std::vector<std::string>{"a", "b", "a"}));
}

// Answers /LoadTGAudioURL by the file id: "good" and "broken" give addresses of this server, anything else the
// refusal; the recordings are served at those addresses.
class VoiceServer {
public:
    engine::http::testing::LocalServer local;

    VoiceServer() {
        local.server.Post("/LoadTGAudioURL", [this](const httplib::Request& req, httplib::Response& res) {
            const std::string file = req.get_param_value("FileID");
            // Counts refusals as well as answers. The handler runs on a thread of the server while
            // the test reads the number, hence the atomic.
            ++asked;
            // The refusal is sent as an ordinary successful reply whose body is "error", so the
            // client has to tell it from an address by the text alone.
            res.set_content(file == "good" || file == "broken" ? local.url("/" + file + ".wav") : "error",
                            "text/plain");
        });
        // The recording routes are added before the server starts to take requests.
        engine::http::testing::serveVoiceRecordings(local.server);
        local.start();
    }
    std::atomic<int> asked = 0;
};

// Listed as the first base of the test class, so the server is built before the level fixture and
// destroyed after it, and is still there while the fixture goes down.
struct WithVoiceServer {
    VoiceServer voices;
};

class VoiceDownloadTest : public WithVoiceServer, public DialogTriggerTest {
protected:
    void SetUp() override {
        DialogTriggerTest::SetUp();
        // The address source is shared state and captures this fixture, so TearDown replaces it
        // with an empty one before the fixture is gone.
        frontend::BackendAddress::setSource([this] { return voices.local.url(""); });
    }
    void TearDown() override {
        frontend::BackendAddress::setSource({});
        DialogTriggerTest::TearDown();
    }
};

TEST_F(VoiceDownloadTest, AGoodVoiceIsFetchedARefusedAndABrokenOneAreLoggedAndTheLevelIsBuiltOnce) {
    dialogs.DialogPackData = {line(1, "A", "good line", true, "good"), line(2, "B", "plain"),
                              line(3, "C", "refused line", true, "missing"),
                              line(4, "D", "broken line", true, "broken")};
    trigger(1, {1, 3, 4});
    storeWithDialogs(true);
    int builds = 0;
    // The handler refers to the local counter, so it is registered under this owner and removed
    // below before the counter goes out of scope.
    play::PlayMapBuild::mapGenerationFinish.subscribe([&builds] { ++builds; }, this);
    load("Play");
    // One step is enough to start the downloads but not to finish them, so the panel is open and
    // no build has happened yet.
    h.step();
    play::PlayMapBuild& loader = this->loader();
    // Three of the four lines are voiced; the plain one is not counted.
    EXPECT_EQ(loader.AudioALLCount, 3);
    EXPECT_TRUE(loader.DowenloadPanel->activeSelf());
    EXPECT_EQ(builds, 0) << "the level waits for the voices";
    ASSERT_TRUE(stepUntil([&] { return builds > 0; }));
    h.steps(3);
    play::PlayMapBuild::mapGenerationFinish.unsubscribeOwner(this);

    EXPECT_EQ(builds, 1);
    EXPECT_FALSE(loader.DowenloadPanel->activeSelf());
    EXPECT_EQ(loader.DowenloadShet, 1);
    // The clips are indexed by position in the dialogue pack, with a slot for the plain line too,
    // so the refused voice is at 2 and the broken one at 3.
    ASSERT_EQ(loader.Clips.size(), 4u);
    ASSERT_TRUE(loader.Clips[0]);
    EXPECT_FLOAT_EQ(loader.Clips[0]->length(), 1.0f);
    EXPECT_FALSE(loader.Clips[2]) << "a refusal is no address";
    EXPECT_EQ(loader.Urls[2], "");
    EXPECT_FALSE(loader.Clips[3]) << "a broken recording is never a clip";
    EXPECT_EQ(loader.Urls[3], voices.local.url("/broken.wav"));
    // With three passes this is 1 for the good line, 1 for the broken one and 3 for the refused
    // one, 5 in all. The broken line keeps the address it was given, so later passes need not ask
    // for it again.
    EXPECT_EQ(voices.asked, 2 + play::PlayMapBuild::kDownloadPasses) << "the good and broken addresses once, the "
                                                                        "refused one every pass";
    EXPECT_EQ(info->text, "Скачивание аудио - 1 из 3");
    EXPECT_NE(errors->text.find("ID - 0 Download Url \r\n"), std::string::npos) << errors->text;
    EXPECT_NE(errors->text.find("ID - 0 Download Audio \r\n"), std::string::npos);
    EXPECT_NE(errors->text.find("DownloadUrl | no recording address: error\r\n"), std::string::npos);
    EXPECT_NE(errors->text.find("DownloadAudio | "), std::string::npos);
    // The text spells out 3 passes, so it has to change together with kDownloadPasses.
    EXPECT_TRUE(h.logged(engine::LogKind::Warning, "Voices: 2 of 3 did not download in 3 passes"));

    const auto& queued = play::SubTitr::subTitr->saveAllDialog;
    // A failed voice does not cost the player the line: all three are queued in the trigger's
    // order, and the two without a recording carry an empty clip.
    ASSERT_EQ(queued.size(), 3u);
    EXPECT_EQ(queued[0].clip, loader.Clips[0]) << "the downloaded voice plays with its line";
    EXPECT_FALSE(queued[1].clip);
    EXPECT_FALSE(queued[2].clip);
}

TEST_F(VoiceDownloadTest, WithVoicesSwitchedOffNothingIsDownloadedAndTheLevelIsBuiltAtOnce) {
    dialogs.DialogPackData = {line(1, "A", "good line", true, "good")};
    trigger(1, {1});
    storeWithDialogs(false);
    play();
    EXPECT_EQ(voices.asked, 0);
    // The slot for the line exists even though nothing was fetched into it.
    ASSERT_EQ(loader().Clips.size(), 1u);
    h.steps(3);
    ASSERT_EQ(play::SubTitr::subTitr->saveAllDialog.size(), 1u);
    EXPECT_FALSE(play::SubTitr::subTitr->saveAllDialog.front().clip);
}

// The reference back end voices a line and serves its recording.
struct WithBackend {
    // The server holds on to the back end it is given, so the back end is declared first and
    // outlives it. Port 0 lets the system choose a free port, which is why the address is taken
    // from origin().
    backend::Backend backend;
    backend::BackendServer server{backend, "127.0.0.1", 0};
};

class ReferenceVoiceTest : public WithBackend, public DialogTriggerTest {
protected:
    void SetUp() override {
        // The server has to be running before its origin is handed out as the address, since the
        // port is chosen at the start.
        server.start();
        DialogTriggerTest::SetUp();
        frontend::BackendAddress::setSource([this] { return server.origin(); });
    }
    void TearDown() override {
        frontend::BackendAddress::setSource({});
        DialogTriggerTest::TearDown();
    }
};

TEST_F(ReferenceVoiceTest, ALineVoicedByTheBackEndIsDownloadedBeforeTheBuild) {
    // The back end is called directly here, without HTTP, just to obtain the two ids of a voiced
    // line. Bot_id arrives as a number and is turned into text for the dialogue entry. The
    // download itself then goes through the server.
    auto voiced = nlohmann::json::parse(backend.answer("/LoadTGAudioID", "text=Hello&gender=she&language=EN", "").body);
    const std::string fileId = voiced["Data"]["file_id"].get<std::string>();
    const std::string botId = std::to_string(voiced["Data"]["Bot_id"].get<int>());
    dialogs.DialogPackData = {line(1, "A", "Hello", true, fileId, botId)};
    trigger(1, {1});
    storeWithDialogs(true);
    load("Play");
    h.step();
    ASSERT_TRUE(stepUntil([&] {
        // The subtitle pointer is tested before its queue is read, because frames are stepped here
        // before the level and its lines are ready.
        return loader().DowenloadShet == 1 && play::SubTitr::subTitr && !play::SubTitr::subTitr->saveAllDialog.empty();
    }));
    ASSERT_TRUE(loader().Clips[0]);
    EXPECT_GT(loader().Clips[0]->length(), 0.0f);
    EXPECT_EQ(play::SubTitr::subTitr->saveAllDialog.front().clip, loader().Clips[0]);
}

}  // namespace
}  // namespace playtest
