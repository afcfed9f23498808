// The map's buttons on a property, and where the camera looks.

#include "client/shell/camera/CameraModeController.h"
#include "client/shell/pets/IPetBehaviour.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/Button.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/players/PlayerInstancesController.h"
#include "world/homes/cameras/FollowObject.h"
#include "world/homes/cameras/RetargetCamera.h"
#include "world/homes/editing/TileButtons.h"
#include "world/homes/property/HomeTheme.h"
#include "world/homes/rooms/Room.h"

namespace pelluna {
namespace {

constexpr const char* kJumpButton = "UI/Controls/JumpTile";
constexpr const char* kPurchaseButton = "UI/Controls/PurchaseTile";
constexpr const char* kNotARoomButton = "UI/Controls/NotARoomTile";
constexpr const char* kRoomFullButton = "UI/Controls/RoomFullTile";

// The free space a room needs before the map offers it for a baby, tested in ButtonFor.
constexpr int kCribLength = 2;
constexpr int kCribWidth = 1;
constexpr float kCameraDelay = 0.2f;

// Does nothing if the scene has no following camera or the tile has no camera zone.
void PointCameraAt(const Weak<SceneObject>& tileObject, bool immediate) {
  const auto follow = FindInScene<FollowObject>();
  const auto zone = tileObject->FindInChildren<RetargetCamera>();
  if (!follow || !zone) return;
  immediate ? follow->SetTargetImmediate(zone->TargetCamera(), false)
            : follow->SetTarget(zone->TargetCamera(), false, kCameraDelay);
}

// Closes the map the way the player would, by raising the click of the back button. If that button
// is not there, the room chooser is told to cancel. Both are found by object name, so renaming
// them in the scene breaks this.
void LeaveMap() {
  if (const auto back = SceneObject::Find("IsometricView")) {
    back->GetComponent<Button>()->onClick.Raise();
  } else if (const auto panel = SceneObject::Find("ChooseRoom(Clone)")) {
    panel->Send("OnCancel");
  }
}

}  // namespace

// Old buttons are removed before new ones are added, so a repeated call, as after a purchase,
// replaces the buttons instead of stacking them. When `active` is false it only removes them and
// returns the tiles to the normal view.
void HomeTheme::SetActiveUI(bool active, bool editMode, MapMode::Mode mapModeState,
                            const Weak<BabyAtHomeRecipient>& recipient) {
  for (const Cell cell : Cell::All()) {
    const Ref<Tile> tile = GetTile(cell);
    if (!tile || !grid.IsOnLot(cell)) continue;
    if (const auto old = tile->parent->FindInChildren<ButtonTile>()) {
      Weak<SceneObject> object = old->Object();
      HomePieces::Discard(object);
    }
    if (!active) continue;
    const auto jump = AddButton(ButtonFor(cell, editMode, mapModeState), tile)->GetComponent<JumpTile>();
    if (jump && grid.IsRoom(cell)) jump->SetBabyRecipient(recipient);
  }
  ToggleSurroundingTiles(active, false);
}

// The order of the tests matters. A cell for sale gets its purchase button first, in any mode but
// the normal one and only while editing. Outside the choice of a baby's room all other cells get
// the jump button, and within it only rooms with space for a crib do.
const char* HomeTheme::ButtonFor(Cell cell, bool editMode, MapMode::Mode mapModeState) const {
  const bool isForSale = grid.State(cell) == TileState::AvailableForPurchase;
  if (mapModeState != MapMode::Mode::Normal && isForSale && editMode) return kPurchaseButton;
  if (mapModeState != MapMode::Mode::ChooseBabyRoom) return kJumpButton;
  if (!grid.IsRoom(cell)) return kNotARoomButton;
  return RoomAt(cell)->FindEmptySpace(kCribLength, kCribWidth) ? kJumpButton : kRoomFullButton;
}

Weak<SceneObject> HomeTheme::AddButton(const char* path, const Ref<Tile>& tile) {
  const auto button = Instantiate(Resources::Load<Template>(path), tile->parent);
  // Buttons on the first and last columns are half as wide and are shifted towards the middle of
  // the property.
  const bool isLeftEdge = tile->column == grid.FirstColumn();
  if (isLeftEdge || tile->column == grid.LastColumn()) {
    button->SetLocalScale({0.5f, 1, 1});
    button->SetLocalPosition(button->LocalPosition() + Vector3(isLeftEdge ? Tile::kQuarter : -Tile::kQuarter, 0, 0));
  }
  button->GetComponent<ButtonTile>()->tile = tile;
  return button;
}

// The camera and the map wait until the pet has arrived. Without a pet to teleport, the camera
// still moves and the map still closes.
Promise<> HomeTheme::JumpToTile(Ref<Tile> tile) {
  const auto avatar = PlayerInstancesController::CurrentPlayerAvatar();
  if (const auto pet = avatar ? avatar->GetPetController() : nullptr) {
    co_await pet->Teleport(tile->GetCenterTile(), Quaternion());
  }
  PointCameraAt(tile->parent, true);
  LeaveMap();
}

// Picks the tile nearest to the landing position. Squared distances give the same order as real
// ones without the square root.
void HomeTheme::MoveCamera(Vector3 landingPosition, bool immediate) {
  const auto distanceOf = [&](const auto& object) { return (object->Position() - landingPosition).SqrMagnitude(); };
  Weak<SceneObject> nearest;
  for (const auto& contents : tiles) {
    // An empty `nearest` is tested first, which keeps the distance from being taken of nothing.
    if (contents && (!nearest || distanceOf(contents->Object()) < distanceOf(nearest))) nearest = contents->Object();
  }
  if (nearest) PointCameraAt(nearest, immediate);
}

// Depths depend on the viewing side, so each room gets its depth anew whenever the view turns.
void HomeTheme::SetCameraView(RoomView view, CameraMode mode) {
  if (!currentTile) return;
  for (const auto& room : Rooms()) {
    room->SetCameraView(view, currentTile, mode);
    room->SetTileDepth(grid.TileDepth(room->GetCell(), view), view);
  }
}

}  // namespace pelluna
