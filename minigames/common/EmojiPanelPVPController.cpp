/*
 * Gives each emoji button the picture of the item it sends, and passes the player's pick on to the
 * game. OnCreate hides the panel and starts ShowPictures, which reads the ids out of the buttons'
 * own click bindings, fetches the item templates in one request and then loads the images one
 * after another. Picking an emoji closes the panel, whether or not a game has been set.
 */
#include "minigames/common/EmojiPanelPVPController.h"

#include "client/session/SessionContext.h"
#include "client/session/TemplateCacheService.h"
#include "client/shell/assets/DownloadManager.h"
#include "core/text/Parse.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "minigames/common/MultiplayerGameView.h"
#include "protocol/components/BaseController.h"
#include "protocol/model/templates/PlxItem.h"
#include "world/social/emoji/EmojiItems.h"

namespace pelluna {

PELLUNA_COMPONENT(EmojiPanelPVPController);

void EmojiPanelPVPController::Describe(Type<EmojiPanelPVPController>& type) {
  type.Field("emojiInventoryPanel", &EmojiPanelPVPController::emojiInventoryPanel);
  type.Operation("ToggleInventoryPanel", &EmojiPanelPVPController::ToggleInventoryPanel);
  type.Operation("ChatMsgSelected", &EmojiPanelPVPController::ChatMsgSelected);
}

void EmojiPanelPVPController::OnCreate() {
  if (emojiInventoryPanel) emojiInventoryPanel->SetActive(false);
  ShowPictures();
}

Promise<> EmojiPanelPVPController::ShowPictures() {
  const auto context = BaseController::GetSessionContext();
  if (!context || !emojiInventoryPanel) co_return;
  // The id that a button sends is the one constant of its binding.
  Map<PlxOID, Weak<Image>> pictures;
  for (const auto& emoji : emojiInventoryPanel->Children()) {
    const auto button = emoji->GetComponent<Button>();
    const auto image = emoji->GetComponent<Image>();
    // Only a child with a button, an image and exactly one binding counts, because only then is it
    // clear which constant is the id.
    if (!button || !image || button->onClick.Bindings().size() != 1) continue;
    const std::optional<int64_t> id = Parse::TryInt64(button->onClick.Bindings()[0].constant);
    if (id && *id != 0) pictures.Set(PlxOID(*id), image);
  }
  if (pictures.IsEmpty()) co_return;
  const auto items = co_await context->GetService<TemplateCacheService>()->GetItemTemplatesByOIDs(pictures.Keys());
  for (const Ref<PlxItem>& item : items) {
    // Looked up by the item's own id, so neither the order of the result nor a gap in it matters.
    const Weak<Image> image = pictures.Get(item->oid);
    if (!image || !IsEmojiItem(*item)) continue;
    co_await DownloadManager::LoadImage(item, image);
    // The image may have been destroyed during the awaited load, so the weak reference is tested
    // again.
    if (image) image->SetEnabled(true);
  }
}

void EmojiPanelPVPController::ToggleInventoryPanel() {
  if (emojiInventoryPanel) emojiInventoryPanel->SetActive(!emojiInventoryPanel->IsActiveSelf());
}

void EmojiPanelPVPController::ChatMsgSelected(const String& name) {
  if (emojiInventoryPanel && emojiInventoryPanel->IsActiveSelf()) emojiInventoryPanel->SetActive(false);
  if (game) game->ChatMsgSelected(name);
}

}  // namespace pelluna
