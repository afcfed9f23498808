#include "world/social/groups/GroupGameProximityDetection.h"

#include "client/session/SessionManager.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "client/shell/loaders/BaseLoader.h"
#include "client/shell/places/ZoneController.h"
#include "engine/scene/ComponentSearch.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/world/PlxZoneInstance.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/pets/IPetBehaviour.h"
#include "world/characters/players/PlayerInstancesController.h"
#include "world/quests/framework/IQuestView.h"
#include "world/quests/groups/GroupGameQuestController.h"

namespace pelluna {

namespace {

using Self = GroupGameProximityDetection;

}  // namespace

PELLUNA_COMPONENT(GroupGameProximityDetection);

void GroupGameProximityDetection::Describe(Type<GroupGameProximityDetection>& type) {
  type.Field("northLimit", &Self::northLimit).Field("southLimit", &Self::southLimit);
  type.Field("eastLimit", &Self::eastLimit).Field("westLimit", &Self::westLimit).Field("lastGroup", &Self::lastGroup);
}

bool GroupGameProximityDetection::KeepsInGame(Vector3 from, Vector3 to) {
  for (const Weak<GroupGameProximityDetection>& area : FindAllInScene<GroupGameProximityDetection>()) {
    if (!area || !area->started) continue;
    if (area->bounds.Contains(from.x, from.z) && !area->bounds.Contains(to.x, to.z)) return false;
  }
  return true;
}

void GroupGameProximityDetection::Start() {
  controller = Object()->FindInChildren<GroupGameQuestController>(Inactive::Include);
  if (const auto pet = PlayerInstancesController::CurrentPlayerAvatar()) petController = pet->BehaviourObject();
  const Vector3 at = Object()->Position();
  bounds = {at.z + northLimit, at.z - southLimit, at.x + eastLimit, at.x - westLimit};
  started = true;
  if (GetSession() && GetSession()->Player())
    GetSession()->Player()->OnCurrentAvatarChanged.Add(this, &Self::OnPetChanged);
}

void GroupGameProximityDetection::OnDestroy() {
  if (GetSession() && GetSession()->Player())
    GetSession()->Player()->OnCurrentAvatarChanged.Remove(this, &Self::OnPetChanged);
  OnExitAnswer(true);
  BaseController::OnDestroy();
}

void GroupGameProximityDetection::OnPetChanged(Ref<PlxPlayerAvatar>, Ref<PlxPlayerAvatar> newPet) {
  if (newPet) awaitedPet = newPet->oid;
}

void GroupGameProximityDetection::FollowNewPet() {
  const auto pet = PlayerInstancesController::CurrentPlayerAvatar();
  if (!pet || !pet->GetPetController() || !pet->PlayerAvatar || pet->PlayerAvatar->oid != awaitedPet) return;
  petController = pet->BehaviourObject();
  awaitedPet = {};
}

void GroupGameProximityDetection::Update() {
  if (awaitedPet) FollowNewPet();
  // In a zone that has just loaded, the pet comes when the server has placed it, after this area has started.
  if (!petController) {
    if (const auto pet = PlayerInstancesController::CurrentPlayerAvatar(); pet && pet->GetPetController())
      petController = pet->BehaviourObject();
  }
  if (!petController) return;
  const Vector3 at = petController->Position();
  const bool inside = bounds.Contains(at.x, at.z);
  if (inside != withinLimits) {
    withinLimits ? Exit() : Enter();
  } else if (inside) {
    Stay();
  }
}

void GroupGameProximityDetection::Enter() {
  withinLimits = true;
  if (!controller) Discover();
}

void GroupGameProximityDetection::Stay() {
  if (!controller) Discover();
}

bool GroupGameProximityDetection::IsGameOn() const {
  return controller && controller->playerQuest && (controller->IsStarted() || controller->IsAccepted());
}

void GroupGameProximityDetection::Exit() {
  withinLimits = false;
  const bool isJoined = GetSession() && GetSession()->Player() && controller &&
                        controller->JoinedPlayers().Contains(GetSession()->Player()->oid);
  if (exitting || !IsGameOn() || !isJoined || FindInScene<BaseLoader>()) return;
  exitting = true;
  SystemMessageManager::DoSystemMessage(
      "Boundaries reached!", "You're about to leave the multiplayer game. Are you sure?", "Okay", 2,
      {this, &Self::OnExitAnswer}, "SystemMessageDefault", "UI/Controls/SystemMessageOkCancel", "Get Back");
}

void GroupGameProximityDetection::Discover() {
  controller = Object()->FindInChildren<GroupGameQuestController>(Inactive::Include);
  if (!controller) return;
  const Weak<GroupGameQuestController> found = controller;
  controller->CreateQuest(false, lastGroup ? 1 : 0).Done(this, [this, found] {
    if (const auto zone = FindInScene<ZoneController>(); zone && zone->ZoneInstance())
      locationId = zone->ZoneInstance()->oid;
    if (const auto view = Object()->FindInParents<IQuestView>(Inactive::Include); view && found)
      view->Initialize(found, true);
  });
}

void GroupGameProximityDetection::OnExitAnswer(bool leave) {
  if (!leave) {
    WalkBack();
    return;
  }
  if (IsGameOn()) {
    controller->AbandonQuest(false, locationId);
    // The next entry finds the game again and makes a new instance.
    controller = nullptr;
  }
  exitting = false;
}

Promise<> GroupGameProximityDetection::WalkBack() {
  const auto pet = PlayerInstancesController::CurrentPlayerAvatar();
  const auto behaviour = pet ? pet->GetPetController() : Weak<IPetBehaviour>();
  if (behaviour) co_await behaviour->Move(Object()->Position()).Succeeds();
  exitting = false;
}

}  // namespace pelluna
