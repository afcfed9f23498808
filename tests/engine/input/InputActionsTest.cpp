/*
 * Feeds raw key, mouse and focus events through Input and checks which phase changes InputActions
 * reports. A listener on the component writes each change as text into a shared list, which tests
 * empty with Take, so that each check sees only what came since the last one.
 */
#include "engine/input/InputActions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "tests/engine/scene/support/Frames.h"
#include "tools/content/TestContent.h"

namespace pelluna {
namespace {

using ::testing::ElementsAre;
using namespace input_event;

class InputActionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const Weak<SceneObject> table = content.Instantiate(R"(
InputActions:
  actions:
    - {name: LeftFlipper, keys: [Left, A], mouseButtons: [Left]}
    - {name: Launcher, keys: [Space]})");
    actions = table->GetComponent<InputActions>();
    actions->changed.Add(table, [this](const ActionChange& change) {
      heard.push_back(change.action.Str() + " " + EnumName(change.phase));
    });
  }

  // Runs a frame after each event, so changes arrive in the order of the calls and no two events
  // share a frame.
  static void Post(InputEvent event) {
    Input::Post(std::move(event));
    RunFrames();
  }

  std::vector<std::string> Take() { return std::exchange(heard, {}); }

  TestContent content;
  Weak<InputActions> actions;
  std::vector<std::string> heard;
};

TEST_F(InputActionsTest, AnActionStartsWithItsFirstBindingAndIsCancelledWithItsLast) {
  Post(KeyChanged{Key::Left, true});
  EXPECT_THAT(Take(), ElementsAre("LeftFlipper Started", "LeftFlipper Performed"));
  // A second binding of an action already under way reports nothing, and releasing the first
  // leaves it Performed, because the mouse button still holds it.
  Post(MouseButtonChanged{MouseButton::Left, true});
  Post(KeyChanged{Key::Left, false});
  EXPECT_EQ(actions->Phase("LeftFlipper"), ActionPhase::Performed);
  Post(KeyChanged{Key::Space, true});
  Post(MouseButtonChanged{MouseButton::Left, false});
  EXPECT_THAT(Take(), ElementsAre("Launcher Started", "Launcher Performed", "LeftFlipper Canceled"));
  EXPECT_EQ(actions->Phase("LeftFlipper"), ActionPhase::Waiting);

  Post(FocusLost{});
  EXPECT_THAT(Take(), ElementsAre("Launcher Canceled"));
  // Space was never released, yet the action does not start again: losing focus let go of the key
  // itself.
  RunFrames(3);
  EXPECT_THAT(Take(), ElementsAre());
}

TEST_F(InputActionsTest, HeldActionsAreCancelledWhenTheyStopBeingHeard) {
  Post(KeyChanged{Key::A, true});
  Take();
  actions->SetEnabled(false);
  // No frame runs in between: switching off cancels at once, as do SetActions and destroying the
  // object below.
  EXPECT_THAT(Take(), ElementsAre("LeftFlipper Canceled"));
  Post(KeyChanged{Key::A, false});
  Post(KeyChanged{Key::Space, true});
  EXPECT_THAT(Take(), ElementsAre());

  // Switched on again, it takes what is held as a new start.
  actions->SetEnabled(true);
  // Starting, unlike cancelling, waits for a frame. Space went down while the component was off
  // and counts now; A was released meanwhile and does not.
  RunFrames();
  EXPECT_THAT(Take(), ElementsAre("Launcher Started", "Launcher Performed"));
  actions->SetActions({{"Launcher", {Key::Return}, {}}});
  EXPECT_THAT(Take(), ElementsAre("Launcher Canceled"));
  // Space is still held, but Launcher now listens to Return alone, so nothing starts.
  RunFrames();
  EXPECT_THAT(Take(), ElementsAre());

  Post(KeyChanged{Key::Return, true});
  Take();
  DestroyNow(actions->Object());
  EXPECT_THAT(Take(), ElementsAre("Launcher Canceled"));
}

}  // namespace
}  // namespace pelluna
