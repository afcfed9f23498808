/*
 * Fills a baby's bubble from its request quest. Initialize accepts only a pet request quest and
 * leaves the bubble as it is for another kind. The picture arrives later through a download
 * callback, while the choice between the growth panel and the request panel is made at once, so
 * the bubble can be up before its picture is.
 */
#include "world/quests/requests/BabyBubble.h"

#include "client/shell/assets/DownloadManager.h"
#include "core/diagnostics/Error.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "protocol/model/quests/PlxQuest.h"
#include "protocol/model/templates/AssetKinds.h"
#include "world/quests/requests/PetRequestQuestController.h"

namespace pelluna {

PELLUNA_COMPONENT(BabyBubble);

void BabyBubble::Describe(Type<BabyBubble>& type) {
  type.Field("requestImage", &BabyBubble::requestImage).Field("growthPanel", &BabyBubble::growthPanel);
  type.Field("babyRequestPanel", &BabyBubble::babyRequestPanel);
}

Weak<QuestController> BabyBubble::GetQuestController() const {
  throw NotImplementedError("A baby's bubble does not give its quest");
}

void BabyBubble::Initialize(const Weak<QuestController>& controller, bool) {
  petRequestQuestController = controller.As<PetRequestQuestController>();
  if (!petRequestQuestController) return;
  const auto pictures = petRequestQuestController->GetQuest()->assetMap.Get(AssetKinds::kPng);
  if (pictures && !pictures.IsEmpty()) {
    DownloadManager::LoadTexture(pictures.First()).Done(this, [this](const Ref<Texture>& texture) {
      // The renderer may be gone by the time the download ends, and the texture may be null; in
      // both cases the sprite stays as it was.
      if (!requestImage || !texture) return;
      const Vector2 size(static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
      // The rectangle covers the whole picture: a texture of 128 by 64 gives a sprite cut from (0,
      // 0) with size 128 by 64.
      requestImage->sprite = New<Sprite>(texture, Rect(Vector2(), size), Vector2());
    });
  }
  const bool growth = petRequestQuestController->isGrowthMoment;
  if (growthPanel) growthPanel->SetActive(growth);
  if (babyRequestPanel) babyRequestPanel->SetActive(!growth);
}

}  // namespace pelluna
