#pragma once
// The in-game log console, one kept across scenes: it mirrors the engine's log lines of the kinds "Log" and
// "Exception" in a scrolling list and opens on more than four fingers or the key "`".

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/RecyclingList.h"
#include "frontend/menu/CellSource.h"

namespace frontend {

class Consol : public engine::Behaviour, public CellSource {
public:
    struct log {
        std::int32_t LogInfo = 1;  // 1 for "Log", 2 for "Exception"
        std::string Text;
        ENGINE_REFLECT(log, LogInfo, Text)
    };
    struct Logs {
        std::vector<log> logs;
        ENGINE_REFLECT(Logs, logs)
    };

    // The console of the process; absent before the first starts.
    static engine::Ref<Consol> _Consol;

    engine::Ref<engine::GameObject> consol;  // the console panel
    engine::Ref<engine::GameObject> item;    // the line cell template
    engine::Ref<engine::RecyclingList> list;
    Logs LogsData;

    ENGINE_REFLECT(Consol, consol, item, list)

    // Takes "Hide" as a message.
    void awake() override;
    // A second console destroys its own object; the first becomes `_Consol` and is kept across scene loads.
    void start() override;
    // Starts an empty line list and listens to the log.
    void onEnable() override;
    void onDisable() override;
    // Opens the console on more than four touches or while "`" is held, with the list refilled from its end.
    void update() override;
    // Hides the console panel (its close button).
    void Hide();

    // The engine's log listener: "Log" and "Exception" lines are kept (without stack trace) and shown; after
    // every message, while the console is shown, the list scrolls to its last line.
    void HandleLog(const std::string& message, const std::string& stackTrace, engine::LogKind kind);
    // Waits 0.1 s, then scrolls the list to the cell at the speed.
    engine::Coroutine DelayedScroll(int index, float speed);

private:
    int listener_ = -1;
    bool redrawing_ = false;
};

}  // namespace frontend
