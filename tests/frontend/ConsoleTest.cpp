// The log console: which log lines it keeps, how a line cell shows them, how it opens, and that one console
// lives across scenes.

#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "frontend/menu/Consol.h"
#include "frontend/menu/ConsoleMessage.h"

namespace menutest {
namespace {

// Builds a console by hand: a root canvas with the component, a hidden panel with the recycling
// list, and an inactive line cell that serves as the template.
class Console : public MenuFixture {
protected:
    engine::ScriptedInput input{engine::InputSystem::current()};

    // The root stays inactive until the component's fields are assigned, so it never wakes without
    // its panel, cell and list. The name lets a test build two consoles and look one up.
    frontend::Consol& buildConsole(const std::string& name = "ConsoleCanvas") {
        engine::GameObject& root = h.createObject(name);
        root.addComponent<engine::RectTransform>();
        root.addComponent<engine::Canvas>();
        root.setActive(false);
        engine::GameObject& panel = h.scene().createObject("Panel", &root.transform());
        panel.addComponent<engine::RectTransform>().sizeDelta = {600, 400};
        // The panel starts hidden, so an active panel later means that the console was opened.
        panel.setActive(false);
        engine::GameObject& listObject = h.scene().createObject("Lines", &panel.transform());
        listObject.addComponent<engine::RectTransform>().sizeDelta = {600, 400};
        auto& list = listObject.addComponent<engine::RecyclingList>();
        // The template hangs under the root and not under the list, so it isn't counted as one of
        // the shown lines.
        engine::GameObject& cell = h.scene().createObject("Line", &root.transform());
        cell.setActive(false);
        cell.addComponent<engine::RectTransform>().sizeDelta = {600, 30};
        auto& message = cell.addComponent<frontend::ConsoleMessage>();
        message.Layout = &cell.addComponent<engine::LayoutElement>();
        engine::GameObject& text = h.scene().createObject("Text", &cell.transform());
        text.addComponent<engine::RectTransform>().sizeDelta = {600, 30};
        message.MessageText = &text.addComponent<engine::Text>();
        auto& console = root.addComponent<frontend::Consol>();
        console.consol = &panel;
        console.item = &cell;
        console.list = &list;
        root.setActive(true);
        return console;
    }

    // Returns the messages in the list's cell order and skips cells that have no live object at
    // the moment.
    std::vector<frontend::ConsoleMessage*> shownLines(frontend::Consol& console) {
        std::vector<frontend::ConsoleMessage*> lines;
        for (const auto& cell : console.list->cells())
            if (engine::GameObject* object = cell.object.get())
                lines.push_back(object->getComponent<frontend::ConsoleMessage>());
        return lines;
    }
};

TEST_F(Console, KeepsLogAndExceptionLinesOnlyWithoutTheirStackTrace) {
    frontend::Consol& console = buildConsole();
    h.step();
    // One log line, whether the console keeps it, and the LogInfo it is stored with; info doesn't
    // matter for a line that isn't kept.
    struct Case {
        engine::LogMessage message;
        bool kept;
        int info;
    };
    const Case cases[] = {
        {{"plain line", "", engine::LogKind::Log}, true, 1},
        {{"a warning", "", engine::LogKind::Warning}, false, 0},
        {{"an error", "at somewhere()", engine::LogKind::Error}, false, 0},
        {{"it threw", "at Menu::start()\nat Runtime::step()", engine::LogKind::Exception}, true, 2},
    };
    std::size_t expected = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.text);
        // No frame is stepped before the checks, so the console must take the line in during the
        // write itself.
        engine::Log::write(c.message);
        // Grows only for kept lines, so a warning or error that slipped in would fail the size
        // check in its own round.
        if (c.kept) ++expected;
        ASSERT_EQ(console.LogsData.logs.size(), expected);
        if (!c.kept) continue;
        EXPECT_EQ(console.LogsData.logs.back().Text, c.message.text);
        EXPECT_EQ(console.LogsData.logs.back().LogInfo, c.info);
    }
    // The list's count follows the stored lines: the plain one and the exception.
    EXPECT_EQ(console.list->totalCount(), 2);
}

