#pragma once
// The way a person solves the journey's map (tests/journey/fixtures/journey-map.json, laid out in journey-map.md
// beside it), shared by the journey test, which plays it in the window, and the play tests, which play it by
// scripted input: walk straight from the start lift until the closed exit door stops the player; turn to the
// middle of the right wall and shoot the red portal, to the middle of the left wall and shoot the blue one; look
// down at the cube and pick it up; look into the blue portal, which carries the cube out of the red one above the
// button, and drop it there; the exit door opens; turn to it and walk into the exit lift.

namespace journey {

// A turn of the view in degrees: right and down are positive.
struct Turn {
    float yaw, pitch;
};

// Mouse look turns this many degrees a pixel of the window at the default sensitivity, at any render scale.
inline constexpr float kDegreesPerPixel = 0.375f;
// The game draws at two thirds of its window by default (its render-scale option): a mouse move of a window
// pixel reaches the game as two thirds of a pixel of its screen.
inline constexpr float kScreenPixelsPerWindowPixel = 2.0f / 3.0f;

inline constexpr Turn kToRightWall{127.8f, 0.0f};
inline constexpr Turn kToLeftWall{-255.6f, 0.0f};
inline constexpr Turn kToCube{-19.4f, 37.4f};
inline constexpr Turn kIntoBluePortal{19.4f, -37.4f};
inline constexpr Turn kToExitDoor{127.8f, 0.0f};

// The whole mouse move of a turn, in window pixels.
inline constexpr int pixels(float degrees) {
    return static_cast<int>(degrees / kDegreesPerPixel + (degrees < 0 ? -0.5f : 0.5f));
}

}  // namespace journey
