/*
 * Drives a whole client as the player Ada and checks how her property reacts to styles, folding
 * walls, doors, low memory, the map, a growing yard, stray items and the purchase of a room. SetUp
 * logs in for each test, which then mixes journey lines sent through Run with direct calls on
 * objects in the scene. The static helpers search the scene or the session anew on each call, so
 * they also work after a second login. Changes that take time need an "advance" line before the
 * check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "client/services/homes/HomeServices.h"
#include "client/services/items/DockServices.h"
#include "client/session/SessionContext.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/MemoryWarning.h"
#include "engine/platform/StoredSettings.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "protocol/model/homes/PlxPlayerMaze.h"
#include "protocol/model/templates/PlxItem.h"
#include "tools/driver/Driver.h"
#include "tools/driver/JourneyStep.h"
#include "world/homes/placement/PlacedItemController.h"
#include "world/homes/property/HomeSettings.h"
#include "world/homes/property/HomeTheme.h"
#include "world/homes/property/Tile.h"
#include "world/homes/rooms/Door.h"
#include "world/homes/rooms/DoorController.h"
#include "world/homes/rooms/Room.h"
#include "world/homes/yards/Yard.h"
#include "world/items/dock/ItemCollectionController.h"

namespace pelluna {
namespace {

using Item = Ref<PlxPlayerItem>;

/// Ada's cottage, in the real client.
class HomeTest : public testing::Test {
 protected:
  void SetUp() override { Run("start as ada"); }
  void TearDown() override { driver.Finish(); }

  void Run(const std::string& line) { JourneyStep::Run(driver, line); }
  static Weak<HomeTheme> Property() { return FindInScene<HomeTheme>(); }
  static Weak<Room> Entrance() { return Property()->RoomAt(PropertyGrid::kEntrance); }
  // Matches on the template's name only, so among several placed items of one name it cannot tell
  // which one comes back.
  static Item Placed(std::string_view name) {
    return Property()->Services()->GetMazeItemsImmediate().Find(
        [&](const Item& each) { return each->item->name.View() == name; });
  }
  static Item Loose(std::string_view name) {
    return BaseController::GetSessionContext()
        ->GetService<DockServices>()
        ->GetInventoryByPredicate([&](const Item& each) { return each->item->name.View() == name; })
        .First();
  }
  static Weak<MeshRenderer> PaperOf(Side side) {
    return Entrance()->InteriorWall(side)->MobileComponent()->GetComponent<MeshRenderer>();
  }
  void LogInAgain() {
    for (const char* line : {"log out", "start as ada"}) Run(line);
  }

  Driver driver{{.name = std::string("home-") + testing::UnitTest::GetInstance()->current_test_info()->name()}};
};

TEST_F(HomeTest, AWallStyleCoversAllFourWallsAndLasts) {
  // The number of vertices stands for the wall's style, because another style brings a mesh of
  // another size.
  const auto vertices = [](Side side) { return PaperOf(side)->GetMesh()->Data().positions.size(); };
  const auto plain = vertices(Side::BackRight);
  Property()->SetActiveTile(Entrance()->GetTile());
  Entrance()->InteriorWall(Side::BackLeft)->Container().As<FloorController>()->PlaceItem(Loose("Starry Walls"), {}, {});
  Run("advance 2");
  const auto starry = vertices(Side::BackRight);
  EXPECT_NE(starry, plain);
  EXPECT_EQ(vertices(Side::FrontLeft), starry);
  // The queue falls as the depth grows: a wall at depth 2 gets kQueue - 2. The new style's
  // material has to keep to this too.
  EXPECT_EQ(PaperOf(Side::BackRight)->SharedMaterial()->Queue(),
            Wall::kQueue - Entrance()->InteriorWall(Side::BackRight)->Depth());
  Run("room 1 3 folds \"FrontLeft FrontRight\"");
  Run("screenshot starry");
  LogInAgain();
  Run("advance 1");
  EXPECT_EQ(vertices(Side::BackRight), starry);
}

TEST_F(HomeTest, AWallStyleDraggedOverAWallKeepsTheNearWallsFolded) {
  // Gives the height of the tallest renderer that is switched on, so a folded wall counts as low
  // even if it keeps a taller, disabled piece. With none enabled the result is 0.
  const auto height = [](Side side) {
    float top = 0;
    for (const auto& renderer : Entrance()->InteriorWall(side)->Object()->FindAllInChildren<MeshRenderer>()) {
      if (renderer->IsEnabled()) top = std::max(top, renderer->WorldBounds().Size().y);
    }
    return top;
  };
  for (const char* line :
       {"tap FrontDoor", "room 1 3 folds \"FrontLeft FrontRight\"", "walk to 33 20", "pet of ada stands at 33 20",
        "tap Categories/Decorate/Decorate", "tap object \"Categories/Decorate/Interior Wall Decor\"",
        "grab object \"Starry Walls\" in ItemDock", "move to 520,240 for 1"})
    Run(line);
  // The item is still held here, so the BackLeft wall must show at full height during the drag
  // while the two near walls stay folded.
  EXPECT_GT(height(Side::BackLeft), 3);
  for (const auto& renderer : Entrance()->InteriorWall(Side::BackLeft)->Object()->FindAllInChildren<MeshRenderer>()) {
    if (renderer->IsEnabled() && renderer->WorldBounds().Size().y > 3)
      EXPECT_EQ(renderer->SharedMaterial()->Queue(), Wall::kQueue - Entrance()->InteriorWall(Side::BackLeft)->Depth());
  }
  EXPECT_LT(height(Side::FrontLeft), 1);
  EXPECT_LT(height(Side::FrontRight), 1);
  Run("release");
  Run("advance 1");
  EXPECT_LT(height(Side::FrontLeft), 1);
}

TEST_F(HomeTest, WallsFoldForTheViewAndStandInThirdPerson) {
  Property()->SetActiveTile(Entrance()->GetTile());
  Property()->SetCameraView(RoomView::South, CameraMode::Isometric);
  Run("room 1 3 folds \"BackLeft BackRight\"");
  Run("room 2 3 folds \"BackLeft FrontLeft\"");
  // Both walls fold in this view. Queues are derived from depth, so equal depths give the two the
  // same place in the drawing order.
  EXPECT_EQ(Entrance()->InteriorWall(Side::BackRight)->Depth(),
            Property()->RoomAt({2, 3})->InteriorWall(Side::FrontLeft)->Depth());
  Property()->SetCameraView(RoomView::South, CameraMode::ThirdPerson);
  Run("room 1 3 folds none");
}

TEST_F(HomeTest, ADoorEnteredInMidSwingStillCloses) {
  const auto door = Entrance()->GetDoorController(Side::BackRight)->FindInChildren<Door>();
  const auto walker = SceneObject::Create("Walker");
  walker->SetTag("NPC");
  const auto body = walker->AddComponent<SphereCollider>();
  door->OnTriggerEnter(body);
  Run("advance 0.1");
  Run("room 1 3 opens BackRight");
  door->OnTriggerEnter(body);
  // The same body has entered twice and leaves once. A door that kept a plain count would go 1, 2,
  // 1 and stay open, so the second entry must not count as another visitor.
  door->OnTriggerExit(body);
  Run("room 1 3 opens none");
}

TEST_F(HomeTest, TheOnlyDoorToARoomMustStay) {
  EXPECT_FALSE(Entrance()->GetDoorController(Side::FrontLeft)->AllowRemoval(Placed("Front Exterior Door")));
  const auto opening = Entrance()->GetDoorController(Side::BackRight);
  // Looked up before the second door is placed, because from then on two placed items match this
  // name.
  const Item first = Placed("Generic Door");
  EXPECT_FALSE(opening->AllowRemoval(first));
  Run("sandbox awards ada \"Generic Door\" 1");
  Run("advance 1");
  opening->PlaceItem(Loose("Generic Door"), {-3, 0, 0}, Quaternion::Euler(90, 0, 0));
  Run("advance 1");
  EXPECT_TRUE(opening->AllowRemoval(first));
}

TEST_F(HomeTest, LowMemoryShowsFewerRoomsAndUnloadsTheRest) {
  Property()->SetActiveTile(Entrance()->GetTile());
  Run("advance 1");
  const PlxOID table = Placed("Tea Table")->oid;
  // Each pass begins with the table loaded, so the second one also shows that the change to four
  // rooms left it in place. The change to one room then takes its controller away.
  for (const char* view : {"four", "one"}) {
    EXPECT_TRUE(Property()->GetPlacedItemController(table));
    MemoryWarning::Received().Raise();
    Run(fmt::format("see \"*switched you to {} room view*\"", view));
    Run("tap \"Okay\"");
  }
  EXPECT_FALSE(Property()->GetPlacedItemController(table));
  EXPECT_TRUE(Entrance()->HasDoor(Side::BackRight));

  // Looking at the map must not make the property forget what is loaded.
  Property()->ToggleSurroundingTiles(true, false);
  Property()->SetActiveTile(Property()->GetTile(2, 3));
  Run("advance 1");
  EXPECT_TRUE(Property()->GetPlacedItemController(table));
}

TEST_F(HomeTest, AMapPassMarksWhatIsInViewAndLaterPassesLoadEachTileOnce) {
  Property()->SetActiveTile(Entrance()->GetTile());
  Run("advance 1");
  const PlxOID table = Placed("Tea Table")->oid;
  // The way to the tile leads through the table's controller, so it is taken while the table is
  // loaded and kept for when that controller is gone.
  const Ref<Tile> tile = Property()->GetPlacedItemController(table)->FindInParents<ITileHolder>()->GetTile();
  const auto copies = [&] {
    return std::ranges::count_if(FindAllInScene<PlacedItemController>(),
                                 [&](const auto& each) { return each->GetPlayerItem()->oid == table; });
  };
  // The table must stand outside the active tile, or narrowing the view to one room would not hide
  // it.
  ASSERT_NE(tile, Entrance()->GetTile());
  EXPECT_TRUE(tile->isVisible);

  // The view narrows to one room while the map is open, and widens again the next time.
  for (const auto& [setting, inView] : {std::pair{0.0f, false}, std::pair{2.0f, true}}) {
    SCOPED_TRACE(inView ? "widened" : "narrowed");
    StoredSettings::SetFloat("RoomDisplayCount", setting);
    Property()->ToggleSurroundingTiles(true, false);
    Run("advance 1");
    EXPECT_EQ(tile->isVisible, inView);
    // Opening the map changes the mark but not the contents: in the first pass the tile is out of
    // view with 1 copy still loaded, in the second it is in view with 0. Closing the map brings
    // them in line, giving 0 and then 1.
    EXPECT_EQ(copies(), inView ? 0 : 1) << "the map loads and unloads nothing";
    Property()->ToggleSurroundingTiles(false, false);
    Run("advance 1");
    EXPECT_EQ(copies(), inView ? 1 : 0);
  }
}

TEST_F(HomeTest, AGrownYardHasNoHolesAndKeepsItsStyle) {
  for (const char* line : {"tap \"Edit\"", "tap \"Style\"", "tap \"Snow\"", "tap \"Fence\"", "tap \"Hedge\"",
                           "tap \"Done\"", "sandbox received UpdatePlayerMazeStyles 1", "advance 1"})
    Run(line);
  // Gathers the materials of the active patches by address, so a single entry means that all of
  // them share one material, and a yard in another style would add a second.
  const auto grounds = [] {
    std::set<const Material*> materials;
    for (const auto& yard : FindAllInScene<Yard>()) {
      for (const char* name : {"Lawn", "HalfLawnLeft", "HalfLawnRight"}) {
        const auto patch = yard->Object()->FindChild(name);
        if (patch && patch->IsActive()) materials.insert(patch->GetComponent<MeshRenderer>()->SharedMaterial().Get());
      }
    }
    return materials;
  };
  const auto fences = [] {
    std::set<size_t> shapes;
    for (const auto& yard : FindAllInScene<Yard>()) {
      if (const auto fence = yard->backLeftFence ? yard->backLeftFence->FindInChildren<MeshRenderer>() : nullptr)
        shapes.insert(fence->GetMesh()->Data().positions.size());
    }
    return shapes;
  };
  const auto snowy = grounds();
  const auto hedges = fences();
  ASSERT_EQ(snowy.size(), 1u);
  ASSERT_EQ(hedges.size(), 1u);

  Property()->UpdateHomeSpace(4);
  Run("advance 1");
  for (const Cell cell : Cell::All()) {
    if (!Property()->Grid().IsOnLot(cell)) continue;
    // The ray starts one unit above the tile's centre and is 2 long, so it finds ground from 1
    // above to 1 below. The sets compared further down would not notice a missing patch.
    const Ray down{Property()->GetTile(cell)->GetCenterTile() + Vector3::Up(), Vector3::Down()};
    EXPECT_TRUE(Physics::Raycast(down, 2, Layer::Mask(Layer::kGround))) << cell.row << ", " << cell.column;
  }
  EXPECT_EQ(grounds(), snowy);
  EXPECT_EQ(fences(), hedges);
}

TEST_F(HomeTest, OnlyTheOwnerRemovesAnItemThatHasNoSurface) {
  const auto strand = [](const Item& item) {
    const auto stray = New<PlxPlayerItem>(item);
    stray->item = item->item;
    // The shift binds before the |, so the ordinal joins the entrance's index with 20 << 8, which
    // is 5120.
    stray->ordinal = PropertyGrid::kEntrance.Index() | 20 << 8;
    Property()->AddItem(stray);
  };
  strand(Placed("Bookcase"));
  Run("sandbox received RemoveMazeItem 1");

  Property()->PlayerMaze()->playerId = PlxOID(4, 1, 0, 987654);
  strand(Placed("Tea Table"));
  Run("advance 1");
  // The total is still the 1 from Ada's own removal. The wait before this line gives an unwanted
  // second message time to arrive.
  Run("sandbox received RemoveMazeItem 1");
}

// Buying a room from the map turns the dock to the new items a second later, as any new item does, and in no frame
// between, also none that takes no time, does the row of tiles stand empty.
TEST_F(HomeTest, BuyingARoomNeverLeavesTheDockEmpty) {
  // Returns -1 while there is no dock or no list in it, so only a list that exists and holds
  // nothing counts as empty.
  const auto tiles = [] {
    const auto dock = SceneObject::Find("ItemDock");
    const auto list = dock ? dock->FindInChildren<ItemCollectionController>() : nullptr;
    return list ? list->GetObjectsCount() : -1;
  };
  for (const char* line : {"tap \"Rooms\"", "tap \"Add Room\"", "tap \"Build\" in \"Tile 1 : 2\"", "see \"100\""})
    Run(line);
  ASSERT_GT(tiles(), 0);
  // Shared with the frame callback, which may outlive the test body: the driver is finished only
  // in TearDown, when a plain local would be gone.
  const auto emptied = std::make_shared<int>(0);
  driver.OnFrame([emptied, tiles] { *emptied += tiles() == 0; });
  for (const char* line : {"tap \"Buy\"", "room 1 2 has doors \"none\"", "advance 3"}) Run(line);
  EXPECT_EQ(*emptied, 0) << "frames in which the dock showed nothing";
  EXPECT_GT(tiles(), 0);
}

}  // namespace
}  // namespace pelluna
