#pragma once
// A runtime with its input system and a script to drive it.

#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/testing/Harness.h"

namespace inputtest {

class InputTest : public ::testing::Test {
protected:
    engine::testing::Harness h;
    engine::InputSystem& input = h.runtime().system<engine::InputSystem>();
    engine::ScriptedInput script{input};
};

}  // namespace inputtest
