/*
 * Moves a home between its modes by switching camera, tile UI and views together in SetState. The
 * current mode lives in `mapViewMode`, which other code reads through the static Active by way of
 * the registry, so it answers only between OnCreate and OnDestroy.
 */
#include "world/homes/editing/MapMode.h"

#include "client/shell/camera/CameraModeController.h"
#include "client/shell/dialogs/LoadControl.h"
#include "client/shell/dialogs/OkCancelUIScript.h"
#include "client/shell/nodes/SingletonRegistry.h"
#include "core/collections/Map.h"
#include "world/homes/editing/EditModeControl.h"
#include "world/homes/property/HomeController.h"
#include "world/homes/property/HomePieces.h"

namespace pelluna {

PELLUNA_COMPONENT(MapMode);

void MapMode::Describe(Type<MapMode>& type) {
  type.Field("homeView", &MapMode::homeView).Field("isometricView", &MapMode::isometricView);
  // Wrapped in a lambda because a default argument is lost through a member pointer; the recipient
  // is null on this path.
  type.Operation("SetState", +[](MapMode& self, String state) { self.SetState(state); });
}

bool MapMode::Active() {
  const auto map = SingletonRegistry::Lookup<MapMode>();
  return map && map->mapViewMode != Mode::Normal;
}

void MapMode::OnCreate() {
  homeView->SetActive(true);
  isometricView->SetActive(false);
  SingletonRegistry::Register(this);
}

void MapMode::OnDestroy() { SingletonRegistry::UnRegister(this); }

void MapMode::SetState(const String& state, const Weak<BabyAtHomeRecipient>& recipient) {
  const std::optional<Mode> mode = ParseEnum<Mode>(state.View());
  if (!mode) throw ArgumentError("No map mode is called '{}'", state);
  // An open map stays as it is when a baby's room is to be chosen.
  if (mapViewMode == Mode::Map && mode == Mode::ChooseBabyRoom) return;
  // Stored before the calls below, so that Active() already gives the new answer to whatever they
  // run.
  mapViewMode = *mode;
  HomePieces::Discard(additionalPanel);
  if (mode == Mode::ChooseBabyRoom) ShowChooseRoomPanel();

  const auto home = FindInScene<HomeController>();
  const auto cameras = FindInScene<CameraModeController>();
  if (mode == Mode::Normal) {
    cameras->RestoreCamera(nullptr);
  } else {
    // An item picked up in the room is put down where it stands: its menu would float over the map's tiles, holding
    // an item that can no longer be seen.
    EditModeControl::ResetRoomEditingMode();
    cameras->SetCameraMode(CameraMode::Map, nullptr, home->GetMapAnchorPosition());
  }
  home->SetActiveUI(mode != Mode::Normal, EditModeControl::EditMode(), *mode, recipient);
  // ChooseBabyRoom uses the map camera too but shows neither view, only its own panel.
  homeView->SetActive(mode == Mode::Normal);
  isometricView->SetActive(mode == Mode::Map);
  EditModeControl::Refresh();
}

void MapMode::ShowChooseRoomPanel() {
  additionalPanel = LoadControl::Instantiate("UI/Controls/ChooseRoom", false);
  // Cancelling goes back through SetState, which also discards this panel.
  additionalPanel->GetComponent<OkCancelUIScript>()->OnCancelCallback({this, [this] { SetState("Normal"); }});
}

}  // namespace pelluna
