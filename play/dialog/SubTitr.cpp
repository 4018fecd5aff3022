/*
 * Types queued lines on one repeating timer: each tick adds a character, and the tick after the
 * last one retires the line and starts the next. The queue's front stays in place while its line
 * is on screen, and showing_ tells a line in progress from one merely waiting. The timer keeps
 * running on an empty queue, so lines added later start at a following tick.
 */
#include "play/dialog/SubTitr.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/resources/ObjectCloner.h"
#include "engine/text/Utf8.h"

namespace play {

namespace {

constexpr const char* kTypingKey = "GenerateSubTitr";

}  // namespace

engine::Ref<SubTitr> SubTitr::subTitr;

void SubTitr::awake() { subTitr = this; }

void SubTitr::start() { typeEvery(speedDialaogs); }

void SubTitr::onDestroy() {
    // A later instance may have taken the slot, so only its current holder clears it.
    if (subTitr.get() == this) subTitr = nullptr;
}

// Cancels the schedule under the shared key first, so two typing timers never run together, even
// when a voiced line changes the pace from within a tick.
void SubTitr::typeEvery(float period) {
    cancelInvoke(kTypingKey);
    invokeRepeating(
        kTypingKey, [this] { GenerateSubTitr(); }, 0.0f, period);
}

void SubTitr::GenerateSubTitr() {
    if (saveAllDialog.empty()) return;
    if (showing_ && static_cast<std::size_t>(textCount) < engine::text::codePointCount(dialogSelection)) {
        ++textCount;
        dialogGeneration =
            std::string(engine::text::firstCodePoints(dialogSelection, static_cast<std::size_t>(textCount)));
        if (dialogVievSpawn)
            dialogVievSpawn->text = nameSelection.empty() ? dialogGeneration : nameSelection + " : " + dialogGeneration;
        return;
    }
    if (showing_) {
        saveAllDialog.pop_front();
        showing_ = false;
        // The coroutine gets its own reference, because StartDialogSelection resets
        // dialogVievSpawn for the next line.
        startCoroutine(DestroySubTitr(dialogVievSpawn));
    }
    if (!saveAllDialog.empty()) StartDialogSelection();
}

void SubTitr::StartDialogSelection() {
    const Materials& line = saveAllDialog.front();
    nameSelection = line.name;
    dialogSelection = line.dialog;
    showing_ = true;
    dialogGeneration.clear();
    textCount = 0;
    dialogVievSpawn = nullptr;
    if (subTitrViev) {
        // The container covers the template's own rectangle, so the copy keeps the template's local layout there.
        engine::GameObject* copy = engine::resources::ObjectCloner::clone(subTitrViev->gameObject(), container.get());
        if (copy) {
            copy->setActive(true);
            copy->transform().setAsFirstSibling();
            dialogVievSpawn = copy->getComponent<engine::Text>();
        }
    }
    if (!line.clip) return;
    // Counted in code points, as the typing does: a 3 s clip over 20 characters gives 0.15 s each.
    const std::size_t characters = engine::text::codePointCount(line.dialog);
    // A voiced line without text keeps the current pace: there is nothing to spread over the clip.
    if (characters > 0) typeEvery(line.clip->length() / static_cast<float>(characters));
    if (!audioSource) return;
    // The source is reused by every voiced line, so other voices pass null rather than keep the
    // previous line's group.
    audioSource->setOutputAudioMixerGroup(line.IDGolos == 1 ? GirlRobot : line.IDGolos == 3 ? MenRobot : nullptr);
    audioSource->setClip(line.clip);
    audioSource->play();
}

engine::Coroutine SubTitr::DestroySubTitr(engine::Ref<engine::Text> line) {
    co_await engine::WaitForSeconds{kFadeDelay};
    // The line may have been destroyed during the wait.
    if (!line) co_return;
    if (auto* animator = line->gameObject().getComponent<engine::Animator>()) animator->setBool("distroi", true);
    engine::destroy(&line->gameObject(), kDestroyDelay);
}

}  // namespace play
