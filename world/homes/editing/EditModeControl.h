#pragma once

#include "protocol/components/BaseController.h"

namespace pelluna {

class Label;
class Tooltip;

/// The button that switches a home's edit mode, and the keeper of that mode.
class EditModeControl : public BaseController {
 public:
  static void Describe(Type<EditModeControl>& type);

  /// False outside a home.
  static bool EditMode();
  /// Ignored away from the player's own home. Switching off closes the menus of placed items, also when it was off.
  static void SetEditMode(bool value);
  /// Shows the button as the map mode wants it.
  static void Refresh();
  /// Tells the player when the yard has no space for another room.
  static void MessageOnMaxSizeReached();

  void OnCreate() override;
  void OnDestroy() override;
  void Flip() { SetEditMode(!EditMode()); }
  /// Every placed item that is picked up is put down where it stands.
  static void ResetRoomEditingMode();

 private:
  static void SetHomeEditingMode(bool active);
  void OnMapModeDisplay();

  /// Its own switch is the edit mode.
  Weak<SceneObject> editOnControl;
  Weak<SceneObject> editOffControl;
  Weak<SceneObject> mapEditControl;
  Weak<SceneObject> roomEditControl;
  Weak<Label> textControl;
  Weak<Tooltip> tooltipControl;
};

/// The button beside it, which opens the list of properties or, in edit mode, the property editor.
class PropertyModeControl : public BaseController {
 public:
  static void Describe(Type<PropertyModeControl>& type);
  static bool PropertyEditMode();
  static void Refresh(bool editMode);
  static void OnSelectProperty();
  static void OnEditProperty();

  void OnCreate() override;
  void OnDestroy() override;

 private:
  Weak<SceneObject> editOnControl;
  Weak<SceneObject> editOffControl;
  Weak<Tooltip> tooltipControl;
};

}  // namespace pelluna
