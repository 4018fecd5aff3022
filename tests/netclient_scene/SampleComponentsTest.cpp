// The scene binding's small sample components: the log printer and the drag window.

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/input/PointerEventData.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"
#include "netclient/connection/Log.h"
#include "netclient/scene/DebugLogger.h"
#include "netclient/scene/OrvaneDragWindow.h"

namespace scenetest {
namespace {

TEST(DebugLogger, PrintsTheLibrarysLogAtItsLevelWhileEnabled) {
    engine::testing::Harness h;
    engine::GameObject& object = h.createObject("Logger");
    auto& logger = object.addComponent<netclient::DebugLogger>();
    struct Case {
        void (*write)(std::string_view, std::string_view);
        engine::LogKind kind;
    };
    // All three writers take a tag and a text, and the printed line joins them as tag, arrow,
    // text. Only the log kind differs.
    const Case cases[] = {{&netclient::Log::Info, engine::LogKind::Log},
                          {&netclient::Log::Warning, engine::LogKind::Warning},
                          {&netclient::Log::Error, engine::LogKind::Error}};
    for (const Case& c : cases) {
        // The text is the same in every case, so clearing first keeps an earlier line from
        // satisfying the check.
        h.clearLogs();
        c.write("Connect", "Config is not valid");
        EXPECT_TRUE(h.logged(c.kind, "Connect-> Config is not valid"));
    }
    // Disabling the component is enough to stop the printing; it stays on its object.
    logger.setEnabled(false);
    h.clearLogs();
    netclient::Log::Error("Connect", "after");
    EXPECT_FALSE(h.logged(engine::LogKind::Error, "after"));
}

TEST(OrvaneDragWindow, ThePanelKeepsItsOffsetFromThePress) {
    engine::testing::Harness h;
    engine::GameObject& panel = h.createObject("Panel");
    panel.addComponent<engine::RectTransform>();
    panel.transform().setPosition({300, 200, 0});
    engine::GameObject& handle = h.createObject("Handle");
    auto& drag = handle.addComponent<netclient::OrvaneDragWindow>();
    // The component sits on the handle but moves the panel, which is a separate object reached
    // through MainObj.
    drag.MainObj = panel.getComponent<engine::RectTransform>();
    engine::PointerEventData pointer;
    pointer.pressPosition = {310, 190};
    drag.onBeginDrag(pointer);
    // The offset is the panel's position minus the press point: 300 - 310 = -10 and 200 - 190 =
    // 10.
    EXPECT_EQ(drag.offset, (engine::Vector2{-10, 10}));
    pointer.position = {400, 100};
    drag.onDrag(pointer);
    // The pointer plus the stored offset gives the new place: 400 - 10 = 390 and 100 + 10 = 110.
    // Without the offset the panel would jump to the pointer.
    EXPECT_EQ(panel.transform().position(), (engine::Vector3{390, 110, 0}));
}

}  // namespace
}  // namespace scenetest
