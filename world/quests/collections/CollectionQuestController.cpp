/*
 * Runs a collecting quest and keeps one world object that shows its stage. Start waits for the
 * quest items, then looks up collectables and contributors and subscribes to the quest's events.
 * From then on a change of the stage item leads through SpawnItems, AssetToSpawn and ShowStage to
 * a new object, while failure leads through OnFailure to closing and removal. requestedStage ties
 * the asynchronous steps together: a finished download is used only if its stage is still the one
 * last asked for.
 */
#include "world/quests/collections/CollectionQuestController.h"

#include "client/session/settings/quests/CollectionSettings.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/places/SceneController.h"
#include "core/diagnostics/Log.h"
#include "engine/scene/Scenes.h"
#include "protocol/model/geometry/CorvantaConversion.h"
#include "protocol/model/quests/PlxPlayerQuestObject.h"
#include "protocol/model/quests/PlxQuest.h"
#include "protocol/model/templates/PlxAsset.h"
#include "protocol/model/templates/PlxItem.h"
#include "world/quests/framework/QuestKind.h"

namespace pelluna {

PELLUNA_COMPONENT(CollectionQuestController);

const QuestKind<CollectionQuestController> kCollectionKinds({"Collection", "ContributedCollection"});

// The defaults are one static object shared by all controllers without settings of their own, so
// callers must only read what they get.
Ref<CollectionSettings> CollectionQuestController::Settings() const {
  if (const auto own = settings.As<CollectionSettings>()) return own;
  static const Ref<CollectionSettings> defaults = New<CollectionSettings>();
  return defaults;
}

Promise<> CollectionQuestController::LoadSettings() {
  if (const auto asset = DownloadManager::FirstAsset(quest, AssetKinds::kJson))
    settings = co_await DownloadManager::LoadAsset<CollectionSettings>(asset);
}

// The list is null until PopulateCollectables has its answer, so an empty result can mean "not
// read yet" as well as "nothing to collect".
List<Ref<RuledObject>> CollectionQuestController::GetCollectables() const {
  return collectables ? collectables : List<Ref<RuledObject>>::Create();
}

List<Ref<RuledObject>> CollectionQuestController::GetContributors() const {
  return contributors ? contributors : List<Ref<RuledObject>>::Create();
}

int CollectionQuestController::GetStage() const {
  const auto stage = questItemsCache.Find(
      [](const auto& item) { return item && item->item && item->item->name.Contains(kStageItem); });
  return stage ? stage->quantity : 0;
}

void CollectionQuestController::Start() { StartRoutine(BeginCollection()); }

Routine CollectionQuestController::BeginCollection() {
  // Only the end of the read is awaited; its outcome is not looked at, so the quest starts after a
  // failed read too.
  co_await GetQuestItems().Succeeds();
  ParentQuestController::Start();
  PopulateCollectables();
  PopulateContributors();
  OnQuestItemUpdated.Add(this, &CollectionQuestController::CollectionQuestController_OnQuestItemUpdated);
  OnQuestItemAdded.Add(this, &CollectionQuestController::CollectionQuestController_OnQuestItemUpdated);
  OnQuestCompleted.Add(this, &CollectionQuestController::CollectionQuestController_OnQuestCompleted);
  OnQuestClosed.Add(this, &CollectionQuestController::CollectionQuestController_OnQuestClosed);
  // The handlers above hear only of later changes, so a quest that is already completed, failed or
  // aborted at this point is dealt with here.
  if (IsCompleted()) SpawnItems();
  if (IsFailed() || IsAborted()) OnFailure();
}

void CollectionQuestController::PopulateCollectables() {
  GetQuestRuledObjects({kCollectable}, true, RuleType::RegularRules).Done(this, [this](List<Ref<RuledObject>> found) {
    collectables = found;
  });
}

void CollectionQuestController::PopulateContributors() {
  GetQuestRuledObjects({kMaterial}, true, RuleType::RegularRules).Done(this, [this](List<Ref<RuledObject>> found) {
    contributors = found;
  });
}

void CollectionQuestController::OnFailure() {
  CloseQuest().Done(this, [this](const AwardList&) { RemoveAndRefresh(); });
}

void CollectionQuestController::CollectionQuestController_OnQuestCompleted(Ref<PlxPlayerQuest>) {
  if (IsFailed() || IsAborted()) OnFailure();
}

void CollectionQuestController::CollectionQuestController_OnQuestClosed(AwardList, Ref<PlxPlayerQuest>) {
  // Only an unsuccessful close takes the world object away; after a successful one it stays.
  if (IsClosedUnSuccessfully()) UnSpawnItems();
  if (!HasChildren()) return;
  for (const auto& root : Scenes::AllRoots()) {
    if (const auto scene = root->FindInChildren<SceneController>()) return scene->RefreshNpcs();
  }
}

void CollectionQuestController::CollectionQuestController_OnQuestItemUpdated(Ref<PlxPlayerQuestObject> pqo, int) {
  if (pqo && pqo->playerQuestId == GetInstanceId() && pqo->item && pqo->item->name == kStageItem) SpawnItems();
}

Ref<PlxAsset> CollectionQuestController::TemplateNamed(const String& resourceName) const {
  const auto quest = GetQuest();
  if (!quest || !quest->assetMap.Contains(AssetKinds::kTemplate) || resourceName.IsEmpty()) return nullptr;
  return quest->assetMap.At(AssetKinds::kTemplate).Find([&](const auto& asset) {
    return asset && asset->resName == resourceName;
  });
}

// A staged collection uses its stage as an index: with three stagedPrefabs, stages 0 to 2 have an
// object and stage 3 has none. Without stages, eventPrefab serves whatever the stage is.
Ref<PlxAsset> CollectionQuestController::AssetToSpawn() const {
  const auto own = Settings();
  if (!own->staged) return TemplateNamed(own->eventPrefab);
  const int stage = GetStage();
  if (stage < 0 || stage >= own->stagedPrefabs.Count()) return nullptr;
  return TemplateNamed(own->stagedPrefabs[stage]);
}

void CollectionQuestController::SpawnItems() {
  ParentQuestController::SpawnItems();
  const auto quest = GetQuest();
  if (!quest || !quest->assetMap.Contains(AssetKinds::kTemplate)) return;
  const int stage = GetStage();
  // Set before the checks below, so that a slower download for an earlier stage is dropped even
  // when the new stage has no template.
  requestedStage = stage;
  const auto asset = AssetToSpawn();
  if (!asset) return;
  // A world object needs a place to stand on.
  if (!Settings()->spawnPoint) return Log::Warning("The collection {} has no place for its object", questName);
  ShowStage(asset, stage);
}

Promise<> CollectionQuestController::ShowStage(Ref<PlxAsset> asset, int stage) {
  const auto loading = DownloadManager::LoadAsset<Template>(asset);
  if (!co_await loading.Succeeds()) {
    Log::Warning("Cannot download asset {}", asset->resName);
    co_return;
  }
  // Much can change during the download. If stage 1 is still loading when stage 2 is requested, 1
  // != 2 and the late object is never created, whichever download ends first.
  if (!Object() || stage != requestedStage || !spawned) co_return;
  // The old object goes only now that its successor is loaded, so a failed download leaves it
  // standing.
  if (currentStage) Destroy(currentStage);
  currentStage = pelluna::Instantiate(loading.Value(), nullptr);
  currentStage->SetParent(Object(), Keep::World);
  // Relies on SpawnItems having checked spawnPoint; another caller of ShowStage would have to do
  // the same.
  currentStage->SetPosition(CorvantaConversion::ToVexoVector3(Settings()->spawnPoint));
}

void CollectionQuestController::UnSpawnItems() {
  ParentQuestController::UnSpawnItems();
  // Makes a download still under way fail the stage comparison in ShowStage.
  requestedStage = -1;
  if (currentStage) Destroy(currentStage);
  currentStage = nullptr;
}

// The request names the first collectable's first id. Until the collectables are read, or if there
// are none, it carries a default PlxOID instead. The quest itself must be loaded, as its oid is
// read unchecked.
Promise<Ref<PlxPlayerSocialRequest>> CollectionQuestController::SendSocialRequest(PlxOID playerFriendID) {
  const auto first = GetCollectables().FirstOrDefault();
  const PlxOID object = first ? first->oids.FirstOrDefault() : PlxOID();
  return services->ManageSocialRequest(playerFriendID, 0, GetInstanceId(), GetQuest()->oid, object, {});
}

void CollectionQuestController::OnDestroy() {
  ParentQuestController::OnDestroy();
  OnQuestItemUpdated.Remove(this, &CollectionQuestController::CollectionQuestController_OnQuestItemUpdated);
  OnQuestItemAdded.Remove(this, &CollectionQuestController::CollectionQuestController_OnQuestItemUpdated);
  OnQuestCompleted.Remove(this, &CollectionQuestController::CollectionQuestController_OnQuestCompleted);
  OnQuestClosed.Remove(this, &CollectionQuestController::CollectionQuestController_OnQuestClosed);
}

}  // namespace pelluna
