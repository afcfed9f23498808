/*
 * Plays pointer input against drop targets, the tutorial overlay, turning models, a question box
 * and buttons that sink when pressed. Most tests build a small scene from inline descriptions,
 * send steps through the driver and then read positions, angles or the calls string. Steps name
 * screen pixels, with y counted downwards, and 640,360 is the middle, where an object added
 * without a place of its own stands. Effects that take time need an advance or a step before they
 * are read, since nothing moves between driver calls.
 */
#include <gtest/gtest.h>

#include <string>

#include "client/shell/dialogs/LoadControl.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "client/shell/dragging/DragHandlerBase.h"
#include "client/shell/dragging/DropArea.h"
#include "client/shell/dragging/IDropTarget.h"
#include "client/shell/effects/ObjectRotator.h"
#include "client/shell/followers/MouseDragToRotate.h"
#include "client/shell/tutorial/TutorialButtonPointer.h"
#include "client/shell/tutorial/TutorialScreen.h"
#include "client/shell/widgets/ButtonAnimations.h"
#include "core/async/Promise.h"
#include "core/collections/List.h"
#include "engine/input/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RayHit.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/GraphicEffect.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/Layouts.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "engine/ui/pointer/Pointers.h"
#include "protocol/model/templates/PlxItem.h"
#include "tests/client/shell/HudFixture.h"
#include "tools/driver/Driver.h"
#include "tools/driver/JourneyStep.h"

namespace pelluna {
namespace {

// A drop target whose answer to the search is set by the accepts flag; the rest of the interface
// is filled with fixed answers, because these tests look for a target but never drop anything.
class Basket : public Component, public IDropTarget<PlxItem> {
 public:
  using Item = Ref<PlxItem>;

  bool ContainerValidItem(const Item&) override { return accepts; }
  bool OnDragEnter(const Item&, Vector3, Vector3, const Weak<SceneObject>&) override { return true; }
  bool OnDragOver(const Item&, Vector3) override { return true; }
  bool OnDragExit(const Item&) override { return true; }
  Promise<bool> OnDrop(List<Item>, int, Vector3, Quaternion) override { co_return true; }
  void OnDropCancel(const Weak<SceneObject>&) override {}
  bool IsDropObjectPositionValid(const Item&) override { return true; }
  QuantityTransfer GetQuantityTransferType() override { return QuantityTransfer::ONE; }
  int GetCapacity() override { return 1; }

  // Tests clear this to make the search pass the basket by, without touching its collider or
  // image.
  bool accepts = true;
};

class PointerBehaviours : public HudFixture {
 protected:
  // Hands one written step to the driver, so that a test reads as a list of what the player does.
  void Run(const std::string& step) { JourneyStep::Run(driver, step); }

