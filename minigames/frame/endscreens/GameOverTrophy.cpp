/*
 * Shows the name and picture of one won item, and on dismissal shrinks, reports upwards and hides
 * itself.
 */
#include "minigames/frame/endscreens/GameOverTrophy.h"

#include "client/shell/assets/DownloadManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/templates/PlxItem.h"

namespace pelluna {

PELLUNA_COMPONENT(GameOverTrophy);

void GameOverTrophy::Describe(Type<GameOverTrophy>& type) {
  type.Field("icon", &GameOverTrophy::icon).Field("itemLabel", &GameOverTrophy::itemLabel);
  type.Operation("OkayClicked", &GameOverTrophy::OkayClicked);
}

void GameOverTrophy::SetData(const Ref<PlxPlayerItem>& playerItem) {
  itemLabel->SetText(playerItem->item->name);
  DownloadManager::LoadDefaultRawImage(playerItem->item, icon);
}

void GameOverTrophy::OkayClicked() {
  // The card shrinks to three quarters of its size over half a second, and the message is sent
  // only when that is done.
  Tween::Scale(Object(), Vector3::One() * 0.75f, 0.5f).OnComplete(this, [this] {
    Object()->SendUpRequired("TrophyOkClicked");
    Object()->SetActive(false);
    // Brings the scale back to full, so a card that is shown again does not appear at 0.75.
    Tween::Scale(Object(), Vector3::One(), 0.05f);
  });
}

}  // namespace pelluna
