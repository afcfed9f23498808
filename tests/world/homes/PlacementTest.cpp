/*
 * Drives the client as a player would and checks where furniture, ornaments and floor coverings
 * end up on screen, in the scene and at the sandbox server. The fixture starts a session for ada,
 * and Run feeds journey lines to one driver; the helpers turn room positions into pixels for those
 * lines and find a piece in the dock (Loose) or in the scene (Placed). Tests mix such lines with
 * direct calls on the floor's controller, and let time pass before they read what a line has
 * changed. An edit reaches the server when Done is tapped, so several tests compare the state
 * before and after that.
 */
#include <gtest/gtest.h>

#include "client/services/homes/HomeServices.h"
#include "client/services/items/DockServices.h"
#include "client/session/SessionContext.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/Panel.h"
#include "protocol/model/templates/PlxItem.h"
#include "tools/driver/Driver.h"
#include "tools/driver/JourneyStep.h"
#include "tools/driver/Player.h"
#include "tools/driver/Target.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/players/PlayerInstancesController.h"
#include "world/homes/games/SkeeBallController.h"
#include "world/homes/placement/ContainerItem.h"
#include "world/homes/placement/PlacedInventoryDragHandler.h"
#include "world/homes/placement/PlacedItemController.h"
#include "world/homes/placement/PresentablesController.h"
#include "world/homes/property/HomeTheme.h"
#include "world/homes/rooms/Room.h"

namespace pelluna {
namespace {

using Item = Ref<PlxPlayerItem>;

// The footprint asked for is 2 wide and 1 deep, on a floor that spans 8 to 12 in x and 18 to 22 in
// z. The answer has y 0 and a height of 1, although the floor's own bounds lie at y 3.
TEST(FreeSpace, GoesOutFromTheMiddleAndTurnsLast) {
  const Bounds floor({10, 3, 20}, {4, 0, 4});
  const auto search = [&](const std::vector<Bounds>& taken) {
    return FloorController::SearchEmptySpace(floor, taken, 2, 1);
  };
  EXPECT_EQ(search({}), Bounds({10, 0, 20}, {2, 1, 1}));
  // The piece in the middle fills 19.55 to 20.45 in z, so a step of one unit to z 21 (20.5 to
  // 21.5) clears it without a turn.
  EXPECT_EQ(search({{{10, 0, 20}, {0.9f, 1, 0.9f}}}), Bounds({10, 0, 21}, {2, 1, 1}));
  // A strip over the full depth leaves 8 to 9.55 and 10.45 to 12 in x, too narrow for a width of
  // 2. Turned to 1 by 2, the footprint fits at x 11, where it covers 10.5 to 11.5.
  EXPECT_EQ(search({{{10, 0, 20}, {0.9f, 1, 4}}}), Bounds({11, 0, 20}, {1, 1, 2}));
  EXPECT_FALSE(search({{{10, 0, 20}, {4, 1, 4}}}));
}

/// Ada's first room, in the real client.
class PlacementTest : public testing::Test {
 protected:
  void SetUp() override { Run({"start as ada", "tap FrontDoor", "advance 4", "walk to 33 20", "advance 3"}); }
  void TearDown() override { driver.Finish(); }

