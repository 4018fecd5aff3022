/*
 * Edits the dialogue lines of one object at a time. Button names are looked up in a table and lead
 * to operations that find a line by its id, change it in the map's record and mostly rebuild the
 * rows from the object's id list. The target must be set before the rows are built, which openFor
 * sees to. Voicing and playback are coroutines: the record and the rows can change while they
 * wait, so they carry copies, and voicing looks its line up again before writing. The id in
 * editedLine_ ties an open edit to its line across rebuilds.
 */
#include "editor/dialog/DialogSettings.h"

#include <algorithm>
#include <cctype>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/http/HttpClient.h"
#include "engine/json/Parse.h"
#include "engine/json/Record.h"
#include "engine/prefs/Preferences.h"
#include "engine/resources/ObjectCloner.h"
#include "engine/text/NumberText.h"
#include "frontend/backend/BackendRequest.h"
#include "frontend/backend/Endpoints.h"
#include "frontend/backend/VoiceRecording.h"
#include "level/dialog/MapDialogs.h"
#include "level/language/LanguageControler.h"

namespace editor {

namespace {

constexpr std::string_view kDefaultName = "Name";
constexpr std::string_view kDefaultText = "Dialogue text";

// Texts of different length never match, because both ends are given to std::equal. The cast is
// required, as std::tolower is undefined for negative char values. Folding goes byte by byte, so
// in the "C" locale letters outside ASCII must be identical.
bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// The current language's translation of a scene text; "" when the table has none.
std::string translated(std::string_view original) {
    const level::LanguageControler* languages = level::LanguageControler::languageControler.get();
    if (!languages) return {};
    // The first matching entry wins; a later duplicate of the same text is not reached.
    for (const auto& entry : languages->saveLanguages.slotSave)
        if (sameIgnoringCase(entry.original, original)) return entry.translation;
    return {};
}

// What an operation needs from the button that names it: nothing, the button's id, or the row the
// button sits in.
enum class Takes { Nothing, Id, Row };

using Plain = void (DialogSettings::*)();
using OnRow = void (DialogSettings::*)(const editor::DialogSlot&);

// takes decides which pointer runOperation follows, and it does so without a null check: a Nothing
// entry must fill plain and a Row entry must fill onRow. An Id entry fills neither, because
// runOperation calls AddDilaog directly.
struct Operation {
    Takes takes;
    Plain plain = nullptr;
    OnRow onRow = nullptr;
};

// The transparent std::less<> lets a string_view be looked up without building a std::string. The
// keys must match the names the buttons carry letter for letter, unusual spellings included.
const std::map<std::string, Operation, std::less<>>& operations() {
    static const std::map<std::string, Operation, std::less<>> table{
        {"OpenDialogSettings", {Takes::Nothing, &DialogSettings::OpenDialogSettings}},
        {"EditNameSave", {Takes::Nothing, &DialogSettings::EditNameSave}},
        {"EditTextSave", {Takes::Nothing, &DialogSettings::EditTextSave}},
        {"AddDilaog", {Takes::Id}},
        {"RemoveDilaog", {Takes::Row, nullptr, &DialogSettings::RemoveDilaog}},
        {"EditName", {Takes::Row, nullptr, &DialogSettings::EditName}},
        {"EditText", {Takes::Row, nullptr, &DialogSettings::EditText}},
        {"AydioGeneration", {Takes::Row, nullptr, &DialogSettings::AydioGeneration}},
        {"PlayAydio", {Takes::Row, nullptr, &DialogSettings::PlayAydio}},
    };
    return table;
}

}  // namespace

engine::Ref<DialogSettings> DialogSettings::dialogSettings;

bool DialogSettings::hasOperation(std::string_view operation) { return operations().contains(operation); }

void DialogSettings::runOperation(std::string_view operation, std::int32_t id, const editor::DialogSlot* row) {
    const auto found = operations().find(operation);
    // An unknown name is ignored without a message; hasOperation is the way to test a name
    // beforehand.
    if (found == operations().end()) return;
    const Operation& run = found->second;
    if (run.takes == Takes::Nothing) (this->*run.plain)();
    if (run.takes == Takes::Id) AddDilaog(id);
    if (run.takes == Takes::Row && row) (this->*run.onRow)(*row);
}

std::string_view DialogSettings::voiceLanguage(std::string_view storedLanguage) {
    // The match is exact, so any other spelling or case of these two names gives "EN".
    return storedLanguage == "Россия" || storedLanguage == "Украина" ? "RU" : "EN";
}

void DialogSettings::awake() { dialogSettings = this; }

void DialogSettings::onDestroy() {
    // Checked so that a panel destroyed after another one has woken does not clear the newer
    // panel's reference.
    if (dialogSettings.get() == this) dialogSettings.reset();
}

void DialogSettings::openFor(level::ObjDataSave& target) {
    TargetDialog = &target;
    OpenDialogSettings();
}

level::SaveDialogJSON& DialogSettings::SavingDialogs() const {
    return gameObject().scene().service<level::MapDialogs>().SavingDialogs;
}

void DialogSettings::show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* live = object.get()) live->setActive(shown);
}

