#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

class PlacementContainer;
class PlxPlayerItem;

/// The buttons of the menu that floats over an item while it is edited.
class PlacedInventoryDragHandler : public Component {
 public:
  static void Describe(Type<PlacedInventoryDragHandler>& type);

  /// The buttons send their messages to `object`.
  void SetContext(const Ref<PlxPlayerItem>& item, const Weak<PlacementContainer>& dropTarget,
                  const Weak<SceneObject>& object);
  void MessageRemoveItem() { edited->Send("RemovePlacedItem", playerItem); }
  void MessageRemoveMenu() { edited->Send("RemoveMenuItem", playerItem); }
  void MessageRoatateItemLeft() { edited->SendUp("RotateItemLeft", playerItem); }
  void MessageRotateItemRight() { edited->Send("RotateItemRight", playerItem); }

 private:
  Weak<SceneObject> buttonRotateLeft;
  Weak<SceneObject> buttonRotateRight;
  Weak<SceneObject> buttonRemove;
  Weak<SceneObject> buttonDone;
  Ref<PlxPlayerItem> playerItem;
  Weak<SceneObject> edited;
};

}  // namespace pelluna