  // The lines share one driver, so edit mode or a chosen input device carries over from one call
  // to the next.
  void Run(std::initializer_list<std::string> lines) {
    for (const std::string& line : lines) JourneyStep::Run(driver, line);
  }
  static Weak<HomeTheme> Property() { return FindInScene<HomeTheme>(); }
  // Looked up anew at each call, so it finds the current floor after a log out and a new start.
  // InRoom builds its world positions on it.
  static Weak<FloorController> Surface() { return Property()->RoomAt(PropertyGrid::kEntrance)->GetFloorController(); }
  static Vector3 InRoom(float x, float y, float z) { return Surface()->Object()->Position() + Vector3(x, y, z); }
  // The camera's screen points count y from the bottom, journey lines from the top, hence the
  // flip: on a screen 720 high, y 500 becomes 220. The text holds for the camera as it stands now,
  // so compute it after whatever moves the camera.
  static std::string Pixel(Vector3 point) {
    const Vector3 onScreen = Camera::Main()->WorldToScreenPoint(point);
    return fmt::format("{:.0f},{:.0f}", onScreen.x, Screen::Size().y - onScreen.y);
  }
  // Gives the first placed piece whose template has that name, or null. The reference is weak and
  // turns false once the piece is destroyed, which the test of PutAway relies on.
  static Weak<PlacedItemController> Placed(std::string_view name) {
    for (const auto& placed : FindAllInScene<PlacedItemController>()) {
      if (placed->GetPlayerItem()->item->name.View() == name) return placed;
    }
    return nullptr;
  }
  // Searches the dock's inventory and yields null once the item is placed or stored in a chest.
  // Tests therefore use it both to fetch an item and to prove that it has left or come back.
  static Item Loose(std::string_view name) {
    const auto dock = BaseController::GetSessionContext()->GetService<DockServices>();
    return dock->GetInventoryByPredicate([&](const Item& each) { return each->item->name.View() == name; })
        .FirstOrDefault();
  }
  // Puts an item down without a drag. The position is local to the room, unlike the world
  // positions of InRoom: {2, 0, 0} here is checked later as InRoom(2, 0, 0). The item must still
  // be in the dock, and the second that passes lets the piece appear before Placed looks for it.
  void Place(std::string_view name, Vector3 at) {
    Surface()->PlaceItem(Loose(name), at, {});
    Run({"advance 1"});
  }
  // The piece must exist, since the result of Placed is used unchecked.
  static bool IsAt(std::string_view name, Vector3 point) {
    return Vector3::Distance(Placed(name)->Object()->Position(), point) < 0.03f;
  }

