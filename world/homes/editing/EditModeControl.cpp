/*
 * Keeps a home's edit mode in the active state of one scene object, editOnControl, with no
 * separate flag. SetEditMode switches the on and off objects, redraws the button for map or room,
 * applies the mode to the home map or the placed items, and then passes it to PropertyModeControl.
 * Both controls register themselves on creation and are looked up by the static methods, which is
 * how other code reaches them without holding a reference.
 */
#include "world/homes/editing/EditModeControl.h"

#include "client/session/SessionManager.h"
#include "client/shell/dialogs/LoadControl.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "client/shell/hud/Tooltip.h"
#include "client/shell/nodes/SingletonRegistry.h"
#include "engine/ui/graphics/Label.h"
#include "world/characters/babies/BabyAtHomeRecipient.h"
#include "world/homes/editing/MapMode.h"
#include "world/homes/placement/PlacedItemController.h"
#include "world/homes/property/HomeController.h"

namespace pelluna {

PELLUNA_COMPONENT(EditModeControl);
PELLUNA_COMPONENT(PropertyModeControl);

void EditModeControl::Describe(Type<EditModeControl>& type) {
  using Self = EditModeControl;
  type.Field("editOnControl", &Self::editOnControl).Field("editOffControl", &Self::editOffControl);
  type.Field("mapEditControl", &Self::mapEditControl).Field("roomEditControl", &Self::roomEditControl);
  type.Field("textControl", &Self::textControl).Field("tooltipControl", &Self::tooltipControl);
  type.Operation("Flip", &Self::Flip);
}

void EditModeControl::OnCreate() {
  SingletonRegistry::Register(this);
  // Without a session the button stays active. Within one, it shows only when the player is at
  // home.
  if (GetSession() && !GetSession()->IAmHome()) Object()->SetActive(false);
}

void EditModeControl::OnDestroy() { SingletonRegistry::UnRegister(this); }

bool EditModeControl::EditMode() {
  const auto control = SingletonRegistry::Lookup<EditModeControl>();
  // Reads the object's own switch, so hiding a parent does not change the mode.
  return control && control->editOnControl->IsActiveSelf();
}

void EditModeControl::SetEditMode(bool value) {
  const auto control = SingletonRegistry::Lookup<EditModeControl>();
  if (!control || !GetSession() || !GetSession()->IAmHome()) return;
  // The switches are set first because OnMapModeDisplay reads the mode back through EditMode.
  control->editOnControl->SetActive(value);
  control->editOffControl->SetActive(!value);
  control->OnMapModeDisplay();
  // On the map, the home is told of both on and off. In a room only switching off has work to do.
  if (MapMode::Active()) {
    SetHomeEditingMode(value);
  } else if (!value) {
    ResetRoomEditingMode();
  }
  PropertyModeControl::Refresh(value);
}

void EditModeControl::Refresh() {
  if (const auto control = SingletonRegistry::Lookup<EditModeControl>()) control->OnMapModeDisplay();
}

void EditModeControl::OnMapModeDisplay() {
  const bool onMap = MapMode::Active();
  roomEditControl->SetActive(!onMap);
  mapEditControl->SetActive(onMap);
  textControl->SetText(onMap ? "Add Room" : "Edit");
  textControl->SetSize(onMap ? 14 : 24);
  tooltipControl->isPushed = onMap;
  // Runs on each redraw, so the warning can come from switching edit mode on over the map or from
  // a Refresh while it is on.
  if (onMap && EditMode()) MessageOnMaxSizeReached();
}

void EditModeControl::MessageOnMaxSizeReached() {
  const auto home = FindInScene<HomeController>();
  const auto needs = home->GetAvatarNeeds(home->CurrentPlayerMaze());
  // A yard that can still grow gives no message. Otherwise cannotGrow chooses the advice to buy
  // another home, and without it the text names the number of pets: with requiredAvatars at 5,
  // "You need 5 pets".
  if (needs.roomToGrow) return;
  const std::string text =
      needs.cannotGrow ? " You’ve reached the limit of your yard. You will need to purchase another home from the "
                         "Z-Mart to keep adding new rooms."
                       : fmt::format("You’ve reached the limit of your yard. You need {} pets to grow your yard again.",
                                     needs.requiredAvatars);
  SystemMessageManager::DoSystemMessage("Add New Room", text, "Cancel");
}

void EditModeControl::ResetRoomEditingMode() {
  for (const auto& item : FindAllInScene<PlacedItemController>()) item->RemoveMenu(nullptr);
}

// SetEditMode calls this only while MapMode is active, and the registered MapMode is used here
// without a test. Keep that condition for a new caller.
void EditModeControl::SetHomeEditingMode(bool active) {
  const MapMode::Mode state = SingletonRegistry::Lookup<MapMode>()->GetState();
  // The scene is searched for a recipient only while a baby's room is being chosen. In other
  // states null is passed on.
  const auto recipient = state == MapMode::Mode::ChooseBabyRoom ? FindInScene<BabyAtHomeRecipient>() : nullptr;
  FindInScene<HomeController>()->SetActiveUI(true, active, state, recipient);
}

void PropertyModeControl::Describe(Type<PropertyModeControl>& type) {
  using Self = PropertyModeControl;
  type.Field("editOnControl", &Self::editOnControl).Field("editOffControl", &Self::editOffControl);
  type.Field("tooltipControl", &Self::tooltipControl);
  // The methods are static, so the lambdas accept the instance and ignore it.
  type.Operation("OnSelectProperty", +[](Self&) { OnSelectProperty(); });
  type.Operation("OnEditProperty", +[](Self&) { OnEditProperty(); });
}

void PropertyModeControl::OnCreate() {
  SingletonRegistry::Register(this);
  // Edit mode may already be on when this button is created, so it takes over the present state
  // instead of waiting for the next switch.
  Refresh(EditModeControl::EditMode());
}

void PropertyModeControl::OnDestroy() { SingletonRegistry::UnRegister(this); }

bool PropertyModeControl::PropertyEditMode() {
  const auto control = SingletonRegistry::Lookup<PropertyModeControl>();
  return control && control->editOnControl->IsActiveSelf();
}

// Only shows the mode it is given. EditModeControl calls it at the end of SetEditMode, which keeps
// the two buttons in step.
void PropertyModeControl::Refresh(bool editMode) {
  const auto control = SingletonRegistry::Lookup<PropertyModeControl>();
  if (!control) return;
  control->tooltipControl->isPushed = editMode;
  control->editOffControl->SetActive(!editMode);
  control->editOnControl->SetActive(editMode);
}

void PropertyModeControl::OnSelectProperty() { LoadControl::Instantiate("UI/Controls/PropertySelect", false); }

void PropertyModeControl::OnEditProperty() { LoadControl::Instantiate("UI/Controls/EditProperty", false); }

}  // namespace pelluna