  Driver driver{{.name = "pointer-behaviours"}};
};

TEST_F(PointerBehaviours, TheInterfaceIsAskedForADropTargetFirstAndThenTheNearestInTheWorld) {
  content.Instantiate("{tag: MainCamera, Camera: {}, ColliderPicker: {}}");
  const auto far = content.Instantiate("{position: [0, 0, 9], BoxCollider: {}}")->AddComponent<Basket>();
  const auto near = content.Instantiate("{position: [0, 0, 5], BoxCollider: {}}")->AddComponent<Basket>();
  const auto slot = Add("{rect: {size: 100}, Image: {}}")->AddComponent<Basket>();
  // Shared by all the searches below through the lambda's capture, so each check of it sees what
  // the latest search left there.
  RayHit hit;
  // The pointer is placed in the middle of the screen first, over the slot and in line with both
  // boxes, so the three baskets compete for the same spot.
  const auto search = [&] {
    Run("move to 640,360");
    return DragHandlerBase<PlxItem>::GetCorrectTargetForCategory(nullptr, hit, Pointers::Current(),
                                                                 {canvas->GetComponent<Canvas>()})
        .As<Basket>()
        .Get();
  };
  EXPECT_EQ(search(), slot.Get());
  // A target found in the interface leaves the ray hit empty, which is how a caller can tell it
  // from one in the world.
  EXPECT_FALSE(hit.object);
  slot->accepts = false;
  // An interface element that refuses still covers the world: the search ends with nothing and
  // does not go on to the boxes behind.
  EXPECT_EQ(search(), nullptr);
  slot->Object()->SetActive(false);
  // With the slot hidden the ray reaches the world, where the box at depth 5 comes before the one
  // at depth 9.
  EXPECT_EQ(search(), near.Get());
  near->accepts = false;
  // In the world a refusal does not end the search, unlike in the interface; the next box along
  // the ray is asked.
  EXPECT_EQ(search(), far.Get());
  EXPECT_EQ(hit.object, far->Object());
}

// A drop area reaches beyond its body's own collider and takes drops for the body's object; outside the search it is
// switched off, so a tap or a ray goes through it to what lies behind.
TEST_F(PointerBehaviours, ADropAreaTakesDropsForItsBodyOnlyWhileADropIsLookedFor) {
  const auto camera = content.Instantiate("{tag: MainCamera, Camera: {}, ColliderPicker: {}}");
  const auto behind = content.Instantiate("{position: [0, 0, 9], BoxCollider: {}}")->AddComponent<Basket>();
  const auto pet = content.Instantiate(
      "{position: [0, 0, 5], RigidBody: {kinematic: true, useGravity: false},"
      " /Area: {BoxCollider: {trigger: true}, DropArea: {}}}");
  // The basket sits on the body while the collider sits on its child, so the search has to climb
  // from the area to the body to find it.
  const auto basket = pet->AddComponent<Basket>();
  RayHit hit;
  const auto search = [&] {
    Run("move to 640,360");
    return DragHandlerBase<PlxItem>::GetCorrectTargetForCategory(nullptr, hit, Pointers::Current(), {})
        .As<Basket>()
        .Get();
  };
  EXPECT_EQ(search(), basket.Get());
  // The target is the body's basket, yet the hit names the child that the ray met.
  EXPECT_EQ(hit.object, pet->FindChild("Area"));
  const auto hits = Physics::RaycastAll({camera->Position(), {0, 0, 1}});
  // This ray passes through the area at depth 5 on its way to the box at depth 9, so a single hit
  // proves that the search has switched the area off again.
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits.front().object, behind->Object());
  basket->accepts = false;
  EXPECT_EQ(search(), behind.Get());
}

TEST_F(PointerBehaviours, TheTutorialOverlayLetsOnlyItsTargetBePressed) {
  const auto target = Add(
      "{from: Kit/Button, text: Open, at: TopLeft, offset: [200, -200], LoadControl: UI/Controls/Daily/LoginReward}");
  Add("{from: Kit/Button, text: Other, at: Right}");
  const auto overlay = Add("from: UI/Controls/TutorialPanel")->GetComponent<TutorialScreen>();
  overlay->SetTargetDestination(UiRect::Of(target));
  // The mask is given the target's LoadControl, so that a press on the hole still works the button
  // underneath.
  overlay->SetMaskedInputLayer(target->GetComponent<LoadControl>(), nullptr, {}, nullptr);
  overlay->SetupDescriptionPanel({330, 0}, "Tap here!");
  overlay->ButtonPointer()->EnableArrow(true);
  // The overlay covers this button, which lies outside the hole, and must swallow the press.
  Run("cannot tap \"Other\"");
  Run("advance 0.5");
  Run("screenshot tutorial");
  // The point lies on the target, whose corner is 200 pixels in from the left and the top; the tap
  // has to get through the overlay and open the dialog that is looked for next.
  Run("tap 320,240");
  Run("see \"Hello, friend!\"");
}

TEST_F(PointerBehaviours, TheTutorialOverlayFollowsAThingInTheWorldAtTheSizeOfItsLastTarget) {
  const auto camera = content.Instantiate("{tag: MainCamera, Camera: {}}")->GetComponent<Camera>();
  const auto thing = content.Instantiate("{position: [1, 0.5, 10]}");
  const auto target = Add("{rect: {at: TopLeft, offset: [200, -200], size: [300, 100]}, Image: {}}");
  const auto overlay = Add("from: UI/Controls/TutorialPanel")->GetComponent<TutorialScreen>();
  const Weak<UiRect> hole = UiRect::Of(overlay->MaskImg()->Object());
  const Weak<SceneObject> layer = overlay->Object()->FindChild("InputLayer");
  const Weak<SceneObject> arrow = layer->FindChild("Pointer/Arrow");
  // Both the hole and its target are projected through the hole's root canvas, so that their
  // places can be compared in pixels even if their parents differ.
  const auto onScreen = [&](const Weak<SceneObject>& object) {
    return hole->RootCanvas()->WorldToScreen(object->Position());
  };
  overlay->SetTargetDestination(UiRect::Of(target));
  driver.Step();
  // Kept from the interface target, because a thing in the world has no rectangle to take a size
  // from; the hole must still have this size after each move below.
  const Vector2 size = hole->Size();
  EXPECT_LT(Vector2::Distance(onScreen(hole->Object()), onScreen(target)), 0.5f);

  overlay->SetTargetDestinationAsWorldTransform(thing);
  EXPECT_TRUE(arrow->IsActive());
  EXPECT_GT(UiRect::Of(arrow->Parent())->AnchoredPosition().y, 0) << "The arrow stands above the hole";
  // The two places differ in depth as well as in position, so the hole has to be projected afresh
  // through the camera after each move.
  for (const Vector3 place : {Vector3(1, 0.5f, 10), Vector3(-2, -1, 12)}) {
    thing->SetPosition(place);
    driver.Step();
    const Vector2 seen = camera->WorldToScreenPoint(place).XY();
    // Screen pixels count from a corner and the hole's anchored position from the middle, so half
    // the screen is taken off before dividing by the canvas scale. At a scale of 2, a point 100
    // pixels right of the middle gives 50.
    const Vector2 expected = (seen - Screen::Size() / 2) / hole->Object()->FindInParents<Canvas>()->ScaleFactor();
    EXPECT_LT(Vector2::Distance(hole->AnchoredPosition(), expected), 0.01f);
    // The input layer must travel with the hole, or presses would be let through at the place it
    // has left.
    EXPECT_LT(Vector3::Distance(layer->Position(), hole->Object()->Position()), 0.01f);
    EXPECT_EQ(hole->Size(), size);
  }

  // Going back to an interface target must end the following, otherwise the next step would pull
  // the hole to the thing again.
  overlay->SetTargetDestination(UiRect::Of(target));
  driver.Step();
  EXPECT_LT(Vector2::Distance(onScreen(hole->Object()), onScreen(target)), 0.5f);
}

TEST_F(PointerBehaviours, ADiagonalDragSpinsAModel) {
  const auto model = SceneObject::Create();
  Add("{Image: {}, MouseDragToRotate: {}}")->GetComponent<MouseDragToRotate>()->SetTarget(model);
  // The last move comes after the release and must not turn the model. The drag itself is 10
  // pixels right and 10 up, and it turns the model by -8 degrees, which reads as 352.
  for (const char* step : {"grab 600,300", "move to 610,290", "release", "move to 900,100"}) Run(step);
  EXPECT_NEAR(model->EulerAngles().y, 352, 0.01f);
}

TEST_F(PointerBehaviours, AModelOnShowTurnsAboutItsOwnUprightSoThatItStaysTiltedTowardsTheViewer) {
  const auto model = content.Instantiate("{rotation: [15, 180, 0], ObjectRotator: {}}");
  // The model is tilted by 15 degrees, so its own upright differs from the world's; turning about
  // the world's would change this vector.
  const Vector3 upright = model->Up();
  const Vector3 facing = model->Forward();
  driver.Advance(4.5);
  // A quarter turn later it still leans the same way, rather than lying on its side to the viewer.
  EXPECT_LT(Vector3::Distance(model->Up(), upright), 0.001f);
  // Two unit vectors lie more than 1 apart once the angle between them passes 60 degrees, so this
  // rules out a model that has hardly turned.
  EXPECT_GT(Vector3::Distance(model->Forward(), facing), 1);
}

TEST_F(PointerBehaviours, AModelOnShowTurnsHalfADegreeAFrameUntilPressedAndThenOnlyAsItIsDraggedSideways) {
  const auto model = content.Instantiate("{ObjectRotator: {}}");
  const auto rotator = model->GetComponent<ObjectRotator>();
  const auto turned = [&] { return model->EulerAngles().y; };
  const auto frames = [&](int count) {
    for (int frame = 0; frame < count; ++frame) driver.Step();
  };
  frames(10);
  // Ten frames of half a degree each.
  EXPECT_NEAR(turned(), 5, 0.01f);

  const auto pointer = New<PointerEvent>();
  rotator->OnPointerDown(pointer);
  frames(10);
  EXPECT_NEAR(turned(), 5, 0.01f) << "A press stops it turning by itself";
  pointer->delta = {20, 7};
  rotator->OnDrag(pointer);
  // 5 - 20 is -15, which reads as 345; the 7 pixels upright count for nothing.
  EXPECT_NEAR(turned(), 345, 0.01f) << "Dragged right, it turns the other way, a degree a pixel";
  pointer->delta = {-30, 0};
  rotator->OnDrag(pointer);
  frames(10);
  // 345 + 30 is 375, which reads as 15. The pointer has not been let go, so the ten frames after
  // the drag add nothing.
  EXPECT_NEAR(turned(), 15, 0.01f);
}

TEST_F(PointerBehaviours, AWallMirrorsThePuck) {
  // The wall's near face stands at x = 2.5 and the puck leaves the origin at 4 a second, so they
  // meet well within the second that is played. The wall is 40 long in z, so the puck cannot slip
  // past its end.
  content.Instantiate("{position: [3, 0, 0], BoxCollider: {size: [1, 2, 40]}, Walls: {isRightLeft: true}}");
  const auto puck =
      content.Instantiate("{SphereCollider: {}, RigidBody: {useGravity: false}}")->GetComponent<RigidBody>();
  puck->Object()->SetName("puck");
  puck->SetVelocity({4, 0, 1});
  driver.Advance(1);
  // The speed across the wall changes sign and the speed along it is kept.
  EXPECT_LT(Vector3::Distance(puck->Velocity(), {-4, 0, 1}), 0.05f);
}

TEST_F(PointerBehaviours, AQuestionIsAnsweredByItsButtons) {
  // The callback notes one letter for each answer, so a second call would show up as a longer
  // string.
  SystemMessageManager::Ask("Oh Hey...", "Would you like to visit the town?",
                            {kNoOwner, [&](bool yes) { calls += yes ? 'y' : 'n'; }});
  Run("advance 1");
  Run("screenshot question");
  Run("tap \"No\"");
  EXPECT_EQ(calls, "n");
}

TEST_F(PointerBehaviours, AButtonThatCannotBeUsedNeitherSinksNorRises) {
  const auto button = Add("{from: Kit/Button, text: Go, ButtonAnimations: {}}");
  const auto rest = button->LocalPosition().y;
  // Measured from where the button stood before the first press, so any sinking left over from one
  // press shows in the next check.
  const auto height = [&] { return button->LocalPosition().y - rest; };
  Run("grab 640,360");
  EXPECT_EQ(height(), -3);
  Run("release");
  EXPECT_EQ(height(), 0);

  // Switched off while held: the release is ignored, and it stays down until a usable press and release.
  Run("grab 640,360");
  button->GetComponent<Button>()->SetInteractable(false);
  Run("release");
  EXPECT_EQ(height(), -3);
  Run("grab 640,360");
  Run("release");
  EXPECT_EQ(height(), -3);
  button->GetComponent<Button>()->SetInteractable(true);
  Run("grab 640,360");
  // Still 3 down and not 6: a press on a button that is already down does not add to the depth.
  EXPECT_EQ(height(), -3);
  Run("release");
  EXPECT_EQ(height(), 0);
}

TEST_F(PointerBehaviours, AButtonSinksOntoItsShadowAndComesBackToWhereItWas) {
  // The same presses run with a shadow and without one, since the behaviour has to work when no
  // shadow is given to it.
  for (const bool shadowed : {true, false}) {
    SCOPED_TRACE(shadowed);
    const auto button = Add(shadowed ? "{from: Kit/Button, text: Go, UiShadow: {offset: [4, -6]}, "
                                       "GUIButtonBehaviour: {shadow: ., press_distance: 5, speed: 0.1}}"
                                     : "{from: Kit/Button, text: Go, GUIButtonBehaviour: {press_distance: 5}}");
    const auto shadow = button->GetComponent<UiShadow>();
    Run("advance 0.1");
    // Read after a short advance, when the button has settled in its place.
    const Vector3 rest = button->LocalPosition();
    Run("grab 640,360");
    Run("advance 0.2");
    EXPECT_EQ(button->LocalPosition(), rest - Vector3(0, 5, 0));
    // The button sinks by 5, but the shadow's upright offset goes all the way from -6 to 0 rather
    // than to -1; the sideways 4 stays.
    if (shadow) EXPECT_EQ(shadow->Offset(), Vector2(4, 0));
    Run("release");
    Run("advance 0.2");
    EXPECT_EQ(button->LocalPosition(), rest);
    if (shadow) EXPECT_EQ(shadow->Offset(), Vector2(4, -6));
    // Pressed again while it is still rising, it sinks from where it rests, and so never creeps downwards.
    for (int i = 0; i < 4; ++i) {
      Run("grab 640,360");
      Run("advance 0.05");
      Run("release");
    }
    Run("advance 0.3");
    EXPECT_EQ(button->LocalPosition(), rest);
    // Removed at once, because the next round puts its own button under the same point of the
    // screen.
    DestroyNow(button);
  }
}

// Where nothing else moves it, a press brings the button back to the very place where it stood, however far it sank
// between frames, so that presses do not make it creep.
TEST_F(PointerBehaviours, AButtonComesBackExactlyToAPlaceBetweenPixels) {
  const auto button = Add("{from: Kit/Button, text: Go, GUIButtonBehaviour: {press_distance: 0.7, speed: 0.1}}");
  Run("advance 0.1");
  // Neither the place nor the distance of 0.7 has an exact float, so taking the distance off and
  // adding it again could miss the start by a rounding error. Hence the strict comparisons below.
  button->SetLocalPosition({0.3f, 0.1f, 0});
  const Vector3 rest = button->LocalPosition();
  for (int i = 0; i < 3; ++i) {
    Run("grab 640,360");
    Run("advance 0.05");
    Run("release");
    Run("advance 0.2");
  }
  EXPECT_EQ(button->LocalPosition().x, rest.x);
  EXPECT_EQ(button->LocalPosition().y, rest.y);
  DestroyNow(button);
}

TEST_F(PointerBehaviours, AButtonComesBackToWhereItsRowHasMovedItWhileItWasPressed) {
  // The neighbour goes when the press lets go, as a dialog that the button opens hides it, or while it is still held.
  for (const bool whileHeld : {false, true}) {
    SCOPED_TRACE(whileHeld);
    const auto row = Add(
        "{rect: {size: [400, 100]}, RowLayout: {spacing: 20}, /Left: {from: Kit/Button, text: A, rect: {size: [100, "
        "60]}}, /Right: {from: Kit/Button, text: B, rect: {size: [100, 60]}, GUIButtonBehaviour: {press_distance: "
        "5}}}");
    const auto left = row->FindChild("Left");
    const auto right = row->FindChild("Right");
    Run("advance 0.1");
    const Vector3 before = right->LocalPosition();
    // Two buttons of 100 with a gap of 20 fill 220 in the middle of the row, so the right one is
    // centred 60 pixels right of the middle, at x = 700.
    Run("grab 700,360");
    Run("advance 0.2");
    if (whileHeld) {
      left->SetActive(false);
      Run("advance 0.2");
    }
    Run("release");
    // In the first round this moves the row while the button is still rising; in the second the
    // neighbour is already hidden and nothing changes.
    left->SetActive(false);
    Run("advance 0.3");
    const Vector3 after = right->LocalPosition();
    // Alone in the row, the right button moves from 60 right of the middle to the middle itself.
    // Returning to the place remembered from the press would lose this move.
    EXPECT_EQ(after.x, before.x - 60);
    Layouts::RebuildNow(row);
    // A fresh layout must find the button where it already stands, which shows that it rests at
    // the row's place in height too.
    EXPECT_EQ(right->LocalPosition(), after);
    DestroyNow(row);
  }
}

}  // namespace
}  // namespace pelluna
