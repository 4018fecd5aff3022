// The dialogue panel: rows of a Dialog object's lines, adding, editing and removing lines, voicing a line through
// the back end and playing its recording through the voice's mixer group.

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "editor/dialog/DialogSettings.h"
#include "engine/audio/AudioMixer.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/testing/Harness.h"
#include "engine/ui/InputField.h"
#include "frontend/backend/BackendAddress.h"
#include "level/dialog/MapDialogs.h"
#include "level/language/LanguageControler.h"
#include "services/backend/Backend.h"
#include "services/backend/BackendServer.h"
#include "tests/engine_http/LocalServer.h"
#include "tests/engine_http/VoiceRecordings.h"

namespace editortest {
namespace {

using level::DialogJsonData;

// A back end for the panel's requests: /LoadTGAudioID answers with the scripted reply, /LoadTGAudioURL gives an
// address by the file id ("good" and "broken" on this server, "ftp" an ftp address, anything else "error"), and
// the recordings are served there. Every posted form is kept.
class VoiceServer {
public:
    // The handlers run on the server's thread while the test runs on its own, so the scripted
    // reply and the kept forms are touched only under the mutex. They are registered before the
    // server starts.
    VoiceServer() {
        local.server.Post("/LoadTGAudioID", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            forms_.push_back({req.path, req.body});
            res.status = status_;
            res.set_content(reply_, "text/plain");
        });
        local.server.Post("/LoadTGAudioURL", [this](const httplib::Request& req, httplib::Response& res) {
            // Reads only the request, so the lock below is held just for storing the form.
            const std::string file = req.get_param_value("FileID");
            {
                std::lock_guard lock(mutex_);
                forms_.push_back({req.path, req.body});
            }
            const std::string address = file == "good" || file == "broken" ? local.url("/" + file + ".wav")
                                        : file == "ftp"                    ? "ftp://127.0.0.1/good.wav"
                                                                           : "error";
            res.set_content(address, "text/plain");
        });
        engine::http::testing::serveVoiceRecordings(local.server);
        local.start();
    }
    // Applies to every later voicing request until it is called again.
    void answer(int status, std::string reply) {
        std::lock_guard lock(mutex_);
        status_ = status;
        reply_ = std::move(reply);
    }
    // Returns a copy taken under the lock, so the caller can look through it while the server
    // thread goes on adding forms.
    std::vector<std::pair<std::string, std::string>> forms() {
        std::lock_guard lock(mutex_);
        return forms_;
    }

private:
    std::mutex mutex_;
    int status_ = 200;
    // Bot_id is a JSON number here, while the line stores it as the text "2".
    std::string reply_ = R"({"Data":{"Bot_id":2,"file_id":"abc"}})";
    // Path and raw body of each request in order of arrival. The body stays undecoded, so tests
    // can check field order and encoding.
    std::vector<std::pair<std::string, std::string>> forms_;

public:
    // Last, so that it is destroyed first: its thread may still be answering a request, and the answer uses the
    // members above.
    engine::http::testing::LocalServer local;
};

// Builds the panel with its template row, its notices and a Dialog object, and points the back end
// address at a local server. Tests fill the record with lines, put ids into dialog->Dialogs and
// open the panel on that object; the loading notice tells them when a request has ended.
class DialogSettingsTest : public ::testing::Test {
protected:
    DialogSettingsTest() {
        // Preferences live in memory, so a test can set the language and the map numbers without
        // touching stored ones.
        engine::prefs::Preferences::install(h.runtime(), std::make_unique<engine::prefs::MemoryPreferenceStore>());
        // The source is global and captures this fixture, so the destructor has to clear it before
        // the fixture is gone.
        frontend::BackendAddress::setSource([this] { return voices.local.url(""); });
        engine::GameObject& tool = h.createObject("Building");
        // Kept inactive until every reference of the panel is set, so that it does not start half
        // wired.
        tool.setActive(false);
        engine::GameObject& ui = h.createObject("UIDialog");
        ui.setActive(false);
        contener = &h.createObject("Rows", &ui.transform()).transform();
        engine::GameObject& row = h.createObject("Row", contener);
        slot = &row.addComponent<editor::DialogSlot>();
        slot->IDUI = &h.createObject("Number", &row.transform()).addComponent<engine::Text>();
        slot->NameUI = &h.createObject("Name", &row.transform()).addComponent<engine::Text>();
        slot->TextUI = &h.createObject("Text", &row.transform()).addComponent<engine::Text>();
        slot->GolosAva = &h.createObject("Avatar", &row.transform()).addComponent<engine::Image>();
        slot->PlayUI = &h.createObject("Voiced", &row.transform()).addComponent<engine::Image>();
        slot->MutUI = &h.createObject("Muted", &row.transform()).addComponent<engine::Image>();
        // A mark on the template: a row that still shows this text found no line to fill it.
        slot->NameUI->text = "template name";
        // The template itself stays hidden, and the rows made from it have to be switched on by
        // the panel.
        row.setActive(false);
        loadingObject = &h.createObject("Loading");
        loadingObject->setActive(false);
        errorObject = &h.createObject("Error");
        errorObject->setActive(false);

        panel = &tool.addComponent<editor::DialogSettings>();
        panel->DialogSettingsUI = &ui;
        panel->loading = loadingObject;
        panel->Erorr = errorObject;
        panel->audioSource = &h.createObject("Voice").addComponent<engine::AudioSource>();
        panel->DialogSlot = slot;
        panel->Contener = contener;
        panel->NameEdit = &h.createObject("NameEdit").addComponent<engine::InputField>();
        panel->TextEdit = &h.createObject("TextEdit").addComponent<engine::InputField>();
        for (const char* name : {"Ava0", "Ava1", "Ava2", "Ava3"})
            panel->AvaSprites.push_back(engine::Sprite{name, engine::TextureRef{name, {}}, {}, {0.5f, 0.5f}});
        // The two mixer groups have different names, so playback tests can see which one a voice
        // was sent to.
        panel->GirlRobot = mixer->addGroup("GirlRobot");
        panel->MenRobot = mixer->addGroup("MenRobot");
        tool.setActive(true);
        dialog = &h.createObject("Dialog").addComponent<level::ObjDataSave>();
        h.step();
    }
    ~DialogSettingsTest() override { frontend::BackendAddress::setSource({}); }

