#include "world/social/groups/GroupGameProximityDetection.h"

#include "client/session/SessionManager.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "client/shell/loaders/BaseLoader.h"
#include "client/shell/places/ZoneController.h"
#include "engine/navigation/NavArea.h"
#include "engine/navigation/Navigation.h"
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

/// How far beyond the area the paths of pets that pass by keep, as the navigation mesh's outlines are only as exact as
/// its cells.
constexpr float kPassingClearance = 0.5f;
/// How many times its length a way across the area counts: pets that pass by go round, unless that is far longer.
constexpr float kCrossingCost = 10;

}  // namespace

PELLUNA_COMPONENT(GroupGameProximityDetection);

void GroupGameProximityDetection::Describe(Type<GroupGameProximityDetection>& type) {
  type.Field("northLimit", &Self::northLimit).Field("southLimit", &Self::southLimit);
  type.Field("eastLimit", &Self::eastLimit).Field("westLimit", &Self::westLimit).Field("lastGroup", &Self::lastGroup);
}

bool GroupGameProximityDetection::KeepsInGame(Vector3 from, Vector3 to) {
  for (const Weak<GroupGameProximityDetection>& area : FindAllInScene<GroupGameProximityDetection>()) {
    if (!area || !area->started) continue;
    const bool wasIn = area->bounds.Contains(from.x, from.z), isIn = area->bounds.Contains(to.x, to.z);
    if (wasIn && !isIn && area->PlaysHere()) return false;
    const bool hasGame = static_cast<bool>(area->Object()->FindInChildren<GroupGameQuestController>(Inactive::Include));
    if (!wasIn && isIn && hasGame) return false;
  }
  return true;
}

void GroupGameProximityDetection::Start() {
  controller = Object()->FindInChildren<GroupGameQuestController>(Inactive::Include);
  if (const auto pet = PlayerInstancesController::CurrentPlayerAvatar()) petController = pet->BehaviourObject();
  const Vector3 at = Object()->Position();
  bounds = {at.z + northLimit, at.z - southLimit, at.x + eastLimit, at.x - westLimit};
  started = true;
  KeepPassersBy();
  if (GetSession() && GetSession()->Player())
    GetSession()->Player()->OnCurrentAvatarChanged.Add(this, &Self::OnPetChanged);
}

// A pet that only crosses the place would otherwise join the game on its way, and be asked whether to leave it.
void GroupGameProximityDetection::KeepPassersBy() {
  const Vector3 scale = Object()->WorldScale();
  if (scale.x == 0 || scale.y == 0 || scale.z == 0) return;
  const Vector3 size(bounds.east - bounds.west + 2 * kPassingClearance, 2 * Navigation::kAgentHeight,
                     bounds.north - bounds.south + 2 * kPassingClearance);
  // The bounds lie along the world's axes, whichever way the object is turned.
  const auto ground = SceneObject::Create("WayRound", Object());
  ground->SetPositionAndRotation(
      Vector3((bounds.east + bounds.west) / 2, Object()->Position().y, (bounds.north + bounds.south) / 2),
      Quaternion::Identity());
  const auto area = ground->AddComponent<NavArea>();
  area->SetSize(Vector3(size.x / scale.x, size.y / scale.y, size.z / scale.z));
  area->SetCost(kCrossingCost);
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
  } else if (leftWhileJoining && PlaysHere()) {
    leftWhileJoining = false;
    AskToLeave();
  }
}

void GroupGameProximityDetection::Enter() {
  withinLimits = true;
  leftWhileJoining = false;
  if (!controller) Discover();
}

void GroupGameProximityDetection::Stay() {
  if (!controller) Discover();
}

bool GroupGameProximityDetection::IsGameOn() const {
  return controller && controller->playerQuest && (controller->IsStarted() || controller->IsAccepted());
}

bool GroupGameProximityDetection::PlaysHere() const {
  return IsGameOn() && GetSession() && GetSession()->Player() &&
         controller->JoinedPlayers().Contains(GetSession()->Player()->oid);
}

void GroupGameProximityDetection::Exit() {
  withinLimits = false;
  // A pet that is out again before the game has taken the player in, whose answers may take a while, would leave her
  // waiting in a game that she walked away from, its panel up far from its place: she is asked once it has.
  leftWhileJoining = controller && !PlaysHere();
  AskToLeave();
}

void GroupGameProximityDetection::AskToLeave() {
  if (exitting || !PlaysHere() || FindInScene<BaseLoader>()) return;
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
