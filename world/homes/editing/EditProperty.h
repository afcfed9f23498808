#pragma once

#include <vector>

#include "client/shell/dialogs/OkCancelUIScript.h"
#include "world/items/dock/ItemController.h"

namespace pelluna {

class Button;
class InputField;
class PlxPlayerMaze;
class PropertyPreview;
class ScrollView;
class Toggle;

/// One style in a tab of the property editor.
class StyleItemController : public ItemController {
 public:
  static void Describe(Type<StyleItemController>& type);
  void OnToggle(bool isOn);

  Weak<Toggle> itemToggle;
};

/// Renames the current property and chooses its ground cover, walls, fence and background.
class EditProperty : public OkCancelUIScript {
 public:
  static void Describe(Type<EditProperty>& type);
  void OnEnable() override;
  /// Sends the styles, and closes without waiting for the answer.
  void OnOK() override;

  void EditName() { EnableEditing(true); }
  /// The name is sent at once, whatever becomes of the styles.
  void OnEditNameOK();
  void OnEditNameCancel();
  /// Does nothing until all tabs are filled.
  void UpdatePreview();

 private:
  Promise<> FillTabs();
  void SelectStyleInUse(const Weak<ScrollView>& tab, const Weak<StyleItemController>& plain);
  /// The entries of all tabs that stand for an owned style.
  List<Weak<StyleItemController>> OwnedStyles() const;
  void ShowTab(int index, bool isOn);
  void EnableEditing(bool enable);

  Weak<InputField> editProperty;
  Weak<Button> editPropertyNameButton;
  Weak<Button> editNameOk;
  Weak<Button> editNameCancel;
  Weak<PropertyPreview> propertyPreview;
  Weak<Toggle> firstToggle;
  /// Ground cover, walls, fence and background.
  List<Weak<ScrollView>> controllers;
  Ref<PlxPlayerMaze> currentPlayerMaze;
  bool initialized = false;
};

}  // namespace pelluna