void DialogSettings::failed() const { show(Erorr, true); }

// The pointer leads into the record's vector, so adding or removing a line can invalidate it; look
// the line up again after either, and after a co_await. It is null when no line has the id.
level::DialogJsonData* DialogSettings::lineOf(std::int32_t id) const {
    auto& lines = SavingDialogs().DialogPackData;
    const auto found = std::find_if(lines.begin(), lines.end(), [id](const auto& line) { return line.ID == id; });
    return found == lines.end() ? nullptr : &*found;
}

void DialogSettings::OpenDialogSettings() {
    show(DialogSettingsUI, true);
    SlotsGen();
}

// Clones the template row under Contener and switches the copy on, whatever the template's own
// state. It returns null when the template is gone or cannot be cloned, so callers must check. The
// caller does not own the row; SlotsGen destroys it through Slots.
editor::DialogSlot* DialogSettings::makeRow(const std::string& name) const {
    editor::DialogSlot* templateRow = DialogSlot.get();
    if (!templateRow) return nullptr;
    engine::GameObject& original = templateRow->gameObject();
    engine::GameObject* made = engine::resources::ObjectCloner::clone(original, original.transform().position(),
                                                                      original.transform().rotation(), Contener.get());
    if (!made) return nullptr;
    made->setName(name);
    made->setActive(true);
    return made->getComponent<editor::DialogSlot>();
}

// A voice id without a sprite leaves the avatar as it is: with four sprites, ids 0 to 3 change it.
// The play and mute icons are always set to opposite states.
void DialogSettings::showVoice(const editor::DialogSlot& row, const level::DialogJsonData& line) const {
    if (engine::Image* avatar = row.GolosAva.get();
        avatar && line.IDGolos >= 0 && static_cast<std::size_t>(line.IDGolos) < AvaSprites.size())
        avatar->sprite = AvaSprites[static_cast<std::size_t>(line.IDGolos)];
    if (engine::Text* name = row.NameUI.get()) name->text = line.DialogName;
    if (engine::Text* text = row.TextUI.get()) text->text = line.DialogText;
    if (engine::Image* voiced = row.PlayUI.get()) voiced->gameObject().setActive(line.AudioDownliad);
    if (engine::Image* muted = row.MutUI.get()) muted->gameObject().setActive(!line.AudioDownliad);
}

// Destroys the current rows before building new ones, so a caller must not use a row it was handed
// once this has run. Without a target the list simply ends up empty.
void DialogSettings::SlotsGen() {
    for (const engine::Ref<editor::DialogSlot>& row : Slots)
        if (editor::DialogSlot* live = row.get()) engine::destroy(&live->gameObject());
    Slots.clear();
    const level::ObjDataSave* dialog = TargetDialog.get();
    if (!dialog) return;
    for (std::size_t i = 0; i < dialog->Dialogs.size(); ++i) {
        // The object's name counts from 0 and the visible number from 1: the first row is named
        // "0" and shows 1.
        editor::DialogSlot* row = makeRow(engine::text::intText(static_cast<std::int32_t>(i)));
        if (!row) return;
        Slots.push_back(row);
        row->IDBD = dialog->Dialogs[i];
        if (engine::Text* number = row->IDUI.get())
            number->text = engine::text::intText(static_cast<std::int32_t>(i + 1));
        // A row whose id has no line keeps the template's look.
        if (const level::DialogJsonData* line = lineOf(row->IDBD)) showVoice(*row, *line);
    }
    // The row being edited was destroyed above, so TargetSlotEdit is moved to the new row of the
    // same line.
    liveEditedRow();
}

