#include "tools/sturdiness/Monkey.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <fstream>
#include <optional>
#include <span>
#include <utility>

#include <unistd.h>

#include "client/services/homes/HomeServices.h"
#include "client/services/items/DockServices.h"
#include "client/services/pets/StatsService.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/shell/camera/ZoomIn.h"
#include "client/shell/dialogs/GUIDialogController.h"
#include "client/shell/loaders/LoadingScreenManager.h"
#include "client/shell/map/MapController.h"
#include "client/shell/map/POI.h"
#include "client/shell/places/PoiController.h"
#include "core/diagnostics/Failure.h"
#include "core/object/Counted.h"
#include "core/time/Clock.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/pointer/PointerHandlers.h"
#include "engine/ui/pointer/PointerHit.h"
#include "engine/ui/pointer/Pointers.h"
#include "protocol/components/BaseController.h"
#include "protocol/messages/MessageTables.h"
#include "protocol/messages/PlxSyncMessageTypes.h"
#include "protocol/messages/PlxUserMessageTypes.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/players/PlxPlayerStats.h"
#include "protocol/model/templates/PlxItem.h"
#include "protocol/model/templates/PlxItemCategory.h"
#include "protocol/session/PlxAC.h"
#include "sandbox/domains/things/Inventory.h"
#include "tools/driver/Arrival.h"
#include "tools/driver/JourneyStep.h"
#include "tools/driver/Player.h"
#include "tools/driver/Reach.h"
#include "tools/driver/SandboxRun.h"
#include "tools/driver/StepWords.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/outfits/SlotController.h"
#include "world/characters/pets/PetController.h"
#include "world/characters/players/PlayerInstancesController.h"
#include "world/homes/clicks/CameraSwingInteractiveObject.h"
#include "world/homes/clicks/InteractiveObject.h"
#include "world/homes/editing/EditModeControl.h"
#include "world/homes/editing/MapMode.h"
#include "world/homes/placement/PlacedItemController.h"
#include "world/homes/property/HomeSettings.h"
#include "world/homes/property/HomeTheme.h"
#include "world/homes/property/PropertyGrid.h"
#include "world/homes/rooms/Door.h"
#include "world/homes/rooms/DoorController.h"
#include "world/homes/rooms/Room.h"
#include "world/homes/rooms/WalkInOutOfBuild.h"
#include "world/items/dock/HideShowDock.h"
#include "world/items/dock/ItemCategoriesController.h"
#include "world/items/dock/ItemController.h"
#include "world/social/chat/ChatController.h"
#include "world/social/groups/GroupGameProximityDetection.h"

