/*
 * Drives a joystick with posted mouse and finger events and compares its direction, handle and
 * change notices with the offsets pushed. Offsets are measured from the stick's centre and divided
 * by its half size of 120 pixels, so the dead zone of 0.25 ends 30 pixels out. A stick must be
 * shown and its centre stored before a test presses on it.
 */
#include "engine/ui/controls/Joystick.h"

#include "tests/engine/ui/UiTest.h"

namespace pelluna {
namespace {

using ::testing::ElementsAre;
using namespace input_event;

/// A stick of 240 pixels in the middle of the screen, whose half size is 120.
class JoystickTest : public UiTest {
 protected:
  // The settings are pasted inside the template's braces after deadZone, so they must be empty or
  // begin with a comma.
  void ShowStick(const std::string& settings = "") {
    Show("/Stick: {from: Kit/Joystick, deadZone: 0.25" + settings + "}");
    stick = Get<Joystick>("Stick");
    stick->onDirectionChanged.Add(canvas, [this](Vector2 direction) { changes.push_back(direction); });
    middle = AreaOf("Stick").Center();
  }

  Vector2 HandleOffset() const { return AreaOf("Handle").Center() - middle; }

  Weak<Joystick> stick;
  Vector2 middle;
  std::vector<Vector2> changes;
};

// A press 20 pixels out gives 20 / 120 = 0.17, inside the dead zone: the stick is touched but
// reports no direction and no change. At 60 pixels it gives 0.5, so the length is not rescaled to
// start from the dead zone's edge.
TEST_F(JoystickTest, FollowsTheMouseBeyondTheDeadZoneAndCentresWhenLetGo) {
  ShowStick();
  PressAt(middle + Vector2(20, 0));
  EXPECT_TRUE(stick->IsTouched());
  EXPECT_EQ(stick->Direction(), Vector2());
  MoveTo(middle + Vector2(0, 60));
  EXPECT_EQ(stick->Direction(), Vector2(0, 0.5f));
  EXPECT_EQ(HandleOffset(), Vector2(0, 60));
  // Past the rim, the stick stays at full length.
  MoveTo(middle + Vector2(-600, 0));
  EXPECT_EQ(stick->Direction(), Vector2(-1, 0));
  EXPECT_EQ(stick->Horizontal(), -1);
  EXPECT_EQ(HandleOffset(), Vector2(-120, 0));

  Release();
  EXPECT_FALSE(stick->IsTouched());
  EXPECT_EQ(stick->Direction(), Vector2());
  EXPECT_EQ(HandleOffset(), Vector2());
  // The mouse moving on does not take the stick with it.
  MoveTo(middle + Vector2(60, 0));
  EXPECT_EQ(stick->Direction(), Vector2());
  EXPECT_THAT(changes, ElementsAre(Vector2(0, 0.5f), Vector2(-1, 0), Vector2()));
}

TEST_F(JoystickTest, FollowsItsOwnFingerAndLetsGoWhenTheTouchIsLostOrItIsSwitchedOff) {
  ShowStick();
  Post(FingerChanged{4, middle + Vector2(90, 0), true});
  Post(FingerChanged{5, {40, 40}, true});
  Post(FingerChanged{5, {900, 40}, true});
  EXPECT_EQ(stick->Direction(), Vector2(0.75f, 0));
  Post(FingerChanged{4, middle + Vector2(0, -120), true});
  EXPECT_EQ(stick->Vertical(), -1);
  Post(FocusLost{});
  EXPECT_FALSE(stick->IsTouched());
  EXPECT_EQ(stick->Direction(), Vector2());

  Post(FingerChanged{6, middle + Vector2(60, 0), true});
  EXPECT_EQ(stick->Direction(), Vector2(0.5f, 0));
  Find("Stick")->SetActive(false);
  EXPECT_EQ(stick->Direction(), Vector2());
  Find("Stick")->SetActive(true);
  // Finger 6 has stayed down since before the switch-off, so this is a move and not a new press,
  // and the stick does not take it up again.
  Post(FingerChanged{6, middle + Vector2(100, 0), true});
  EXPECT_FALSE(stick->IsTouched());
  EXPECT_EQ(stick->Direction(), Vector2());
}

TEST_F(JoystickTest, AxesAndSnappingShapeTheDirection) {
  struct Case {
    std::string settings;
    Vector2 push;
    Vector2 direction;
  };
  // With snapX alone, y keeps its measured length, as in -100 / 120. In the last case the push
  // lies 21.8 degrees from the vertical, yet x still snaps to -1: with a single axis in use,
  // closeness to the other one does not cancel it.
  const Case cases[] = {
      {", axes: Horizontal", {60, 60}, {0.5f, 0}},
      {", axes: Vertical", {60, 60}, {0, 0.5f}},
      {", Joystick: {snapX: true, snapY: true}", {60, 60}, {1, 1}},
      // Within 22.5 degrees of an axis, a snapped direction lies on it.
      {", Joystick: {snapX: true, snapY: true}", {100, 30}, {1, 0}},
      {", Joystick: {snapX: true}", {-30, -100}, {0, -100.0f / 120}},
      {", axes: Horizontal, Joystick: {snapX: true}", {-40, 100}, {-1, 0}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.settings);
    ShowStick(test.settings);
    PressAt(middle + test.push);
    EXPECT_EQ(stick->Direction(), test.direction);
    Release();
    DestroyNow(canvas);
  }
}

/// Gives a whole direction however little it is pushed beyond its dead zone, as a stick that is turned round does.
class WholeStick : public Joystick {
 protected:
  // The comparison is strict, so a push exactly on the dead zone's edge gives nothing. Beyond it
  // the length is dropped: 40 pixels, a magnitude of 0.33, already gives the full unit direction.
  Vector2 InputOf(float magnitude, Vector2 normal) const override {
    return magnitude > DeadZone() ? normal : Vector2();
  }
};

PELLUNA_COMPONENT(WholeStick);

// This stick is built without the kit's template and has no handle; it is looked up through the
// base class.
TEST_F(JoystickTest, ASubclassShapesTheInput) {
  Show("/Stick: {rect: {size: 240}, Panel: {radius: 999}, WholeStick: {deadZone: 0.25}}");
  middle = AreaOf("Stick").Center();
  PressAt(middle + Vector2(0, 20));
  EXPECT_EQ(Get<Joystick>("Stick")->Direction(), Vector2());
  MoveTo(middle + Vector2(0, -40));
  EXPECT_EQ(Get<Joystick>("Stick")->Direction(), Vector2(0, -1));
  Release();
  EXPECT_EQ(Get<Joystick>("Stick")->Direction(), Vector2());
}

}  // namespace
}  // namespace pelluna
