#pragma once
// The dialogue panel of a "Dialog" object: lists the object's lines, adds lines with a chosen voice, edits their
// name and text, removes them, has the back end voice a line and plays the voice back through the mixer group of
// its voice. The lines live in the map's dialogue record; the object keeps only their ids.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/dialog/DialogSlot.h"
#include "editor/placement/SettingsPanel.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiCodecs.h"
#include "level/dialog/DialogRecord.h"
#include "level/mechanisms/ObjDataSave.h"

namespace editor {

class DialogSettings : public SettingsPanel {
public:
    // The reply of the voicing request: {"Data":{"Bot_id":int,"file_id":"..."}}.
    struct Data {
        std::int32_t Bot_id = 0;
        std::string file_id;

        ENGINE_REFLECT(Data, Bot_id, file_id)
    };
    struct JsonData {
        DialogSettings::Data Data;

        ENGINE_REFLECT(JsonData, Data)
    };

    // The panel of the editor scene; set when it wakes.
    static engine::Ref<DialogSettings> dialogSettings;

    engine::Ref<engine::GameObject> DialogSettingsUI;
    engine::Ref<engine::GameObject> loading;
    engine::Ref<engine::GameObject> Erorr;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<editor::DialogSlot> DialogSlot;  // the row template
    engine::Ref<engine::Transform> Contener;
    engine::Ref<level::ObjDataSave> TargetDialog;
    engine::Ref<engine::InputField> NameEdit;
    engine::Ref<engine::InputField> TextEdit;
    engine::Ref<editor::DialogSlot> TargetSlotEdit;
    std::vector<engine::Sprite> AvaSprites;  // per voice id
    std::shared_ptr<engine::AudioMixerGroup> GirlRobot;
    std::shared_ptr<engine::AudioMixerGroup> MenRobot;
    std::vector<engine::Ref<editor::DialogSlot>> Slots;

    ENGINE_REFLECT(DialogSettings, DialogSettingsUI, loading, Erorr, audioSource, DialogSlot, Contener, NameEdit,
                   TextEdit, AvaSprites, GirlRobot, MenRobot)

    bool opensHandle(std::string_view handleName) const override { return handleName == "Dialog"; }
    void openFor(level::ObjDataSave& target) override;

    void awake() override;
    void onDestroy() override;

    // The map's dialogue record, kept by the editor scene.
    level::SaveDialogJSON& SavingDialogs() const;

    void OpenDialogSettings();
    // Rebuilds the rows of TargetDialog's lines, numbered 1..n.
    void SlotsGen();
    // Adds a line of voice `id` with the language table's default name and text.
    void AddDilaog(std::int32_t id);
    void RemoveDilaog(const editor::DialogSlot& row);
    void EditName(const editor::DialogSlot& row);
    // Both do nothing while no row is being edited.
    void EditNameSave();
    void EditText(const editor::DialogSlot& row);
    void EditTextSave();
    // Drops the voice of a voiced line; otherwise asks the back end to voice it.
    void AydioGeneration(const editor::DialogSlot& row);
    // Fetches the line's recording and plays it once through its voice's mixer group.
    void PlayAydio(const editor::DialogSlot& row);

    // The "language" sent with a voicing: "RU" for the stored languages Russia and Ukraine, else "EN".
    static std::string_view voiceLanguage(std::string_view storedLanguage);

    // The operations the panel's buttons name: "AddDilaog" with the button's voice id, the row operations with the
    // row above the button (nothing without one), and the two saves and the opening.
    static bool hasOperation(std::string_view operation);
    void runOperation(std::string_view operation, std::int32_t id, const editor::DialogSlot* row);

private:
    level::DialogJsonData* lineOf(std::int32_t id) const;
    editor::DialogSlot* makeRow(const std::string& name) const;
    editor::DialogSlot* liveEditedRow();
    // The row becomes the one being edited and the field shows the line's text.
    void beginEdit(const editor::DialogSlot& row, engine::InputField* field, std::string level::DialogJsonData::*text);
    void showVoice(const editor::DialogSlot& row, const level::DialogJsonData& line) const;
    std::shared_ptr<engine::AudioMixerGroup> groupOf(std::int32_t IDGolos) const;
    void failed() const;
    static void show(const engine::Ref<engine::GameObject>& object, bool shown);

    engine::Coroutine voiceLine(std::int32_t id, std::string text, std::int32_t IDGolos);
    engine::Coroutine playLine(level::DialogJsonData line);

    // The line of the row being edited: rows are rebuilt by replies too, so the row is found again by it.
    std::optional<std::int32_t> editedLine_;
};

}  // namespace editor
