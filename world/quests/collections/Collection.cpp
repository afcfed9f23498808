/*
 * Opens a collection's window from a downloaded template. Open looks the asset up by the prefab
 * name in the quest's settings and starts the load; ShowWindow then places the window in the scene
 * and hands it the quest and this object, so that the window can call Reset when it is done.
 */
#include "world/quests/collections/Collection.h"

#include "client/session/settings/quests/CollectionSettings.h"
#include "client/shell/assets/DownloadManager.h"
#include "core/diagnostics/Log.h"
#include "engine/scene/Template.h"
#include "protocol/model/quests/PlxQuest.h"
#include "protocol/model/templates/PlxAsset.h"
#include "world/quests/collections/CollectionDetailsController.h"
#include "world/quests/collections/CollectionQuestController.h"

namespace pelluna {

PELLUNA_COMPONENT(Collection);

void Collection::Open() {
  const auto collection = controller.As<CollectionQuestController>();
  if (active || opening || !controller) return;
  const auto quest = controller->GetQuest();
  if (!quest || !quest->assetMap.Contains(AssetKinds::kTemplate)) return;
  const String name = collection ? collection->Settings()->collectionUIPrefab : String();
  const auto asset = collection ? collection->TemplateNamed(name) : nullptr;
  if (!asset) return Log::Warning("Cannot download asset {}", name);
  // Covers the gap between tap and window, while active is still empty. Success and failure both
  // clear it, so a failed download can be tried again.
  opening = true;
  DownloadManager::LoadAsset<Template>(asset)
      .Done(this, &Collection::ShowWindow)
      .Fail(this, [this, asset](const Reason&) {
        opening = false;
        Log::Warning("Cannot download asset {}", asset->resName);
      });
}

void Collection::ShowWindow(const Ref<Template>& window) {
  opening = false;
  if (active) return;
  const Weak<SceneObject> shown = pelluna::Instantiate(window, nullptr);
  active = shown->FindInChildren<CollectionDetailsController>(Inactive::Include);
  if (active) active->Initialize(controller.As<CollectionQuestController>(), this);
}

}  // namespace pelluna
