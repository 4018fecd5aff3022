#pragma once
// A runtime with one screen-sized canvas (1000 x 500 pixels) and helpers to place interface objects on it.

#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

class UiTest : public ::testing::Test {
protected:
    UiTest() {
        events.setScreenSize({1000, 500});
        canvasObject.addComponent<engine::RectTransform>();
        canvas = &canvasObject.addComponent<engine::Canvas>();
    }

    // An object whose rectangle is `at` (x, y, width, height) inside its parent's rectangle.
    engine::GameObject& place(const char* name, engine::Rect at, engine::GameObject* parent = nullptr) {
        engine::GameObject& o = h.createObject(name, &(parent ? *parent : canvasObject).transform());
        auto& r = o.addComponent<engine::RectTransform>();
        r.anchorMin = r.anchorMax = r.pivot = {0, 0};
        r.anchoredPosition = {at.x, at.y};
        r.sizeDelta = {at.width, at.height};
        return o;
    }

    // The same with an image, so pointers hit it.
    engine::GameObject& panel(const char* name, engine::Rect at, engine::GameObject* parent = nullptr) {
        engine::GameObject& o = place(name, at, parent);
        o.addComponent<engine::Image>();
        return o;
    }

    engine::testing::Harness h;
    engine::EventSystem& events = h.runtime().system<engine::EventSystem>();
    engine::InputSystem& input = h.runtime().system<engine::InputSystem>();
    engine::ScriptedInput script{input};
    engine::GameObject& canvasObject = h.createObject("Canvas");
    engine::Canvas* canvas = nullptr;
};

}  // namespace uitest