TEST_F(Console, ALineCellIsGreyForLogsRedForExceptionsAndAsTallAsItsText) {
    frontend::Consol& console = buildConsole();
    h.step();
    engine::Log::info("first");
    engine::Log::exception("broken", "trace");
    // Nothing opens the panel in this test, so it is shown by hand. The refill then creates the
    // cells that shownLines reads.
    console.consol->setActive(true);
    console.list->refillCells();
    auto lines = shownLines(console);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->MessageText->text, "<color=#D9D9D9>first</color>");
    EXPECT_EQ(lines[1]->MessageText->text, "<color=red>broken</color>");
    EXPECT_EQ(lines[1]->LogInfo, 2);
    // The cell is 17 higher than its text needs. The next check makes sure that the text height
    // isn't zero, as otherwise this one would prove little.
    EXPECT_EQ(lines[0]->Layout->preferredHeight, lines[0]->MessageText->preferredHeight() + 17.0f);
    EXPECT_GT(lines[0]->Layout->preferredHeight, 17.0f);
}

TEST_F(Console, OpensOnMoreThanFourFingersOrTheBackquoteKey) {
    frontend::Consol& console = buildConsole();
    h.step();
    // Four fingers at x 100, 150, 200 and 250 are the most that must not open the console; the
    // fifth is the first that does.
    for (int finger = 0; finger < 4; ++finger) input.touchDown(finger, {100.0f + 50 * finger, 100});
    h.step();
    EXPECT_FALSE(console.consol->activeSelf());
    input.touchDown(4, {400, 100});
    h.step();
    EXPECT_TRUE(console.consol->activeSelf());

    console.consol->setActive(false);
    for (int finger = 0; finger < 5; ++finger) input.touchUp(finger);
    h.step();  // lifted fingers still count in the frame they end
    console.consol->setActive(false);
    h.step();
    EXPECT_FALSE(console.consol->activeSelf());
    // The panel has just stayed closed for a whole frame without fingers, so the key alone opens
    // it here.
    input.press("`");
    h.step();
    EXPECT_TRUE(console.consol->activeSelf());
}

TEST_F(Console, WhileShownEachMessageScrollsToTheLastLineAfterATenthOfASecond) {
    frontend::Consol& console = buildConsole();
    h.step();
    // Forty lines don't fit: even at the template's height of 30 they need 1200, and the list is
    // 400 high. The last line can therefore be reached only by scrolling.
    for (int i = 0; i < 40; ++i) engine::Log::info("line " + std::to_string(i));
    console.consol->setActive(true);
    console.list->refillCells();
    // The list begins at the first line, so the later position must come from the scroll.
    ASSERT_EQ(console.list->cells().front().index, 0);
    engine::Log::warning("not kept, still scrolls");
    h.step(0.05f);
    EXPECT_FALSE(console.list->isScrolling());
    // 0.05 + 0.06 = 0.11 s, just past the tenth of a second; the check before it was still inside
    // the delay.
    h.step(0.06f);
    EXPECT_TRUE(console.list->isScrolling());
    h.runFor(2.0f);
    // The last index is 39, as the warning started the scroll without becoming a line.
    EXPECT_EQ(console.list->cells().back().index, 39);
}

TEST_F(Console, OneConsoleLivesAcrossScenesAndASecondDestroysItself) {
    frontend::Consol& first = buildConsole("FirstConsole");
    // A weak reference, because the second console is gone after the following frames and must
    // only be tested for that.
    engine::Ref<frontend::Consol> second(&buildConsole("SecondConsole"));
    h.step();
    h.step();
    EXPECT_EQ(frontend::Consol::_Consol.get(), &first);
    EXPECT_FALSE(second);
    // The whole object goes, not just the component on it.
    EXPECT_FALSE(h.find("SecondConsole"));
    // The first console has moved to the persistent scene, which is what lets it survive the scene
    // load below.
    EXPECT_EQ(&first.gameObject().scene(), &h.runtime().scenes().persistentScene());

    h.runtime().scenes().registerScene("Other", [](engine::Scene&) { return true; });
    h.runtime().scenes().loadScene("Other");
    h.step();
    ASSERT_TRUE(frontend::Consol::_Consol);
    // Logging after the load shows that the console is still listening, not merely still alive.
    engine::Log::info("after the load");
    EXPECT_EQ(frontend::Consol::_Consol->LogsData.logs.back().Text, "after the load");
}

TEST_F(Console, EnablingAgainStartsAnEmptyList) {
    frontend::Consol& console = buildConsole();
    h.step();
    engine::Log::info("old");
    console.setEnabled(false);
    // Written while the console is disabled, so it isn't recorded. Enabling also drops "old",
    // which leaves the list empty.
    engine::Log::info("unheard");
    console.setEnabled(true);
    EXPECT_TRUE(console.LogsData.logs.empty());
    EXPECT_EQ(console.list->totalCount(), 0);
}

}  // namespace
}  // namespace menutest