void DialogSettings::AddDilaog(std::int32_t id) {
    level::ObjDataSave* dialog = TargetDialog.get();
    if (!dialog) return;
    level::SaveDialogJSON& record = SavingDialogs();
    // Counts the lines of the whole map before the new one goes in: with 7 lines in the map the
    // row shows 8, until a rebuild numbers this object's rows from 1.
    const auto linesBefore = static_cast<std::int32_t>(record.DialogPackData.size());
    // This reference points into the record, so no line may be added or removed before its last
    // use below.
    level::DialogJsonData& line = level::addDialogLine(record);
    line.BotID.clear();
    line.FileID.clear();
    line.DialogText = translated(kDefaultText);
    line.DialogName = translated(kDefaultName);
    line.IDGolos = id;
    // Stored before the row is made, so a missing template costs only the row and not the line.
    dialog->Dialogs.push_back(line.ID);
    // The new row is not rebuilt: it keeps the template's avatar and icons until the next rebuild.
    editor::DialogSlot* row = makeRow(engine::text::intText(line.ID));
    if (!row) return;
    Slots.push_back(row);
    row->IDBD = line.ID;
    if (engine::Text* number = row->IDUI.get()) number->text = engine::text::intText(linesBefore + 1);
    if (engine::Text* name = row->NameUI.get()) name->text = line.DialogName;
    if (engine::Text* text = row->TextUI.get()) text->text = line.DialogText;
}

void DialogSettings::RemoveDilaog(const editor::DialogSlot& row) {
    // Copied first, because SlotsGen destroys the row this reference belongs to.
    const std::int32_t id = row.IDBD;
    if (level::ObjDataSave* dialog = TargetDialog.get()) {
        auto& ids = dialog->Dialogs;
        if (auto found = std::find(ids.begin(), ids.end(), id); found != ids.end()) ids.erase(found);
    }
    level::removeDialogLine(SavingDialogs(), id);
    SlotsGen();
}

editor::DialogSlot* DialogSettings::liveEditedRow() {
    if (!editedLine_) return nullptr;
    if (editor::DialogSlot* row = TargetSlotEdit.get(); row && row->IDBD == *editedLine_) return row;
    TargetSlotEdit.reset();
    for (const engine::Ref<editor::DialogSlot>& row : Slots)
        if (editor::DialogSlot* live = row.get(); live && live->IDBD == *editedLine_) {
            TargetSlotEdit = live;
            break;
        }
    return TargetSlotEdit.get();
}

// The member pointer selects which string of the line fills the field, so name and text share this
// code. If the line is missing, the field keeps its content but the edit still begins.
void DialogSettings::beginEdit(const editor::DialogSlot& row, engine::InputField* field,
                               std::string level::DialogJsonData::*text) {
    if (const level::DialogJsonData* line = lineOf(row.IDBD); line && field) field->setText(line->*text);
    // The operations take rows as const, but the rows are clones created as non-const objects, so
    // casting the const away is allowed.
    TargetSlotEdit = const_cast<editor::DialogSlot*>(&row);
    editedLine_ = row.IDBD;
}

void DialogSettings::EditName(const editor::DialogSlot& row) {
    beginEdit(row, NameEdit.get(), &level::DialogJsonData::DialogName);
}

void DialogSettings::EditNameSave() {
    if (!editedLine_) return;
    const std::string name = NameEdit ? NameEdit->text() : std::string();
    // The recording is kept, since voiceLine sends only the text and not the name. The label is
    // updated directly below because this save does not rebuild the rows.
    if (level::DialogJsonData* line = lineOf(*editedLine_)) line->DialogName = name;
    if (editor::DialogSlot* row = liveEditedRow())
        if (engine::Text* shown = row->NameUI.get()) shown->text = name;
}

void DialogSettings::EditText(const editor::DialogSlot& row) {
    beginEdit(row, TextEdit.get(), &level::DialogJsonData::DialogText);
}

void DialogSettings::EditTextSave() {
    if (!editedLine_) return;
    const std::string text = TextEdit ? TextEdit->text() : std::string();
    if (level::DialogJsonData* line = lineOf(*editedLine_)) {
        // The recording spoke the old text.
        line->DialogText = text;
        line->AudioDownliad = false;
        line->BotID.clear();
        line->FileID.clear();
    }
    if (editor::DialogSlot* row = liveEditedRow())
        if (engine::Text* shown = row->TextUI.get()) shown->text = text;
    // Rebuilt so that the play and mute icons follow the dropped recording.
    SlotsGen();
}

void DialogSettings::AydioGeneration(const editor::DialogSlot& row) {
    level::DialogJsonData* line = lineOf(row.IDBD);
    if (!line) return;
    // On a voiced line this press only discards the recording; a second press is needed to request
    // a new one.
    if (line->AudioDownliad) {
        line->AudioDownliad = false;
        line->BotID.clear();
        line->FileID.clear();
        SlotsGen();
        return;
    }
    show(loading, true);
    // The id, text and voice go in by value because the line pointer may no longer be valid when
    // the reply arrives.
    startCoroutine(voiceLine(line->ID, line->DialogText, line->IDGolos));
}

