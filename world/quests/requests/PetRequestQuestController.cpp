/*
 * Works out what a started pet request asks for and announces it to the view. Start either acts on
 * the state the quest is already in or waits for its events; OnStarted then runs GetGrowthMoment
 * followed by Classify, which settles requestType and, for item requests, has TakeItem fetch the
 * item. SetIsDataAvailable comes after those fields are set, because its listeners read them as
 * soon as they are called.
 */
#include "world/quests/requests/PetRequestQuestController.h"

#include "client/session/SessionContext.h"
#include "client/session/TemplateCacheService.h"
#include "client/session/settings/quests/PetRequestSettings.h"
#include "client/shell/assets/DownloadManager.h"
#include "core/diagnostics/Log.h"
#include "protocol/model/quests/PlxQuest.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "world/quests/framework/QuestKind.h"
#include "world/quests/requests/PetRequestListController.h"

namespace pelluna {

PELLUNA_COMPONENT(PetRequestQuestController);

namespace {

using Self = PetRequestQuestController;

const QuestKind<PetRequestQuestController> kPetRequestKinds({"PetRequest", "BabyRequest"});

constexpr const char* kRegisteredMatch = "Attribute:RegisteredObjectMatch";
constexpr const char* kGrowthMoment = "Growth Moment";

}  // namespace

// Raises only on a change, and before the flag is stored, so a listener should go by the argument:
// IsDataAvailable still returns the old value during the event.
void PetRequestQuestController::SetIsDataAvailable(bool value) {
  if (value != isDataAvailable) OnDataAvailable.Raise(value);
  isDataAvailable = value;
}

Ref<PlxPlayerAvatar> PetRequestQuestController::ListAvatar() const {
  return collectionController ? collectionController->CurrentAvatar() : nullptr;
}

void PetRequestQuestController::OnCreate() {
  // Must come first, since ListAvatar reads the pet through this list and returns null without it.
  collectionController = PlayerQuestCollectionController().As<PetRequestListController>();
  if (GetQuest()->questType == "BabyRequest") {
    const auto baby = ListAvatar();
    playerAvatarId = baby ? baby->oid : PlxOID();
  }
}

Promise<> PetRequestQuestController::LoadSettings() {
  const auto asset = DownloadManager::FirstAsset(GetQuest(), AssetKinds::kJson);
  // A quest without a JSON asset keeps its settings unset; the panel then treats its phrase lists
  // as empty.
  if (!asset) co_return;
  settings = co_await DownloadManager::LoadAsset<PetRequestSettings>(asset);
}

void PetRequestQuestController::Start() {
  PassiveQuestController::Start();
  if (GetQuestStatus() == State::COMPLETED) return OnCompleted(playerQuest);
  // Subscribed before the test for a started quest, so that the completion of one already running
  // is heard as well.
  OnQuestCompleted.Add(this, &Self::OnCompleted);
  if (GetQuestStatus() == State::STARTED) return OnStarted({});
  OnQuestStarted.Add(this, &Self::OnStarted);
}

void PetRequestQuestController::OnDestroy() {
  PassiveQuestController::OnDestroy();
  OnQuestCompleted.Remove(this, &Self::OnCompleted);
}

void PetRequestQuestController::OnCompleted(Ref<PlxPlayerQuest>) {
  OnQuestCompleted.Remove(this, &Self::OnCompleted);
  // Frees the baby list for another baby. Until one is set, that list's Refresh returns false
  // without asking the server.
  if (collectionController && collectionController->isBabyRequest) collectionController->currentBabyAvatar = nullptr;
  Destroy(Object());
}

void PetRequestQuestController::OnStarted(List<Ref<PlxSpawnedItem>>) {
  OnQuestStarted.Remove(this, &Self::OnStarted);
  // The order matters: Classify can announce the data, and by then isGrowthMoment has to be known.
  // It may also replace the BabyRequest type set in the first step.
  GetGrowthMoment().Done(this, [this] { Classify(); });
}

Promise<> PetRequestQuestController::GetGrowthMoment() {
  const auto avatar = ListAvatar();
  // Other life stages leave isGrowthMoment at false. A kid is checked for the moment too, but only
  // a baby changes the request type.
  if (!avatar || (avatar->state != PlxAvatar::STATE_BABY && avatar->state != PlxAvatar::STATE_KID)) co_return;
  if (avatar->state == PlxAvatar::STATE_BABY) {
    requestType = RequestType::BabyRequest;
    ManageSubscriptions(avatar->oid);
  }
  const auto committed =
      co_await GetPlayerQuestData({"Baby.Growth Moment"}, RuleDataSourceType::COMMITTED_OBJECTS, true);
  isGrowthMoment = committed.Any([](const auto& entry) { return entry->templateId == kGrowthMomentId; });
}

Promise<> PetRequestQuestController::Classify() {
  const auto objectives = co_await GetQuestRuledObjects({}, true, RuleType::CompletionRule);
  for (const auto& objective : objectives) {
    // Tested before the count of ids, as the wanted item is then found among the player's
    // registered objects and not in the objective.
    if (objective->expression.Contains(kRegisteredMatch)) {
      requestType = RequestType::RandomItem;
      const auto registered = co_await GetPlayerQuestData({}, RuleDataSourceType::REGISTERED_OBJECTS, true);
      if (registered.IsEmpty()) {
        Log::Error("Could not find item for Pet Request {}", playerQuest->questID.ToString());
        co_return;
      }
      co_return co_await TakeItem(registered.First()->templateId);
    }
    if (objective->expression.Contains(kGrowthMoment)) continue;
    // One id names a specific item; none, or for instance three, makes it a collection.
    if (objective->oids.Count() == 1) {
      requestType = RequestType::SpecificItem;
      co_return co_await TakeItem(objective->oids.First());
    }
    requestType = RequestType::GenericCollection;
    SetIsDataAvailable(true);
  }
}

Promise<> PetRequestQuestController::TakeItem(PlxOID itemId) {
  const auto templates = GetSessionContext()->AddService<TemplateCacheService>();
  const auto found = co_await templates->GetAssetsByOIDs({itemId});
  // Null if the template is not found. The data still count as available, and the panel then shows
  // no item picture.
  item = found.FirstOrDefault();
  SetIsDataAvailable(true);
}

}  // namespace pelluna
