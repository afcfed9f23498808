/*
 * Fades the emoji inventory in and out and switches it between browsing and editing. Initialize
 * borrows the quest controller of another quest view for the panel's own dataContainer, then
 * starts the fade and calls UpdatePanelState. The state field decides which of the two containers
 * is active, so a change of state has to be followed by UpdatePanelState, as TogglePanelState
 * does. ClosePanel calls OnCancel once the panel has faded out.
 */
#include "world/social/emoji/EmojiInventoryPanel.h"

#include "client/session/settings/Destination.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/AlphaGroup.h"
#include "engine/ui/graphics/Label.h"
#include "world/quests/containers/DataContainer.h"
#include "world/quests/framework/IQuestView.h"
#include "world/social/chat/ChatController.h"

namespace pelluna {

PELLUNA_COMPONENT(EmojiInventoryPanel);

void EmojiInventoryPanel::Describe(Type<EmojiInventoryPanel>& type) {
  using Self = EmojiInventoryPanel;
  type.Field("panel", &Self::panel)
      .Field("canvasGroup", &Self::canvasGroup)
      .Field("normalStateContainer", &Self::normalStateContainer)
      .Field("editStateContainer", &Self::editStateContainer)
      .Field("editCountText", &Self::editCountText)
      .Field("dataContainer", &Self::dataContainer);
  type.Operation("TogglePanelState", &Self::TogglePanelState).Operation("ClosePanel", &Self::ClosePanel);
}

void EmojiInventoryPanel::OnCreate() {
  state = EmojiInventoryState::Normal;
  // Initialize fades up from this zero.
  if (canvasGroup) canvasGroup->SetAlpha(0);
}

Weak<EmojiInventoryPanel> EmojiInventoryPanel::Initialize(const Weak<ChatController>& controller,
                                                          const Weak<SceneObject>& dataContainerParent) {
  chatController = controller;
  if (dataContainer && dataContainerParent) {
    for (const Weak<IQuestView>& view : dataContainerParent->FindAllInChildren<IQuestView>(Inactive::Include)) {
      // The panel's own container may be among the views found and must not serve as its own
      // source. The cast makes both sides IQuestView pointers, as the search returns them.
      if (view.Get() == static_cast<IQuestView*>(dataContainer.Get())) continue;
      if (const auto quest = view->GetQuestController()) {
        dataContainer->Initialize(quest, false);
        break;
      }
    }
  }
  if (canvasGroup) {
    // Input stays off until the fade has finished.
    canvasGroup->SetInteractable(false);
    canvasGroup->Object()->SetLocalPosition({84, 42, 0});
    Tween::Cancel(canvasGroup->Object());
    Tween::Fade(canvasGroup, 1, kFadeSeconds).SetDelay(Time::Delta()).SetEase(Ease::InOutSine).OnComplete(this, [this] {
      if (canvasGroup) canvasGroup->SetInteractable(true);
    });
  }
  if (panel) panel->SetActive(true);
  UpdatePanelState();
  return this;
}

void EmojiInventoryPanel::TogglePanelState() {
  state = state == EmojiInventoryState::Normal ? EmojiInventoryState::Setup : EmojiInventoryState::Normal;
  UpdatePanelState();
}

void EmojiInventoryPanel::UpdatePanelState() {
  const bool normal = state == EmojiInventoryState::Normal;
  if (normalStateContainer && normalStateContainer->IsActiveSelf() != normal) normalStateContainer->SetActive(normal);
  // The edit container must be active exactly when normal is false, so equal values here mean that
  // it has to change.
  if (editStateContainer && editStateContainer->IsActiveSelf() == normal) editStateContainer->SetActive(!normal);
  if (!normal && chatController && editCountText) {
    // With 3 emojis set and room for 5 this reads "3/5".
    editCountText->SetText(String(std::to_string(chatController->SetEmojisCount()) + "/" +
                                  std::to_string(chatController->MaxSetEmojisCount())));
  }
}

void EmojiInventoryPanel::ClosePanel() {
  // Without a group there is nothing to fade, so the panel closes at once.
  if (!canvasGroup) return OnCancel();
  canvasGroup->SetInteractable(false);
  // A fade-in that is still running would otherwise work against this one.
  Tween::Cancel(canvasGroup->Object());
  Tween::Fade(canvasGroup, 0, kFadeSeconds).SetDelay(Time::Delta()).SetEase(Ease::InOutSine).OnComplete(this, [this] {
    OnCancel();
  });
}

bool EmojiInventoryPanel::DestinationFound(const Ref<Destination>& destination) {
  if (!destination || destination->type != Destination::TYPE_EMOJI_PANEL) return false;
  Reached(true);
  return true;
}

// Nothing is left to do along the path, so this routine and Tutorial end at once.
Routine EmojiInventoryPanel::Execute(List<Ref<Destination>>, Ref<Destination>) { co_return; }

Routine EmojiInventoryPanel::Tutorial(List<Ref<Destination>>, Ref<Destination>, Ref<PointerEvent>) { co_return; }

}  // namespace pelluna
