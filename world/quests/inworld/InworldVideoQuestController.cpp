/*
 * Loads the first JSON asset of the quest as video settings into the shared settings field, from
 * which GetVideoSettings reads them back by a cast.
 */
#include "world/quests/inworld/InworldVideoQuestController.h"

#include "client/session/settings/quests/InworldSettings.h"
#include "client/shell/assets/DownloadManager.h"
#include "protocol/model/quests/PlxQuest.h"
#include "protocol/model/templates/AssetKinds.h"
#include "world/quests/framework/QuestKind.h"

namespace pelluna {

PELLUNA_COMPONENT(InworldVideoQuestController);
const QuestKind<InworldVideoQuestController> kInworldVideoKind({"InworldVideo"});

Ref<InworldVideoQuestSettings> InworldVideoQuestController::GetVideoSettings() const {
  return settings.As<InworldVideoQuestSettings>();
}

Promise<> InworldVideoQuestController::LoadSettings() {
  // A quest without a JSON asset leaves settings as they were, and no load is started.
  if (const auto asset = DownloadManager::FirstAsset(quest, AssetKinds::kJson))
    settings = co_await DownloadManager::LoadAsset<InworldVideoQuestSettings>(asset);
}

}  // namespace pelluna
