/*
 * Drives the event system with touches, mouse input and direct pointer calls, and checks which
 * widget hears of an event and in what order. Probes append entries such as "pad:down#3" to one
 * shared log, so the order across widgets can be compared too. Input given to the script is
 * delivered by the next h.step(), whereas calls on the event system act at once. Screen y grows
 * upwards, and a later sibling lies over an earlier one.
 */
#include "Probe.h"
#include "UiFixture.h"
#include "engine/input/CursorLock.h"
#include "engine/input/OnScreenJoystick.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/SoftMask.h"

namespace {

using engine::PointerHandler;
using uitest::Log;
using uitest::Probe;
using uitest::UiTest;

// Enter, Exit and Scroll are left out, so hovering adds nothing to the log of a probe made with
// the default events.
constexpr unsigned kPressAndDrag = PointerHandler::Down | PointerHandler::Up | PointerHandler::Click |
                                   PointerHandler::BeginDrag | PointerHandler::Drag | PointerHandler::EndDrag;

class PointerRoutingTest : public UiTest {
protected:
    Log log;
    Probe& probe(engine::GameObject& o, unsigned events = kPressAndDrag) { return o.addComponent<Probe>(log, events); }
};

// A drag stays with the widget that was pressed, wherever the finger goes. The pad's finger is
// released over the pad and gives a click; the stick's finger is released over the pad and gives
// only an up and an end.
TEST_F(PointerRoutingTest, EachFingerReachesTheWidgetItPressedByItsId) {
    auto& pad = probe(panel("pad", {0, 0, 500, 500}));
    auto& stick = probe(panel("stick", {500, 0, 500, 500}));
    // Without the threshold a move of a few pixels already begins the drag, as finger 3 does here
    // with 10 pixels each way.
    pad.useThreshold = false;
    stick.useThreshold = false;
    script.touchDown(3, {100, 100});
    script.touchDown(8, {700, 100});
    h.step();
    script.touchMove(8, {720, 130});
    script.touchMove(3, {110, 90});
    h.step();
    script.touchMove(8, {400, 130});  // over the pad now, still the stick's drag
    script.touchUp(3);
    h.step();
    script.touchUp(8);
    h.step();
    // Touches of both fingers interleave in the log, so each widget's entries are compared apart
    // from the other's.
    EXPECT_EQ(uitest::entriesOf(log, "pad"),
              (Log{"pad:down#3", "pad:begin#3", "pad:drag#3", "pad:up#3", "pad:click#3", "pad:end#3"}));
    EXPECT_EQ(uitest::entriesOf(log, "stick"),
              (Log{"stick:down#8", "stick:begin#8", "stick:drag#8", "stick:drag#8", "stick:up#8", "stick:end#8"}));
}

TEST_F(PointerRoutingTest, TheOnScreenJoystickFollowsTheFingerThatPressedItFromTheFirstPixel) {
    auto& stick = panel("Joystick", {0, 0, 400, 400}).addComponent<engine::OnScreenJoystick>();
    // The stick's value is the finger's offset from its press divided by this range: 5 / 100 gives
    // 0.05, and 50 pixels down gives -0.5.
    stick.movementRange = 100;
    script.touchDown(4, {200, 200});
    h.step();
    script.touchDown(9, {300, 300});
    script.touchMove(4, {205, 200});  // inside the drag threshold, yet it counts
    h.step();
    EXPECT_FLOAT_EQ(stick.horizontal(), 0.05f);
    // Finger 9 pressed second, so neither its moves nor its release may change the stick; only
    // finger 4 going up lets go of it.
    script.touchMove(9, {100, 100});
    script.touchMove(4, {200, 150});
    h.step();
    EXPECT_FLOAT_EQ(stick.horizontal(), 0.0f);
    EXPECT_FLOAT_EQ(stick.vertical(), -0.5f);
    script.touchUp(9);
    h.step();
    EXPECT_TRUE(stick.held());
    script.touchUp(4);
    h.step();
    EXPECT_FALSE(stick.held());
}

TEST_F(PointerRoutingTest, ASecondFingerOnTheSameRegionIsReportedWithItsOwnId) {
    probe(panel("pad", {0, 0, 1000, 500}), PointerHandler::Down | PointerHandler::Up);
    events.pointerDown(0, {10, 10});
    events.pointerDown(1, {20, 20});
    events.pointerUp(1, {20, 20});
    events.pointerUp(0, {10, 10});
    EXPECT_EQ(log, (Log{"pad:down#0", "pad:down#1", "pad:up#1", "pad:up#0"}));
    // After a direct pointerUp the pointer's data can still be read. A touch lifted through the
    // script is forgotten instead, as AFingerLiftedLeavesWhatItWasOver shows.
    EXPECT_EQ(events.pointer(0)->pointerId, 0);
}

TEST_F(PointerRoutingTest, DraggingAcrossAButtonInAListScrollsTheListAndCancelsTheClick) {
    engine::GameObject& list = panel("list", {100, 100, 300, 300});
    probe(list, PointerHandler::BeginDrag | PointerHandler::Drag | PointerHandler::EndDrag);
    // Child rectangles are relative to the parent, so the cell covers x 100..400 and y 100..150 on
    // screen.
    engine::GameObject& cell = panel("cell", {0, 0, 300, 50}, &list);
    auto& button = cell.addComponent<engine::Button>();
    probe(cell, PointerHandler::Down | PointerHandler::Up);
    int clicks = 0;
    button.onClick += [&] { ++clicks; };

    events.pointerDown(5, {150, 120});
    events.pointerMove(5, {150, 125});  // inside the threshold: no drag yet
    events.pointerUp(5, {150, 125});
    EXPECT_EQ(clicks, 1);
    log.clear();

    // A move of 40 pixels passes the threshold where 5 did not. The cell handles no drag, so the
    // drag goes to the list above it in the hierarchy.
    events.pointerDown(5, {150, 120});
    events.pointerMove(5, {150, 160});
    events.pointerMove(5, {150, 200});
    events.pointerUp(5, {150, 200});
    EXPECT_EQ(clicks, 1);
    // The cell gets its up as soon as the list's drag begins, before the first drag event. The
    // real release then brings only the end of the drag, and the button counts no click.
    EXPECT_EQ(log, (Log{"cell:down#5", "list:begin#5", "cell:up#5", "list:drag#5", "list:drag#5", "list:end#5"}));
}

TEST_F(PointerRoutingTest, APointerTriggerTakesOnlyTheEventsBoundOnIt) {
    engine::GameObject& list = panel("list", {0, 0, 500, 500});
    probe(list, PointerHandler::BeginDrag | PointerHandler::Drag | PointerHandler::EndDrag);
    // The trigger has handlers for down and up only, so the drag passes through it to the list. As
    // with a button, its up comes when that drag begins and not when the finger is lifted.
    auto& fly = panel("fly", {0, 0, 100, 100}, &list).addComponent<engine::PointerTrigger>();
    fly.pointerDown += [&](engine::PointerEventData& e) { log.push_back("fly held #" + std::to_string(e.pointerId)); };
    fly.pointerUp +=
        [&](engine::PointerEventData& e) { log.push_back("fly released #" + std::to_string(e.pointerId)); };
    events.pointerDown(2, {50, 50});
    events.pointerMove(2, {50, 90});
    events.pointerUp(2, {50, 90});
    EXPECT_EQ(log, (Log{"fly held #2", "list:begin#2", "fly released #2", "list:drag#2", "list:end#2"}));
}

TEST_F(PointerRoutingTest, AClickNeedsTheReleaseOverTheWidgetThatWasPressed) {
    auto& a = panel("a", {0, 0, 100, 100}).addComponent<engine::Button>();
    auto& b = panel("b", {200, 0, 100, 100}).addComponent<engine::Button>();
    int clicksA = 0, clicksB = 0;
    a.onClick += [&] { ++clicksA; };
    b.onClick += [&] { ++clicksB; };
    // Pressing a and releasing over b clicks neither, and the same holds the other way round. The
    // last pair moves the pointer as well but stays over a, which is enough for a click.
    events.pointerDown(0, {50, 50});
    events.pointerUp(0, {250, 50});
    events.pointerDown(0, {250, 50});
    events.pointerUp(0, {50, 50});
    EXPECT_EQ(clicksA + clicksB, 0);
    events.pointerDown(0, {50, 50});
    events.pointerUp(0, {60, 40});
    EXPECT_EQ(clicksA, 1);
}

TEST_F(PointerRoutingTest, EnterAndExitFollowTheHierarchyOfWhatIsUnderThePointer) {
    engine::GameObject& button = panel("button", {0, 0, 200, 100});
    probe(button, PointerHandler::Enter | PointerHandler::Exit);
    engine::GameObject& label = panel("label", {10, 10, 50, 50}, &button);
    probe(label, PointerHandler::Enter | PointerHandler::Exit);
    // The label is a child of the button, so a pointer on the label is still within the button.
    // Going from one to the other therefore logs only the label's events.
    events.pointerMove(-1, {150, 50});
    events.pointerMove(-1, {20, 20});   // onto the label inside the button
    events.pointerMove(-1, {150, 50});  // back to the button only
    events.pointerMove(-1, {20, 20});
    // Leaving both at once reports the inner object first, then its parent.
    events.pointerMove(-1, {500, 400});  // out of both
    EXPECT_EQ(log, (Log{"button:enter#-1", "label:enter#-1", "label:exit#-1", "label:enter#-1", "label:exit#-1",
                        "button:exit#-1"}));
}

TEST_F(PointerRoutingTest, AFingerLiftedLeavesWhatItWasOver) {
    probe(panel("pad", {0, 0, 100, 100}), PointerHandler::Enter | PointerHandler::Exit);
    script.touchDown(2, {50, 50});
    h.step();
    // The finger never moved off the pad; lifting it is what brings the exit and removes the
    // pointer.
    script.touchUp(2);
    h.step();
    EXPECT_EQ(log, (Log{"pad:enter#2", "pad:exit#2"}));
    EXPECT_EQ(events.pointer(2), nullptr);
}

TEST_F(PointerRoutingTest, HitsGoToTheTopmostGraphicThatTakesThem) {
    engine::GameObject& below = panel("below", {0, 0, 500, 500});
    engine::GameObject& above = panel("above", {0, 0, 500, 500});
    EXPECT_EQ(&events.raycast({10, 10})->gameObject(), &above);  // later siblings lie on top
    // Four ways to take the upper panel out of the hit test follow: its own flag, a group that
    // blocks no rays, and being inactive, with a disabled group shown to have no effect. Each time
    // the hit falls to the panel below.
    above.getComponent<engine::Image>()->raycastTarget = false;
    EXPECT_EQ(&events.raycast({10, 10})->gameObject(), &below);
    above.getComponent<engine::Image>()->raycastTarget = true;
    above.addComponent<engine::CanvasGroup>().blocksRaycasts = false;
    EXPECT_EQ(&events.raycast({10, 10})->gameObject(), &below);
    above.getComponent<engine::CanvasGroup>()->setEnabled(false);
    EXPECT_EQ(&events.raycast({10, 10})->gameObject(), &above);
    above.setActive(false);
    EXPECT_EQ(&events.raycast({10, 10})->gameObject(), &below);
    // Outside both panels there is no graphic to hit, and the result is null.
    EXPECT_EQ(events.raycast({600, 10}), nullptr);
}

TEST_F(PointerRoutingTest, HigherCanvasesLieOnTopAndSoftMasksClipHits) {
    panel("base", {0, 0, 1000, 500});
    engine::GameObject& popupCanvas = h.createObject("Popup");
    popupCanvas.addComponent<engine::RectTransform>();
    // The order of canvases outranks the order of objects within them, so the popup wins while its
    // canvas has 5 and loses to the base at -1.
    popupCanvas.addComponent<engine::Canvas>().sortingOrder = 5;
    engine::GameObject& popup = panel("popup", {0, 0, 400, 400}, &popupCanvas);
    EXPECT_EQ(&events.raycast({100, 100})->gameObject(), &popup);
    engine::GameObject& area = place("area", {0, 0, 200, 200}, &popupCanvas);
    area.addComponent<engine::SoftMask>();
    // The popup is still 400 x 400 after the move, but only the 200 x 200 of the mask takes hits.
    // At (300, 300) the ray goes on to the canvas beneath.
    popup.transform().setParent(&area.transform(), false);
    EXPECT_EQ(&events.raycast({100, 100})->gameObject(), &popup);
    EXPECT_EQ(events.raycast({300, 300})->gameObject().name(), "base");  // outside the mask
    popupCanvas.getComponent<engine::Canvas>()->sortingOrder = -1;
    EXPECT_EQ(events.raycast({100, 100})->gameObject().name(), "base");
}

TEST_F(PointerRoutingTest, NonInteractableWidgetsTakeTheirEventsButDoNothing) {
    engine::GameObject& o = panel("ok", {0, 0, 100, 100});
    auto& button = o.addComponent<engine::Button>();
    int clicks = 0;
    button.onClick += [&] { ++clicks; };
    // The group sits on the canvas object and so governs the button below it. A press then neither
    // clicks nor selects.
    auto& group = canvasObject.addComponent<engine::CanvasGroup>();
    group.interactable = false;
    events.pointerDown(0, {50, 50});
    events.pointerUp(0, {50, 50});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(events.selected(), nullptr);
    group.interactable = true;
    // The group's flag and the widget's own flag must both be set; with the group back on, the
    // button's own flag still stops the click.
    button.setInteractable(false);
    events.pointerDown(0, {50, 50});
    events.pointerUp(0, {50, 50});
    EXPECT_EQ(clicks, 0);
    button.setInteractable(true);
    events.pointerDown(0, {50, 50});
    events.pointerUp(0, {50, 50});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRoutingTest, TheMouseIsPointerMinusOneAndItsWheelScrolls) {
    probe(panel("list", {0, 0, 300, 300}), kPressAndDrag | PointerHandler::Scroll);
    script.moveMouse({100, 100});
    // A press and a release within one frame are both delivered, in order, and still make a click.
    script.press("mouse left");
    script.release("mouse left");
    script.scroll({0, 1});
    h.step();
    EXPECT_EQ(log, (Log{"list:down#-1", "list:up#-1", "list:click#-1", "list:scroll#-1"}));
}

TEST_F(PointerRoutingTest, ALockedMouseLooksAroundAndClicksNothingUnderItsLastPlace) {
    probe(panel("button", {0, 0, 300, 300}));
    script.moveMouse({100, 100});
    h.step();
    // While the cursor is locked, button presses do not reach the interface, though the pointer's
    // last place is over the panel. After unlocking, the same press is a full click again.
    engine::CursorLock::current().setLocked(true);
    script.moveMouse({120, 100});
    script.press("mouse left");
    script.release("mouse left");
    h.step();
    EXPECT_EQ(log, Log{}) << "a shot of the portal gun is no click on the interface";
    engine::CursorLock::current().setLocked(false);
    script.press("mouse left");
    script.release("mouse left");
    h.step();
    EXPECT_EQ(log, (Log{"button:down#-1", "button:up#-1", "button:click#-1"}));
}

TEST_F(PointerRoutingTest, APressSelectsItsWidgetAndAPressElsewhereDeselects) {
    auto& a = panel("a", {0, 0, 100, 100}).addComponent<engine::Button>();
    // This panel is drawn and takes the press but has nothing selectable on it, which clears the
    // selection.
    panel("plain", {200, 0, 100, 100});
    events.pointerDown(0, {50, 50});
    events.pointerUp(0, {50, 50});
    EXPECT_EQ(events.selected(), &a);
    events.pointerDown(0, {250, 50});
    events.pointerUp(0, {250, 50});
    EXPECT_EQ(events.selected(), nullptr);
    // A widget without navigation is not selected by a press, so the selection stays empty.
    a.navigation.mode = engine::Navigation::Mode::None;
    events.pointerDown(0, {50, 50});
    EXPECT_EQ(events.selected(), nullptr);
}

}  // namespace
