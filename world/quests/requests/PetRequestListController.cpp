#include "world/quests/requests/PetRequestListController.h"

#include "client/services/quests/QuestServices.h"
#include "client/session/SessionManager.h"
#include "core/math/Random.h"
#include "protocol/model/pets/BabyState.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/templates/PlxAvatar.h"

namespace pelluna {

PELLUNA_COMPONENT(PetRequestListController);

void PetRequestListController::OnCreate() {
  // The creator sets the services root.
  maxTimeBetweenRequests = maxTimeBetweenRequestsInitialValue;
  minTimeBetweenRequests = minTimeBetweenRequestsInitialValue;
}

PlxOID PetRequestListController::ParentId() const {
  if (isBabyRequest) return kBabyRequestsId;
  const auto avatar = CurrentAvatar();
  const bool isYoung = avatar && (avatar->state == PlxAvatar::STATE_BABY || avatar->state == PlxAvatar::STATE_KID);
  return isYoung ? kYoungRequestsId : kAdultRequestsId;
}

Ref<PlxPlayerAvatar> PetRequestListController::CurrentAvatar() const {
  if (isBabyRequest) return currentBabyAvatar;
  const auto session = GetSession();
  const auto player = session ? session->Player() : nullptr;
  return player ? player->activePlayerAvatar : nullptr;
}

void PetRequestListController::SetCurrentAvatar(const Ref<PlxPlayerAvatar>& avatar) {
  if (isBabyRequest) currentBabyAvatar = avatar;
}

void PetRequestListController::ForgetEndedRequests() {
  // The server names one request of the parent, often the one that it named last time. Still held, that one would
  // come back as an update, which starts nothing, and the pet would never ask again in this session.
  const auto ended =
      questServices->GetManagedCollection().Where([this](const auto& quest) { return !GetObject(quest->oid); });
  for (const auto& quest : ended) questServices->RemoveDataObject(quest->oid, false);
}

Promise<bool> PetRequestListController::Refresh(bool clean, bool instancesOnly) {
  if (!instancesOnly) ForgetEndedRequests();
  if (!isBabyRequest) co_return co_await PlayerQuestListController::Refresh(clean, instancesOnly);
  const Ref<PlxPlayerAvatar> baby = currentBabyAvatar;
  if (!baby) co_return false;
  // Without the baby's state the server cannot tell what it needs, so a refused report leaves the list as it is.
  if (!co_await GetPlayerQuestServices()->ManageBabyState(baby->oid, baby->GetBabyState()->GetStats()).Succeeds())
    co_return false;
  co_return co_await PlayerQuestListController::Refresh(clean, instancesOnly);
}

Promise<bool> PetRequestListController::RefreshObjects(bool clean, bool instancesOnly) {
  const bool locked = co_await Refresh(clean, instancesOnly);
  if (!instancesOnly || locked) co_return locked;
  co_await InitializeQuests(true);
  co_return locked;
}

void PetRequestListController::SetRequestType(bool isBaby, const Weak<SceneObject>& root) {
  isBabyRequest = isBaby;
  InitializeServicesRoot(root);
}

float PetRequestListController::GetWaitTime() {
  if (waitTime <= 0) {
    const float low = std::min(minTimeBetweenRequests, maxTimeBetweenRequests);
    const float high = std::max(minTimeBetweenRequests, maxTimeBetweenRequests);
    waitTime = Random::Shared().Range(low, high);
  }
  return waitTime;
}

float PetRequestListController::DecrementWaitTime(float decrement) { return waitTime -= decrement; }

void PetRequestListController::AddWaitTime(float refreshTime) {
  if (minTimeBetweenRequests + refreshTime > 0) minTimeBetweenRequests += refreshTime;
  if (maxTimeBetweenRequests + refreshTime > 0) maxTimeBetweenRequests += refreshTime;
}

}  // namespace pelluna
