#pragma once

#include "client/shell/nodes/NodeController.h"

namespace pelluna {

class Button;
class Label;
class PlxPlayerMaze;
class PropertyPreview;

/// One property in the list: its name and look, and a way there or into its editor.
class PropertyListItem : public BaseController {
 public:
  static void Describe(Type<PropertyListItem>& type);

  void SetPlayerMaze(const Ref<PlxPlayerMaze>& property);
  /// Whether the player is in this property, and owns it.
  bool IsCurrentHome() const;
  void OnClick();
  void OnEditClick();

 private:
  Weak<Label> propertyName;
  Weak<PropertyPreview> propertyPreview;
  Weak<Button> jumpButton;
  Weak<Button> editButton;
  /// The mark of the property that the player is in.
  Weak<SceneObject> currentMaze;
  Ref<PlxPlayerMaze> playerMaze;
};

/// Lists the properties of the home that is shown, oldest first.
class PropertySelect : public NodeController {
 public:
  void Start() override;

 private:
  Weak<PropertyListItem> InstantiatePlayerMaze(const Ref<PlxPlayerMaze>& property);
};

}  // namespace pelluna