    // Returns the scene's own record, not a copy. Tests put lines in through it and see the
    // panel's changes in the same place.
    level::SaveDialogJSON& record() { return h.scene().service<level::MapDialogs>().SavingDialogs; }

    // A voiced line needs a bot id as well as a file id, so the bot id is filled in exactly when
    // voiced is set.
    static DialogJsonData line(std::int32_t id, std::string name, std::string text, std::int32_t voice = 0,
                               bool voiced = false, std::string file = "") {
        return {id, std::move(name), std::move(text), voice, voiced, voiced ? "2" : "", std::move(file)};
    }

    // Lines 0..2 of which the object shows 2 and 0.
    void twoOfThree() {
        record().DialogPackData = {line(0, "Ada", "zero"), line(1, "Bo", "one", 3, true, "good"),
                                   line(2, "Cy", "two", 1, true, "good")};
        dialog->Dialogs = {2, 0};
    }

    // The member pointer picks which label of each row to read. Rows that no longer exist are
    // skipped, so the result can be shorter than Slots.
    std::vector<std::string> shown(engine::Ref<engine::Text> editor::DialogSlot::*label) const {
        std::vector<std::string> texts;
        for (const auto& row : panel->Slots)
            if (row) texts.push_back(((*row).*label)->text);
        return texts;
    }

