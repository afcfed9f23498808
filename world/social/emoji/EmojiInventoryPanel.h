#pragma once

#include "client/account/guidance/IDestination.h"
#include "client/shell/dialogs/OkCancelUIScript.h"
#include "core/text/Enum.h"

namespace pelluna {

class AlphaGroup;
class ChatController;
class DataContainer;
class Label;

PELLUNA_ENUM(EmojiInventoryState, Normal, Setup);

/// Every emoji that the player owns, to browse, and in its edit mode to arrange the chat dock's emoji bar, with a
/// count of how full the bar is.
class EmojiInventoryPanel : public OkCancelUIScript, public IDestination {
 public:
  static void Describe(Type<EmojiInventoryPanel>& type);
  static constexpr float kFadeSeconds = 0.2f;

  void OnCreate() override;

  /// Opens the panel on the quest of the first quest view under `dataContainerParent`.
  Weak<EmojiInventoryPanel> Initialize(const Weak<ChatController>& controller,
                                       const Weak<SceneObject>& dataContainerParent);
  void TogglePanelState();
  void UpdatePanelState();
  void ClosePanel();

  EmojiInventoryState State() const { return state; }

  bool FreezeZoom() const override { return false; }
  bool DestinationFound(const Ref<Destination>& destination) override;
  Routine Execute(List<Ref<Destination>> path, Ref<Destination> destination) override;
  Routine Tutorial(List<Ref<Destination>> path, Ref<Destination> destination, Ref<PointerEvent> pointerData) override;

 private:
  Weak<SceneObject> panel;
  Weak<AlphaGroup> canvasGroup;
  Weak<SceneObject> normalStateContainer;
  Weak<SceneObject> editStateContainer;
  Weak<Label> editCountText;
  Weak<DataContainer> dataContainer;
  Weak<ChatController> chatController;
  EmojiInventoryState state = EmojiInventoryState::Normal;
};

}  // namespace pelluna
