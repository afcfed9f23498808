#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "core/math/Rect.h"
#include "core/math/Vector2.h"
#include "engine/scene/Component.h"

namespace pelluna {

class Canvas;
class PlacementContainer;
class PlxPlayerItem;

/// The buttons of the menu that floats over an item while it is edited. They keep within the screen and clear of the
/// HUD's buttons and counters, which on a narrow screen crowd the room from both sides.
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
  void LateUpdate() override;

 private:
  /// What the last placing of the buttons went by: where they showed, on what screen, and the versions of what the
  /// HUD's canvases drew then. While it holds, the buttons stay where they are.
  struct Placing {
    Rect shown;
    Vector2 screen;
    std::vector<std::pair<Weak<Canvas>, int>> drawn;

    bool Holds(const Rect& nowShown, Vector2 nowScreen) const;
  };

  Weak<SceneObject> buttonRotateLeft;
  Weak<SceneObject> buttonRotateRight;
  Weak<SceneObject> buttonRemove;
  Weak<SceneObject> buttonDone;
  Ref<PlxPlayerItem> playerItem;
  Weak<SceneObject> edited;
  // Where the template puts the buttons, from which each shift is measured.
  std::optional<Vector2> restingPlace;
  std::optional<Placing> placing;
};

}  // namespace pelluna