namespace pelluna {
namespace {

/// What a guide lets the player tap, over what it points at.
constexpr const char* kGuide = "TutorialPanel/InputLayer";
/// Where the game's messages show.
constexpr const char* kMessages = "SystemMessageManager";
/// How often the monkey tries a thing that it cannot reach before it taps anywhere instead.
constexpr int kAttemptsToReach = 4;
/// So long at the login screen, and the monkey signs in itself, as a child would who got there by a tap.
constexpr float kSecondsAtLogin = 5;
/// So often, in simulated seconds, the diary notes what a long run might pile up: counted objects, scene objects, the
/// process's resident memory, and the processor time that a simulated second of play took.
constexpr double kVitalsEvery = 600;

constexpr std::array kWords = {"hello", "Pip",  "12",  "",  "😀", "a very long name for a pet that does not fit",
                               " ",     "%s%n", "<b>", "\\"};
constexpr std::array kAwards = {"Apple", "Prize Muffin", "Little Crown"};
constexpr const char* kFoodTab = "tap Categories/Food/Food";
/// The general store's food, which shows once the pet sits at the kiosk.
constexpr const char* kStoreFood = "\"Food\" in ZMart";
/// The game's errands, as the steps of a journey that a child who knows the game would take. Each begins where it
/// can: at home, in the town, or anywhere.
struct Errand {
  enum class Where { Anywhere, Home, Town };
  /// What the errand's steps leave behind, such as a hat on the pet, so that they cannot be taken again.
  enum class Leaves { Nothing, HatWorn, TableOut };
  const char* name;
  Where where;
  std::vector<const char*> steps;
  Leaves leaves = Leaves::Nothing;
  /// Instead of the steps, while what they leave is there: the way back, as a child takes the hat off again.
  std::vector<const char*> back = {};
  /// The thing that the steps begin at, which the pet walks back to when it is out of reach.
  const char* startsAt = nullptr;
  /// The steps begin in whichever room the pet is in: the pet walks back to that thing only from outdoors.
  bool indoors = false;
  /// The thing whose room the first step takes the pet into: a pet that is in that room already, as a random tap on
  /// its floor leaves it, neither walks back nor takes that step, since the door in the wall that folds away for the
  /// view of the room takes no tap.
  const char* inRoomOf = nullptr;
  /// Gone about only on the way to another errand, as buying food before selling some, and not in turn.
  bool onTheWay = false;
};
const std::array kErrands = {
    Errand{"travel", Errand::Where::Home, {"tap \"Map\"", "tap the town square", "arrive in the town"}},
    // The stall sells each player three things and then thanks them instead: the child buys at the shop beside it.
    Errand{"buy",
           Errand::Where::Town,
           {"tap GardenStall", "choose the sunflower", "buy"},
           Errand::Leaves::Nothing,
           {},
           "GardenStall"},
    // The muffins that the player begins with go first, and then any food that sells.
    Errand{"sell",
           Errand::Where::Anywhere,
           {"sell panel opens", kFoodTab, "offer some food", "tap \"Sell\"", "tap SellPanel/Close"}},
    Errand{"dress",
           Errand::Where::Home,
           {"get off the bed", "tap DressButton", "drag object \"Party Hat\" to Left/Hat", "tap \"Done\""},
           Errand::Leaves::HatWorn,
           {"get off the bed", "tap DressButton", "advance 1", "drag Left/Hat to 640,300", "tap \"Done\""}},
    // The dock keeps the tab that was chosen last, and shows the furnishings only under the furniture's. The table
    // goes on the floor of the room where the pet is, which the camera shows once it has come to rest. The way back
    // puts away the table that the errand placed, not the one that the back room begins with.
    Errand{"place",
           Errand::Where::Home,
           {"go indoors", "tap Categories/Furniture/Furniture", "tap Categories/Furniture/Furnishings", "furnish"},
           Errand::Leaves::TableOut,
           {"go to the table", "tap \"Edit\"", "tap the table", "tap PutAway"},
           "FrontDoor",
           true},
    Errand{"play",
           Errand::Where::Home,
           {"tap GenericDoor", "tap BallToss", "advance 1", "tap BallToss"},
           Errand::Leaves::Nothing,
           {},
           "GenericDoor",
           false,
           "BallToss"},
    // Food to sell, when none is left: a muffin from the general store at the kiosk, whose seat opens it.
    Errand{"stock up",
           Errand::Where::Town,
           {"tap Kiosk/Seat", "choose food at the kiosk", "tap object \"Berry Muffin\" in ZMart",
            "tap \"Buy\" in ZMart", "tap ZMart/Close"},
           Errand::Leaves::Nothing,
           {},
           "Kiosk/Seat",
           false,
           nullptr,
           true},
};
/// What buying costs at the stall, and at the shop beside it, and a muffin at the general store, in coins.
constexpr int kStallPrice = 35;
constexpr int kNextDoorPrice = 70;
constexpr int kMuffinPrice = 15;
/// At the stall while it sells, and at the shop beside it once the stall has sold the player all that it sells them.
constexpr std::array kBuyAtTheStall = {"tap \"Buy\" in Canvas", "tap GardenStall/Close"};
constexpr const char* kLeaveTheStall = "tap GardenStall/Close";
constexpr const char* kOpenTheStall = "tap GardenStall";
constexpr const char* kSunflower = "object \"Sunflower\" in Canvas";
/// What the stall says in place of its offers when the server would not list them.
constexpr const char* kStallRefused = "GardenStall/Shop/Offers/Refused";
constexpr const char* kNextDoor = "OddmentShop";
constexpr const char* kOpenNextDoor = "tap OddmentShop";
constexpr const char* kTeddyBear = "object \"Teddy Bear\" in Canvas";
constexpr std::array kBuyTheBear = {"tap \"Buy\" in Canvas", "tap OddmentShop/Close"};
constexpr const char* kCloseNextDoor = "tap OddmentShop/Close";
/// The notice that a shop shows in place of its offers when the server refused to list them.
constexpr const char* kOffersRefused = "OddmentShop/Shop/Offers/Refused";
/// The button that opens the zoom's slider, and closes it again.
constexpr const char* kZoomButton = "ZoomButton";
constexpr const char* kZoomSlider = "ZoomSlider";
/// The map's place that the town's errands travel to, and the way to ask the map for its places again.
constexpr const char* kTownSquare = "\"Town Square\" in WorldMap";
constexpr std::array kOpenTheMapAgain = {"tap Close in WorldMap", "tap \"Map\""};
/// How long the places of a map that has its answer take at most to show.
constexpr float kSecondsToShowPlaces = 2;
/// The food that the selling errand offers first, of which the player begins with a few.
constexpr const char* kMuffin = "Berry Muffin";
/// The game at home that the playing errand plays.
constexpr const char* kBallToss = "Ball Toss";
/// The piece of furniture that the home's errand places and puts away again.
constexpr const char* kTable = "Side Table";
/// So many spots of a floor the table is dropped on before the errand gives up, the nearest the middle first.
constexpr int kSpotsToTry = 4;
/// The spots of a floor lie on a grid of this many metres, and at least so far inside its edges, clear of the walls.
constexpr float kSpotSpacing = 1;
constexpr float kSpotMargin = 1.5f;
/// So near, in metres, a press on the screen must reach a point of the ground for the ground to show there.
constexpr float kSeen = 0.3f;
/// The camera has come to rest when it moves less than so many metres, and turns less than so many degrees, in a
/// step of so many seconds, for so many steps in a row; it is given so long to.
constexpr float kCameraStill = 0.005f;
constexpr float kCameraStillDegrees = 0.1f;
constexpr float kCameraStep = 0.25f;
constexpr int kCameraStillSteps = 2;
constexpr float kSecondsToSettle = 8;
/// So often the front door is tapped before the pet is taken to be unable to go in.
constexpr int kTapsOnTheDoor = 2;
/// How long the pet is given at most to walk into a room, and in steps of so many seconds; it has given up when it
/// moves less than so many metres in so many steps in a row.
constexpr float kSecondsToWalkIn = 30;
constexpr float kWalkStep = 0.5f;
constexpr float kStandingStill = 0.05f;
constexpr int kStepsStanding = 4;
const char* const kTownScene = "Town";
/// So many times an errand signs in, waits for a place to load, or closes a panel before it gives up.
constexpr int kRoundsToGetReady = 12;
/// How often an errand sets off for where it begins.
constexpr int kTriesToGetThere = 3;
/// One act in so many is an errand.
constexpr float kErrandShare = 0.12f;
/// So many times the pet is walked towards the thing that an errand begins at, and the seconds each walk is given.
constexpr int kWalksBack = 4;
constexpr float kSecondsAWalk = 3;
/// A walk back that brings the pet so many metres nearer does not count among those: where little of the way shows,
/// as towards the camera with the dock below, each tap takes the pet a metre or two, and a child taps on. It stops
/// after so many walks in all.
constexpr float kNearer = 0.5f;
constexpr int kMostWalksBack = 16;
/// How far along the way the ground is tapped, in metres from the pet, the furthest first, where that shows; the
/// whole way is tried before these.
constexpr std::array kMetresOfTheWay = {8.0f, 5.0f, 3.0f, 1.5f};
/// So near, in metres, the pet stands where it began.
constexpr float kAtTheSpot = 1.5f;
/// The ground is tapped at least so many pixels inside the edge of the screen.
constexpr float kEdge = 40;
/// Where none of the way shows, the ground beside the pet is tapped so many metres off, and so many degrees round from
/// where it is to go, the least first.
constexpr std::array kMetresOfATurn = {8.0f, 5.0f, 3.0f};
constexpr std::array kTurns = {30.0f, 60.0f, 90.0f, 120.0f, 150.0f};
/// A walk is kept so many metres clear of the ground of a group game, and looked along in steps of so many metres.
constexpr float kPadMargin = 0.75f;
constexpr float kPadLook = 0.2f;
/// A way round that ground goes by its corners, so many metres further out.
constexpr float kPadCorner = 1;
/// How far the pet's body reaches out from the point that it walks by, and a little more: as near as that to the
/// trigger of a building's door, the pet goes in.
constexpr float kDoorReach = 0.45f + 0.1f;
/// A way past a building's door goes by a corner of the ground so many metres before it, on either side.
constexpr float kDoorKeepOff = 2;
/// Beyond what the sandbox holds a call up, how long its answer may take to show.
constexpr float kSecondsForAnAnswer = 4;
/// So many sales of food at most before a purchase that the coins do not cover yet.
constexpr int kSalesBeforeBuying = 3;

constexpr std::array kKeys = {Key::Return, Key::Escape, Key::Tab, Key::Backspace, Key::Space, Key::Left,
                              Key::Up,     Key::W,      Key::A,   Key::S,         Key::D};

/// In simulated seconds, which go on across a restart of the game.
double Now() { return Clock::Monotonic().TotalSeconds(); }

using Arrival::IsAtLogin;

bool IsUp(const char* root) {
  const auto found = SceneObject::Find(root);
  return found && found->IsActive();
}

bool TakesPresses(const SceneObject& object) {
  return object.GetComponent<PointerClickHandler>() || object.GetComponent<PointerDownHandler>();
}

/// What a press could go to: controls, and things in the world that have colliders.
void CollectPressable(const Ref<SceneObject>& object, std::vector<Weak<SceneObject>>& found) {
  if (!object->IsActive()) return;
  if (TakesPresses(*object) && (object->GetComponent<UiRect>() || object->FindInChildren<Collider>()))
    found.emplace_back(object);
  for (const Ref<SceneObject>& child : object->ChildList()) CollectPressable(child, found);
}

/// A pixel as Target counts them, from the top-left corner, for a point of the screen, which counts from the bottom.
Target PixelAt(Vector2 point) { return Target::Pixel(point.x - 0.5f, Screen::Size().y - point.y - 0.5f); }

/// Says not now to a message that asks whether to go in somewhere, as the gate to the beach does once the pet stands in
/// it: a child on an errand goes where the errand begins. Gives whether there was one.
bool SayNotNow(Player& player) {
  StepWords words("\"Not now\" in SystemMessageManager");
  for (const Target::Sighting& sighting : Target::Read(words).Sightings()) {
    if (const Reach reach = Reach::For(sighting); reach.point) {
      player.Tap(PixelAt(*reach.point));
      return true;
    }
  }
  return false;
}

/// Closes a drop-down's list that a tap left open, by a tap beside it, as a child would: while it is open nothing else
/// takes a tap, not even the buttons of the message that it lies on, as the birthday question's. Gives whether there
/// was one.
bool CloseAList(Player& player) {
  for (const Target::Sighting& sighting : Target::Path("List/Outside").Sightings()) {
    if (const Reach reach = Reach::For(sighting); reach.point) {
      player.Tap(PixelAt(*reach.point));
      return true;
    }
  }
  return false;
}

/// Closes the topmost dialog, or a message over the login panel, as a child would. Gives whether there was one.
bool CloseADialog(Player& player) {
  if (CloseAList(player) || SayNotNow(player)) return true;
  for (const char* way : {"Panel/Close", "Panel/Buttons/OK", "Panel/Buttons/Cancel", "Panel/Buttons/No"}) {
    for (const Target::Sighting& sighting : Target::Path(way).Sightings()) {
      if (const Reach reach = Reach::For(sighting); reach.point) {
        player.Tap(PixelAt(*reach.point));
        return true;
      }
    }
  }
  return false;
}

/// Closes a message of the game's, such as the sandbox's or one that asks whether to leave a group game, by its first
/// button, as a child would who means to go on, but says not now to one that asks whether to go in. Gives whether
/// there was one.
bool CloseAMessage(Player& player) {
  if (SayNotNow(player)) return true;
  for (const char* way : {"Panel/Buttons/OK", "Panel/Buttons/Cancel", "Panel/Close"}) {
    for (const Target::Sighting& sighting : Target::Path(way).In(kMessages).Sightings()) {
      if (const Reach reach = Reach::For(sighting); reach.point) {
        player.Tap(PixelAt(*reach.point));
        return true;
      }
    }
  }
  return false;
}

/// Closes a panel or dialog that shows, by the control that closes it, as a child would, takes what an award panel
/// gives, says not now to a character's question, which keeps the controls hidden while it shows, or goes back from
/// a view that covers the way to close its panel, as the photo booth's picture does. Gives whether there was one.
bool CloseAPanel(Player& player) {
  if (CloseADialog(player)) return true;
  for (const char* way : {"Close", "CloseButton", "\"Done\"", "\"Got it\"", "\"Collect\"", "\"Cancel\"", "\"OK\"",
                          "\"Not now\"", "\"Back\""}) {
    StepWords words(way);
    for (const Target::Sighting& sighting : Target::Read(words).Sightings()) {
      if (const Reach reach = Reach::For(sighting); reach.point) {
        player.Tap(PixelAt(*reach.point));
        return true;
      }
    }
  }
  return false;
}

/// Whether the game is signed in as a player other than the one of that name.
bool SignedInAsAnother(Driver& driver, const std::string& userName) {
  const auto context = BaseController::GetSessionContext();
  if (!context || !context->SessionMgr()) return false;
  const Ref<PlxPlayer> player = context->SessionMgr()->Player();
  return player && player->oid && player->oid != SandboxRun::Of(driver).PlayerId(userName);
}

/// Whether what an errand leaves behind is there, so that it goes the way back.
bool IsLeft(Driver& driver, const std::string& userName, Errand::Leaves what) {
  SandboxRun& run = SandboxRun::Of(driver);
  if (what == Errand::Leaves::HatWorn) {
    const PlxOID hat = run.IdOf("items", "Party Hat");
    const Weak<PlayerAvatarController> pet =
        PlayerInstancesController::GetOtherPlayerCurrentAvatar(run.PlayerId(userName));
    if (!pet || !pet->IsInitialized || !pet->HasAvatar()) return false;
    const std::vector<Weak<SlotController>> slots = pet->avatar->FindAllInChildren<SlotController>();
    return std::any_of(slots.begin(), slots.end(), [&](const Weak<SlotController>& slot) {
      return slot && slot->ActivePlayerItem && slot->ActivePlayerItem->itemID == hat;
    });
  }
  // The table is out when the dock holds none.
  const PlxOID table = run.IdOf("items", "Side Table");
  const auto context = BaseController::GetSessionContext();
  const auto dock = context ? context->GetService<DockServices>() : nullptr;
  if (!dock) return false;
  return !dock->GetInventoryByPredicate([&](const Ref<PlxPlayerItem>& item) {
                return item->itemID == table && !item->IsItemPlaced() && item->quantity > 0;
              })
              .Any([](const auto&) { return true; });
}

/// Whether the item is filed under food, which the selling errand offers, and not the pet's hat or a tree.
bool IsFood(const PlxItem& item) {
  return item.itemCategories.Any([](const Ref<PlxItemCategory>& category) {
    return category->oid == ItemCategoriesController::FoodItemCategory ||
           category->parentId == ItemCategoriesController::FoodItemCategory;
  });
}

/// Whether a press would get through to the thing of that name now.
bool CanReach(const char* name) {
  for (const Target::Sighting& sighting : Target::Path(name).Sightings()) {
    if (Reach::For(sighting).point) return true;
  }
  return false;
}

/// Whether that object is in the scene and switched on, wherever it lies.
bool Shows(const char* path) {
  const std::vector<Weak<SceneObject>> found = Target::Path(path).Objects();
  return std::ranges::any_of(found, [](const Weak<SceneObject>& object) { return object && object->IsActive(); });
}

/// Whether a control of that name is switched on and takes presses, wherever it lies.
bool IsUsable(const char* path) {
  const std::vector<Weak<SceneObject>> found = Target::Path(path).Objects();
  return std::ranges::any_of(found, [](const Weak<SceneObject>& object) {
    const Weak<Control> control = object ? object->GetComponent<Control>() : nullptr;
    return control && control->IsUsable();
  });
}

/// Whether the login screen lets the player sign in. While the screen gets ready and while a sign-in is under way the
/// fields still show, and only the button to sign in, or to the fields, takes no presses.
bool OffersToSignIn() { return IsUsable("Card/SignIn") || IsUsable("Card/HaveAccount"); }

/// Whether a press would get through to that object now.
bool Reachable(const Weak<SceneObject>& object) {
  const std::vector<Target::Sighting> sightings = Target::Object(object).Sightings();
  return std::any_of(sightings.begin(), sightings.end(),
                     [](const Target::Sighting& sighting) { return Reach::For(sighting).point.has_value(); });
}

/// The food that the dock shows with a unit free to move, and that sells, by name: the muffins first.
std::vector<std::string> FoodThatSells() {
  std::vector<std::string> names;
  for (const Weak<SceneObject>& dock : Target::Path("ItemDock").Objects()) {
    if (!dock) continue;
    for (const Weak<ItemController>& shown : dock->FindAllInChildren<ItemController>()) {
      if (!shown || !shown->Object()->IsActive() || shown->Quantity() <= 0) continue;
      const Ref<PlxPlayerItem> item = shown->GetItem(true);
      if (!item || !item->item || !item->item->isUserSellable || !IsFood(*item->item) || !Reachable(shown->Object()))
        continue;
      const std::string name = shown->Object()->Name().Str();
      if (std::find(names.begin(), names.end(), name) == names.end())
        names.insert(name == kMuffin ? names.begin() : names.end(), name);
    }
  }
  return names;
}

/// The coins that the game shows the player, unless it has not loaded them.
std::optional<int> CoinsShown(Driver& driver, const std::string& userName) {
  const auto context = BaseController::GetSessionContext();
  if (!context || !context->SessionMgr()) return std::nullopt;
  const Ref<PlxPlayer> player = context->SessionMgr()->Player();
  if (!player || !player->GetStatsService()) return std::nullopt;
  SandboxRun& run = SandboxRun::Of(driver);
  const Ref<PlxPlayerStats> coins =
      player->GetStatsService()->GetStat(run.PlayerId(userName), run.IdOf("stats", "Coins"));
  if (!coins || !coins->oid) return std::nullopt;
  return coins->level;
}

/// Whether the player holds food that sells, in the dock or not: what the selling errand needs.
bool HoldsFoodThatSells() {
  const auto context = BaseController::GetSessionContext();
  const auto dock = context ? context->GetService<DockServices>() : nullptr;
  if (!dock) return false;
  return dock
      ->GetInventoryByPredicate([](const Ref<PlxPlayerItem>& item) {
        return !item->IsItemPlaced() && item->quantity > 0 && item->item && item->item->isUserSellable &&
               IsFood(*item->item);
      })
      .Any([](const auto&) { return true; });
}

/// Whether a press at that point of the screen reaches that point of the ground, with no control, wall or furniture
/// in front of it.
bool Shows(Vector2 onScreen, Vector3 ground) {
  const PointerHit hit = Pointers::TopHitAt(onScreen);
  // The box round a building, by whose walls a tap leads in, comes down to the ground before its front wall: a press
  // there reaches the box, however near the ground, and takes the pet inside. A press on the foot of a piece of
  // furniture comes as near the ground, and takes the piece, not the floor: one in a room beyond a wall that the
  // home's taps pass leaves the pet where it stands.
  return hit.object && !hit.isInterface && !hit.object->GetComponent<UiRect>() &&
         !hit.object->FindInParents<WalkInOutOfBuild>() && !hit.object->FindInParents<PlacedItemController>() &&
         Vector3::Distance(hit.worldPosition, ground) < kSeen;
}

/// Whether the pet, walking from one point to another by the way that it would take, would set foot on the ground of a
/// group game, or come within `kPadMargin` of it: a pet that walks in joins the game there, and walking out again
/// while it is on asks whether to leave it. A child on an errand goes round. The ground that the pet stands on already
/// does not count, since it cannot be helped.
bool CrossesAPad(Vector3 from, Vector3 to) {
  const NavPath path = Navigation::FindPath(from, to);
  std::vector<Vector3> way = path.IsComplete() && !path.corners.empty() ? path.corners : std::vector<Vector3>{};
  way.insert(way.begin(), from);
  way.push_back(to);
  for (const Weak<GroupGameProximityDetection>& pad : FindAllInScene<GroupGameProximityDetection>()) {
    if (!pad || !pad->Object()->IsActive()) continue;
    const GroupGameProximityDetection::Bounds area = pad->Area();
    if (area.Contains(from.x, from.z)) continue;
    const GroupGameProximityDetection::Bounds wide = {area.north + kPadMargin, area.south - kPadMargin,
                                                      area.east + kPadMargin, area.west - kPadMargin};
    // Beside it already, the pet only keeps off it.
    const GroupGameProximityDetection::Bounds& kept = wide.Contains(from.x, from.z) ? area : wide;
    for (size_t leg = 1; leg < way.size(); ++leg) {
      const float length = Vector3::Distance(way[leg - 1].WithY(0), way[leg].WithY(0));
      const int steps = std::max(1, static_cast<int>(std::ceil(length / kPadLook)));
      for (int step = 0; step <= steps; ++step) {
        const Vector3 at = Vector3::Lerp(way[leg - 1], way[leg], static_cast<float>(step) / steps);
        if (kept.Contains(at.x, at.z)) return true;
      }
    }
  }
  return false;
}

/// The trigger of a building's door, over which the pet goes in, and the way that the door faces on the ground, from
/// the middle of the building out through it: none for a portal whose trigger lies at its middle, as a gate's does.
struct BuildingDoor {
  Bounds trigger;
  Vector3 outwards;
};

/// The doors of the buildings that stand in the place.
std::vector<BuildingDoor> DoorsOfBuildings() {
  std::vector<BuildingDoor> doors;
  for (const Weak<PoiController>& portal : FindAllInScene<PoiController>()) {
    if (!portal || !portal->Object()->IsActive()) continue;
    for (const Weak<Collider>& collider : portal->Object()->GetComponents<Collider>()) {
      if (!collider || !collider->IsTrigger() || !collider->IsEnabled()) continue;
      const Bounds trigger = collider->GetBounds();
      const Vector3 outwards = (trigger.center - portal->Object()->Position()).WithY(0);
      doors.push_back({trigger, outwards.Magnitude() > 0.1f ? outwards.Normalized() : Vector3()});
    }
  }
  return doors;
}

/// Whether the pet, walking from one point to another by the way that it would take, would come so near the door of a
/// building that it goes in, as over the back of the mat before it, where the door's recess begins. A child on the way
/// elsewhere walks past a door rather than onto its step, also along the front of the building, where the way keeps
/// off the walls by as much as the pet's middle keeps off them. The door that the pet stands at already does not count.
bool CrossesADoor(Vector3 from, Vector3 to) {
  std::vector<Bounds> doors;
  const auto inside = [](const Bounds& area, Vector3 at) {
    return at.x >= area.Min().x && at.x <= area.Max().x && at.z >= area.Min().z && at.z <= area.Max().z;
  };
  for (const BuildingDoor& door : DoorsOfBuildings()) {
    Bounds reach = door.trigger;
    reach.Expand(Vector3(2 * kDoorReach, 0, 2 * kDoorReach));
    if (!inside(reach, from)) doors.push_back(reach);
  }
  if (doors.empty()) return false;
  const NavPath path = Navigation::FindPath(from, to);
  std::vector<Vector3> way = path.IsComplete() && !path.corners.empty() ? path.corners : std::vector<Vector3>{};
  way.insert(way.begin(), from);
  way.push_back(to);
  for (size_t leg = 1; leg < way.size(); ++leg) {
    const float length = Vector3::Distance(way[leg - 1].WithY(0), way[leg].WithY(0));
    const int steps = std::max(1, static_cast<int>(std::ceil(length / kPadLook)));
    for (int step = 0; step <= steps; ++step) {
      const Vector3 at = Vector3::Lerp(way[leg - 1], way[leg], static_cast<float>(step) / steps);
      if (std::ranges::any_of(doors, [&](const Bounds& reach) { return inside(reach, at); })) return true;
    }
  }
  return false;
}

/// Where the pet goes first on its way to a point: straight there, or where the way crosses the ground of a group game,
/// to the corner of that ground, well clear of it, that makes the way round the shortest.
Vector3 WayRound(Vector3 from, Vector3 to) {
  const auto blocked = [](Vector3 a, Vector3 b) { return CrossesAPad(a, b) || CrossesADoor(a, b); };
  if (!blocked(from, to)) return to;
  // A corner from where the rest of the way is clear comes before one from where it is not, then the shorter way.
  std::optional<std::pair<std::pair<bool, float>, Vector3>> best;
  for (const Weak<GroupGameProximityDetection>& pad : FindAllInScene<GroupGameProximityDetection>()) {
    if (!pad || !pad->Object()->IsActive()) continue;
    const GroupGameProximityDetection::Bounds area = pad->Area();
    const float clear = kPadMargin + kPadCorner;
    for (const float x : {area.west - clear, area.east + clear}) {
      for (const float z : {area.south - clear, area.north + clear}) {
        const Vector3 corner(x, from.y, z);
        if (blocked(from, corner)) continue;
        const std::pair rank(blocked(corner, to), Vector3::Distance(from, corner) + Vector3::Distance(corner, to));
        if (!best || rank < best->first) best.emplace(rank, corner);
      }
    }
  }
  // A door is passed at a corner of the ground kept clear before it, a step further out, where the pet can stand. The
  // corners behind the door lie in its building or beside its walls, from where the way on goes round its back.
  for (const BuildingDoor& door : DoorsOfBuildings()) {
    const float clear = kDoorKeepOff + kPadCorner;
    for (const float x : {door.trigger.Min().x - clear, door.trigger.Max().x + clear}) {
      for (const float z : {door.trigger.Min().z - clear, door.trigger.Max().z + clear}) {
        const Vector3 corner(x, from.y, z);
        if (Vector3::Dot((corner - door.trigger.center).WithY(0), door.outwards) < 0) continue;
        const NavPath path = Navigation::FindPath(from, corner);
        if (!path.IsComplete() || path.corners.empty() ||
            Vector3::Distance(path.corners.back().WithY(0), corner.WithY(0)) > kDoorReach)
          continue;
        if (blocked(from, corner)) continue;
        const std::pair rank(blocked(corner, to), Vector3::Distance(from, corner) + Vector3::Distance(corner, to));
        if (!best || rank < best->first) best.emplace(rank, corner);
      }
    }
  }
  return best ? best->second : to;
}

/// Where on the screen a tap would walk the pet towards a point: on the ground between the two, as near the point as
/// shows and is not under a control, by a way that keeps off the ground of a group game.
std::optional<Vector2> GroundTowards(Vector3 from, Vector3 to) {
  const Vector2 size = Screen::Size();
  const float whole = Vector3::Distance(from, to);
  std::vector<float> shares = {1};
  for (const float metres : kMetresOfTheWay) {
    if (metres < whole) shares.push_back(metres / whole);
  }
  for (const float share : shares) {
    Vector3 ground = Vector3::Lerp(from, to, share);
    ground.y = 0;
    const Vector3 point = Camera::Main()->WorldToScreenPoint(ground);
    if (point.z <= 0 || point.x < kEdge || point.y < kEdge || point.x > size.x - kEdge || point.y > size.y - kEdge)
      continue;
    const Vector2 onScreen(point.x, point.y);
    if (Shows(onScreen, ground) && !CrossesAPad(from, ground) && !CrossesADoor(from, ground)) return onScreen;
  }
  // The straight way is hidden, as behind a building that stands between: the child sees the way round it and taps a
  // turn of that, the furthest that shows.
  const NavPath path = Navigation::FindPath(from, to);
  if (path.IsComplete()) {
    for (auto corner = path.corners.rbegin(); corner != path.corners.rend(); ++corner) {
      const Vector3 ground = corner->WithY(0);
      if (Vector3::Distance(ground, from.WithY(0)) < kMetresOfTheWay.back()) continue;
      const Vector3 point = Camera::Main()->WorldToScreenPoint(ground);
      if (point.z <= 0 || point.x < kEdge || point.y < kEdge || point.x > size.x - kEdge || point.y > size.y - kEdge)
        continue;
      if (Shows({point.x, point.y}, ground) && !CrossesAPad(from, ground) && !CrossesADoor(from, ground))
        return Vector2(point.x, point.y);
    }
  }
  // None of the way shows, as when the camera behind the pet looks the way it faces, away from the thing: the child
  // taps the ground beside the pet, as little round from the thing as shows, and the pet turns, the camera with it.
  const Vector3 wanted = (to - from).WithY(0).Normalized();
  for (const float degrees : kTurns) {
    for (const float side : {1.0f, -1.0f}) {
      const float radians = side * degrees * Math::kDegToRad;
      const Vector3 way(wanted.x * std::cos(radians) - wanted.z * std::sin(radians), 0,
                        wanted.x * std::sin(radians) + wanted.z * std::cos(radians));
      for (const float metres : kMetresOfATurn) {
        const Vector3 ground = (from + way * metres).WithY(0);
        const Vector3 point = Camera::Main()->WorldToScreenPoint(ground);
        if (point.z <= 0 || point.x < kEdge || point.y < kEdge || point.x > size.x - kEdge || point.y > size.y - kEdge)
          continue;
        if (Shows({point.x, point.y}, ground) && !CrossesAPad(from, ground) && !CrossesADoor(from, ground))
          return Vector2(point.x, point.y);
      }
    }
  }
  return std::nullopt;
}

/// Taps the fold button of a dock that is folded away, or else of one that is not. Gives whether there was one.
bool TapAFold(Player& player, bool hidden) {
  for (const Weak<HideShowDock>& dock : FindAllInScene<HideShowDock>()) {
    if (!dock || !dock->Object()->IsActive() || dock->IsHidden() != hidden) continue;
    for (const Target::Sighting& sighting : Target::Path("Fold").In(dock->Object()->Path().Str()).Sightings()) {
      if (const Reach reach = Reach::For(sighting); reach.point) {
        player.Tap(PixelAt(*reach.point));
        return true;
      }
    }
  }
  return false;
}

/// Unfolds a dock of things that a tap folded away, since the errands take things from it. Gives whether there was one.
bool UnfoldADock(Player& player) { return TapAFold(player, true); }
bool FoldADock(Player& player) { return TapAFold(player, false); }

/// Zooms the camera out as far as it goes by the slider that the zoom button shows, and puts the slider away. A pinch
/// would do as well, but its fingers come down on whatever stands under them, such as a door.
void ZoomOut(Monkey& monkey, Driver& driver) {
  if (!CanReach("ZoomButton")) return;
  monkey.Note("  zoom out to see more of the way");
  Player& player = Player::Of(driver);
  player.Tap(Target::Path("ZoomButton"));
  const std::vector<Target::Sighting> track = Target::Path("ZoomSlider/Travel").Sightings();
  if (!track.empty() && CanReach("ZoomSlider/Travel/Handle")) {
    const Rect area = track.front().area;
    player.Drag(Target::Path("ZoomSlider/Travel/Handle"), PixelAt({area.x - kEdge, area.Center().y}));
  }
  if (CanReach("ZoomButton")) player.Tap(Target::Path("ZoomButton"));
  driver.Advance(1);
}

/// Walks the pet back to where it began at home, from where the thing of that name shows, and from there towards the
/// thing, while it is off the screen or under the controls: as a child taps the ground on the way, folding the dock
/// away where it covers the ground, and unfolds it again. The camera shows the part of the home where the pet is. Gives
/// whether the thing can be reached now, and in `tappedIt` whether the walk ended with a tap on the thing itself.
bool WalkBackTo(Monkey& monkey, Driver& driver, const char* name, std::optional<Vector3> spot, bool& tappedIt) {
  tappedIt = false;
  Player& player = Player::Of(driver);
  bool folded = false;
  // A camera zoomed in close shows little of the way, and each tap takes the pet only a step: the child zooms out
  // first.
  if (const Weak<ZoomIn> zoom = ZoomIn::Current();
      zoom && !CanReach(name) && zoom->Zoom() < (zoom->MinSize() + zoom->MaxSize()) / 2)
    ZoomOut(monkey, driver);
  // Folding the dock, or waiting for the ground to show, is no walk.
  for (int stalled = 0, walks = 0, round = 0;
       stalled < kWalksBack && walks < kMostWalksBack && round < 2 * kMostWalksBack && !CanReach(name); ++round) {
    // A pet that a random tap took onto the ground of a group game joined it, and walking off asks whether to leave
    // the game: the child, on its way elsewhere, leaves it.
    if (CloseAMessage(player)) {
      monkey.Note("  answer the message that came up on the way");
      driver.Advance(1);
      continue;
    }
    // A character that a tap before the errand sent the pet to asks its question once the pet is there, also while it
    // walks on, and holds the camera on itself until it has its answer: the child says not now and walks on.
    if (CloseAPanel(player)) {
      monkey.Note("  close what came up on the way");
      driver.Advance(1);
      continue;
    }
    const std::vector<Weak<SceneObject>> found = Target::Path(name).Objects();
    const Weak<PlayerAvatarController> pet = PlayerInstancesController::CurrentPlayerAvatar();
    if (!pet) break;
    // The characters and stalls of a place come a moment after it has loaded.
    if (found.empty() || !found.front()) {
      driver.Advance(1);
      continue;
    }
    const Vector3 at = pet->GetPosition();
    const bool atTheSpot = !spot || Vector3::Distance(at, *spot) < kAtTheSpot;
    const Vector3 goal = WayRound(at, atTheSpot ? found.front()->Position() : *spot);
    const std::optional<Vector2> tap = GroundTowards(at, goal);
    if (!tap) {
      if (!folded && FoldADock(player)) {
        folded = true;
        monkey.Note("  fold the dock");
      }
      // The fade of arriving, or a camera on its way, may hide the ground and the thing alike for a moment.
      driver.Advance(1);
      continue;
    }
    monkey.Note(fmt::format("  walk towards {} by {:.0f},{:.0f}", name, tap->x, Screen::Size().y - tap->y));
    player.Tap(PixelAt(*tap));
    driver.Advance(kSecondsAWalk);
    ++walks;
    if (!pet || Vector3::Distance(at, goal) - Vector3::Distance(pet->GetPosition(), goal) < kNearer) ++stalled;
  }
  if (!folded) return CanReach(name);
  // What the dock covered may show only while it is folded: the child taps it then, which walks the pet there and
  // takes the camera along, and unfolds the dock after.
  if (CanReach(name)) {
    monkey.Note(fmt::format("  tap {} while the dock is folded", name));
    player.Tap(Target::Path(name));
    tappedIt = true;
    driver.Advance(kSecondsAWalk);
  }
  if (UnfoldADock(player)) driver.Advance(1);
  return CanReach(name);
}

/// Shows the whole home again by the options, where a random tap on their slider of rooms left it showing only the
/// room or the few rooms round the pet: from a back room then no tap leads into the room in front, where the front door
/// is, and from the yard behind the house the doors do not show at all. The child who cannot see the house sets it
/// back before an errand there. Gives whether it shows the whole home.
bool ShowTheWholeHome(Monkey& monkey, Driver& driver) {
  if (RoomDisplayCountEvent::Mode() == DisplayMode::FullYard) return true;
  monkey.Note("  the home shows only the rooms round the pet: show them all by the options");
  Player& player = Player::Of(driver);
  player.Tap(Target::Text("Options"));
  const Target track = Target::Path("Rooms/Slider/Travel").In("Options");
  player.See(track);
  const Rect area = track.Sightings().front().area;
  player.Drag(Target::Path("Rooms/Slider/Travel/Handle").In("Options"),
              PixelAt({area.XMax() + kEdge, area.Center().y}));
  player.Tap(Target::Path("Close").In("Options"));
  driver.Advance(1);
  return RoomDisplayCountEvent::Mode() == DisplayMode::FullYard;
}

Weak<HomeTheme> TheHome() { return IsUp("HomeRoot") ? FindInScene<HomeTheme>() : nullptr; }

/// The room of the home that a point lies in, if it lies in one.
Weak<Room> RoomAround(Vector3 position) {
  const Weak<HomeTheme> home = TheHome();
  if (!home) return nullptr;
  for (const Cell cell : Cell::All()) {
    const Weak<Room> room = home->RoomAt(cell);
    if (room && room->GetTile() && room->GetTile()->Contains(position)) return room;
  }
  return nullptr;
}

/// The room where the thing of that name stands, if it stands in one.
Weak<Room> RoomOf(const char* name) {
  const std::vector<Weak<SceneObject>> found = Target::Path(name).Objects();
  return !found.empty() && found.front() ? RoomAround(found.front()->Position()) : nullptr;
}

/// Whether the pet sits on a seat, such as the swing's, a ride's or a bench: it moves with a seat that moves, for as
/// long as it sits there, but goes nowhere, and a child goes on.
bool ThePetSits() {
  const Weak<PlayerAvatarController> avatar = PlayerInstancesController::CurrentPlayerAvatar();
  const Weak<PetController> pet = avatar ? avatar->GetPetController().As<PetController>() : nullptr;
  return pet && pet->GetState() == PetController::ControllerState::Mounted;
}

/// Whether the pet moves, as on its way to where a tap sent it, over a moment.
bool ThePetWalks(Driver& driver) {
  const Weak<PlayerAvatarController> pet = PlayerInstancesController::CurrentPlayerAvatar();
  if (!pet || ThePetSits()) return false;
  const Vector3 at = pet->GetPosition();
  driver.Advance(kWalkStep);
  return pet && Vector3::Distance(at, pet->GetPosition()) >= kStandingStill;
}

Weak<Room> RoomOfThePet() {
  const Weak<PlayerAvatarController> pet = PlayerInstancesController::CurrentPlayerAvatar();
  return pet ? RoomAround(pet->GetPosition()) : nullptr;
}

std::string NameOf(const Weak<Room>& room) { return room ? room->Object()->Name().Str() : "the yard"; }

/// Waits until the camera has come to rest, as a child waits for the picture to stop before aiming at it. Gives
/// whether it did.
bool CameraSettles(Driver& driver) {
  int still = 0;
  for (float waited = 0; waited < kSecondsToSettle; waited += kCameraStep) {
    const Weak<Camera> camera = Camera::Main();
    if (!camera) return false;
    const Vector3 position = camera->Object()->Position();
    const Quaternion rotation = camera->Object()->Rotation();
    driver.Advance(kCameraStep);
    if (!camera) return false;
    const bool moved = Vector3::Distance(position, camera->Object()->Position()) > kCameraStill ||
                       Quaternion::Angle(rotation, camera->Object()->Rotation()) > kCameraStillDegrees;
    still = moved ? 0 : still + 1;
    if (still >= kCameraStillSteps) return true;
  }
  return false;
}

/// Points of the screen where the floor of a room shows, clear of the controls and of what stands on it: the nearest
/// the middle of the room first, or the point given, and each at least two grid steps from those before, so that a
/// spot that has no room for the table is not followed by its neighbour.
std::vector<Vector2> FloorSpots(const Room& room, std::optional<Vector3> nearest = std::nullopt) {
  const Ref<Tile> tile = room.GetTile();
  const Weak<Camera> camera = Camera::Main();
  if (!tile || !camera) return {};
  const Vector2 size = Screen::Size();
  const Vector3 middle((tile->xMin + tile->xMax) / 2, room.Object()->Position().y, (tile->zMin + tile->zMax) / 2);
  std::vector<std::pair<float, Vector3>> shown;
  for (float x = tile->xMin + kSpotMargin; x <= tile->xMax - kSpotMargin; x += kSpotSpacing) {
    for (float z = tile->zMin + kSpotMargin; z <= tile->zMax - kSpotMargin; z += kSpotSpacing) {
      const Vector3 floor(x, middle.y, z);
      const Vector3 point = camera->WorldToScreenPoint(floor);
      if (point.z <= 0 || point.x < kEdge || point.y < kEdge || point.x > size.x - kEdge || point.y > size.y - kEdge)
        continue;
      if (Shows({point.x, point.y}, floor))
        shown.emplace_back(Vector3::Distance(floor, nearest.value_or(middle)), floor);
    }
  }
  std::sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Vector3> chosen;
  std::vector<Vector2> spots;
  for (const auto& [distance, floor] : shown) {
    if (std::any_of(chosen.begin(), chosen.end(),
                    [&](Vector3 other) { return Vector3::Distance(other, floor) < 2 * kSpotSpacing; }))
      continue;
    chosen.push_back(floor);
    const Vector3 point = camera->WorldToScreenPoint(floor);
    spots.emplace_back(point.x, point.y);
  }
  return spots;
}

/// The tables that stand in the home, as its records have them.
std::vector<Ref<PlxPlayerItem>> PlacedTables(Driver& driver) {
  const PlxOID table = SandboxRun::Of(driver).IdOf("items", kTable);
  const Weak<HomeTheme> home = TheHome();
  std::vector<Ref<PlxPlayerItem>> placed;
  if (!home || !home->Services()) return placed;
  for (const Ref<PlxPlayerItem>& item : home->Services()->GetMazeItemsImmediate()) {
    if (item->itemID == table) placed.push_back(item);
  }
  return placed;
}

/// A door in the wall between two rooms side by side, which the room in front holds.
Weak<SceneObject> DoorBetween(const Room& from, const Room& to) {
  constexpr std::array<std::pair<Side, Side>, 4> kFacing = {
      std::pair(Side::BackLeft, Side::FrontRight), std::pair(Side::BackRight, Side::FrontLeft),
      std::pair(Side::FrontRight, Side::BackLeft), std::pair(Side::FrontLeft, Side::BackRight)};
  const Cell cell = from.GetCell();
  for (const auto& [side, opposite] : kFacing) {
    const Cell next = side == Side::BackLeft     ? cell.BackLeft()
                      : side == Side::BackRight  ? cell.BackRight()
                      : side == Side::FrontRight ? cell.FrontRight()
                                                 : cell.FrontLeft();
    if (next != to.GetCell()) continue;
    for (const Weak<DoorController>& opening : {from.GetDoorController(side), to.GetDoorController(opposite)}) {
      if (!opening) continue;
      for (const Weak<Door>& door : opening->Object()->FindAllInChildren<Door>()) {
        if (door && door->Object()->IsActive()) return door->Object();
      }
    }
  }
  return nullptr;
}

/// Where a placed item shows at home, if its room is loaded.
Weak<SceneObject> PlacedObject(PlxOID itemId) {
  for (const Weak<PlacedItemController>& placed : FindAllInScene<PlacedItemController>()) {
    if (placed && placed->GetPlayerItem() && placed->GetPlayerItem()->oid == itemId) return placed->Object();
  }
  return nullptr;
}

/// Where the map shows the town square, as a child sees it: its name, the label that holds it, and the icon over it,
/// the point of the map nearest to the name that shows no name of its own.
std::vector<Rect> TownSquareOnTheMap() {
  StepWords words(kTownSquare);
  std::vector<Rect> areas;
  const std::vector<Weak<POI>> points = FindAllInScene<POI>();
  for (const Target::Sighting& name : Target::Read(words).Sightings()) {
    areas.push_back(name.area);
    for (Weak<SceneObject> up = name.object; up; up = up->Parent()) {
      if (!up->GetComponent<POI>()) continue;
      for (const Target::Sighting& label : Target::Object(up).Sightings()) areas.push_back(label.area);
      break;
    }
    std::optional<Rect> icon;
    const auto away = [&](const Rect& area) { return Vector2::Distance(area.Center(), name.area.Center()); };
    for (const Weak<POI>& point : points) {
      if (!point || (point->NameText() && point->NameText()->Object()->IsActive())) continue;
      for (const Target::Sighting& shown : Target::Object(point->Object()).Sightings()) {
        if (!icon || away(shown.area) < away(*icon)) icon = shown.area;
      }
    }
    // A place without an icon has none close by: the next place's icon lies further than its own size away.
    if (icon && away(*icon) <= icon->height + name.area.height) areas.push_back(*icon);
  }
  return areas;
}

}  // namespace

Monkey::Monkey(Driver& driver, Options given)
    : driver(driver),
      options(std::move(given)),
      random(options.seed),
      logListener([this](Log::Level level, std::string_view line) {
        if (level < Log::Level::Warning) return;
        std::lock_guard lock(loggedMutex);
        logged.push_back(fmt::format("game logs {}: {}", level == Log::Level::Error ? "error" : "warning", line));
      }) {
  if (const auto pet = PlayerInstancesController::CurrentPlayerAvatar(); pet && IsUp("HomeRoot"))
    homeSpot = pet->GetPosition();
  driver.OnFrame([this] { Watch(); });
  NoteStartingTables();
}

void Monkey::NoteStartingTables() {
  if (!TheHome()) return;
  startingTables.emplace();
  for (const Ref<PlxPlayerItem>& table : PlacedTables(driver)) startingTables->push_back(table->oid);
}

bool Monkey::RunOwnStep(std::string_view line, bool& done) {
  if (line == "buy") {
    done = Buy();
  } else if (line == "choose the sunflower") {
    done = ChooseOffer(kSunflower, kStallRefused, kLeaveTheStall, kOpenTheStall);
  } else if (line == "choose food at the kiosk") {
    done = ChooseFoodAtTheKiosk();
  } else if (line == "offer some food") {
    done = OfferSomeFood();
  } else if (line == "tap the town square") {
    done = TapTheTownSquare();
  } else if (line == "arrive in the town") {
    done = ArriveInTheTown();
  } else if (line == "go indoors") {
    done = GoIndoors();
  } else if (line == "furnish") {
    done = Furnish();
  } else if (line == "go to the table") {
    done = GoToTheTable();
  } else if (line == "tap the table") {
    done = TapTheTable();
  } else if (line == "get off the bed") {
    done = GetOffTheBed();
  } else {
    return false;
  }
  return true;
}

bool Monkey::WalksInto(const Weak<Room>& room, bool untilItStops) {
  const double until = Now() + kSecondsToWalkIn;
  const auto there = [&] {
    if (untilItStops) return false;
    const Weak<Room> now = RoomOfThePet();
    return room ? now == room : now != nullptr;
  };
  // The way may lead round the house: the pet is given the time while it walks on.
  std::optional<Vector3> last;
  int stillFor = 0;
  while (!there() && Now() < until && stillFor < kStepsStanding) {
    const Weak<PlayerAvatarController> pet = PlayerInstancesController::CurrentPlayerAvatar();
    if (!pet) break;
    const Vector3 at = pet->GetPosition();
    stillFor = ThePetSits() || (last && Vector3::Distance(*last, at) < kStandingStill) ? stillFor + 1 : 0;
    last = at;
    Try([&] { driver.Advance(kWalkStep); });
  }
  return there();
}

bool Monkey::RunStep(const std::string& line) {
  for (int attempt = 0;; ++attempt) {
    bool done = false;
    Try([&] {
      JourneyStep::Run(driver, line);
      done = true;
    });
    if (done) return true;
    // A message that came up meanwhile is closed, and the step taken once more.
    if (attempt > 0 || !CloseAMessage(Player::Of(driver))) return false;
    Note("  close the message and try again");
    Try([&] { driver.Advance(1); });
  }
}

bool Monkey::RunSteps(std::span<const char* const> lines) {
  return std::all_of(lines.begin(), lines.end(), [this](const char* line) { return RunStep(line); });
}

bool Monkey::Buy() {
  // The stall counts what the player has bought there before it shows the button or its thanks, and the sandbox may
  // hold that count up.
  const auto soldOut = [] {
    const std::vector<Weak<SceneObject>> thanks = Target::Path("GardenStall/Shop/Details/Reached").Objects();
    return std::any_of(thanks.begin(), thanks.end(),
                       [](const Weak<SceneObject>& each) { return each && each->IsActive(); });
  };
  const auto canBuy = [] {
    StepWords words("\"Buy\" in Canvas");
    const std::vector<Target::Sighting> sightings = Target::Read(words).Sightings();
    return std::any_of(sightings.begin(), sightings.end(),
                       [](const Target::Sighting& sighting) { return Reach::For(sighting).point.has_value(); });
  };
  const double until = Now() + options.longestDelay + kSecondsForAnAnswer;
  while (!soldOut() && !canBuy() && Now() < until) Try([&] { driver.Advance(kWalkStep); });
  if (!soldOut()) return RunSteps(kBuyAtTheStall);
  stallSoldOut = true;
  // The child learns only at the stall that it sold all: with fewer coins than the shop beside it asks, where the
  // button would say that they do not do, it leaves and plans again.
  if (const std::optional<int> coins = CoinsShown(driver, options.userName); coins && *coins < kNextDoorPrice) {
    Note(
        fmt::format("  the stall has sold all that it sells the player, and {} coins are fewer than the {} that the "
                    "shop beside it asks",
                    *coins, kNextDoorPrice));
    RunSteps(std::array{kLeaveTheStall});
    planAgain = true;
    return false;
  }
  Note("  the stall has sold all that it sells the player: buy at the shop beside it");
  if (!RunSteps(std::array{kLeaveTheStall})) return false;
  // The camera comes back from the stall, and may look past the shop, as after a drag that turned it.
  if (!CameraSettles(driver)) Note("  the camera did not come to rest");
  if (!StoreShows(kNextDoor)) {
    Note(fmt::format("  could not: {} did not come", kNextDoor));
    return false;
  }
  bool near = false;
  bool tapped = false;
  Try([&] { near = WalkBackTo(*this, driver, kNextDoor, std::nullopt, tapped); });
  if (!near) Note(fmt::format("  could not: walk to {}", kNextDoor));
  // A last tap on the shop, while the dock was folded, opened it already where its panel covers it now.
  return BuyNextDoor(tapped && !CanReach(kNextDoor));
}

bool Monkey::BuyNextDoor(bool open) {
  if (!open && !RunStep(kOpenNextDoor)) return false;
  return ChooseOffer(kTeddyBear, kOffersRefused, kCloseNextDoor, kOpenNextDoor) && RunSteps(kBuyTheBear);
}

bool Monkey::ChooseOffer(const char* offer, const char* refusal, const char* close, const char* open) {
  const auto shows = [offer] {
    StepWords words(offer);
    const std::vector<Target::Sighting> sightings = Target::Read(words).Sightings();
    return std::any_of(sightings.begin(), sightings.end(),
                       [](const Target::Sighting& sighting) { return Reach::For(sighting).point.has_value(); });
  };
  const auto refused = [refusal] {
    const std::vector<Weak<SceneObject>> notices = Target::Path(refusal).Objects();
    return std::any_of(notices.begin(), notices.end(),
                       [](const Weak<SceneObject>& each) { return each && each->IsActive(); });
  };
  // A store asks the server for its offers as it opens, which it may hold up or refuse: one that says so in place of
  // its offers is closed and opened again, which asks anew, as its words tell the child.
  for (int round = 0; round < 2; ++round) {
    if (round > 0) {
      Note("  the store could not list its offers: open it again");
      if (!RunSteps(std::array{close, open})) return false;
    }
    // The store's panel comes up as the pet gets there, and a game that the pet walked off on the way asks over it
    // whether to leave: the child answers that.
    for (const double until = Now() + options.longestDelay + kSecondsForAnAnswer;
         !shows() && !refused() && Now() < until;) {
      bool answered = false;
      Try([&] { answered = CloseAMessage(Player::Of(driver)); });
      if (answered) Note("  answer the message over the store");
      Try([&] { driver.Advance(kWalkStep); });
    }
    if (shows()) return RunStep(fmt::format("tap {}", offer));
    if (!refused()) break;
  }
  Note(fmt::format("  could not: the store shows no {}", offer));
  return false;
}

bool Monkey::ChooseFoodAtTheKiosk() {
  const sandbox::Sandbox& server = SandboxRun::Of(driver).Server();
  const auto seatsRefused = [&] {
    return server.PlannedRefusals(ServiceClass::SyncServer, PlxSyncMessageTypes::RESERVE_OBJECT);
  };
  const auto shows = [] {
    StepWords words(kStoreFood);
    const std::vector<Target::Sighting> sightings = Target::Read(words).Sightings();
    return std::any_of(sightings.begin(), sightings.end(),
                       [](const Target::Sighting& sighting) { return Reach::For(sighting).point.has_value(); });
  };
  // The store opens once the pet sits on the seat, which the server must first reserve for it. A seat that it refused
  // leaves the pet standing beside the kiosk, and the child taps the seat again.
  const int before = seatsRefused();
  for (const double until = Now() + options.longestDelay + kSecondsForAnAnswer;
       !shows() && seatsRefused() == before && Now() < until;)
    Try([&] { driver.Advance(kWalkStep); });
  if (!shows() && seatsRefused() > before) {
    Note("  the seat was refused, as a mishap asked: tap it again");
    if (!RunStep("tap Kiosk/Seat")) return false;
  }
  return RunStep(fmt::format("tap {}", kStoreFood));
}

bool Monkey::TapTheTownSquare() {
  const auto shows = [] {
    StepWords words(kTownSquare);
    const std::vector<Target::Sighting> sightings = Target::Read(words).Sightings();
    return std::any_of(sightings.begin(), sightings.end(),
                       [](const Target::Sighting& sighting) { return Reach::For(sighting).point.has_value(); });
  };
  // The map lays out its places once the server has listed them, which it may hold up or refuse: a map that shows
  // none once it has its answer is closed and opened again, which asks anew.
  const auto asking = [] {
    const std::vector<Weak<MapController>> maps = FindAllInScene<MapController>();
    return maps.empty() || std::any_of(maps.begin(), maps.end(),
                                       [](const Weak<MapController>& map) { return map && map->IsLoading(); });
  };
  // The map closes as the pet sets off, also while the step still looks for the place, as after a connection cut
  // just as it left, or as a guide that a challenge's step began takes it there: the child sees the pet on its way to
  // the town, or there, and waits for it. A guide left waiting for the town square, as when a tap closed the map
  // before its places came, sets off as soon as they show, before the child's tap; a move that the server then
  // refuses leaves the pet where it was, under a message, and the way is taken again from there.
  const sandbox::Sandbox& server = SandboxRun::Of(driver).Server();
  const auto moves = [&] { return server.CallCount(ServiceClass::UserServer, PlxUserMessageTypes::INIT_LOCATION); };
  const int movesBefore = moves();
  const auto setOff = [&] {
    return FindAllInScene<MapController>().empty() &&
           (!HasArrived() || Scenes::Find(kTownScene) || moves() > movesBefore);
  };
  const auto noteSetOff = [this] {
    Note(HasArrived() && !Scenes::Find(kTownScene) ? "  the map closed as a move began, which left the pet where it was"
                                                   : "  the map closed with the pet on its way to the town");
  };
  // A guide that a character's quest or a challenge's step began may point at the town square, whose layer over it
  // takes the tap in its stead: the child taps the place where the guide points, its name or the icon over it, which
  // the guide's word of help may leave as the only part of it that shows.
  const auto guided = [] {
    const std::vector<Rect> places = TownSquareOnTheMap();
    for (const Target::Sighting& guide : Target::Path(kGuide).Sightings()) {
      const Reach reach = Reach::For(guide);
      if (reach.point &&
          std::any_of(places.begin(), places.end(), [&](const Rect& place) { return place.Contains(*reach.point); }))
        return true;
    }
    return false;
  };
  for (int round = 0; round < 2; ++round) {
    if (round > 0) {
      if (setOff()) {
        noteSetOff();
        return true;
      }
      Note("  the map shows no town square: open it again");
      if (!RunSteps(kOpenTheMapAgain)) return false;
    }
    // Its places pop in with the panel a moment after they are placed.
    for (double until = Now() + options.longestDelay + kSecondsForAnAnswer; !shows() && !guided() && Now() < until;) {
      if (!asking()) until = std::min(until, Now() + kSecondsToShowPlaces);
      Try([&] { driver.Advance(kWalkStep); });
    }
    if (!shows() && guided()) {
      Note("  follow the guide to the town square");
      return RunStep(fmt::format("tap {}", kGuide));
    }
    if (shows()) {
      // The place was in reach a moment ago: a tap that cannot be made within a moment finds the map gone, as a
      // waiting guide's move closes it, or a message over it, which the step closes before it taps again.
      const float patience = driver.Patience();
      driver.SetPatience(kSecondsToShowPlaces);
      bool tapped = false;
      try {
        tapped = RunStep(fmt::format("tap {}", kTownSquare));
      } catch (...) {
        driver.SetPatience(patience);
        throw;
      }
      driver.SetPatience(patience);
      if (tapped) return true;
      // A guide that waited for the map's places comes over them a moment after they show, also just as the tap
      // aims at the town square: the child follows it there.
      if (guided()) {
        Note("  follow the guide that came over the town square");
        return RunStep(fmt::format("tap {}", kGuide));
      }
      if (!setOff()) return false;
      noteSetOff();
      return true;
    }
  }
  Note("  could not: the map shows no town square");
  return false;
}

bool Monkey::StoreShows(const char* name) {
  const auto there = [&] {
    const std::vector<Weak<SceneObject>> found = Target::Path(name).Objects();
    return !found.empty() && found.front();
  };
  // A character's stores stand by it a moment after the place has loaded, once the server has listed them.
  const auto waits = [&] {
    for (const double until = Now() + options.longestDelay + kSecondsForAnAnswer; !there() && Now() < until;)
      Try([&] { driver.Advance(kWalkStep); });
    return there();
  };
  if (waits()) return true;
  // A listing that the monkey's own mishap had the sandbox refuse leaves the character without its stores while the
  // place stays, and a refused list of the place's characters leaves it without them and their stores: the child goes
  // home and comes again, once for each such refusal.
  const sandbox::Sandbox& server = SandboxRun::Of(driver).Server();
  const int refused = server.PlannedRefusals(ServiceClass::UserServer, PlxUserMessageTypes::LIST_STORES) +
                      server.PlannedRefusals(ServiceClass::UserServer, PlxUserMessageTypes::GET_PLAYER_NPCS);
  if (refused == storeListingsRefused) return false;
  storeListingsRefused = refused;
  Note(fmt::format("  no {}, whose listing was refused: go home and come again", name));
  if (!GetReady() || !RunSteps(std::array{"tap \"Home\"", "arrive", "advance 2", "tap \"Map\""}) ||
      !TapTheTownSquare() || !ArriveInTheTown() || !RunStep("advance 2"))
    return false;
  return waits();
}

bool Monkey::ArriveInTheTown() {
  // A move that the server refused leaves the pet where it was, under a message: the child closes it and goes again.
  for (int tries = 1;; ++tries) {
    if (!RunStep("arrive")) return false;
    if (IsUp("ZoneRoot") && Scenes::Find(kTownScene)) return true;
    if (tries == kTriesToGetThere) break;
    Note("  the move was refused: the way again");
    if (!GetReady() || !RunStep("tap \"Map\"") || !TapTheTownSquare()) return false;
  }
  Note("  could not: get to the town");
  return false;
}

bool Monkey::OfferSomeFood() {
  // The dock fills its tab once the panel has opened. The answer to a purchase or an award turns the dock to the new
  // items a moment later, also over the food tab that the errand chose, before the drag or during it: the child
  // chooses the food tab again, once.
  for (int round = 0; round < 2; ++round) {
    if (round > 0) {
      Note("  the dock shows no food: choose the food tab again");
      if (!RunStep(kFoodTab)) return false;
    }
    std::vector<std::string> names = FoodThatSells();
    for (const double until = Now() + kSecondsForAnAnswer; names.empty() && Now() < until; names = FoodThatSells())
      Try([&] { driver.Advance(kWalkStep); });
    if (names.empty()) continue;
    if (names.front() != kMuffin) Note(fmt::format("  no muffin left: offer {}", names.front()));
    if (RunStep(fmt::format("drag object \"{}\" in ItemDock to SellPanelSlot #1", names.front()))) return true;
  }
  Note("  could not: the food tab shows nothing that sells");
  return false;
}

bool Monkey::GoIndoors() {
  if (const Weak<Room> room = RoomOfThePet()) {
    Note(fmt::format("  the pet is in {}", NameOf(room)));
  } else {
    // A pet behind the house is nearer the inside of the door than its outside, and a tap takes it round to the
    // front of the door first: the child taps once more.
    for (int tap = 0; tap < kTapsOnTheDoor && !RoomOfThePet(); ++tap) {
      bool tapped = false;
      Try([&] {
        // A pet that stands on the step has the front wall folded away, and the floor of the room before it covers
        // the door: the child taps that floor.
        const Weak<HomeTheme> home = TheHome();
        const Weak<Room> entrance = home ? home->RoomAt(PropertyGrid::kEntrance) : nullptr;
        const std::vector<Vector2> spots = entrance ? FloorSpots(*entrance) : std::vector<Vector2>();
        if (CanReach("FrontDoor") || spots.empty()) {
          Player::Of(driver).Tap(Target::Path("FrontDoor"));
        } else {
          Note(fmt::format("  walk into {} by {:.0f},{:.0f}", NameOf(entrance), spots.front().x,
                           Screen::Size().y - spots.front().y));
          Player::Of(driver).Tap(PixelAt(spots.front()));
        }
        tapped = true;
      });
      if (!tapped) return false;
      WalksInto(nullptr);
    }
    if (!RoomOfThePet()) {
      Note("  could not: the pet did not go in by the front door");
      return false;
    }
    Note(fmt::format("  the pet went into {}", NameOf(RoomOfThePet())));
  }
  return true;
}

bool Monkey::Furnish() {
  Player& player = Player::Of(driver);
  const Weak<Room> room = RoomOfThePet();
  if (!room) {
    Note("  could not: the pet is in no room");
    return false;
  }
  // A drag that ends while the camera still moves after the pet lets go of the table somewhere else.
  if (!CameraSettles(driver)) Note("  the camera did not come to rest");
  std::vector<Vector2> spots = FloorSpots(*room);
  if (spots.empty()) {
    Note(fmt::format("  could not: the floor of {} does not show", NameOf(room)));
    return false;
  }
  if (spots.size() > kSpotsToTry) spots.resize(kSpotsToTry);
  for (const Vector2 spot : spots) {
    Note(fmt::format("  drop the table in {} at {:.0f},{:.0f}", NameOf(room), spot.x, Screen::Size().y - spot.y));
    bool dropped = false;
    Try([&] {
      StepWords from(fmt::format("object \"{}\" in ItemDock", kTable));
      player.Drag(Target::Read(from), PixelAt(spot));
      dropped = true;
    });
    if (!dropped) return false;
    // The sandbox answers, which it may hold up, or the home refuses the spot with a message.
    const double until = Now() + options.longestDelay + kSecondsForAnAnswer;
    const auto refused = [] { return CanReach("Panel/Buttons/OK"); };
    while (!IsLeft(driver, options.userName, Errand::Leaves::TableOut) && !refused() && Now() < until)
      Try([&] { driver.Advance(0.5f); });
    if (refused()) {
      Note("  the spot was refused");
      CloseADialog(player);
      Try([&] { driver.Advance(1); });
      continue;
    }
    // A placing that the server refused puts the table back in the dock without a word: the child drags it out
    // again. The end of the errand tells whether it went out.
    if (IsLeft(driver, options.userName, Errand::Leaves::TableOut)) return true;
    Note("  the table is back in the dock");
  }
  return true;
}

bool Monkey::GetOffTheBed() {
  // The dress button hides while the pet lies on a bed, as a random tap on one leaves it: the child taps the floor
  // beside the bed, and the pet gets up and walks there.
  for (int tap = 0; tap < kWalksBack && !Shows("DressButton"); ++tap) {
    const Weak<PlayerAvatarController> avatar = PlayerInstancesController::CurrentPlayerAvatar();
    const Weak<PetController> pet = avatar ? avatar->GetPetController().As<PetController>() : nullptr;
    const Weak<Room> room = RoomOfThePet();
    if (!pet || pet->GetState() != PetController::ControllerState::Mounted || !room) break;
    const std::vector<Vector2> spots = FloorSpots(*room);
    if (spots.empty()) break;
    Note(fmt::format("  the pet lies on a bed: tap the floor by {:.0f},{:.0f}", spots.front().x,
                     Screen::Size().y - spots.front().y));
    Try([&] { Player::Of(driver).Tap(PixelAt(spots.front())); });
    Try([&] { driver.Advance(kSecondsAWalk); });
  }
  // The button's own step tells whether it came.
  return true;
}

Ref<PlxPlayerItem> Monkey::TheTable() {
  for (const Ref<PlxPlayerItem>& table : PlacedTables(driver)) {
    if (!startingTables ||
        std::find(startingTables->begin(), startingTables->end(), table->oid) == startingTables->end())
      return table;
  }
  return nullptr;
}

bool Monkey::GoToTheTable() {
  const Ref<PlxPlayerItem> table = TheTable();
  const Weak<HomeTheme> home = TheHome();
  const Weak<Room> where = table && home ? home->RoomAt(Cell::OfRoomOrdinal(table->GetRoomOrdinal())) : nullptr;
  if (!where) {
    Note("  could not: no table that the errand placed stands in a room");
    return false;
  }
  Player& player = Player::Of(driver);
  for (int round = 0; round < kWalksBack && RoomOfThePet() != where; ++round) {
    const Weak<Room> now = RoomOfThePet();
    bool tapped = false;
    Try([&] {
      // Outdoors, the front door leads in; but a pet that stands on its step has the front wall folded away, and the
      // floor of the room before it covers the door: the child taps that floor.
      const std::vector<Vector2> spots = FloorSpots(*where);
      if (!now && (CanReach("FrontDoor") || spots.empty())) {
        player.Tap(Target::Path("FrontDoor"));
        tapped = true;
        return;
      }
      // The way through shows on the room's floor, or else on the door that leads there.
      if (!spots.empty()) {
        Note(fmt::format("  walk into {} by {:.0f},{:.0f}", NameOf(where), spots.front().x,
                         Screen::Size().y - spots.front().y));
        player.Tap(PixelAt(spots.front()));
        tapped = true;
        return;
      }
      if (const Weak<SceneObject> door = DoorBetween(*now, *where); door && Reachable(door)) {
        Note(fmt::format("  walk into {} by {}", NameOf(where), door->Path()));
        player.Tap(Target::Object(door));
        tapped = true;
        return;
      }
      // A door in a wall that is folded takes no taps: the pet walks towards the room, and the camera along.
      const Ref<Tile> tile = where->GetTile();
      const Vector3 middle((tile->xMin + tile->xMax) / 2, 0, (tile->zMin + tile->zMax) / 2);
      if (const std::vector<Vector2> spots = FloorSpots(*now, middle); !spots.empty()) {
        Note(fmt::format("  walk towards {} by {:.0f},{:.0f}", NameOf(where), spots.front().x,
                         Screen::Size().y - spots.front().y));
        player.Tap(PixelAt(spots.front()));
        tapped = true;
      }
    });
    if (!tapped) break;
    WalksInto(now ? where : nullptr);
  }
  if (RoomOfThePet() != where) {
    Note(fmt::format("  could not: the pet did not get into {}", NameOf(where)));
    return false;
  }
  // A camera behind the pet may look past the table, or at a door before it: the pet walks up to the table.
  for (int walk = 0; walk < kWalksBack; ++walk) {
    if (!CameraSettles(driver)) Note("  the camera did not come to rest");
    const Weak<SceneObject> placed = PlacedObject(table->oid);
    if (!placed || Reachable(placed)) break;
    const std::vector<Vector2> spots = FloorSpots(*where, placed->Position());
    if (spots.empty()) break;
    Note(fmt::format("  walk up to the table by {:.0f},{:.0f}", spots.front().x, Screen::Size().y - spots.front().y));
    Try([&] { player.Tap(PixelAt(spots.front())); });
    Try([&] { driver.Advance(kSecondsAWalk); });
  }
  return true;
}

bool Monkey::TapTheTable() {
  const Ref<PlxPlayerItem> table = TheTable();
  const Weak<SceneObject> placed = table ? PlacedObject(table->oid) : nullptr;
  if (!placed) {
    Note("  could not: the table does not show");
    return false;
  }
  bool tapped = false;
  Try([&] {
    Player::Of(driver).Tap(Target::Object(placed));
    tapped = true;
  });
  return tapped;
}

bool Monkey::HasArrived() { return Arrival::HasArrived() && Scenes::Current(); }

void Monkey::Play(float seconds) {
  SandboxRun::Of(driver);
  const double end = Now() + seconds;
  double atLoginSince = -1;
  // Stalls are watched for only while the monkey plays, and not while a test goes about one errand.
  stalledFor = 0;
  lastWatched = Now();
  struct StopWatching {
    double& stalledFor;
    ~StopWatching() { stalledFor = -1; }
  } stopWatching{stalledFor};
  double nextVitals = Now();
  while (Now() < end) {
    if (Now() >= nextVitals) {
      NoteVitals();
      nextVitals = Now() + kVitalsEvery;
    }
    if (World::QuitRequested()) {
      // A window would close here; the child opens the game again.
      Note("the game quit; start it again");
      Try([&] { JourneyStep::Run(driver, "restart"); });
      continue;
    }
    if (IsAtLogin()) {
      if (atLoginSince < 0) atLoginSince = Now();
      if (Now() - atLoginSince > kSecondsAtLogin) {
        SignInAgain();
        atLoginSince = -1;
        continue;
      }
    } else {
      atLoginSince = -1;
    }
    if (mishapsOn && Now() >= nextMishap) {
      Mishap();
      nextMishap = Now() + random.Range(0.0f, 2 * options.secondsBetweenMishaps);
    }
    Act();
  }
}

void Monkey::Act() {
  Player& player = Player::Of(driver);
  if (random.Value() < kErrandShare) return RunErrand();
  const float choice = random.Value();
  if (choice < 0.45f) {
    std::vector<Weak<SceneObject>> pressable;
    for (const Weak<SceneObject>& root : Scenes::AllRoots()) CollectPressable(root.Get(), pressable);
    for (int attempt = 0; attempt < kAttemptsToReach && !pressable.empty(); ++attempt) {
      const Weak<SceneObject> object = random.Pick(pressable);
      if (!object) continue;
      const std::vector<Target::Sighting> sightings = Target::Object(object).Sightings();
      if (sightings.empty()) continue;
      const Reach reach = Reach::For(sightings.front());
      if (!reach.point) continue;
      Note(fmt::format("tap {}", object->Path()));
      return Try([&] { player.Tap(PixelAt(*reach.point)); });
    }
  }
  const Vector2 size = Screen::Size();
  const Vector2 anywhere(random.Range(0.0f, size.x - 1), random.Range(0.0f, size.y - 1));
  if (choice < 0.65f) {
    Note(fmt::format("tap {:.0f},{:.0f}", anywhere.x, anywhere.y));
    return Try([&] { player.Tap(PixelAt(anywhere)); });
  }
  if (choice < 0.75f) {
    const Vector2 to(random.Range(0.0f, size.x - 1), random.Range(0.0f, size.y - 1));
    Note(fmt::format("drag {:.0f},{:.0f} to {:.0f},{:.0f}", anywhere.x, anywhere.y, to.x, to.y));
    return Try([&] { player.Drag(PixelAt(anywhere), PixelAt(to), random.Range(0.1f, 1.0f)); });
  }
  if (choice < 0.85f) {
    if (Input::TextInputActive()) {
      const std::string word = random.Pick(kWords);
      Note(fmt::format("type \"{}\"", word));
      return Try([&] { player.Type(word); });
    }
    const Key key = random.Pick(kKeys);
    Note(fmt::format("press {}", static_cast<int>(key)));
    return Try([&] { player.PressKeys({key}, random.Range(0.0f, 0.5f)); });
  }
  const float pause = random.Range(0.2f, 4.0f);
  Note(fmt::format("advance {:.1f}", pause));
  Try([&] { driver.Advance(pause); });
}

void Monkey::RunErrand() {
  // In turn, from where the seed says, so that every run goes about each of them.
  std::vector<const char*> inTurn;
  for (const Errand& each : kErrands) {
    if (!each.onTheWay) inTurn.push_back(each.name);
  }
  if (errandTurn < 0) errandTurn = random.Range(0, static_cast<int>(inTurn.size()));
  Serve(inTurn[static_cast<size_t>(errandTurn++) % inTurn.size()]);
}

bool Monkey::BallTossStands() {
  SandboxRun& run = SandboxRun::Of(driver);
  const PlxOID ballToss = run.IdOf("items", kBallToss);
  const auto& items = run.Server().Saved().Of<sandbox::Inventory>(run.PlayerId(options.userName)).items;
  return items.Any([&](const Ref<PlxPlayerItem>& item) { return item->itemID == ballToss && item->IsItemPlaced(); });
}

bool Monkey::Serve(std::string_view wanted) {
  const auto putOff = [&](const std::string& why) {
    Note(fmt::format("put off {}: {}", wanted, why));
    ++errandsPutOff[std::string(wanted)];
    return false;
  };
  if (wanted == "buy") {
    const auto price = [&] { return stallSoldOut ? kNextDoorPrice : kStallPrice; };
    // Signed out, as a tap may have left it, the child does not see its coins: it signs in again and looks before it
    // plans, or it would set off to buy with too few.
    if (!CoinsShown(driver, options.userName) && !GetReady()) {
      Note("  could not: get ready");
      return false;
    }
    // A second plan follows when the stall turns out to have sold all, as the child learns only there.
    for (int plan = 0;; ++plan) {
      for (int sale = 0;; ++sale) {
        const std::optional<int> coins = CoinsShown(driver, options.userName);
        if (!coins || *coins >= price()) break;
        if (sale == kSalesBeforeBuying || !HoldsFoodThatSells())
          return putOff(fmt::format("{} coins, fewer than the {} that it costs, and no food to sell", *coins, price()));
        Note(fmt::format("plan: {} coins, fewer than the {} that buying costs: sell some food first", *coins, price()));
        if (!GoAbout("sell")) return false;
        // The coins show once the sandbox has answered, which it may hold up.
        for (const double until = Now() + options.longestDelay + kSecondsForAnAnswer;
             CoinsShown(driver, options.userName) == coins && Now() < until;)
          Try([&] { driver.Advance(kWalkStep); });
      }
      planAgain = false;
      if (GoAbout(wanted)) return true;
      if (!planAgain || plan > 0) return false;
      // The way to the stall was the child's look at the prices, not an errand that failed.
      --errandsBegun[std::string(wanted)];
      Note("plan again: the shop beside the stall asks more");
    }
  } else if (wanted == "play" && !BallTossStands()) {
    // A random tap in editing the home may have put the ball toss away: there is nothing to play at.
    return putOff("the ball toss is put away");
  } else if (wanted == "sell" && !HoldsFoodThatSells()) {
    const std::optional<int> coins = CoinsShown(driver, options.userName);
    if (coins && *coins < kMuffinPrice)
      return putOff(fmt::format("no food that sells, and {} coins, fewer than a muffin's {}", *coins, kMuffinPrice));
    Note("plan: no food that sells: buy a muffin first");
    if (!GoAbout("stock up")) return false;
  }
  return GoAbout(wanted);
}

bool Monkey::GoAbout(std::string_view name) {
  const auto found =
      std::find_if(kErrands.begin(), kErrands.end(), [&](const Errand& each) { return each.name == name; });
  if (found == kErrands.end()) throw JourneyError("the monkey has no errand {}", name);
  const Errand& errand = *found;
  Note(fmt::format("errand: {}", errand.name));
  ++errandsBegun[errand.name];
  // A call that the monkey's own mishap had the sandbox refuse may be why the errand changes nothing.
  const int refusalsBefore = SandboxRun::Of(driver).Server().PlannedRefusals();
  // A step that begins with "?" is only waited for: the errand goes on when it does not come.
  const auto step = [&](std::string_view line) {
    const bool optional = line.starts_with('?');
    if (optional) line.remove_prefix(1);
    bool done = true;
    if (!RunOwnStep(line, done)) done = RunStep(std::string(line));
    if (done) GoesOn();
    return done || optional;
  };
  const auto couldNot = [&] {
    NoteWhatIsUp();
    return false;
  };
  if (!GetReady()) {
    Note("  could not: get ready");
    return false;
  }
  // A pet on its way somewhere, as a random tap sent it, is where it stops, also in another place, as through the
  // door of a building, which closes the panels of the place that it leaves: one that a tap on the lawn sends out of
  // the house as the errand begins still shows the door to the back room, which goes under the controls or off the
  // screen as the camera follows it out. Where the errand begins, and whether the thing that it begins at is in
  // reach, are seen once it stands. An errand indoors gives the view a moment to come to rest all the same, as after
  // the dressing view has closed.
  bool walks = false;
  Try([&] { walks = ThePetWalks(driver); });
  if (walks || errand.indoors) WalksInto(nullptr, true);
  if (!GetReady()) {
    Note("  could not: get ready");
    return false;
  }
  // A home has its root, and a zone its own.
  const auto isThere = [&] {
    if (errand.where == Errand::Where::Home) return IsUp("HomeRoot") && !IsUp("ZoneRoot");
    if (errand.where == Errand::Where::Town) return IsUp("ZoneRoot") && static_cast<bool>(Scenes::Find(kTownScene));
    return true;
  };
  // A zone has a button home, and the town is on the map; the fade of arriving covers the controls for a moment.
  const std::vector<std::string> way =
      errand.where == Errand::Where::Home
          ? std::vector<std::string>{"tap \"Home\"", "arrive", "advance 2"}
          : std::vector<std::string>{"tap \"Map\"", "tap the town square", "arrive", "advance 2"};
  // A way that the sandbox refused leads back to where it began, under a message: the errand closes that and goes
  // again.
  for (int tries = 0; !isThere(); ++tries) {
    if (tries == kTriesToGetThere) {
      Note("  could not: get there");
      return couldNot();
    }
    if (tries > 0) {
      Note("  not there: the way again");
      if (!GetReady()) {
        Note("  could not: get ready");
        return false;
      }
      if (isThere()) break;
    }
    for (const std::string& line : way) {
      if (!step(line)) return couldNot();
    }
  }
  if (errand.where == Errand::Where::Home) {
    bool whole = false;
    Try([&] { whole = ShowTheWholeHome(*this, driver); });
    if (!whole) {
      Note("  could not: show the whole home");
      return couldNot();
    }
  }
  if (!startingTables) NoteStartingTables();
  const auto inTheRoom = [&] { return errand.inRoomOf && RoomOfThePet() && RoomOfThePet() == RoomOf(errand.inRoomOf); };
  const bool wasInTheRoom = inTheRoom();
  // The pet may have wandered off into the yard, or taken the camera where the dock covers the door; in the town it
  // may have come in facing away from the stall.
  if (errand.where == Errand::Where::Town && errand.startsAt && !StoreShows(errand.startsAt)) {
    Note(fmt::format("  could not: {} did not come", errand.startsAt));
    return couldNot();
  }
  // A walk that ended with a tap on the thing that the errand begins at, while the dock was folded, took the first
  // step already where what that opened covers the thing now, as the general store covers the kiosk's seat.
  bool begun = false;
  if (errand.startsAt && !wasInTheRoom && !(errand.indoors && RoomOfThePet())) {
    bool near = false;
    bool tapped = false;
    const std::optional<Vector3> spot = errand.where == Errand::Where::Home ? homeSpot : std::nullopt;
    Try([&] { near = WalkBackTo(*this, driver, errand.startsAt, spot, tapped); });
    // On its way, the pet may have gone indoors, where the errand begins all the same.
    // The last tap of the walk may leave the pet on its way, as onto the step of the front door, over which it goes
    // in: the child lets it stop, and begins from where it stands.
    bool walks = false;
    Try([&] { walks = ThePetWalks(driver); });
    if (walks) WalksInto(nullptr, true);
    begun = tapped && !CanReach(errand.startsAt) && !errand.steps.empty() &&
            errand.steps.front() == fmt::format("tap {}", errand.startsAt);
    if (begun) {
      Note(fmt::format("  the tap on {} began the errand", errand.startsAt));
    } else if (!near && !(errand.indoors && RoomOfThePet())) {
      Note(fmt::format("  could not: walk back to {}", errand.startsAt));
    }
  }
  // In the room already, the thing may stand behind a wall or at the edge of the screen under the controls, as the
  // camera behind the pet looks past it from the room in front: the child walks the pet towards it, and the camera
  // comes along.
  bool hidden = false;
  Try([&] { hidden = wasInTheRoom && !CanReach(errand.inRoomOf); });
  if (hidden) {
    Note(fmt::format("  {} does not show from where the pet stands: walk towards it", errand.inRoomOf));
    bool near = false;
    bool tapped = false;
    Try([&] { near = WalkBackTo(*this, driver, errand.inRoomOf, std::nullopt, tapped); });
    bool walks = false;
    Try([&] { walks = ThePetWalks(driver); });
    if (walks) WalksInto(nullptr, true);
    if (!near) Note(fmt::format("  could not: walk towards {}", errand.inRoomOf));
  }
  const bool goBack = errand.leaves != Errand::Leaves::Nothing && IsLeft(driver, options.userName, errand.leaves);
  if (goBack) Note("  the way back");
  // The walk back may have ended with a tap on the door, which took the pet through it.
  const bool skipsTheDoor = !goBack && inTheRoom();
  if (skipsTheDoor) Note(fmt::format("  the pet is in {}, where {} stands", NameOf(RoomOfThePet()), errand.inRoomOf));
  const std::vector<const char*>& lines = goBack ? errand.back : errand.steps;
  for (auto line = lines.begin() + (skipsTheDoor || (begun && !goBack) ? 1 : 0); line != lines.end(); ++line) {
    if (!step(*line)) return couldNot();
  }
  // What the way back does shows once the sandbox has answered, which it may hold up.
  if (errand.leaves != Errand::Leaves::Nothing) {
    const double until = Now() + options.longestDelay + kSecondsForAnAnswer;
    while (IsLeft(driver, options.userName, errand.leaves) == goBack && Now() < until)
      Try([&] { driver.Advance(0.5f); });
  }
  if (errand.leaves != Errand::Leaves::Nothing && IsLeft(driver, options.userName, errand.leaves) == goBack) {
    // The client rightly kept things as they were: the errand was refused, not broken.
    if (SandboxRun::Of(driver).Server().PlannedRefusals() > refusalsBefore) {
      Note("  refused: the sandbox refused a call of the errand, as a mishap asked, and it changed nothing");
      ++errandsRefused[errand.name];
      return false;
    }
    Note("  could not: the errand changed nothing");
    return false;
  }
  ++errandsEnded[errand.name];
  return true;
}

bool Monkey::GetReady() {
  Player& player = Player::Of(driver);
  bool waitedForAPanel = false;
  for (int round = 0; round < kRoundsToGetReady; ++round) {
    // A tap just before the errand may have quit the game: the child opens it again and goes on.
    if (World::QuitRequested()) {
      Note("  the game quit; start it again");
      Try([&] { JourneyStep::Run(driver, "restart"); });
      continue;
    }
    if (IsAtLogin()) {
      SignInAgain();
      Try([&] { driver.Advance(2); });
      continue;
    }
    // A place loads for as long as the sandbox holds up its calls, which the run watches over: the child waits for it
    // however many turns the sign-in before took, as a new player's and the way back in as its own.
    if (!HasArrived()) {
      for (const double until = Now() + kLongestLoadingSeconds;
           !HasArrived() && !IsAtLogin() && !World::QuitRequested() && Now() < until;)
        Try([&] { driver.Advance(kWalkStep); });
      Try([&] { driver.Advance(kWalkStep); });
      continue;
    }
    // A tap on "I'm new!" or "Play!" at the login screen makes a new player and signs in as that one, whose home holds
    // none of what the errands use: the child logs out by the options and signs in as itself again.
    if (SignedInAsAnother(driver, options.userName) && CanReach("Menu/Options")) {
      LogOut();
      continue;
    }
    // A guide that a character's quest or a challenge's step began lets nothing take a tap but what it points at, as
    // the way back from editing the home or from the map of its rooms: the child follows it first. One that has just
    // come may lie for a moment under the panel that began it, which is going.
    if (Shows(kGuide)) {
      Try([&] {
        if (CanReach(kGuide)) {
          Note("  follow the guide");
          player.Tap(Target::Path(kGuide));
        }
        driver.Advance(1);
      });
      continue;
    }
    // Editing the home is left as a child leaves it, by the button that began it: its errands begin by it.
    if (EditModeControl::EditMode() && CanReach("EditButton")) {
      Try([&] {
        player.Tap(Target::Path("EditButton"));
        driver.Advance(1);
      });
      continue;
    }
    // So is the map of the rooms, by its way back once that shows, or the choice of a room by its panel: the
    // errands begin where the pet is.
    if (MapMode::Active()) {
      Try([&] {
        if (CanReach("MapButton/IsometricView")) {
          player.Tap(Target::Path("MapButton/IsometricView"));
        } else {
          CloseAPanel(player);
        }
        driver.Advance(1);
      });
      continue;
    }
    // The chat dock covers the dock of things while it is up, and shows its button to close only once it has come up:
    // the child waits for it to come to rest, and then closes it.
    if (const Weak<ChatController> chat = FindInScene<ChatController>(); chat && chat->IsInAnimation()) {
      Try([&] { driver.Advance(kWalkStep); });
      continue;
    }
    if (CloseAPanel(player)) {
      Try([&] { driver.Advance(1); });
      continue;
    }
    if (UnfoldADock(player)) {
      Try([&] { driver.Advance(1); });
      continue;
    }
    // The zoom's slider, which a tap on its button opened, stays over the corner of the screen under it, where the door
    // to the back room may be, until the button is tapped again: the child puts it away.
    if (Shows(kZoomSlider) && CanReach(kZoomButton)) {
      Try([&] {
        Note("  put the zoom's slider away");
        player.Tap(Target::Path(kZoomButton));
        driver.Advance(1);
      });
      continue;
    }
    // A random tap may have sent the pet to a stall or a character, whose panel comes over the dock once the pet is
    // there, the camera has swung in and the panel has loaded: the errand waits for it and closes it first.
    if (!waitedForAPanel && AnInteractionIsUnderWay()) {
      waitedForAPanel = true;
      for (const double until = Now() + kSecondsToSettle; AnInteractionIsUnderWay() && Now() < until;)
        Try([&] { driver.Advance(kWalkStep); });
      continue;
    }
    return true;
  }
  return false;
}

bool Monkey::AnInteractionIsUnderWay() {
  for (const Weak<InteractiveObject>& interactive : FindAllInScene<InteractiveObject>()) {
    if (interactive && interactive->IsTarget()) return true;
  }
  // On its way to a seat, such as a ride's, or jumping onto one or off it, the pet takes no tap.
  if (const Weak<PlayerAvatarController> avatar = PlayerInstancesController::CurrentPlayerAvatar()) {
    if (const Weak<PetController> pet = avatar->GetPetController().As<PetController>()) {
      using State = PetController::ControllerState;
      const State state = pet->GetState();
      if (state == State::OffMesh || state == State::Mounting || state == State::UnMounting) return true;
      if (pet->IsOnMeshState() && pet->CurrentTarget()) return true;
    }
  }
  // There with no panel up yet: the camera swings in, or the panel loads.
  const Weak<SetTarget> there = SetTarget::Current();
  return there && there.As<CameraSwingInteractiveObject>() && !GUIDialogController::DialogOpen();
}

void Monkey::NoteWhatIsUp() {
  std::string up;
  for (const Weak<SceneObject>& root : Scenes::AllRoots()) {
    if (!root || !root->IsActive()) continue;
    for (const Ref<SceneObject>& child : root->ChildList()) {
      if (child->IsActive()) up += fmt::format(" {}/{}", root->Name().Str(), child->Name().Str());
    }
  }
  Note(fmt::format("  up:{}", up));
}

Monkey::Coverage Monkey::Reached() const {
  Coverage coverage{.screens = screensSeen,
                    .errands = errandsBegun,
                    .errandsDone = errandsEnded,
                    .errandsPutOff = errandsPutOff,
                    .errandsRefused = errandsRefused};
  const sandbox::Sandbox& server = SandboxRun::Of(driver).Server();
  for (const auto& [serviceClass, calls] : {std::pair(ServiceClass::UserServer, MessageTables::Commands()),
                                            std::pair(ServiceClass::UserServer, MessageTables::Queries()),
                                            std::pair(ServiceClass::SyncServer, MessageTables::SyncCalls())}) {
    for (const CallClass& call : calls) {
      const int count = server.CallCount(serviceClass, call.type);
      if (count == 0) continue;
      const Ref<PlxService::PlxRequest> request = call.newRequest();
      const PlxService::PlxRequest& body = *request;
      std::string name = ReadableTypeName(typeid(body));
      if (name.starts_with("Plx")) name = name.substr(3);
      name = name.substr(0, name.find("Svc::"));
      coverage.calls[name] += count;
    }
  }
  return coverage;
}

std::string Monkey::Coverage::ToString() const {
  const auto list = [](const std::map<std::string, int>& counts) {
    std::string text;
    for (const auto& [name, count] : counts) text += fmt::format("{}{} {}", text.empty() ? "" : ", ", name, count);
    return text;
  };
  std::string finished;
  for (const auto& [name, count] : errands) {
    const auto done = errandsDone.find(name);
    finished += fmt::format("{}{} {} of {}", finished.empty() ? "" : ", ", name,
                            done == errandsDone.end() ? 0 : done->second, count);
  }
  return fmt::format(
      "screens: {}\ncalls: {}\nerrands finished: {}\nerrands put off: {}\nerrands refused by a mishap: {}",
      list(screens), list(calls), finished, list(errandsPutOff), list(errandsRefused));
}

void Monkey::Mishap() {
  sandbox::Sandbox& server = SandboxRun::Of(driver).Server();
  // A mishap that no call met since the last one is let go: one planned for a call that comes rarely, as those of a
  // login, would otherwise wait for it, and all of them would meet the next login together.
  if (lastPlanned && server.CallCount(lastPlanned->serviceClass, lastPlanned->type) ==
                         callsAtLastMishap[{static_cast<int>(lastPlanned->serviceClass), lastPlanned->type}])
    Note("  no call met the last mishap: let it go");
  lastPlanned.reset();
  server.ForgetPlans();
  // Only calls that the client has made, so that each mishap is likely to meet one before the next; where it made
  // some since the last mishap, one of those, drawn as often as it came, as a failing network meets what goes on.
  std::vector<sandbox::Mishap> made;
  std::vector<std::pair<sandbox::Mishap, int>> madeSince;
  int since = 0;
  for (const auto& [serviceClass, calls] : {std::pair(ServiceClass::UserServer, MessageTables::Commands()),
                                            std::pair(ServiceClass::UserServer, MessageTables::Queries()),
                                            std::pair(ServiceClass::SyncServer, MessageTables::SyncCalls())}) {
    for (const CallClass& call : calls) {
      const int count = server.CallCount(serviceClass, call.type);
      if (count == 0) continue;
      made.push_back({serviceClass, call.type});
      const int before = std::exchange(callsAtLastMishap[{static_cast<int>(serviceClass), call.type}], count);
      if (count > before) {
        madeSince.emplace_back(made.back(), count - before);
        since += count - before;
      }
    }
  }
  const float kind = random.Value();
  if (kind < 0.15f) {
    // What the game itself hands out, which a push brings and a cut connection may lose.
    const std::string line =
        kind < 0.07f
            ? fmt::format("sandbox pays {} Coins {}", options.userName, random.Range(1, 40))
            : fmt::format("sandbox awards {} \"{}\" {}", options.userName, random.Pick(kAwards), random.Range(1, 3));
    Note(line);
    return Try([&] { JourneyStep::Run(driver, line); });
  }
  if (kind < 0.3f || made.empty()) {
    Note("sandbox cuts");
    return server.Cut(SandboxRun::Of(driver).PlayerId(options.userName));
  }
  sandbox::Mishap mishap = made.front();
  if (since > 0) {
    for (int drawn = random.Range(0, since); const auto& [each, count] : madeSince) {
      mishap = each;
      if ((drawn -= count) < 0) break;
    }
  } else {
    mishap = random.Pick(made);
  }
  if (kind < 0.5f) {
    mishap.refusal = PlxAC::ERR;
    Note(fmt::format("sandbox refuses {} {}", static_cast<int>(mishap.serviceClass), mishap.type));
  } else if (kind < 0.85f) {
    mishap.delay = TimeSpan::FromSeconds(random.Range(0.5f, options.longestDelay));
    Note(fmt::format("sandbox delays {} {} for {:.1f}", static_cast<int>(mishap.serviceClass), mishap.type,
                     mishap.delay->TotalSeconds()));
  } else {
    mishap.losesAnswer = true;
    Note(fmt::format("sandbox loses the answer to {} {}", static_cast<int>(mishap.serviceClass), mishap.type));
  }
  server.Plan(mishap);
  lastPlanned = mishap;
}

void Monkey::SignInAgain() {
  Player& player = Player::Of(driver);
  // Whatever the monkey opened over the panel goes first, as a child would close it, also once the fields show.
  const auto closeDialogs = [&] {
    for (int dialog = 0; dialog < 6 && CloseADialog(player); ++dialog) driver.Advance(1);
  };
  Try(closeDialogs);
  // A sign-in that a tap or the last errand began holds the button back until it has failed or the place has come, and
  // the panel comes in a moment after the screen: the child waits for the button rather than sign in over it. Quitting
  // by the options brings the screen too, and closes the game once it has come, without the button: the child then
  // opens the game again.
  if (!OffersToSignIn()) {
    Note("  wait for the login to take a sign-in");
    for (const double until = Now() + kLongestLoadingSeconds;
         IsAtLogin() && !OffersToSignIn() && !World::QuitRequested() && Now() < until;) {
      // A sign-in that could not enter the place says so in a message, and the button comes back only once it has
      // been answered: the child answers it.
      bool answered = false;
      Try([&] { answered = CloseADialog(player); });
      if (answered) Note("  answer the message over the login");
      Try([&] { driver.Advance(answered ? 1 : kWalkStep); });
    }
    if (!OffersToSignIn()) return;
  }
  Note("sign in again");
  const auto fill = [&](const char* field, const std::string& text) {
    player.Tap(Target::Path(field));
    player.PressKeys({Key::LeftControl, Key::A});
    player.Type(text);
  };
  Try([&] {
    closeDialogs();
    if (const auto have = SceneObject::Find("Card/HaveAccount"); have && have->IsActive()) {
      player.Tap(Target::Path("Card/HaveAccount"));
    }
    fill("Card/UserName", options.userName);
    fill("Card/Password", SandboxRun::kDemoPassword);
    player.Tap(Target::Path("Card/SignIn"));
  });
}

void Monkey::LogOut() {
  Note("  signed in as a new player: log out");
  Try([&] {
    Player& player = Player::Of(driver);
    player.Tap(Target::Path("Menu/Options"));
    player.Tap(Target::Path("Buttons/LogOut").In("Options"));
    driver.Advance(2);
  });
}

void Monkey::Settle() {
  mishapsOn = false;
  SandboxRun::Of(driver).Server().SetReachable(true);
  const auto settled = [&] { return HasArrived() && !SignedInAsAnother(driver, options.userName); };
  for (int round = 0; round < 20 && !settled(); ++round) {
    if (IsAtLogin()) {
      SignInAgain();
    } else if (HasArrived() && CanReach("Menu/Options")) {
      LogOut();
    }
    Try([&] { driver.Advance(3); });
  }
  driver.Advance(15);
  driver.WaitUntil(HasArrived, "the game to be at a place");
}

void Monkey::NoteVitals() {
  int64_t sceneObjects = 0;
  std::vector<Ref<SceneObject>> open;
  for (const Weak<SceneObject>& root : Scenes::AllRoots()) {
    if (root) open.push_back(root.Lock());
  }
  while (!open.empty()) {
    const Ref<SceneObject> each = std::move(open.back());
    open.pop_back();
    ++sceneObjects;
    for (const Ref<SceneObject>& child : each->ChildList()) open.push_back(child);
  }
  // Pages, then resident pages; Linux only, which is where the runs are measured.
  int64_t pages = 0;
  int64_t resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  const double processor = static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
  const double played = vitalsAt < 0 ? 0 : Now() - vitalsAt;
  const std::string perSecond =
      played > 0 ? fmt::format(", {:.0f} ms of processor a simulated second", 1000 * (processor - processorAt) / played)
                 : "";
  vitalsAt = Now();
  processorAt = processor;
  Note(fmt::format("  vitals: {} counted objects, {} scene objects, {} MB resident{}", Counted::LiveCount(),
                   sceneObjects, resident * sysconf(_SC_PAGESIZE) / (1 << 20), perSecond));
}

void Monkey::Note(std::string line) { diary.push_back(fmt::format("{:8.2f} {}", Now(), std::move(line))); }

void Monkey::Watch() {
  {
    std::vector<std::string> lines;
    {
      std::lock_guard lock(loggedMutex);
      lines.swap(logged);
    }
    for (std::string& line : lines) Note(std::move(line));
  }
  std::vector<std::string> up;
  for (const Weak<Scene>& scene : Scenes::Loaded()) {
    if (scene) up.push_back(scene->Name().Str());
  }
  for (const Weak<SceneObject>& root : Scenes::AllRoots()) {
    if (root && root->IsActive()) up.push_back(root->Name().Str());
  }
  std::sort(up.begin(), up.end());
  up.erase(std::unique(up.begin(), up.end()), up.end());
  for (const std::string& name : up) {
    if (!std::binary_search(screensUp.begin(), screensUp.end(), name)) ++screensSeen[name];
  }
  const bool changed = up != screensUp;
  screensUp = std::move(up);

  const double since = std::exchange(lastWatched, Now());
  if (!LoadingScreenManager::Current()) {
    loadingSince = -1;
    if (stalledFor < 0) return;
    if (changed && HasArrived()) {
      GoesOn();
    } else {
      stalledFor += Now() - since;
    }
    if (stalledFor > kLongestStallSeconds)
      throw JourneyError("for {} s, outside a loading screen, no errand took a step and no screen of a place changed",
                         kLongestStallSeconds);
    return;
  }
  // A loading screen has a limit of its own, and its time does not count towards a stall.
  if (loadingSince < 0) loadingSince = Now();
  if (Now() - loadingSince > kLongestLoadingSeconds)
    throw JourneyError("the loading screen has been up for {} s", kLongestLoadingSeconds);
}

void Monkey::GoesOn() {
  if (stalledFor < 0) return;
  // A long stretch is worth finding again, though it ended.
  if (stalledFor > kLongestStallSeconds / 2) Note(fmt::format("  nothing went on for {:.0f} s", stalledFor));
  stalledFor = 0;
}

void Monkey::Try(const std::function<void()>& action) {
  try {
    action();
  } catch (const JourneyError& error) {
    // Only a target that did not come in time is the monkey's own problem: it acts on what it saw a moment ago.
    const std::string_view what = error.what();
    if (!what.starts_with("after ")) throw;
    Note(fmt::format("  could not: {}", what));
  }
}

}  // namespace pelluna
