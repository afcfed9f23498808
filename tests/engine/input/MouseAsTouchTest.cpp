/*
 * Checks that the MouseAsTouch component switches the static touch setting of Input on while its
 * object is active, and puts back what it found when it is switched off or destroyed.
 */
#include "engine/input/MouseAsTouch.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "tests/engine/scene/support/Frames.h"
#include "tools/content/TestContent.h"

namespace pelluna {
namespace {

using namespace input_event;

TEST(MouseAsTouchTest, TheMouseIsATouchOnlyWhileTheSceneAsksForIt) {
  Input::Reset();
  TestContent content;
  const Weak<SceneObject> scene = content.Instantiate("MouseAsTouch:");
  Input::Post(MouseMoved{{300, 200}});
  Input::Post(MouseButtonChanged{MouseButton::Left, true});
  RunFrames();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, Touch::kMouseFinger);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(300, 200));
  Input::Post(MouseButtonChanged{MouseButton::Left, false});
  // The first frame shows the touch ending and the second clears it, so the count below starts
  // from none.
  RunFrames(2);

  scene->SetActive(false);
  EXPECT_FALSE(Input::MouseActsAsTouch());
  Input::Post(MouseButtonChanged{MouseButton::Left, true});
  RunFrames();
  EXPECT_EQ(Input::TouchCount(), 0);
  Input::Post(MouseButtonChanged{MouseButton::Left, false});
  RunFrames();

  // A game that asked for it itself keeps it when the scene's component goes.
  Input::SetMouseActsAsTouch(true);
  // The setting is already on when the component wakes, so switching the component off must leave
  // it on.
  scene->SetActive(true);
  scene->SetActive(false);
  EXPECT_TRUE(Input::MouseActsAsTouch());
  Input::SetMouseActsAsTouch(false);

  // Leaving the scene puts it back too.
  scene->SetActive(true);
  Destroy(scene);
  // Destroy, unlike SetActive, is given a frame to take effect before the setting is checked.
  RunFrames();
  EXPECT_FALSE(Input::MouseActsAsTouch());
}

}  // namespace
}  // namespace pelluna
