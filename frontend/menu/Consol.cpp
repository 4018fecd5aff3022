/*
 * Collects log lines while enabled and shows them in a recycling list. The log listener passes
 * each message to HandleLog, which stores the line, updates the list's row count and starts a
 * delayed scroll if the panel is visible. The line cells read their text back from LogsData by
 * row, so the vector and the list's count have to stay in step.
 */
#include "frontend/menu/Consol.h"

#include <any>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"

namespace frontend {
namespace {

constexpr int kOpeningTouches = 4;  // more fingers than this open the console
constexpr float kScrollSpeed = 1000.0f;
constexpr float kScrollDelay = 0.1f;

}  // namespace

engine::Ref<Consol> Consol::_Consol;

void Consol::awake() {
    setCellTemplate(item.get(), transform());
    onMessage("Hide", [this](const std::any&) { Hide(); });
}

void Consol::Hide() {
    if (engine::GameObject* panel = consol.get()) panel->setActive(false);
}

void Consol::start() {
    if (_Consol && _Consol.get() != this) {
        // Returning here leaves _Consol pointing at the first console, which stays in charge.
        runtime().destroy(&gameObject());
        return;
    }
    _Consol = this;
    // The root object is kept, so everything else under the same root survives scene loads too.
    runtime().scenes().keepAcrossLoads(transform().root().gameObject());
}

void Consol::onEnable() {
    LogsData = Logs{};
    // The count goes back to 0 together with the emptied LogsData; awake must already have set the
    // template, or serveList refuses.
    if (engine::RecyclingList* lines = list.get()) serveList(*lines, 0);
    listener_ = engine::Log::addListener(
        [this](const engine::LogMessage& message) { HandleLog(message.text, message.stackTrace, message.kind); });
}

void Consol::onDisable() {
    engine::Log::removeListener(listener_);
    listener_ = -1;
}

void Consol::update() {
    const engine::InputSystem& input = engine::InputSystem::current();
    // Four touches without the key leave the panel as it is; five open it.
    if (input.touchCount() <= kOpeningTouches && !input.getKey("`")) return;
    if (engine::GameObject* panel = consol.get()) panel->setActive(true);
    if (engine::RecyclingList* lines = list.get()) lines->refillCellsFromEnd();
}

void Consol::HandleLog(const std::string& message, const std::string&, engine::LogKind kind) {
    if (kind == engine::LogKind::Log || kind == engine::LogKind::Exception) {
        LogsData.logs.push_back({kind == engine::LogKind::Log ? 1 : 2, message});
        // A line logged while the list redraws (a cell that failed to build) waits for the next redraw.
        if (engine::RecyclingList* lines = list.get(); lines && !redrawing_) {
            // refreshCells may itself log and so re-enter HandleLog; the flag stops that from
            // nesting another redraw.
            redrawing_ = true;
            lines->setTotalCount(static_cast<int>(LogsData.logs.size()));
            lines->refreshCells();
            redrawing_ = false;
        }
    }
    engine::GameObject* panel = consol.get();
    if (panel && panel->activeInHierarchy())
        startCoroutine(DelayedScroll(static_cast<int>(LogsData.logs.size()) - 1, kScrollSpeed));
}

engine::Coroutine Consol::DelayedScroll(int index, float speed) {
    co_await engine::WaitForSeconds{kScrollDelay};
    // The list is looked up after the wait, so one destroyed meanwhile is skipped.
    if (engine::RecyclingList* lines = list.get()) lines->scrollToCell(index, speed);
}

}  // namespace frontend