  // googletest makes a new fixture for each test, after that test has become the current one, so
  // the driver can take the test's name here.
  Driver driver{{.name = std::string("placement-") + testing::UnitTest::GetInstance()->current_test_info()->name()}};
};

TEST_F(PlacementTest, TheFootprintSnapsAndIsValidOnlyOnFreeFloor) {
  const Item chair = Loose("Armchair");
  const auto model = SceneObject::Create();
  model->AddComponent<BoxCollider>()->SetSize({0.9f, 1, 0.9f});
  ASSERT_TRUE(Surface()->OnDragEnter(chair, InRoom(0, 0, 0), {}, model));
  // A second enter in the same drag is refused, yet it has to be matched by an exit of its own, as
  // the end of this test shows.
  EXPECT_FALSE(Surface()->OnDragEnter(chair, InRoom(0, 0, 0), {}, model));
  // Deep below the floor lies what the ray of a pointer past the floor's edge may end on.
  const struct {
    // x and z snap to the nearest whole unit from the room's origin, while y stays as given. So
    // 4.2 snaps to 4 and is still on the floor, but 4.7 snaps to 5 and is off it. The spots at y
    // -1.9 and 0.5 share their cells with valid ones and fail through their height alone.
    float x, y, z;
    bool valid;
  } spots[] = {{0.3f, 0, 0.4f, true}, {4.2f, 0, 0, true}, {-2, 0, -4.2f, true},       {4.7f, 0, 0, false},
               {-4, 0, -3, false},    {-3, 0, 1, true},   {0.3f, -1.9f, 0.4f, false}, {-3, 0.5f, 1, false}};
  for (const auto& [x, y, z, valid] : spots) {
    Surface()->OnDragOver(chair, InRoom(x, y, z));
    EXPECT_LT(Vector3::Distance(Surface()->GetDropObjectLocalPosition(), {std::round(x), y, std::round(z)}), 0.001f);
    EXPECT_EQ(Surface()->IsDropObjectPositionValid(chair), valid) << x << " " << y << " " << z;
  }
  // Two enters were made, so one exit leaves the footprint in sight and the second takes it away.
  Surface()->OnDragExit(chair);
  Run({"see Footprint"});
  Surface()->OnDragExit(chair);
  Run({"see no Footprint"});
}

TEST_F(PlacementTest, AFloorTakesFurnitureAndRefusesWhatItCannotTell) {
  // An item whose template has not come is neither furniture nor presentable.
  const Item unknown = New<PlxPlayerItem>();
  EXPECT_TRUE(Surface()->ContainerValidItem(Loose("Armchair")));
  EXPECT_FALSE(Surface()->ContainerValidItem(unknown));
  EXPECT_FALSE(Surface()->ContainerValidItem(nullptr));
  // The drag gives the same answer as the check, and does so without an OnDragEnter before it.
  EXPECT_FALSE(Surface()->OnDragOver(unknown, InRoom(0, 0, 0)));
}

TEST_F(PlacementTest, ARedFootprintShowsThroughThePieceThatTakesTheSpot) {
  Place("Armchair", {2, 0, 0});
  const Vector3 spot = InRoom(2, 0, 0);
  const Vector3 onScreen = Camera::Main()->WorldToScreenPoint(spot);
  // How much redder than green the middle of the spot looks; the armchair stands over it.
  const auto redness = [&] {
    // The screen point goes into the captured image as it is; the flip in Pixel is meant for
    // journey lines.
    const Color32 pixel = Graphics::CaptureScreen().At(static_cast<int>(onScreen.x), static_cast<int>(onScreen.y));
    return pixel.r - pixel.g;
  };
  const int bare = redness();
  const auto model = SceneObject::Create();
  model->AddComponent<BoxCollider>()->SetSize({0.9f, 1, 0.9f});
  const Item table = Loose("Side Table");
  ASSERT_TRUE(Surface()->OnDragEnter(table, spot, {}, model));
  ASSERT_FALSE(Surface()->IsDropObjectPositionValid(table));
  EXPECT_GT(redness(), bare + 40);
  Surface()->OnDragExit(table);
  // No time passes between the captures, so an exact match can be asked for: a difference would be
  // something that the footprint left behind.
  EXPECT_EQ(redness(), bare);
}

// The count of PlaceMazeItem is 1 from Place and still 1 after the drags and the turn, so these
// stay local until Done sends them together and makes it 2. Logging in again then shows what the
// server has kept.
TEST_F(PlacementTest, AMoveIsSentWhenDoneAndABadOneGoesBack) {
  Place("Armchair", {2, 0, 0});
  Run({"tap \"Edit\"", "drag Furniture/Armchair to " + Pixel(InRoom(-2.5f, 0, 4))});
  // After the drag to (-2.5, 0, 4) the chair is back over its old place. It is still being edited
  // and hovers a little, so the bound is 0.11 and not the 0.03 of IsAt.
  EXPECT_LT(Vector3::Distance(Placed("Armchair")->Object()->Position(), InRoom(2, 0, 0)), 0.11f);
  // The chair is grabbed 0.3 above the floor, so that the pointer meets the chair, and is let go
  // at (-2.2, 0.1), which snaps to (-2, 0).
  Run({"drag " + Pixel(InRoom(2, 0.3f, 0)) + " to " + Pixel(InRoom(-2.2f, 0, 0.1f)), "tap TurnRight",
       "sandbox received PlaceMazeItem 1", "tap Done in EditMenu", "sandbox received PlaceMazeItem 2", "log out",
       "start as ada"});
  EXPECT_TRUE(IsAt("Armchair", InRoom(-2, 0, 0)));
  // One turn to the right takes a quarter off the heading, and 0 - 90 reads as 270.
  EXPECT_NEAR(Placed("Armchair")->Object()->EulerAngles().y, 270, 0.1f);
}

TEST_F(PlacementTest, AMoveThatTheServerRefusesGoesBackToWhereItIsKept) {
  Place("Armchair", {2, 0, 0});
  // The first drag picks it up; the second takes it across the room.
  Run({"tap \"Edit\"", "drag Furniture/Armchair to " + Pixel(InRoom(-2.5f, 0, 4)),
       "drag " + Pixel(InRoom(2, 0.3f, 0)) + " to " + Pixel(InRoom(-2.2f, 0, 0.1f)), "tap TurnRight"});
  // Without this, the later checks would also pass if the drag had not moved the chair at all.
  ASSERT_LT(Vector3::Distance(Placed("Armchair")->Object()->Position(), InRoom(-2, 0, 0)), 0.11f);
  // The refusal has to be set before Done, as Done sends the move. Position and turn must both be
  // undone, hence two checks.
  Run({"sandbox refuses PlaceMazeItem", "tap Done in EditMenu", "advance 1"});
  EXPECT_TRUE(IsAt("Armchair", InRoom(2, 0, 0)));
  EXPECT_NEAR(Placed("Armchair")->Object()->EulerAngles().y, 0, 0.1f);
  // It is where the server keeps it, as the next visit shows it.
  Run({"log out", "start as ada"});
  EXPECT_TRUE(IsAt("Armchair", InRoom(2, 0, 0)));
  EXPECT_NEAR(Placed("Armchair")->Object()->EulerAngles().y, 0, 0.1f);
}

// Start, table and goal lie on one line at z -1, so the straight way leads through the middle of
// the table and would bring the closest distance down to about 0.
TEST_F(PlacementTest, ThePetWalksRoundWhatIsPlacedInItsWay) {
  const auto walk = [&](Vector3 to) { Run({fmt::format("walk to {} {}", to.x, to.z)}); };
  // Across the room, in front of the pet, so that neither it nor the table hides a tapped point.
  const Vector3 start = InRoom(-2.5f, 0, -1), goal = InRoom(2.5f, 0, -1);
  walk(start);
  Run({fmt::format("pet of ada stands at {} {}", start.x, start.z)});
  Place("Side Table", {0, 0, -1});
  const Vector3 table = Placed("Side Table")->Object()->Position();
  const Weak<SceneObject> pet = SceneObject::FindWithTag("Player");
  walk(goal);
  float closest = Math::kInfinity;
  driver.WaitUntil(
      [&] {
        const Vector3 at = pet->Position();
        // The distance in z matters only while the pet is level with the table, within 0.45 of its
        // middle in x. Keeping the smallest value also catches a short cut across a corner.
        if (std::abs(at.x - table.x) < 0.45f) closest = std::min(closest, std::abs(at.z - table.z));
        return Vector3::Distance(at.WithY(0), goal.WithY(0)) < 0.2f;
      },
      "the pet on the other side of the table");
  EXPECT_GT(closest, 0.45f) << "the pet went through the table";
}

// The menu of an edited piece steps clear of what of the HUD comes over it, and back once that has gone again.
TEST_F(PlacementTest, TheEditMenuStepsClearOfTheHudWhenEitherMoves) {
  Place("Armchair", {2, 0, 0});
  Run({"tap \"Edit\"", "tap Furniture/Armchair", "see EditMenu", "advance 1"});
  const Weak<UiRect> menu = UiRect::Of(FindInScene<PlacedInventoryDragHandler>()->Object());
  // This is the portrait in the HUD, not the animal in the room.
  const Weak<SceneObject> pet = SceneObject::Find("Canvas")->FindChild("Safe")->FindChild("Portrait");
  const Weak<UiRect> portrait = UiRect::Of(pet), picture = UiRect::Of(pet->FindDescendant("Picture"));
  const Rect before = menu->ScreenArea();
  const Vector2 home = portrait->AnchoredPosition();
  // Screen pixels per canvas unit. Anchored positions are in canvas units, so a distance measured
  // on screen is divided by it: at a scale of 2, a move of 100 pixels is 50 units.
  const float scale = portrait->ScreenArea().width / portrait->Width();
  // The picture inside the portrait has to land on the menu's centre, so the distance is measured
  // from the picture and applied to the portrait that carries it.
  portrait->SetAnchoredPosition(home + (before.Center() - picture->ScreenArea().Center()) / scale);
  Run({"apart Buttons in EditMenu from PetPortrait/Picture"});
  EXPECT_NE(menu->ScreenArea(), before);
  portrait->SetAnchoredPosition(home);
  Run({"advance 0.1"});
  // The match is exact: the menu returns to its own place and does not settle somewhere near it.
  EXPECT_EQ(menu->ScreenArea(), before);
}

// Also when what comes over it is a part of the HUD that draws itself and was hidden when the menu was last placed,
// as a note that drops in over everything.
TEST_F(PlacementTest, TheEditMenuStepsClearOfAPartOfTheHudThatShowsOverIt) {
  Place("Armchair", {2, 0, 0});
  Run({"tap \"Edit\"", "tap Furniture/Armchair", "see EditMenu", "advance 1"});
  const Weak<UiRect> menu = UiRect::Of(FindInScene<PlacedInventoryDragHandler>()->Object());
  const Rect before = menu->ScreenArea();
  const Weak<SceneObject> note = SceneObject::Create("Note", SceneObject::Find("Canvas")->FindChild("Safe"));
  const Weak<UiRect> rect = note->AddComponent<UiRect>();
  note->AddComponent<Canvas>()->SetStandsAlone(true);
  note->AddComponent<Panel>();
  rect->SetSize({100, 100});
  Run({"advance 0.1"});
  const float scale = rect->ScreenArea().width / rect->Width();
  rect->SetAnchoredPosition(rect->AnchoredPosition() + (before.Center() - rect->ScreenArea().Center()) / scale);
  // The note is moved and hidden with no time in between, so the menu has had no reason to move,
  // which the next check confirms.
  note->SetActive(false);
  Run({"advance 0.1"});
  ASSERT_EQ(menu->ScreenArea(), before);
  note->SetActive(true);
  Run({"advance 0.1"});
  EXPECT_FALSE(menu->ScreenArea().Overlaps(rect->ScreenArea())) << "the menu stayed under the note";
  note->SetActive(false);
  Run({"advance 0.1"});
  EXPECT_EQ(menu->ScreenArea(), before);
}

TEST_F(PlacementTest, OrnamentsMoveOntoATableAndGoBackToTheDockWithIt) {
  Place("Side Table", {-2, 0, 0});
  Place("Flower Vase", {2, 0, 0});
  // 0.77 is the height at which the vase rests on the side table; the drop is aimed there and IsAt
  // expects it there.
  Run({"tap \"Edit\"", "drag Furniture/FlowerVase to " + Pixel(InRoom(-2, 0.77f, 0)), "tap Done in EditMenu",
       "advance 1"});
  const auto vase = Placed("Flower Vase");
  // A piece on a table hangs below a PresentablesController in the scene, which is how the tests
  // tell it from a piece on the floor.
  const auto table = vase->FindInParents<PresentablesController>();
  ASSERT_TRUE(table);
  // One placed piece here means that the vase was moved and not built a second time.
  EXPECT_EQ(table->Object()->FindAllInChildren<PlacedItemController>().size(), 1u);
  EXPECT_TRUE(IsAt("Flower Vase", InRoom(-2, 0.77f, 0)));
  EXPECT_FALSE(table->ContainerValidItem(Loose("Armchair")));

  // Done ended the editing of the vase but not edit mode, so a tap picks the table. The pixel lies
  // low and off the middle, to meet the table and not the vase on top.
  Run({"tap " + Pixel(InRoom(-2, 0.2f, -0.4f)), "tap PutAway", "advance 1"});
  EXPECT_FALSE(vase);
  EXPECT_TRUE(Loose("Flower Vase"));
  EXPECT_TRUE(Loose("Side Table"));
}

// Setting a piece on a table is sent as ChangePlayerItemParent. The sandbox refuses a single call,
// so the same drag succeeds the second time with nothing reset in between.
TEST_F(PlacementTest, AnOrnamentThatTheServerKeepsOffATableGoesBackToTheFloor) {
  Place("Side Table", {-2, 0, 0});
  Place("Flower Vase", {2, 0, 0});
  Run({"tap \"Edit\"", "drag Furniture/FlowerVase to " + Pixel(InRoom(-2, 0.77f, 0)),
       "sandbox refuses ChangePlayerItemParent", "tap Done in EditMenu", "advance 1"});
  EXPECT_TRUE(IsAt("Flower Vase", InRoom(2, 0, 0)));
  EXPECT_FALSE(Placed("Flower Vase")->FindInParents<PresentablesController>());
  // It is picked up from there again, and goes onto the table once the server takes it.
  Run({"drag Furniture/FlowerVase to " + Pixel(InRoom(-2, 0.77f, 0)), "tap Done in EditMenu", "advance 1"});
  EXPECT_TRUE(Placed("Flower Vase")->FindInParents<PresentablesController>());
}

TEST_F(PlacementTest, AnOrnamentMovesFromTableToTableAndStaysThere) {
  Place("Side Table", {-2, 0, -1});
  // Climbs from the piece to the surface that holds it, then on to the piece that owns the
  // surface. The second climb starts at the shelf, so it does not find the ornament's own
  // controller. An empty string means not placed, or not on a table.
  const auto tableOf = [](std::string_view name) {
    const auto placed = Placed(name);
    const auto shelf = placed ? placed->FindInParents<PresentablesController>() : nullptr;
    const auto table = shelf ? shelf->FindInParents<PlacedItemController>() : nullptr;
    return table ? table->GetPlayerItem()->item->name.Str() : std::string();
  };
  ASSERT_EQ(tableOf("Sunflower"), "Dining Table");
  const Vector3 flower = Placed("Sunflower")->Object()->Position();
  // Grabbed 0.3 above its foot, so that the pointer meets the flower and not the table top.
  Run({"tap \"Edit\"", "drag " + Pixel(flower + Vector3(0, 0.3f, 0)) + " to " + Pixel(InRoom(-2, 0.77f, -1)),
       "tap Done in EditMenu", "advance 1"});
  EXPECT_EQ(tableOf("Sunflower"), "Side Table");
  EXPECT_TRUE(IsAt("Sunflower", InRoom(-2, 0.77f, -1)));
  // The pet is found in the room, whose near walls are down.
  Run({"log out", "start as ada", "advance 4"});
  EXPECT_EQ(tableOf("Sunflower"), "Side Table");
}

TEST_F(PlacementTest, ALiftedPieceWhoseSurfaceIsRebuiltGoesBackWhenAnotherIsTapped) {
  Place("Side Table", {-2, 0, 0});
  Place("Flower Vase", {2, 0, 0});
  Place("Armchair", {0, 0, 2});
  Run({"tap \"Edit\"", "drag Furniture/FlowerVase to " + Pixel(InRoom(-2, 0.77f, 0))});
  // Done has not been tapped, so the vase hovers by kLift and its kept place is still (2, 0, 0) on
  // the floor.
  ASSERT_TRUE(IsAt("Flower Vase", InRoom(-2, 0.77f + PlacedItemController::kLift, 0)));
  // As when a new style replaces the piece that it hovers over.
  Destroy(Placed("Side Table")->Object());
  // Tapping another piece ends the editing of the vase, which must then return to the floor
  // although the surface under it is gone.
  Run({"advance 1", "tap Furniture/Armchair", "advance 1"});
  EXPECT_TRUE(IsAt("Flower Vase", InRoom(2, 0, 0)));
  EXPECT_FALSE(Placed("Flower Vase")->FindInParents<PresentablesController>());
  EXPECT_NEAR(Vector3::Distance(Placed("Armchair")->Object()->Position(), InRoom(0, 0, 2)), PlacedItemController::kLift,
              0.01f)
      << "the tapped piece is not lifted";
}

TEST_F(PlacementTest, AFloorCoveringGoesOnlyWhenItsSuccessorIsAccepted) {
  const std::string drop = "drag object \"Dotted Carpet\" in ItemDock to " + Pixel(InRoom(2, 0, 0)) + " for 1";
  Run({"sandbox awards ada \"Checked Floor\" 1", "advance 1"});
  Place("Checked Floor", {});
  // A refused call is counted as well: 1 for the checked floor, 2 with the refused carpet. The old
  // covering must stay down, so it is not found in the dock.
  Run({"sandbox awards ada \"Dotted Carpet\" 1", "advance 1", "sandbox refuses PlaceMazeItem", drop,
       "sandbox received PlaceMazeItem 2", "advance 1"});
  EXPECT_FALSE(Loose("Checked Floor"));
  EXPECT_FALSE(Surface()->IsDropObjectPositionValid(nullptr)) << "the preview has stayed";
  // The count of 1 spans both attempts, so nothing was removed when the server refused. A refusal
  // thus cannot leave the room bare.
  Run({drop, "sandbox received RemoveMazeItem 1", "advance 1"});
  EXPECT_TRUE(Loose("Checked Floor"));
}

TEST_F(PlacementTest, AMissingModelIsSkippedAndAnItemIsBuiltOnce) {
  const Item chair = Loose("Armchair");
  const auto first = Surface()->AddItem(chair, true, nullptr);
  // No time has passed since the first call, so the second cannot count on a finished piece, and
  // yet both must end with the same one.
  const auto second = Surface()->AddItem(chair, true, nullptr);
  const auto shapeless = Surface()->AddItem(Loose("Berry Muffin"), true, nullptr);
  Run({"advance 1"});
  ASSERT_TRUE(first.Value());
  EXPECT_EQ(first.Value(), second.Value());
  // An item without a model ends in a null value, which callers have to expect.
  EXPECT_FALSE(shapeless.Value());
}

TEST_F(PlacementTest, ALampChangesOnlyWithTheServersAnswerAndOnlyForItsOwner) {
  // The light follows the answer and not the tap: refused, the lamp keeps glowing; accepted at the
  // second tap, it goes out.
  Run({"see FloorLamp/Glow", "sandbox refuses ChangePlayerItemState", "tap FloorLamp/Shade", "advance 1",
       "see FloorLamp/Glow", "tap FloorLamp/Shade", "see no FloorLamp/Glow"});
  // With no player's id on it, the lamp is not ada's. The third tap sends nothing, and the count
  // stays at 2: the refused call and the accepted one.
  Placed("Floor Lamp")->GetPlayerItem()->playerId = nullptr;
  Run({"tap FloorLamp/Shade", "advance 1", "sandbox received ChangePlayerItemState 2"});
}

// Each ends where it began, on the item, as a tap does; but the press was dragged, or was one finger of a pinch, so it
// is no tap: the lamp stays lit, the chest stays shut, the gift box stays wrapped and the pet stays put. Then a tap
// works each of them.
TEST_F(PlacementTest, ADragOrAPinchThatEndsOnAnItemWorksNothingAndATapStillDoes) {
  Place("Gift Box", {-2, 0, 1});
  // The chest is the only container with a lid to lift.
  const auto lid = [] {
    // Containers without an Animator are passed over. If none has one, the text differs from
    // "Shut" and the check fails instead of passing unnoticed.
    for (const auto& chest : FindAllInScene<ContainerItem>()) {
      if (const auto animator = chest->GetComponent<Animator>())
        return std::string(animator->CurrentState().name.View());
    }
    return std::string("no lid");
  };
  const auto pet = PlayerInstancesController::CurrentPlayerAvatar();
  const Vector3 standing = pet->GetPosition();
  for (const std::string item : {"FloorLamp/Shade", "ToyChest", "Furniture/GiftBox"}) {
    // The pointer is back on the item at the release, so comparing where the press began and ended
    // would not tell this from a tap.
    Run({"grab " + item, "move to 640,180 for 0.1", "move to " + item + " for 0.1", "release", "advance 0.5"});
    EXPECT_LT(Vector3::Distance(pet->GetPosition(), standing), 0.1f) << "dragged over " << item;
    Run({"use touch", "grab " + item});
    const Vector2 held = Input::GetTouch(0).position;
    for (int step = 0; step <= 8; ++step) {
      // The second finger closes in from 260 to 100 pixels beside the first (260 - 20 * 8), one
      // frame a step, and the last event lifts it. The first finger is still down then, and its
      // release over the item must not count as a tap.
      Input::Post(input_event::FingerChanged{1, held + Vector2(260 - 20.0f * step, 40), step < 8});
      driver.Step();
    }
    Run({"release", "use mouse", "advance 0.5"});
    EXPECT_LT(Vector3::Distance(pet->GetPosition(), standing), 0.1f) << "pinched beside " << item;
    EXPECT_EQ(lid(), "Shut") << "after " << item;
  }
  // The 4 seconds give a late reaction time to show before the checks.
  Run({"sandbox received ChangePlayerItemState 0", "see FloorLamp/Glow", "advance 4", "see no 2X3-0-Container",
       "see Furniture/GiftBox", "sandbox holds ada \"Gift Box\" 1"});

  Run({"tap FloorLamp/Shade", "see no FloorLamp/Glow", "tap ToyChest", "see 2X3-0-Container",
       "tap Close in 2X3-0-Container", "advance 2", "tap Furniture/GiftBox", "sandbox holds ada \"Gift Box\" 0"});
}

// A press held past half a second, or a tap in edit mode, leaves the box wrapped; a short tap then opens it.
TEST_F(PlacementTest, AGiftBoxOpensOnlyForAShortTapOutsideEditMode) {
  Place("Gift Box", {-2, 0, 1});
  Run({"hold Furniture/GiftBox for 0.6", "advance 2", "sandbox holds ada \"Gift Box\" 1"});
  Run({"tap \"Edit\"", "tap Furniture/GiftBox", "advance 2", "sandbox holds ada \"Gift Box\" 1",
       "see Furniture/GiftBox"});
  // Edit is a toggle, so this second tap leaves edit mode.
  Run({"tap \"Edit\"", "advance 1", "tap Furniture/GiftBox", "advance 2", "sandbox holds ada \"Gift Box\" 0"});
}

TEST_F(PlacementTest, BallTossCountsThreeScoringBalls) {
  const auto machine = FindInScene<SkeeBallController>();
  const auto text = [&](const char* name) { return machine->Object()->FindChild(name)->GetComponent<Label>()->Text(); };
  // Plays a ball falling into a hole worth the given points, and returns the score and the balls
  // left as the machine's labels show them.
  const auto land = [&](int points) {
    const auto hole = SceneObject::Create("Hole", machine->Object());
    hole->AddComponent<BoxCollider>();
    const auto target = hole->AddComponent<SkeeBallTarget>();
    target->score = points;
    target->SkeeBallTargetEnter();
    return fmt::format("{} {}", text("Score"), text("Balls"));
  };
  EXPECT_EQ(land(100), "100 2");
  // A hole worth nothing does not use up a ball.
  EXPECT_EQ(land(0), "100 2");
  EXPECT_EQ(land(300), "400 1");
  EXPECT_EQ(land(50), "450 0");
  // No balls were left, so the next scoring ball begins a new game: 50 points, and 3 - 1 = 2
  // balls.
  EXPECT_EQ(land(50), "50 2");

  // Real throws scatter at random; aim them down the middle so that each one lands in a hole.
  const auto ball = machine->Object()->FindChild("Ball")->GetComponent<SkeeBallBall>();
  ball->randomAngleRange = 0;
  ball->randomForceRange = {4.1f, 4.1f};
  Run({"tap GenericDoor", "advance 4", "tap BallToss", "see BallToss/Ball", "screenshot thrown", "see no BallToss/Ball",
       "tap BallToss", "advance 6", "tap BallToss", "advance 6"});
  // The last landing left 50 on the board, so another number shows that a real throw was counted.
  EXPECT_NE(text("Score"), "50");
}

TEST_F(PlacementTest, AGiftBoxIsUsedUpAndAChestStoresThings) {
  Place("Gift Box", {-2, 0, 1});
  Run({"tap Categories/Furniture/Ornaments", "tap ToyChest", "see 2X3-0-Container",
       "grab object \"Flower Vase\" in ItemDock", "move to 200,500", "move to Inside", "release", "see Inside/Item",
       "screenshot chest"});
  // A stored vase is out of the dock's inventory, and dragging it out of the chest brings it back.
  EXPECT_FALSE(Loose("Flower Vase"));
  Run({"drag Inside/Item to 640,660 for 1", "see no Inside/Item", "tap Close in 2X3-0-Container", "advance 2"});
  EXPECT_TRUE(Loose("Flower Vase"));
  Run({"tap Furniture/GiftBox", "sandbox holds ada \"Gift Box\" 0", "see no Furniture/GiftBox",
       "sandbox holds ada \"Teddy Bear\" 2"});
}

}  // namespace
}  // namespace pelluna
