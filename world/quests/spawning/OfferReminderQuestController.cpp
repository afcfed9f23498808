/*
 * Shows a quest's offer as a pop-in on the main canvas, driven by the timed cycle and the zone
 * changes it inherits. The settings loaded from the quest's JSON asset set the pace, `lastSpawn`
 * spaces out the zone changes that count, and `uiActive` makes CanSpawn refuse from the creation
 * of a pop-in until its click callback runs.
 */
#include "world/quests/spawning/OfferReminderQuestController.h"

#include "client/session/settings/quests/EventSettings.h"
#include "client/shell/assets/DownloadManager.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "protocol/model/quests/PlxQuest.h"
#include "world/quests/inworld/OfferEvent.h"

namespace pelluna {

PELLUNA_COMPONENT(OfferReminderQuestController);

bool OfferReminderQuestController::CanSpawn() const {
  return LocationDependentQuestController::CanSpawn() && !uiActive && ProperLocation();
}

Promise<> OfferReminderQuestController::LoadSettings() {
  const auto assets = quest->assetMap.Get(AssetKinds::kJson);
  if (!assets || assets.IsEmpty()) co_return;
  settings = co_await DownloadManager::LoadAsset<OfferSettings>(assets.First());
}

void OfferReminderQuestController::OnZoneChange(const Weak<QuestController>& source, bool done) {
  if (!settings) return;
  // With a min_time of 300 and a cycle begun at 1000, a change at 1200 is dropped and one at 1300
  // goes through.
  if (firstTime || Time::Now() - lastSpawn >= static_cast<float>(settings->min_time))
    LocationDependentQuestController::OnZoneChange(source, done);
}

void OfferReminderQuestController::SpawnItems() {
  // Swallows the first spawn alone: the flag is cleared, so the next one shows.
  if (!AllowedOnLogin() && firstTime) {
    firstTime = false;
    return;
  }
  LocationDependentQuestController::SpawnItems();
  const Weak<SceneObject> canvas = SceneObject::FindWithTag("MainCanvas");
  const auto popIn = Resources::Load<Template>(AssetToSpawn().View());
  if (!canvas || !popIn) return;
  uiActive = true;
  spawnedItem = pelluna::Instantiate(popIn, canvas);
  const auto event = spawnedItem ? spawnedItem->FindInChildren<OfferEvent>(Inactive::Include) : nullptr;
  if (!event) return;
  event->Initialize(this, false);
  event->OnClickCallback({this, [this] { uiActive = false; }});
  if (firstTime) {
    event->OnClick();
    CheckSpawningFlag();
  }
}

void OfferReminderQuestController::UnSpawnItems() {
  LocationDependentQuestController::UnSpawnItems();
  if (spawnedItem) Destroy(spawnedItem);
  spawnedItem = nullptr;
}

Routine OfferReminderQuestController::StartClickEventTimer() {
  // Taken before the wait, so the pause in OnZoneChange counts from the start of the cycle, not
  // from the pop-in.
  lastSpawn = Time::Now();
  co_await LocationDependentQuestController::StartClickEventTimer();
}

}  // namespace pelluna
