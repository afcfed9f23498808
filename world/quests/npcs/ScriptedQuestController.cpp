/*
 * Loads a quest's settings and, at spawning, the object template that they name. LoadSettings
 * picks the settings asset and LoadSettingsFrom stores the result; SpawnItems reads the template's
 * name from it, so the settings must have arrived by then. Failed downloads are logged and end the
 * work without passing an error on.
 */
#include "world/quests/npcs/ScriptedQuestController.h"

#include "client/shell/assets/DownloadManager.h"
#include "core/diagnostics/Log.h"
#include "engine/scene/Template.h"
#include "protocol/model/quests/PlxQuest.h"
#include "protocol/model/templates/AssetKinds.h"
#include "protocol/model/templates/PlxAsset.h"
#include "world/quests/framework/QuestKind.h"

namespace pelluna {

PELLUNA_COMPONENT(ScriptedQuestController);

const QuestKind<ScriptedQuestController> kScriptedKind({"Scripted"});

Promise<> ScriptedQuestController::LoadSettings() {
  const auto assets = quest->assetMap.Get(AssetKinds::kJson);
  // Of the quest's JSON assets, only one in the group "Configuration" counts. A quest with no JSON
  // assets and one without that group take the same way out, through OnError.
  const auto configuration =
      assets ? assets.Find([](const auto& asset) { return asset->groupName == "Configuration"; }) : nullptr;
  if (!configuration) return OnError();
  return LoadSettingsFrom(configuration);
}

Promise<> ScriptedQuestController::LoadSettingsFrom(Ref<PlxAsset> asset) {
  const Weak<ScriptedQuestController> self = this;
  const auto download = DownloadManager::LoadAsset<ScriptedQuestSettings>(asset);
  if (!co_await download.Succeeds()) {
    Log::Error("Failed to load the settings {}: {}", asset->resName, download.GetReason().ToString());
    co_return;
  }
  // The controller may be gone once the download ends, so the result is stored through a weak
  // reference taken before the wait. After a failure the settings stay null.
  if (self) scriptedSettings = download.Value();
}

Promise<> ScriptedQuestController::OnError() {
  co_await NextFrame();
  Log::Error("Missing settings file in:{}", RulePropertyParser::GetHierarchy(quest));
}

void ScriptedQuestController::SpawnItems() {
  QuestController::SpawnItems();
  const String name = scriptedSettings ? scriptedSettings->loadPrefab : String();
  const auto templates = quest->assetMap.Get(AssetKinds::kTemplate);
  if (!templates) {
    Log::Error("Failed to load asset: {}", name);
    return;
  }
  // The match is on the exact resource name, and a name that no template bears places nothing.
  if (const auto asset = templates.Find([&](const auto& each) { return each->resName == name; })) LoadBehaviour(asset);
}

Promise<> ScriptedQuestController::LoadBehaviour(Ref<PlxAsset> asset) {
  const auto download = DownloadManager::LoadAsset<Template>(asset);
  if (!co_await download.Succeeds()) {
    Log::Error("Failed to load asset: {}", asset->resName);
    co_return;
  }
  // The quest's object can disappear during the download; the behaviour then has no place to go
  // and is dropped.
  if (Object()) pelluna::Instantiate(download.Value(), Object());
}

}  // namespace pelluna