    // Steps frames until the condition holds (at most about five seconds).
    bool stepUntil(const std::function<bool()>& done) {
        // 500 rounds of 10 ms each. The pause matters because requests need real time on other
        // threads, while steps alone would race through the frames before a reply arrives.
        for (int i = 0; i < 500; ++i) {
            if (done()) return true;
            h.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Checks once more, as the condition may have come true in the last step.
        return done();
    }

    // Looks the row up on each call, because a rebuild replaces the rows and a reference kept from
    // before it would point at the old one. An index past the end throws.
    editor::DialogSlot& row(std::size_t i) { return *panel->Slots.at(i); }
    // The panel shows its loading notice as long as a request is running, so the tests wait on
    // that.
    bool busy() const { return loadingObject->activeSelf(); }

    // Declared before the harness and so destroyed after it: the server still stands while the
    // scene with its panel is taken down.
    VoiceServer voices;
    engine::testing::Harness h;
    std::shared_ptr<engine::AudioMixer> mixer = engine::AudioMixer::create("Main");
    engine::Transform* contener = nullptr;
    editor::DialogSlot* slot = nullptr;
    engine::GameObject* loadingObject = nullptr;
    engine::GameObject* errorObject = nullptr;
    editor::DialogSettings* panel = nullptr;
    level::ObjDataSave* dialog = nullptr;
};

TEST_F(DialogSettingsTest, OpeningListsTheObjectsLinesNumberedFromOne) {
    twoOfThree();
    dialog->Dialogs.push_back(9);  // an id with no line
    panel->openFor(*dialog);
    EXPECT_EQ(editor::DialogSettings::dialogSettings.get(), panel);
    EXPECT_TRUE(panel->DialogSettingsUI->activeSelf());
    ASSERT_EQ(panel->Slots.size(), 3u);
    EXPECT_EQ(shown(&editor::DialogSlot::IDUI), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(shown(&editor::DialogSlot::NameUI), (std::vector<std::string>{"Cy", "Ada", "template name"}));
    EXPECT_EQ(shown(&editor::DialogSlot::TextUI), (std::vector<std::string>{"two", "zero", ""}));
    // IDBD ties a row to its line by id, while the object's name and the visible number come from
    // the row's place.
    EXPECT_EQ(row(0).IDBD, 2);
    EXPECT_EQ(row(0).gameObject().name(), "0");
    EXPECT_TRUE(row(0).gameObject().activeSelf());
    EXPECT_EQ(row(0).GolosAva->sprite.name, "Ava1");
    EXPECT_TRUE(row(0).PlayUI->gameObject().activeSelf());
    EXPECT_FALSE(row(0).MutUI->gameObject().activeSelf());
    EXPECT_FALSE(row(1).PlayUI->gameObject().activeSelf());
    EXPECT_TRUE(row(1).MutUI->gameObject().activeSelf());
    panel->OpenDialogSettings();
    EXPECT_EQ(panel->Slots.size(), 3u) << "a rebuild replaces the rows";
}

TEST_F(DialogSettingsTest, AddingALineTakesTheNextIdAndTheLanguageTablesTexts) {
    engine::GameObject& languages = h.createObject("Languages");
    auto& controller = languages.addComponent<level::LanguageControler>();
    // The panel looks the default texts up under these keys.
    controller.saveLanguages.slotSave = {{"NAME", "Имя"}, {"dialogue TEXT", "Текст реплики"}};
    twoOfThree();
    panel->openFor(*dialog);
    panel->AddDilaog(3);
    ASSERT_EQ(record().DialogPackData.size(), 4u);
    // Refers into the vector, so it is good only until the next line is added or the record is
    // cleared.
    const DialogJsonData& added = record().DialogPackData.back();
    EXPECT_EQ(added.ID, 3);
    EXPECT_EQ(added.IDGolos, 3);
    EXPECT_EQ(added.DialogName, "Имя");
    EXPECT_EQ(added.DialogText, "Текст реплики");
    EXPECT_FALSE(added.AudioDownliad);
    EXPECT_EQ(dialog->Dialogs, (std::vector<std::int32_t>{2, 0, 3}));
    // Adding appends one row and does not renumber. The new row shows 4, since the record now has
    // four lines, and SlotsGen then numbers it 3 by its place in the object.
    ASSERT_EQ(panel->Slots.size(), 3u);
    EXPECT_EQ(row(2).IDUI->text, "4") << "the record's new line count, not the row's place";
    EXPECT_EQ(row(2).gameObject().name(), "3");
    EXPECT_EQ(row(2).NameUI->text, "Имя");
    panel->SlotsGen();
    EXPECT_EQ(row(2).IDUI->text, "3");
    EXPECT_EQ(row(2).GolosAva->sprite.name, "Ava3");

    // The step lets the destruction take effect, so that the next AddDilaog finds no language
    // table.
    engine::destroy(&languages);
    h.step();
    record().DialogPackData.clear();
    panel->AddDilaog(0);
    EXPECT_EQ(record().DialogPackData.back().ID, 0) << "an empty record starts at 0";
    EXPECT_EQ(record().DialogPackData.back().DialogName, "") << "no language table: no default texts";
}

TEST_F(DialogSettingsTest, RemovingARowTakesItsLineOutOfTheObjectAndTheRecord) {
    twoOfThree();
    panel->openFor(*dialog);
    panel->RemoveDilaog(row(0));
    EXPECT_EQ(dialog->Dialogs, std::vector<std::int32_t>{0});
    ASSERT_EQ(record().DialogPackData.size(), 2u);
    EXPECT_EQ(record().DialogPackData[1].ID, 1);
    EXPECT_EQ(shown(&editor::DialogSlot::IDUI), std::vector<std::string>{"1"});
}

TEST_F(DialogSettingsTest, EditingTheTextOfAVoicedLineDropsItsVoiceAndShowsTheMutedIcon) {
    twoOfThree();
    panel->openFor(*dialog);
    // Loads the current name into the input field and remembers the row. EditNameSave then writes
    // the field to that row's line.
    panel->EditName(row(0));
    EXPECT_EQ(panel->NameEdit->text(), "Cy");
    panel->NameEdit->setText("Cyd");
    panel->EditNameSave();
    EXPECT_EQ(record().DialogPackData[2].DialogName, "Cyd");
    EXPECT_EQ(row(0).NameUI->text, "Cyd");
    EXPECT_TRUE(record().DialogPackData[2].AudioDownliad) << "a new name keeps the voice";

    panel->EditText(row(0));
    EXPECT_EQ(panel->TextEdit->text(), "two");
    panel->TextEdit->setText("deux");
    panel->EditTextSave();
    const DialogJsonData& edited = record().DialogPackData[2];
    EXPECT_EQ(edited.DialogText, "deux");
    // The recording speaks the old words, so a new text clears the flag and both ids together.
    // Changing the name alone does not, as the recording is made from the text.
    EXPECT_FALSE(edited.AudioDownliad);
    EXPECT_EQ(edited.BotID, "");
    EXPECT_EQ(edited.FileID, "");
    EXPECT_EQ(row(0).TextUI->text, "deux");
    EXPECT_TRUE(row(0).MutUI->gameObject().activeSelf());
    EXPECT_FALSE(row(0).PlayUI->gameObject().activeSelf());
}

TEST_F(DialogSettingsTest, TheRowBeingEditedIsFoundAgainAfterARebuildAndSavesWithoutOneDoNothing) {
    twoOfThree();
    panel->openFor(*dialog);
    // With no row chosen both saves must leave the record alone; otherwise the contents of the
    // input fields would overwrite a line.
    panel->EditNameSave();
    panel->EditTextSave();
    EXPECT_EQ(record().DialogPackData[2].DialogName, "Cy") << "no row is being edited";
    EXPECT_EQ(record().DialogPackData[2].DialogText, "two");

    panel->EditName(row(1));
    panel->SlotsGen();  // a voicing reply rebuilds the rows while the name is being edited
    panel->NameEdit->setText("Adele");
    panel->EditNameSave();
    EXPECT_EQ(record().DialogPackData[0].DialogName, "Adele");
    EXPECT_EQ(row(1).NameUI->text, "Adele") << "the live row of the line shows it";
    EXPECT_EQ(panel->TargetSlotEdit.get(), &row(1));
}

// On a voiced line the button works as a switch: it removes the voice and sends nothing. Pressing
// it on an unvoiced line sends a request instead.
TEST_F(DialogSettingsTest, TheVoiceButtonOnAVoicedLineDropsTheVoiceWithoutARequest) {
    twoOfThree();
    panel->openFor(*dialog);
    panel->AydioGeneration(row(0));
    EXPECT_FALSE(record().DialogPackData[2].AudioDownliad);
    EXPECT_EQ(record().DialogPackData[2].FileID, "");
    EXPECT_FALSE(busy());
    // A few frames give a request the chance to show up before the list of forms is checked.
    h.steps(5);
    EXPECT_TRUE(voices.forms().empty());
    EXPECT_TRUE(row(0).MutUI->gameObject().activeSelf());
}

TEST_F(DialogSettingsTest, VoicingSendsTheTextTheVoicesGenderAndTheLanguageAndStoresTheReply) {
    struct Case {
        std::int32_t voice;
        const char* language;
        const char* form;
    };
    // Voices 2 and 3 are sent as he, 0 and 1 as she. Украина and Россия give RU, while США and an
    // empty setting give EN.
    const Case cases[] = {
        {3, "Украина", "text=Hello&gender=he&language=RU"},
        {2, "Россия", "text=Hello&gender=he&language=RU"},
        {1, "США", "text=Hello&gender=she&language=EN"},
        {0, "", "text=Hello&gender=she&language=EN"},
    };
    for (const Case& c : cases) {
        record().DialogPackData = {line(0, "Ada", "Hello", c.voice)};
        dialog->Dialogs = {0};
        engine::prefs::Preferences::store().setString("LanguageSustem", c.language);
        panel->openFor(*dialog);
        // The forms of earlier cases stay in the list, so the check counts from here.
        const std::size_t before = voices.forms().size();
        panel->AydioGeneration(row(0));
        EXPECT_TRUE(busy());
        ASSERT_TRUE(stepUntil([&] { return !busy(); })) << c.language;
        ASSERT_EQ(voices.forms().size(), before + 1);
        EXPECT_EQ(voices.forms().back(), (std::pair<std::string, std::string>{"/LoadTGAudioID", c.form}));
        const DialogJsonData& voiced = record().DialogPackData[0];
        EXPECT_TRUE(voiced.AudioDownliad);
        EXPECT_EQ(voiced.BotID, "2");
        EXPECT_EQ(voiced.FileID, "abc");
        // The reply rebuilds the rows, so row(0) is the new row and already shows the voiced icon.
        EXPECT_TRUE(row(0).PlayUI->gameObject().activeSelf()) << "the rows were rebuilt";
        EXPECT_FALSE(errorObject->activeSelf());
    }
    // The text is Cyrillic, but the language setting is still empty from the last case, so EN is
    // sent: the setting decides, not the text. Each letter is two bytes in UTF-8 and is sent
    // percent-encoded, П as %D0%9F.
    record().DialogPackData = {line(0, "Ada", "Привет", 0)};
    panel->openFor(*dialog);
    panel->AydioGeneration(row(0));
    ASSERT_TRUE(stepUntil([&] { return !busy(); }));
    EXPECT_EQ(voices.forms().back().second, "text=%D0%9F%D1%80%D0%B8%D0%B2%D0%B5%D1%82&gender=she&language=EN");
}

TEST_F(DialogSettingsTest, AFailedVoicingShowsTheErrorNoticeOrEndsSilentlyAndLeavesTheLine) {
    struct Case {
        int status;
        const char* reply;
        bool notice;
    };
    // The error notice appears when the server answers "error" or fails with a status of 500. A
    // reply that is not JSON, or JSON without Data, ends the request without a notice. In all four
    // cases the loading notice goes away and the line stays unvoiced.
    const Case cases[] = {
        {200, "error", true},
        {500, "", true},
        {200, "not json", false},
        {200, R"({"Other":1})", false},
    };
    for (const Case& c : cases) {
        voices.answer(c.status, c.reply);
        // The notice may still be showing from the case before, so it is hidden before each one.
        errorObject->setActive(false);
        record().DialogPackData = {line(0, "Ada", "Hello")};
        dialog->Dialogs = {0};
        panel->openFor(*dialog);
        panel->AydioGeneration(row(0));
        ASSERT_TRUE(stepUntil([&] { return !busy(); })) << c.reply;
        EXPECT_EQ(errorObject->activeSelf(), c.notice) << c.reply;
        EXPECT_FALSE(record().DialogPackData[0].AudioDownliad) << c.reply;
        EXPECT_EQ(record().DialogPackData[0].FileID, "") << c.reply;
    }
}

TEST_F(DialogSettingsTest, AReplyForALineRemovedOrRewrittenMeanwhileChangesNothing) {
    record().DialogPackData = {line(0, "Ada", "Hello"), line(1, "Bo", "Bye")};
    dialog->Dialogs = {0, 1};
    panel->openFor(*dialog);
    panel->AydioGeneration(row(0));
    panel->AydioGeneration(row(1));
    panel->RemoveDilaog(row(0));
    panel->EditText(row(0));
    panel->TextEdit->setText("Later");
    panel->EditTextSave();
    h.steps(2);
    // Waits for both forms as well as the loading notice, because an idle panel alone does not
    // prove that both requests reached the server. The extra steps after it leave room for a late
    // reply to do its work before the record is checked.
    ASSERT_TRUE(stepUntil([&] { return voices.forms().size() == 2 && !busy(); }));
    h.steps(3);
    ASSERT_EQ(record().DialogPackData.size(), 1u);
    EXPECT_EQ(record().DialogPackData[0].DialogText, "Later");
    EXPECT_FALSE(record().DialogPackData[0].AudioDownliad) << "the voice spoke the old text";
}

TEST_F(DialogSettingsTest, PlayingFetchesTheRecordingAndPlaysItOnceThroughTheVoicesGroup) {
    // The two numbers go into the form one by one as PlayerID and MapSlot, and joined as
    // MapSlotID: 3 and 7 give 3Map-7.
    engine::prefs::Preferences::store().setInt("MapPackTarget", 3);
    engine::prefs::Preferences::store().setInt("TargetMapID", 7);
    struct Case {
        std::int32_t voice;
        const char* group;
    };
    // The order matters: voices without a group come after ones that have one, so the last cases
    // also show that the group of the previous playback is taken off the source.
    const Case cases[] = {{3, "MenRobot"}, {1, "GirlRobot"}, {0, nullptr}, {2, nullptr}};
    for (const Case& c : cases) {
        record().DialogPackData = {line(4, "Ada", "Hello", c.voice, true, "good")};
        dialog->Dialogs = {4};
        panel->openFor(*dialog);
        panel->PlayAydio(row(0));
        EXPECT_TRUE(busy());
        ASSERT_TRUE(stepUntil([&] { return !busy(); }));
        EXPECT_EQ(voices.forms().back(),
                  (std::pair<std::string, std::string>{"/LoadTGAudioURL",
                                                       "BotID=2&FileID=good&PlayerID=3&MapSlot=7&MapSlotID=3Map-7"}));
        EXPECT_FALSE(errorObject->activeSelf());
        ASSERT_TRUE(panel->audioSource->clip());
        EXPECT_FLOAT_EQ(panel->audioSource->clip()->length(), 1.0f);
        EXPECT_TRUE(panel->audioSource->isPlaying());
        EXPECT_FALSE(panel->audioSource->loop());
        const auto& group = panel->audioSource->outputAudioMixerGroup();
        if (c.group) {
            ASSERT_TRUE(group) << c.voice;
            EXPECT_EQ(group->name(), c.group);
        } else {
            EXPECT_FALSE(group) << c.voice;
        }
        // Stops the clip so that isPlaying in the next case can only come from that case's own
        // playback.
        panel->audioSource->stop();
    }
}

TEST_F(DialogSettingsTest, ARefusedForeignOrBrokenRecordingShowsTheErrorNoticeAndPlaysNothing) {
    // Three ways to fail: the server gives "error" in place of an address, the address is not
    // http, and the served file does not become a clip. Each ends with the notice, a logged error
    // and no clip on the source.
    for (const char* file : {"missing", "ftp", "broken"}) {
        errorObject->setActive(false);
        h.clearLogs();
        record().DialogPackData = {line(0, "Ada", "Hello", 1, true, file)};
        dialog->Dialogs = {0};
        panel->openFor(*dialog);
        panel->PlayAydio(row(0));
        ASSERT_TRUE(stepUntil([&] { return !busy(); })) << file;
        EXPECT_TRUE(errorObject->activeSelf()) << file;
        EXPECT_FALSE(panel->audioSource->clip()) << file;
        EXPECT_TRUE(h.logged(engine::LogKind::Error, "PlayAydio | ")) << file;
    }
}

// The reference back end voices a line and serves its recording.
class ReferenceVoicingTest : public DialogSettingsTest {
protected:
    // Replaces the address source set by the base class, so the panel talks to this server and not
    // to the scripted one. The base destructor clears it again.
    ReferenceVoicingTest() {
        server.start();
        frontend::BackendAddress::setSource([this] { return server.origin(); });
    }

    backend::Backend backend;
    // Port 0 lets the system pick a free port, which is why the address is asked of the running
    // server. The back end is declared first because the server refers to it.
    backend::BackendServer server{backend, "127.0.0.1", 0};
};

TEST_F(ReferenceVoicingTest, ALineVoicedByTheBackEndPlaysBack) {
    engine::prefs::Preferences::store().setString("LanguageSustem", "Россия");
    record().DialogPackData = {line(0, "Ada", "Привет, мир", 3)};
    dialog->Dialogs = {0};
    panel->openFor(*dialog);
    panel->AydioGeneration(row(0));
    ASSERT_TRUE(stepUntil([&] { return !busy(); }));
    const DialogJsonData& voiced = record().DialogPackData[0];
    // Playback needs the ids stored by the voicing, so there is no point in going on without them.
    ASSERT_TRUE(voiced.AudioDownliad);
    EXPECT_EQ(voiced.BotID, "2") << "the back end's male voice";
    // The file id differs from the scripted one and only its length is checked; playing the line
    // next shows that the back end recognises it.
    EXPECT_EQ(voiced.FileID.size(), 32u);
    panel->PlayAydio(row(0));
    ASSERT_TRUE(stepUntil([&] { return !busy(); }));
    EXPECT_FALSE(errorObject->activeSelf());
    ASSERT_TRUE(panel->audioSource->clip());
    EXPECT_GT(panel->audioSource->clip()->length(), 0.0f);
    EXPECT_EQ(panel->audioSource->outputAudioMixerGroup()->name(), "MenRobot");
}

}  // namespace
}  // namespace editortest
