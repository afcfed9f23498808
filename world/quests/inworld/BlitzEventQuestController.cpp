/*
 * Adds the BlitzEvent quest kind to the in-world quests. It reads its own settings type from the
 * quest's JSON asset, and it destroys its own scene object once the quest is closed, so the object
 * does not outlive the quest.
 */
#include "world/quests/inworld/BlitzEventQuestController.h"

#include "client/session/settings/quests/InworldSettings.h"
#include "client/shell/assets/DownloadManager.h"
#include "protocol/model/quests/PlxQuest.h"
#include "protocol/model/templates/AssetKinds.h"
#include "world/quests/framework/QuestKind.h"

namespace pelluna {

PELLUNA_COMPONENT(BlitzEventQuestController);
const QuestKind<BlitzEventQuestController> kBlitzEventKind({"BlitzEvent"});

Ref<BlitzEventSettings> BlitzEventQuestController::GetBlitzSettings() const {
  return settings.As<BlitzEventSettings>();
}

Promise<> BlitzEventQuestController::LoadSettings() {
  if (const auto asset = DownloadManager::FirstAsset(quest, AssetKinds::kJson))
    settings = co_await DownloadManager::LoadAsset<BlitzEventSettings>(asset);
}

void BlitzEventQuestController::Start() {
  // Subscribed before the base class starts, so a close that comes during that start is heard as
  // well.
  OnQuestClosed.Add(this, &BlitzEventQuestController::OnClosed);
  InworldQuestController::Start();
}

void BlitzEventQuestController::OnClosed(AwardList, Ref<PlxPlayerQuest>) { Destroy(Object()); }

void BlitzEventQuestController::OnDestroy() {
  InworldQuestController::OnDestroy();
  OnQuestClosed.Remove(this, &BlitzEventQuestController::OnClosed);
}

}  // namespace pelluna
