#pragma once
// One line cell of the log console: the message in grey for a log line, in red for an exception, as tall as its
// text needs plus a margin.

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"

namespace frontend {

class ConsoleMessage : public engine::Behaviour {
public:
    engine::Ref<engine::LayoutElement> Layout;
    std::int32_t LogInfo = 1;  // 1 a log line, 2 an exception
    std::string Text;
    engine::Ref<engine::Text> MessageText;

    ENGINE_REFLECT(ConsoleMessage, Layout, MessageText)

    // Takes "ScrollCellIndex" from the console's list.
    void awake() override;
    // Shows the console's line idx; an index beyond its lines shows nothing.
    void ScrollCellIndex(int idx);
};

}  // namespace frontend