engine::Coroutine DialogSettings::voiceLine(std::int32_t id, std::string text, std::int32_t IDGolos) {
    const std::string language(
        voiceLanguage(engine::prefs::Preferences::store().getString(level::LanguageControler::kKey)));
    frontend::BackendRequest request(*this, frontend::endpoints::LoadTGAudioID,
                                     {text, level::voiceGender(IDGolos), language});
    co_await request;
    // Hidden before the reply is examined, so every exit below leaves the loading sign off.
    show(loading, false);
    if (!request.replied()) {
        failed();
        co_return;
    }
    const std::string& reply = request.reply();
    auto document = engine::json::parse<nlohmann::json>(reply);
    // A reply that is not an object with a "Data" member leaves the line unchanged and does not
    // show the error object.
    if (!document || !document.value().is_object() || !document.value().contains("Data")) co_return;
    auto parsed = engine::json::read<JsonData>(reply);
    if (!parsed) co_return;
    // The voice belongs to the text that was sent: a line removed or edited meanwhile keeps what it has.
    level::DialogJsonData* line = lineOf(id);
    if (!line || line->DialogText != text) co_return;
    line->AudioDownliad = true;
    // The reply carries this id as a number and the line keeps it as text: 12 becomes "12".
    // playLine later sends it back in that form.
    line->BotID = engine::text::intText(parsed.value().Data.Bot_id);
    line->FileID = parsed.value().Data.file_id;
    SlotsGen();
}

std::shared_ptr<engine::AudioMixerGroup> DialogSettings::groupOf(std::int32_t IDGolos) const {
    const std::string_view group = level::voiceMixerGroup(IDGolos);
    if (group == "GirlRobot") return GirlRobot;
    if (group == "MenRobot") return MenRobot;
    return nullptr;
}

void DialogSettings::PlayAydio(const editor::DialogSlot& row) {
    const level::DialogJsonData* line = lineOf(row.IDBD);
    if (!line) return;
    show(loading, true);
    // Set on every play, null included, so that the group of an earlier robot voice does not stay
    // on the source for a voice without one.
    if (engine::AudioSource* source = audioSource.get()) source->setOutputAudioMixerGroup(groupOf(line->IDGolos));
    startCoroutine(playLine(*line));
}

// Takes the line by value, so editing or removing it during the two requests does not affect this
// playback.
engine::Coroutine DialogSettings::playLine(level::DialogJsonData line) {
    const engine::prefs::PreferenceStore& store = engine::prefs::Preferences::store();
    const std::int32_t slot = store.getInt("MapPackTarget");
    const std::int32_t map = store.getInt("TargetMapID");
    // The last argument joins both numbers: slot 3 and map 12 give "3Map-12".
    frontend::BackendRequest address(
        *this, frontend::endpoints::EditorLoadTGAudioURL,
        {line.BotID, line.FileID, slot, map, engine::text::intText(slot) + "Map-" + engine::text::intText(map)});
    co_await address;
    // Only a web address is fetched: a refusal or any other reply is no recording.
    if (!address.replied() || !frontend::VoiceRecording::isAddress(address.reply())) {
        show(loading, false);
        failed();
        // The reply is cut to 80 bytes so that a long one does not flood the log; a shorter one is
        // logged whole.
        engine::Log::error("PlayAydio | " + (address.replied()
                                                 ? "no recording address: " + address.reply().substr(0, 80)
                                                 : address.error()));
        co_return;
    }
    engine::http::Request fetch = runtime().system<engine::http::HttpClient>().get(address.reply());
    co_await fetch;
    // The loading sign stays on through both requests and goes off here, before the result is
    // checked, so that failures clear it too.
    show(loading, false);
    if (fetch.result() != engine::http::RequestResult::Success) {
        failed();
        engine::Log::error("PlayAydio | " + fetch.error());
        co_return;
    }
    auto clip = frontend::VoiceRecording::decode(fetch.bytes(), "Voice " + engine::text::intText(line.ID));
    if (!clip) {
        failed();
        engine::Log::error("PlayAydio | " + clip.error());
        co_return;
    }
    // Looked up only now, because the source may have been destroyed during the requests; the
    // recording is then dropped quietly.
    engine::AudioSource* source = audioSource.get();
    if (!source) co_return;
    source->setClip(std::move(clip).value());
    source->play();
}

}  // namespace editor
