/*
 * Runs a quest whose collectable is an item floating over the main canvas. The base class decides
 * when to spawn; this class makes the item under the canvas, hands it the quest, and destroys it
 * on unspawning. Awards open in a window whose type the settings name.
 */
#include "world/quests/inworld/ClickEventQuestController.h"

#include "client/session/settings/quests/EventSettings.h"
#include "client/shell/assets/DownloadManager.h"
#include "core/text/Enum.h"
#include "engine/assets/Resources.h"
#include "protocol/model/quests/PlxQuest.h"
#include "protocol/model/templates/AssetKinds.h"
#include "world/items/awards/AwardController.h"
#include "world/quests/framework/QuestKind.h"
#include "world/quests/inworld/HoveringItem.h"

namespace pelluna {

PELLUNA_COMPONENT(ClickEventQuestController);
const QuestKind<ClickEventQuestController> kClickEventKind({"ClickEvent"});

Promise<> ClickEventQuestController::LoadSettings() {
  if (const auto asset = DownloadManager::FirstAsset(quest, AssetKinds::kJson))
    settings = co_await DownloadManager::LoadAsset<EventSettings>(asset);
}

void ClickEventQuestController::SpawnItems() {
  TimeSpawnableItemsQuestController::SpawnItems();
  const Weak<SceneObject> canvas = SceneObject::FindWithTag("MainCanvas");
  if (!canvas) return;
  spawnedItem = pelluna::Instantiate(Resources::Load<Template>(kFloatingItem), canvas);
  if (const auto floating = spawnedItem ? spawnedItem->GetComponent<ClickEvent>() : nullptr)
    floating->Initialize(this, false);
}

void ClickEventQuestController::UnSpawnItems() {
  TimeSpawnableItemsQuestController::UnSpawnItems();
  if (spawnedItem) Destroy(spawnedItem);
  // Cleared so that SpawnedItem gives nothing from here on and a repeated call finds no item to
  // destroy.
  spawnedItem = nullptr;
}

String ClickEventQuestController::RemainingText(int reminder) {
  // The number passed in still counts this award. A reminder of 3 gives "Collect up to 2 more
  // today."; 1 or less gives the line about tomorrow.
  const int remaining = reminder - 1;
  if (remaining > 0) return fmt::format("Collect up to {} more today.", remaining);
  return "Come back tomorrow for more chances to collect.";
}

void ClickEventQuestController::OnItemsAwardedHandler(AwardList awards) {
  const String windowType = settings ? settings->awardWindowType : String();
  // A name that matches no display type falls back to the default one.
  const auto type = ParseEnum<AwardController::AwardDisplayType>(windowType, true)
                        .value_or(AwardController::AwardDisplayType::Default);
  AwardController::Instantiate(awards, type, {}, RemainingText(Reminder()), {}, false);
}

}  // namespace pelluna
