// The start-up paths against the reference back end: settings wipe and defaults, the language gate, offline
// starts, the version check, sign-in, registration and the first sign-in's pack recovery.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/Device.h"
#include "engine/platform/GameAccount.h"
#include "engine/render/Screen.h"
#include "engine/text/Base64.h"
#include "frontend/backend/PlayerRecord.h"
#include "tests/frontend_startup/StartupFixture.h"

namespace startuptest {
namespace {

using frontend::PlayerRecord;

long postsTo(const std::vector<std::string>& paths, const std::string& path) {
    return std::count(paths.begin(), paths.end(), path);
}

bool posted(const std::vector<std::string>& paths, const std::string& path) { return postsTo(paths, path) > 0; }

// A record as registration would leave it, under the test device's id. Tests put it straight into
// the store to begin as a returning player.
constexpr const char* kRecord =
    R"({"id":7,"GoogleID":"","MobileID":"device-1","PlayerName":"Ann","Money":0,"MapsSlotCount":1,"LastTimeIventSpeedrun":0})";

TEST_F(StartupTest, TheContentSceneBuildsWithEveryFieldBoundAndNothingLogged) {
    start();
    frontend::startup::AuthenticationManager& a = auth();
    EXPECT_NE(a.IDUpdateSettigs, 0) << "a scene value of 0 would write no option defaults";
    for (bool bound : {bool(a.UIloading), bool(a.UIInternetError), bool(a.UpdateApkUI), bool(a.UIRegistration),
                       bool(a.InputFieldName), bool(a.RegistrationButton), bool(a.UIDowenloadMapsRecovery),
                       bool(languages().UILanguageSettings)})
        EXPECT_TRUE(bound);
    // Asserted rather than expected, because other tests index this list up to 9.
    ASSERT_EQ(languages().LanguageIcons.size(), 10u);
    for (const auto& icon : languages().LanguageIcons) {
        ASSERT_TRUE(icon);
        EXPECT_NE(icon->gameObject().getComponent<engine::Button>(), nullptr);
    }
    // The message is built when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(h.logs().empty()) << h.logs().front().text;
}

// The store is wiped when the stored version and the scene's differ, with an absent key counting
// as 0. So absent against 1 and 1 against 2 wipe, while absent against 0 and 1 against 1 leave the
// store as it was.
TEST_F(StartupTest, TheSettingsVersionDecidesWhetherTheStoreIsWipedAndTheDefaultsWritten) {
    struct Case {
        const char* name;
        int stored;  // 0: absent
        int scene;
        bool wiped;
    };
    for (const Case& c : {Case{"first start", 0, 1, true}, Case{"scene value 0", 0, 0, false},
                          Case{"same version", 1, 1, false}, Case{"new version", 1, 2, true}}) {
        SCOPED_TRACE(c.name);
        store->deleteAll();
        // Writing no key for 0 makes the first two cases real first starts rather than starts with
        // a stored 0.
        if (c.stored) store->setInt("IDUpdateSettigs", c.stored);
        // These two keys are markers: no case writes them again, so their absence after the start
        // means that the wipe ran.
        store->setString("playerData", "seeded");
        store->setString("0MapsData", "seeded");
        useContent("13", c.scene);
        start();
        EXPECT_EQ(!store->hasKey("playerData"), c.wiped);
        EXPECT_EQ(!store->hasKey("0MapsData"), c.wiped);
        // Nothing seeds this key, so finding it shows that the defaults were written, and missing
        // it that they were not.
        EXPECT_EQ(store->hasKey("Fov"), c.wiped);
        if (c.wiped) {
            // The scene's version is written back after the wipe. Without that, the next start
            // would wipe the player's data again.
            EXPECT_EQ(store->getInt("IDUpdateSettigs"), c.scene);
            EXPECT_EQ(store->getInt("ResolutionWidth"), engine::Screen::width());
            EXPECT_EQ(store->getInt("ResolutionHeight"), engine::Screen::height());
            EXPECT_EQ(store->getInt("ResolutionTarget"), 2);
            EXPECT_EQ(store->getFloat("MouseSens"), 0.5f);
            EXPECT_EQ(store->getInt("Fov"), 60);
            EXPECT_EQ(store->getFloat("BloomRadius"), 3.6f);
            EXPECT_EQ(store->getFloat("MusicVolume"), 1.0f);
            EXPECT_EQ(store->getInt("DownloadAudioDialog"), 1);
        }
        // Checked for wiped and kept stores alike. The deleteAll() above removed the id too, so
        // the start has to write it after any wipe of its own.
        EXPECT_EQ(store->getString("MobileID"), "device-1");
    }
}

TEST_F(StartupTest, WithoutALanguageThePanelWaitsAndAPickLightsItsFlagAndGoesOn) {
    start();
    EXPECT_TRUE(shown("Canvas/LanguagePanel"));
    // Twenty frames with real time for the network, so that a request sent too early would have
    // arrived by the next check.
    settle(20);
    EXPECT_TRUE(server.paths().empty()) << "nothing is asked of the back end before a language is chosen";

    engine::Button* slovak = languages().LanguageIcons[6]->gameObject().getComponent<engine::Button>();
    ASSERT_NE(slovak, nullptr);
    // Pressing the icon has to do the whole step at once: store the name, hide the panel and
    // recolour the flags. No frame is stepped before these are checked.
    slovak->onSubmit();
    EXPECT_EQ(store->getString("LanguageSustem"), "Словакии");
    EXPECT_FALSE(shown("Canvas/LanguagePanel"));
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_EQ(languages().LanguageIcons[i]->color, i == 6 ? languages().Aktiv : languages().DeAktiv) << i;
    EXPECT_TRUE(shown("Canvas/Loading"));
    EXPECT_TRUE(stepUntil([&] { return posted(server.paths(), "/UpdateApkShek"); }));
}

// A stored name closes the gate even when it matches no flag; the highlight then falls back to
// index 0.
TEST_F(StartupTest, AStoredLanguageOutsideTheTenLightsTheFirstFlag) {
    chooseLanguageBeforeStart("Марс");
    start();
    EXPECT_FALSE(shown("Canvas/LanguagePanel"));
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_EQ(languages().LanguageIcons[i]->color, i == 0 ? languages().Aktiv : languages().DeAktiv) << i;
    EXPECT_TRUE(languages().saveLanguages.slotSave.empty());
}

TEST_F(StartupTest, SwitchingLanguagesRetranslatesFromTheAuthoredText) {
    chooseLanguageBeforeStart("Россия");
    start();
    auth().UIRegistration->setActive(true);  // a text wakes, and first translates, when its panel is first shown
    engine::Text& heading =
        *auth().UIRegistration->transform().find("Heading")->gameObject().getComponent<engine::Text>();
    EXPECT_EQ(heading.text, "Введите имя");
    // The second switch is the telling one: the text on show is now Russian, so a lookup by the
    // shown text would not find the authored key.
    languages().LanguagTarget("Германия");
    EXPECT_EQ(heading.text, "Gib deinen Namen ein");
    languages().LanguagTarget("США");
    EXPECT_EQ(heading.text, "Enter your name");
    engine::Text& title = *h.find("Canvas/Title")->getComponent<engine::Text>();
    EXPECT_EQ(title.text, "CELLGATE") << "a text without translation keeps its content";
}

TEST_F(StartupTest, OfflineGoesToTheMenuOnlyWithAStoredRecord) {
    for (bool stored : {false, true}) {
        SCOPED_TRACE(stored ? "record stored" : "no record");
        store->deleteAll();
        // With a language stored the gate does not hold the start, so what follows depends on the
        // record and the connection alone.
        chooseLanguageBeforeStart();
        if (stored) PlayerRecord::store(kRecord);
        engine::Device::setInternetReachable(false);
        start();
        // A fixed number of frames, not a wait for a condition, since the test also claims that
        // nothing is posted.
        settle(10);
        EXPECT_EQ(inMenu(), stored);
        EXPECT_EQ(shown("Canvas/InternetError"), !stored);
        EXPECT_TRUE(server.paths().empty());
    }
}

// The notice appears when the reply is a number above the content's version: 12 against 13 shows
// it, while 13 against 13 or 12 signs in. A reply that is no number, such as "abc" or "error",
// does neither, and the start stops there.
TEST_F(StartupTest, TheVersionCheckShowsTheUpdateNoticeOrGoesOn) {
    struct Case {
        const char* version;
        const char* reply;  // scripted; "" lets the back end answer 13
        bool update;
        bool signsIn;
    };
    for (const Case& c : {Case{"12", "", true, false}, Case{"13", "", false, true}, Case{"13", "abc", false, false},
                          Case{"13", "error", false, false}, Case{"13", "12", false, true}}) {
        SCOPED_TRACE(std::string(c.version) + " against " + c.reply);
        // A script stays in force until it is reset, so the previous case's reply would otherwise
        // answer this one.
        server.reset();
        if (*c.reply) server.script("/UpdateApkShek", c.reply);
        store->deleteAll();
        chooseLanguageBeforeStart();
        useContent(c.version);
        start();
        // Waits for the last post the case expects. The result is not checked here, because a post
        // that did not come fails the checks below.
        stepUntil([&] { return posted(server.paths(), c.signsIn ? "/Avtorization" : "/UpdateApkShek"); });
        // Time for a wrong further step, such as a sign-in after "abc", to show itself.
        settle(20);
        EXPECT_EQ(shown("Canvas/Update"), c.update);
        EXPECT_EQ(posted(server.paths(), "/Avtorization"), c.signsIn);
        EXPECT_EQ(server.bodiesTo("/UpdateApkShek"), std::vector<std::string>{"PlayerID=device-1"});
        // Leaves the start-up scene for the empty one before the next case clears the server and
        // the store.
        h.runtime().scenes().loadScene("Menu");
        h.step();
    }
}

TEST_F(StartupTest, AStoredRecordGoesToTheMenuAfterTheVersionCheckWithoutSigningIn) {
    chooseLanguageBeforeStart();
    PlayerRecord::store(kRecord);
    start();
    ASSERT_TRUE(stepUntil([&] { return inMenu(); }));
    // The whole list is compared, so a sign-in or a pack recovery sent before the menu would fail
    // here.
    EXPECT_EQ(server.paths(), std::vector<std::string>{"/UpdateApkShek"});
}

// Follows one new player through the chain: version check, sign-in that finds no player,
// registration, pack recovery, menu.
TEST_F(StartupTest, AFirstStartRegistersTheTypedNameAndEntersTheMenu) {
    chooseLanguageBeforeStart();
    start();
    ASSERT_TRUE(stepUntil([&] { return shown("Canvas/Registration"); }));
    EXPECT_FALSE(shown("Canvas/Loading"));
    EXPECT_EQ(server.bodiesTo("/Avtorization"), std::vector<std::string>{"GoogleID=&MobileID=device-1"});
    EXPECT_FALSE(store->hasKey("GoogleID")) << "signed out: no game-account id is stored";

    engine::InputField& name = *auth().InputFieldName;
    auth().RegistrationButton->onSubmit();
    // Frames for a wrong post to arrive; the single body expected further down also proves that
    // this press sent nothing.
    settle(5);
    EXPECT_FALSE(posted(server.paths(), "/Registration")) << "an empty name registers nothing";

    // The field itself drops the comma and the exclamation mark, so the name sent is the name the
    // player sees.
    name.setText("Ann, the 1st!");
    EXPECT_EQ(name.text(), "Ann the 1st");
    auth().RegistrationButton->onSubmit();
    ASSERT_TRUE(stepUntil([&] { return inMenu(); }));
    EXPECT_EQ(server.bodiesTo("/Registration"),
              std::vector<std::string>{"GoogleID=&MobileID=device-1&Name=Ann%20the%201st"});
    EXPECT_TRUE(h.logged(engine::LogKind::Log, "RecoveryStart"));
    auto record = PlayerRecord::load();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->PlayerName, "Ann the 1st");
    // Checked once the menu is reached: the recovery was asked for on the way there, and once.
    EXPECT_EQ(postsTo(server.paths(), "/MapsRecoveryID"), 1);
}

TEST_F(StartupTest, ASignedInGameAccountIsStoredAndSent) {
    engine::GameAccount::configure("g-42");
    chooseLanguageBeforeStart();
    start();
    ASSERT_TRUE(stepUntil([&] { return shown("Canvas/Registration"); }));
    EXPECT_EQ(store->getString("GoogleID"), "g-42");
    EXPECT_EQ(server.bodiesTo("/Avtorization"), std::vector<std::string>{"GoogleID=g-42&MobileID=device-1"});
}

// A bad reply must leave no stored record, since a stored one would take the next start to the
// menu as a known player.
TEST_F(StartupTest, RepliesThatAreNoRecordOrNoOkGoNoFurther) {
    struct Case {
        const char* path;
        const char* reply;
    };
    for (const Case& c : {Case{"/Avtorization", "<html>sign in to the network</html>"}, Case{"/Avtorization", "error"},
                          Case{"/Registration", "foo"}, Case{"/Registration", "error"}}) {
        SCOPED_TRACE(std::string(c.path) + " " + c.reply);
        server.reset();
        // In the registration cases the sign-in is left to the back end, which has to answer that
        // the player is unknown. That holds for both, as the scripted reply keeps each
        // registration from reaching it.
        server.script(c.path, c.reply);
        store->deleteAll();
        chooseLanguageBeforeStart();
        start();
        if (std::string(c.path) == "/Registration") {
            ASSERT_TRUE(stepUntil([&] { return shown("Canvas/Registration"); }));
            auth().InputFieldName->setText("Ann");
            auth().RegistrationButton->onSubmit();
        }
        stepUntil([&] { return posted(server.paths(), c.path); });
        // Long enough for a retry or a late scene change to show before the checks.
        settle(40);
        EXPECT_FALSE(PlayerRecord::isStored());
        EXPECT_FALSE(inMenu());
        EXPECT_EQ(postsTo(server.paths(), c.path), 1) << "no retry";
        h.runtime().scenes().loadScene("Menu");
        h.step();
    }
}

// The limit counts characters, not bytes, and applies after the dropped ones are gone.
// "Ёжик-в-тумане-навсегда" keeps 15 letters (30 bytes); cutting first would leave 12, as three of
// its first 15 characters are hyphens.
TEST(NameNormalize, KeepsWordCharactersAndBlanksUpToFifteen) {
    using frontend::startup::AuthenticationManager;
    struct Case {
        const char* typed;
        const char* kept;
    };
    for (const Case& c :
         {Case{"Ab.c!d", "Abcd"}, Case{"Иван_Петров 12", "Иван_Петров 12"},
          Case{"abcdefghijklmnopqrst", "abcdefghijklmno"}, Case{"Ёжик-в-тумане-навсегда", "Ёжиквтуманенавс"},
          Case{"名前😀", "名前"}, Case{"<b>x</b>", "bxb"}, Case{"", ""}}) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(AuthenticationManager::normalizedName(c.typed), c.kept);
    }
}

}  // namespace
}  // namespace startuptest
