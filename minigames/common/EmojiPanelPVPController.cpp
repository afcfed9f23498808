#include "minigames/common/EmojiPanelPVPController.h"

#include "minigames/common/MultiplayerGameView.h"

namespace pelluna {

PELLUNA_COMPONENT(EmojiPanelPVPController);

void EmojiPanelPVPController::Describe(Type<EmojiPanelPVPController>& type) {
  type.Field("emojiInventoryPanel", &EmojiPanelPVPController::emojiInventoryPanel);
  type.Operation("ToggleInventoryPanel", &EmojiPanelPVPController::ToggleInventoryPanel);
  type.Operation("ChatMsgSelected", &EmojiPanelPVPController::ChatMsgSelected);
}

void EmojiPanelPVPController::OnCreate() {
  if (emojiInventoryPanel) emojiInventoryPanel->SetActive(false);
}

void EmojiPanelPVPController::ToggleInventoryPanel() {
  if (emojiInventoryPanel) emojiInventoryPanel->SetActive(!emojiInventoryPanel->IsActiveSelf());
}

void EmojiPanelPVPController::ChatMsgSelected(const String& name) {
  if (emojiInventoryPanel && emojiInventoryPanel->IsActiveSelf()) emojiInventoryPanel->SetActive(false);
  if (game) game->ChatMsgSelected(name);
}

}  // namespace pelluna
