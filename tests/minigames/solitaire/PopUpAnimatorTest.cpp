// The stack of sliding windows.

#include "minigames/solitaire/model/PopUpAnimator.h"

#include <gtest/gtest.h>

namespace pelluna::Solitaire {
namespace {

using Direction = PopUpAnimator::Direction;

class PopUpAnimatorTest : public testing::Test {
 protected:
  PopUpAnimatorTest() {
    // Destroyed ids are kept in order, apart from the closing callbacks, so a test can tell which
    // window went and when.
    windows.onDestroy = [this](int id) { destroyed.push_back(id); };
  }
  PopUpAnimator windows;
  std::vector<int> destroyed;
  int callbacks = 0;
};

TEST_F(PopUpAnimatorTest, AWindowSlidesInFromItsEdgeAndOutAgain) {
  windows.Show(1, Direction::FromUp, [this] { ++callbacks; });
  EXPECT_EQ(windows.TopPosition(), Vector2(0, 2000));
  windows.Step(0.2f);
  EXPECT_EQ(windows.TopPosition(), Vector2(0, 1000));
  // A slide covers its 2000 units in 0.4 s: 0.2 s leaves 1000. This step brings the total to 0.5
  // s, so the position must stop at zero and not run past it.
  windows.Step(0.3f);
  EXPECT_FALSE(windows.IsAnimating());
  EXPECT_EQ(windows.TopPosition(), Vector2(0, 0));
  windows.CloseLastWindow();
  windows.Step(0.2f);
  EXPECT_EQ(windows.TopPosition(), Vector2(0, 1000));
  windows.Step(0.2f);
  EXPECT_EQ(destroyed, (std::vector{1}));
  EXPECT_EQ(callbacks, 1);
  windows.CloseLastWindow();  // nothing left: nothing happens
  EXPECT_EQ(windows.Count(), 0);
}

TEST_F(PopUpAnimatorTest, ACentralWindowGoesAtOnceAndOpeningDuringASlideEndsIt) {
  windows.Show(1, Direction::Central, [this] { ++callbacks; });
  // A central window has no slide, so the close below must destroy it and run its callback without
  // any Step.
  EXPECT_FALSE(windows.IsAnimating());
  windows.CloseLastWindow();
  EXPECT_EQ(destroyed, (std::vector{1}));
  EXPECT_EQ(callbacks, 1);

  windows.Show(2, Direction::FromLeft, nullptr);
  // Only a quarter of the 0.4 s slide, so window 2 is still moving when window 3 opens.
  windows.Step(0.1f);
  windows.Show(3, Direction::FromRight, nullptr);  // the sliding window goes
  EXPECT_EQ(destroyed, (std::vector{1, 2}));
  EXPECT_TRUE(windows.IsPresentWindowInPopUp(3));
  EXPECT_FALSE(windows.IsPresentWindowInPopUp(2));
  EXPECT_EQ(windows.TopPosition(), Vector2(2000, 0));
}

}  // namespace
}  // namespace pelluna::Solitaire
