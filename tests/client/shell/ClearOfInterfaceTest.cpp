#include <gtest/gtest.h>

#include "client/shell/followers/ClearOfInterface.h"
#include "client/shell/hud/GUIStackElement.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/graphics/Label.h"
#include "tests/client/shell/HudFixture.h"

namespace pelluna {
namespace {

using ClearOfInterfaceTest = HudFixture;

TEST(ClearOfInterfaceSlide, TakesTheLeastWayWholeOntoTheScreenAndOffTheButtonsWithinItsReach) {
  const Rect screen(0, 0, 1280, 720);
  const Vector2 reach(144, 144);
  struct Case {
    const char* what;
    Rect label;
    std::vector<Rect> buttons;
    Vector2 way;
  };
  const Case cases[] = {
      {"whole and clear", {500, 300, 200, 40}, {{0, 0, 100, 720}}, {0, 0}},
      {"cut at the left edge", {-60, 300, 200, 40}, {}, {68, 0}},
      {"cut at the top edge", {500, 690, 200, 40}, {}, {0, -18}},
      {"more off than on comes in twice as far as it shows", {-150, 300, 200, 40}, {}, {100, 0}},
      {"wholly off", {-300, 300, 200, 40}, {}, {0, 0}},
      // Under the menu at the top right, it steps down past it rather than the longer way left.
      {"under the menu", {1000, 600, 200, 40}, {{1080, 640, 200, 80}}, {0, -8}},
      {"under a column", {1000, 300, 200, 40}, {{1150, 0, 130, 720}}, {-58, 0}},
      // Between two buttons it finds the gap that it fits in.
      {"between buttons", {20, 300, 200, 40}, {{0, 250, 100, 60}, {0, 400, 100, 300}}, {0, 18}},
      {"where no gap fits it", {20, 300, 200, 40}, {{0, 250, 100, 60}, {0, 360, 100, 300}}, {88, 0}},
      // What it cannot clear within its reach, it lies under, kept only to the screen.
      {"beyond its reach", {-20, 300, 200, 40}, {{0, 0, 400, 720}}, {28, 0}},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(ClearOfInterface::Slide(each.label, screen, each.buttons, reach, 8), each.way) << each.what;
  }
}

TEST_F(ClearOfInterfaceTest, ALabelByTheEdgeSlidesOutFromUnderTheButtonsThereAndBackWhenSwitchedOff) {
  const auto camera = content.Instantiate("{tag: MainCamera, Camera: {}}")->GetComponent<Camera>();
  Add("{rect: {at: Left, size: [120, 720], margin: 0}, Panel: {}, Button: {}}");
  const auto sign = content.Instantiate(
      "{from: Kit/WorldLabel, text: To the town, textSize: 72, rect: {size: [700, 100]}, position: [-7, 0, 10], "
      "ClearOfInterface: {}}");
  const auto shown = [&] {
    const Rect text = sign->GetComponent<Label>()->TextArea();
    const Vector3 low = camera->WorldToScreenPoint(sign->TransformPoint({text.x, text.y, 0}));
    const Vector3 high = camera->WorldToScreenPoint(sign->TransformPoint({text.XMax(), text.YMax(), 0}));
    return Rect::FromMinMax(low.XY(), high.XY());
  };
  sign->GetComponent<ClearOfInterface>()->SetEnabled(false);
  RunFrames(1);
  ASSERT_LT(shown().x, 120) << "the sign stands under the column";
  sign->GetComponent<ClearOfInterface>()->SetEnabled(true);
  RunSeconds(1);
  EXPECT_NEAR(shown().x, 120 + sign->GetComponent<ClearOfInterface>()->gap, 0.5f);
  EXPECT_NEAR(sign->Position().z, 10, 1e-3f) << "it slides across the view, not towards the camera";

  sign->GetComponent<ClearOfInterface>()->SetEnabled(false);
  RunFrames(1);
  EXPECT_EQ(sign->Position(), Vector3(-7, 0, 10));
}

// A name that the HUD does not cover stays where its bearer carries it, frame after frame: under a piece that the HUD
// has put away, behind the camera, and between two buttons that it cannot clear, where it settles and does not swing.
TEST_F(ClearOfInterfaceTest, ANameStaysStillWhereNothingShowsOverItAndWhereItCannotGetClear) {
  content.Instantiate("{tag: MainCamera, Camera: {}}");
  const auto column =
      Add("{rect: {at: Left, size: [400, 720], margin: 0}, Panel: {}, Button: {}, GUIStackElement: MyPets}");
  const auto bearer = SceneObject::Create("Bearer");
  bearer->SetPosition({-3, 0, 10});
  const auto name = content.Instantiate("{from: Kit/NameLabel, text: Crumbles}", bearer);
  const auto still = [&](const char* what) {
    RunSeconds(1);
    const Vector3 settled = name->Position();
    for (int frame = 0; frame < 30; ++frame) {
      RunFrames(1);
      EXPECT_EQ(name->Position(), settled) << what << ", frame " << frame;
    }
    return settled;
  };
  EXPECT_NE(still("beside a column it slides out from under"), Vector3(-3, 0, 10));

  const PermissionSet hidden = stack->HideAllRegisteredGuiStackElements();
  EXPECT_EQ(still("the HUD put away"), Vector3(-3, 0, 10));
  stack->RemovePermissions(hidden);
  EXPECT_NE(still("the HUD back"), Vector3(-3, 0, 10));

  bearer->SetPosition({-3, 0, -10});
  EXPECT_EQ(still("behind the camera"), Vector3(-3, 0, -10));

  // A column on each side, too close for the name to pass between: it keeps to the screen alone.
  Add("{rect: {at: Right, size: [600, 720], margin: 0}, Panel: {}, Button: {}}");
  column->GetComponent<UiRect>()->SetWidth(600);
  bearer->SetPosition({0, 0, 10});
  still("between two columns");
}

}  // namespace
}  // namespace pelluna
