/*
 * Drives Input directly with posted events and frames of a fixed 0.1 s, without a scene. The tests
 * rest on how the queue is shared out: a frame takes events only until one would hide a change it
 * has already shown, and the rest wait for later frames. Gestures reads its taps and pinches from
 * the same state, so it is checked after the same frames.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include "core/diagnostics/Error.h"
#include "core/math/Math.h"
#include "engine/input/Gestures.h"

namespace pelluna {
namespace {

using namespace input_event;

class InputTest : public testing::Test {
 protected:
  // Input is static, so keys held or events queued by one test would otherwise reach the next.
  void SetUp() override { Input::Reset(); }

  static void Frame(std::initializer_list<InputEvent> events = {}) {
    for (const InputEvent& event : events) Input::Post(event);
    Input::BeginFrame(0.1f);
  }
};

TEST_F(InputTest, AClickWithinOneFrameIsSeenAsAPressThenAReleaseEachAtItsOwnPlace) {
  // The release may not share a frame with its press, and the moves around it wait with it. Frame
  // one ends at (10, 20) with the press, frame two at (30, 20) with the release, and the move to
  // (99, 99) is left for frame three.
  Frame({MouseMoved{{10, 20}}, MouseButtonChanged{MouseButton::Left, true}, MouseMoved{{30, 20}},
         MouseButtonChanged{MouseButton::Left, false}, MouseMoved{{99, 99}}});
  EXPECT_TRUE(Input::MousePressed() && Input::MouseHeld() && Input::ButtonPressed("Fire1"));
  EXPECT_EQ(Input::MousePosition(), Vector2(10, 20));
  Frame();
  EXPECT_TRUE(Input::MouseReleased());
  EXPECT_FALSE(Input::MousePressed() || Input::AnyHeld());
  EXPECT_EQ(Input::MousePosition(), Vector2(30, 20));
  Frame();
  EXPECT_FALSE(Input::MouseReleased() || Input::HasQueuedEvents());
}

TEST_F(InputTest, AutoRepeatTypesAgainButDoesNotPressAgain) {
  Frame({KeyChanged{Key::LeftShift, true}, KeyChanged{Key::Backspace, true}});
  // Backspace is already down, so this is a repeat: it joins the keystrokes, in order after the
  // text, but is no new press. Shift is still held from the frame before.
  Frame({TextTyped{"é"}, KeyChanged{Key::Backspace, true}});
  EXPECT_FALSE(Input::KeyPressed(Key::Backspace));
  ASSERT_EQ(Input::Keystrokes().size(), 2u);
  EXPECT_EQ(Input::Keystrokes()[0].text, "é");
  EXPECT_EQ(Input::Keystrokes()[1].key, Key::Backspace);
  EXPECT_TRUE(Input::Keystrokes()[1].shift);

  Frame({FocusLost{}});
  EXPECT_TRUE(Input::KeyReleased(Key::Backspace));
  EXPECT_FALSE(Input::AnyHeld());
}

TEST_F(InputTest, AxesEaseAndSnapThroughZeroOnReversal) {
  Frame({KeyChanged{Key::D, true}});
  // The axis moves by 3 a second, thus 0.3 a frame; five frames would make 1.5 and are held at 1.
  EXPECT_FLOAT_EQ(Input::Axis("Horizontal"), 0.3f);
  for (int i = 0; i < 4; ++i) Frame();
  EXPECT_EQ(Input::Axis("Horizontal"), 1);
  Frame({KeyChanged{Key::D, false}, KeyChanged{Key::Left, true}});
  // Easing back from 1 would give 0.7. Turning round drops to 0 first and then takes one step of
  // 0.3 the other way.
  EXPECT_FLOAT_EQ(Input::Axis("Horizontal"), -0.3f);
  EXPECT_THROW(Input::Axis("Sideways"), ArgumentError);
}

TEST_F(InputTest, ATouchPassesThroughItsPhasesAndWorksTheMouse) {
  // The move waits for the next frame, so that Began is seen where the finger landed and the 3
  // units show up as a delta with Moved.
  Frame({FingerChanged{7, {5, 5}, true}, FingerChanged{7, {8, 5}, true}});
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::MousePressed());
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::MouseDelta(), Vector2(3, 0));
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  Frame({FingerChanged{7, {8, 5}, false}});
  EXPECT_TRUE(Input::MouseReleased());
  EXPECT_EQ(Gestures::Tap(), Vector2(8, 5));
  // An ended touch stays listed for the frame in which it ends and is gone in the next.
  Frame();
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, QuickTapsAtOneSpotCountUpAndAnythingElseStartsAgain) {
  const auto tap = [](Vector2 at, int framesHeld = 1) {
    Frame({FingerChanged{3, at, true}});
    // The count is settled when the finger lands, so it is read before knowing how long the press
    // will last.
    const int count = Input::GetTouch(0).tapCount;
    for (int frame = 1; frame < framesHeld; ++frame) Frame();
    Frame({FingerChanged{3, at, false}});
    Frame();
    return count;
  };
  const Vector2 here{100, 100};
  EXPECT_EQ(tap(here), 1);
  EXPECT_EQ(tap(here), 2);
  EXPECT_EQ(tap(here + Vector2(3, 0)), 3);
  // Too far from the last one, after too long a wait, or after a press that was held: a tap of its own.
  EXPECT_EQ(tap(here + Vector2(200, 0)), 1);
  Frame();
  for (int frame = 0; frame < 5; ++frame) Frame();
  EXPECT_EQ(tap(here + Vector2(200, 0)), 1);
  // Held for 0.8 s, this press still counts as second on landing, but it breaks the row for the
  // next tap.
  EXPECT_EQ(tap(here + Vector2(200, 0), 8), 2);
  EXPECT_EQ(tap(here + Vector2(200, 0)), 1);

  // Two fingers down at once are not taps in a row.
  Frame({FingerChanged{1, here, true}, FingerChanged{2, here + Vector2(400, 0), true}});
  EXPECT_EQ(Input::GetTouch(0).tapCount, 1);
  EXPECT_EQ(Input::GetTouch(1).tapCount, 1);
}

TEST_F(InputTest, TheMouseIsATouchOnlyWhenAskedAndADragIsNoTap) {
  Frame({MouseButtonChanged{MouseButton::Left, true}});
  EXPECT_EQ(Input::TouchCount(), 0);
  // Releases the button first, so that the next press is a fresh one, made after the switch.
  Frame({MouseButtonChanged{MouseButton::Left, false}});
  Input::SetMouseActsAsTouch(true);
  Frame({MouseButtonChanged{MouseButton::Left, true}});
  Frame({MouseMoved{{200, 0}}, MouseButtonChanged{MouseButton::Left, false}});
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_FALSE(Gestures::Tap());
}

TEST_F(InputTest, TwoFingersAndTheWheelPinch) {
  Frame({FingerChanged{0, {100, 0}, true}, FingerChanged{1, {200, 0}, true}});
  // Fingers that have only just landed have no earlier gap to compare with. In the next frame the
  // gap grows from 100 to 130.
  EXPECT_FALSE(Gestures::Pinch());
  Frame({FingerChanged{1, {230, 0}, true}});
  EXPECT_FLOAT_EQ(Gestures::Pinch().value().gapDelta, 30);
  // The mouse follows the first finger and ignores the second.
  EXPECT_EQ(Input::MousePosition(), Vector2(100, 0));
  Frame({WheelTurned{{0, -1}}});
  EXPECT_FALSE(Gestures::Pinch().value().IsStretch());
}

TEST_F(InputTest, AFingerThatSharedTheScreenIsNoTapNorOneInARow) {
  Frame({FingerChanged{0, {100, 0}, true}, FingerChanged{1, {200, 0}, true}});
  Frame({FingerChanged{0, {100, 0}, false}});
  EXPECT_FALSE(Gestures::Tap());
  Frame({FingerChanged{1, {200, 0}, false}});
  // The last finger lifts alone, but it remembers through `joined` that it had company.
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_TRUE(Input::GetTouch(0).joined);
  EXPECT_FALSE(Gestures::Tap());
  // Same spot, one frame later: only the shared screen keeps this from counting as a second tap.
  Frame({FingerChanged{2, {200, 0}, true}});
  EXPECT_EQ(Input::GetTouch(0).tapCount, 1);
  EXPECT_FALSE(Input::GetTouch(0).joined);
  Frame({FingerChanged{2, {200, 0}, false}});
  EXPECT_EQ(Gestures::Tap(), Vector2(200, 0));
}

/// The lean within the screen that a tilt game reads off the acceleration, in degrees.
float TurnOf(Vector3 acceleration) { return std::atan2(acceleration.x, -acceleration.y) * Math::kRadToDeg; }

TEST_F(InputTest, AltAndTheArrowsLeanTheDeviceWhileNoSensorTellsItsTilt) {
  Frame();
  EXPECT_EQ(Input::Acceleration(), Vector3(0, -1, 0));
  Frame({KeyChanged{Key::Right, true}});
  EXPECT_EQ(Input::Acceleration(), Vector3(0, -1, 0));
  Frame({KeyChanged{Key::LeftAlt, true}});
  // One frame leans 0.3 of the full 30 degrees, which is 9; the five below reach the limit.
  EXPECT_NEAR(TurnOf(Input::Acceleration()), 9, 1e-4f);
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_NEAR(TurnOf(Input::Acceleration()), Input::kStandInLean, 1e-4f);
  Frame({KeyChanged{Key::Right, false}, KeyChanged{Key::Up, true}});
  // The lean eases back by the same 9 degrees, from 30 to 21, while Up tips the device the other
  // way. Tipping shrinks x and y alike, so TurnOf still reads the sideways lean exactly.
  EXPECT_NEAR(TurnOf(Input::Acceleration()), 21, 1e-4f);
  EXPECT_LT(Input::Acceleration().z, 0);
  EXPECT_NEAR(Input::Acceleration().Magnitude(), 1, 1e-5f);
  Frame({KeyChanged{Key::Up, false}});
  for (int i = 0; i < 4; ++i) Frame();
  EXPECT_EQ(Input::Acceleration(), Vector3(0, -1, 0));

  // Alt is still held from above, so Left would lean the device if the sensor's reading did not
  // take its place.
  Frame({Tilted{{0.5f, -0.5f, -0.7f}}, KeyChanged{Key::Left, true}});
  Frame();
  EXPECT_EQ(Input::Acceleration(), Vector3(0.5f, -0.5f, -0.7f));
}

}  // namespace
}  // namespace pelluna
