#include "world/characters/players/PlayerInstancesController.h"

#include <algorithm>

#include "client/services/players/OtherPlayerServices.h"
#include "client/session/SessionManager.h"
#include "client/shell/loaders/LoadingScreenManager.h"
#include "client/shell/pets/IPetBehaviour.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Time.h"
#include "protocol/messages/world/pushes/PlxAddPlayerNotify.h"
#include "protocol/messages/world/pushes/PlxChatNotify.h"
#include "protocol/messages/world/pushes/PlxInterestListNotify.h"
#include "protocol/messages/world/pushes/PlxPlayerMoveNotify.h"
#include "protocol/messages/world/pushes/PlxRemovePlayerNotify.h"
#include "protocol/messages/world/pushes/PlxReserveObjectNotify.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/homes/PlxPlayerMaze.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxOtherPlayerDetails.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/world/PlxReserveState.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/pets/GroupLeaader.h"
#include "world/characters/players/PlayerController.h"
#include "world/homes/property/HomeController.h"
#include "world/social/groups/GroupGameProximityDetection.h"

namespace pelluna {
namespace {

Weak<PlayerInstancesController> instance;

/// Enough for the moves of a pet that is built a little late; the oldest give way beyond them.
constexpr size_t kMostEarlyMoves = 16;

/// Across a pet, seen from above: closer than this, two pets stand inside each other and only one takes taps.
constexpr float kPetWidth = 1;

/// How far a newcomer steps aside: a pet's width, with room for where the walk ends.
constexpr float kStepAside = 1.25f * kPetWidth;

/// A step aside that has to go round something is still one, until its way is this many times as long as it is.
constexpr float kLongestStep = 2;

/// Nearer than this, the end of a way is the spot it was asked for.
constexpr float kOnTheSpot = 0.05f;

/// Steps aside that each end inside another pet again, before the pet stays where it is.
constexpr int kMostStepsAsideInARow = 3;

float FlatDistance(Vector3 a, Vector3 b) { return Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z}); }

bool IsSignedIn(PlxOID playerId) { return BaseController::GetSession()->Player()->oid == playerId; }

bool OwnsThisHome(PlxOID playerId) { return BaseController::GetSession()->CurrentZoneInstanceId() == playerId; }

void StopLoadingScreenWaitingFor(const String& entry) {
  if (const auto screen = LoadingScreenManager::Current()) screen->UpdatePostLoad(entry);
}

}  // namespace

PELLUNA_COMPONENT(PlayerInstancesController);

Weak<PlayerInstancesController> PlayerInstancesController::Instance() { return instance; }

Weak<PlayerController> PlayerInstancesController::GetPlayerController(PlxOID playerId) {
  return instance ? instance->ControllerOf(playerId) : nullptr;
}

Weak<PlayerAvatarController> PlayerInstancesController::CurrentPlayerAvatar() {
  const auto player = GetSession() ? GetSession()->Player() : nullptr;
  if (!player || !player->activePlayerAvatar) return nullptr;
  const auto controller = GetPlayerController(player->oid);
  return controller ? controller->GetPlayerAvatar(player->activePlayerAvatar->oid) : nullptr;
}

Weak<PlayerAvatarController> PlayerInstancesController::GetOtherPlayerCurrentAvatar(PlxOID playerId) {
  const auto controller = GetPlayerController(playerId);
  return controller ? controller->GetCurrentAvatar() : nullptr;
}

Promise<Ref<PlxPlayerAvatar>> PlayerInstancesController::SaveCurrentAvatarPosition(bool save) {
  const auto player = GetSession() ? GetSession()->Player() : nullptr;
  if (save && player && OwnsThisHome(player->oid)) {
    if (const auto controller = GetPlayerController(player->oid)) return controller->SaveCurrentAvatarPosition();
  }
  return Promise<Ref<PlxPlayerAvatar>>::Resolved(nullptr);
}

Weak<PlayerController> PlayerInstancesController::ControllerOf(PlxOID playerId) {
  const Weak<SceneObject> object = GetObject(playerId);
  return object ? object->GetComponent<PlayerController>() : nullptr;
}

void PlayerInstancesController::OnCreate() {
  if (instance) Destroy(instance);
  instance = this;
}

void PlayerInstancesController::SetParentController(const Weak<BaseController>& value) {
  NodeController::SetParentController(value);
  otherPlayerServices = New<OtherPlayerServices>();
  otherPlayerServices->SetCollectionId(value->Id());
  Subscribe(PlxAddPlayerNotify::kChannel, {this, &PlayerInstancesController::OnAddPlayer});
  Subscribe(PlxInterestListNotify::kChannel, {this, &PlayerInstancesController::OnInterestList});
  Subscribe(PlxRemovePlayerNotify::kChannel, {this, &PlayerInstancesController::OnRemovePlayer});
  Subscribe(PlxChatNotify::kChannel, {this, &PlayerInstancesController::OnChat});
  Subscribe(PlxPlayerMoveNotify::kChannel, {this, &PlayerInstancesController::OnMove});
  Subscribe(PlxReserveObjectNotify::kChannel, {this, &PlayerInstancesController::OnSeat});
}

void PlayerInstancesController::OnDestroy() {
  NodeController::OnDestroy();
  if (otherPlayerServices) otherPlayerServices->Cleanup();
}

void PlayerInstancesController::OnAddPlayer(Ref<PlxClientNotify> push) {
  AddPlayer(push->BodyAs<PlxAddPlayerNotify::PlxRequest>(), false);
}

void PlayerInstancesController::OnRemovePlayer(Ref<PlxClientNotify> push) {
  RemoveIfHere(push->BodyAs<PlxRemovePlayerNotify::PlxRequest>());
}

void PlayerInstancesController::OnInterestList(Ref<PlxClientNotify> push) {
  const auto list = push->BodyAs<PlxInterestListNotify::PlxRequest>();
  for (const auto& departure : list->removes) RemoveIfHere(departure);
  for (const auto& arrival : list->adds) AddPlayer(arrival, true);
}

// A pet that stands says its owner's lines itself; until then they wait here, since nothing could show them.
void PlayerInstancesController::OnChat(Ref<PlxClientNotify> push) {
  const auto chat = push->BodyAs<PlxChatNotify::PlxRequest>();
  if (chat->msg.IsNone() || chat->groupID || !chat->senderID) return;
  const auto pet = GetOtherPlayerCurrentAvatar(chat->senderID);
  if (!pet || !pet->GetPetController()) earlyChatLines.Hold(chat->senderID, chat->msg, Time::Unscaled());
}

List<String> PlayerInstancesController::TakeEarlyChatLines(PlxOID playerId) {
  return earlyChatLines.Take(playerId, Time::Unscaled());
}

// A pet that stands follows its owner's moves and seats itself; until then they wait here.
void PlayerInstancesController::OnMove(Ref<PlxClientNotify> push) {
  const auto move = push->BodyAs<PlxPlayerMoveNotify::PlxRequest>();
  if (move->pos) HoldEarly(move->pid, move->playervillagerid, push);
}

void PlayerInstancesController::OnSeat(Ref<PlxClientNotify> push) {
  const auto state = push->BodyAs<PlxReserveObjectNotify::PlxRequest>()->reserveState;
  if (state && state->objectOrdinalPair) HoldEarly(state->pid, state->playerVillagerID, push);
}

void PlayerInstancesController::HoldEarly(PlxOID owner, PlxOID petId, const Ref<PlxClientNotify>& push) {
  if (!owner || !petId || IsSignedIn(owner)) return;
  const auto pet = GetOtherPlayerCurrentAvatar(owner);
  if (pet && pet->GetPetController()) return;
  EarlyMoves& held = earlyMoves[petId];
  held.owner = owner;
  if (held.pushes.size() >= kMostEarlyMoves) held.pushes.erase(held.pushes.begin());
  held.pushes.push_back(push);
}

std::vector<Ref<PlxClientNotify>> PlayerInstancesController::TakeEarlyMoves(PlxOID petId) {
  const auto found = earlyMoves.find(petId);
  if (found == earlyMoves.end()) return {};
  auto held = std::move(found->second.pushes);
  earlyMoves.erase(found);
  return held;
}

// An arrival places the pets where they are now, and a departure ends what they were doing.
void PlayerInstancesController::ForgetEarlyMoves(PlxOID playerId) {
  std::erase_if(earlyMoves, [&](const auto& entry) { return entry.second.owner == playerId; });
}

void PlayerInstancesController::RemoveIfHere(const Ref<PlxRemovePlayerNotify::PlxRequest>& departure) {
  if (departure->lid != GetSession()->CurrentLocation()) return;
  ForgetEarlyMoves(departure->pid);
  RemovePlayer(departure);
}

Promise<> PlayerInstancesController::AddPlayer(Ref<PlxAddPlayerNotify::PlxRequest> arrival, bool fromInterestList) {
  if (!arrival->playerVillagers) co_return;
  ForgetEarlyMoves(arrival->pid);
  Weak<PlayerController> player = ControllerOf(arrival->pid);
  if (!player) {
    player = co_await CreatePlayer(arrival->pid, arrival->ver);
    if (!player) co_return;
    if (IsSignedIn(arrival->pid) && !OwnsThisHome(arrival->pid)) player->Object()->AddComponent<GroupLeaader>();
  } else if (!fromInterestList || !player->GetPlayer()) {
    co_return;
  }
  co_await player->InstantiatePlayerAvatars(player->GetPlayer(), arrival->playerVillagers).Succeeds();
  if (!Object()) co_return;
  StopLoadingScreenWaitingFor(LoadingScreenManager::kMainCharacter);
  const auto own = fromInterestList ? CurrentPlayerAvatar() : nullptr;
  if (own) StepOffOthers(own->GetPetController());
}

// Those who were here first are only told of after the pet has been placed, so it is the newcomer that moves.
void PlayerInstancesController::StepOffOthers(const Weak<IPetBehaviour>& placed) {
  const auto own = CurrentPlayerAvatar();
  const auto walker = own ? own->GetPetController() : nullptr;
  if (!instance || !walker || walker != placed || !walker->IsOnMeshState() || !own->HasAvatar()) return;
  std::vector<StandingPet> others;
  for (const auto& object : instance->GetObjects()) {
    const PlxOID owner = object ? instance->GetIdByObject(object) : PlxOID();
    const auto player = object && !IsSignedIn(owner) ? object->GetComponent<PlayerController>() : nullptr;
    const auto pet = player ? player->GetCurrentAvatar() : nullptr;
    if (pet && pet->HasAvatar()) others.push_back({owner, pet->GetPosition()});
  }
  const PlxOID self = BaseController::GetSession()->Player()->oid;
  const Vector3 here = own->GetPosition();
  // Not out of a game that it stands in, which would ask whether to leave it.
  const auto spot = StepAsideFrom(self, here, others, [](Vector3 from, Vector3 to) -> std::optional<Vector3> {
    const auto step = WalkableStep(from, to);
    return step && GroupGameProximityDetection::KeepsInGame(from, *step) ? step : std::nullopt;
  });
  if (!spot) return;
  // Two that were put down together and stepped to one spot step again when they get there, but not for ever.
  const auto& last = instance->lastStepAside;
  const bool onFromAStep = last && FlatDistance(here, *last) < kPetWidth / 2;
  instance->stepsAsideInARow = onFromAStep ? instance->stepsAsideInARow + 1 : 1;
  if (instance->stepsAsideInARow > kMostStepsAsideInARow) return;
  instance->lastStepAside = spot;
  walker->Move(*spot);
}

std::optional<Vector3> PlayerInstancesController::WalkableStep(Vector3 from, Vector3 to) {
  const float reach = FlatDistance(from, to);
  const auto spot = Navigation::NearestPoint(to, reach);
  if (!spot) return std::nullopt;
  // Across water or a wall the nearest ground may lie close by, but the way to it is no step.
  const NavPath path = Navigation::FindPath(from, *spot);
  if (!path.IsComplete() || FlatDistance(path.corners.back(), *spot) > kOnTheSpot) return std::nullopt;
  if (path.Length() > kLongestStep * reach) return std::nullopt;
  return spot;
}

std::optional<Vector3> PlayerInstancesController::StepAsideFrom(PlxOID self, Vector3 here,
                                                                const std::vector<StandingPet>& others,
                                                                const StepTo& walkable) {
  const auto inside = [](Vector3 a, Vector3 b) { return FlatDistance(a, b) < kPetWidth; };
  const auto clear = [&](Vector3 spot) {
    return std::ranges::none_of(others, [&](const StandingPet& other) { return inside(spot, other.position); });
  };
  if (clear(here)) return std::nullopt;
  // Those put down on one spot at the same moment each take the others for those that were there first, and all of
  // them step. So each tries first a side of its own, by its owner's id among them: the lowest the left, the next the
  // right, the next back, and so on, and they part instead of standing inside each other again.
  const auto rank = static_cast<size_t>(std::ranges::count_if(
      others, [&](const StandingPet& other) { return inside(here, other.position) && other.owner < self; }));
  const float side = rank == 0 ? -1.0f : 1.0f;
  // Sideways first, as the camera looks along z, so that both pets stay in view.
  const Vector3 asides[] = {{side, 0, 0}, {-side, 0, 0}, {0, 0, -1}, {0, 0, 1}};
  std::vector<Vector3> steps;
  for (const float reach : {kStepAside, 2 * kStepAside}) {
    for (const Vector3 aside : asides) steps.push_back(aside * reach);
  }
  if (rank >= 2) {
    const auto ownSide = steps.begin() + static_cast<std::ptrdiff_t>(rank % steps.size());
    std::rotate(steps.begin(), ownSide, ownSide + 1);
  }
  for (const Vector3 step : steps) {
    const auto spot = walkable(here, here + step);
    if (spot && clear(*spot)) return spot;
  }
  return std::nullopt;
}

Promise<Weak<PlayerController>> PlayerInstancesController::CreatePlayer(PlxOID playerId, int64_t version) {
  const auto object = SceneObject::Create(playerId.ToString(), Object());
  const auto player = object->AddComponent<PlayerController>();
  player->SetParentController(this);
  player->SetId(playerId);
  AddObject(playerId, object);
  OnPresenceChanged.Raise(playerId);

  if (IsSignedIn(playerId)) {
    player->Init(GetSession()->Player());
  } else if (OwnsThisHome(playerId)) {
    player->Init(FindInScene<HomeController>()->CurrentPlayerMaze());
  } else {
    const auto fetch = otherPlayerServices->TryGetDataObject(playerId, version);
    const bool arrived = co_await fetch.Succeeds();
    if (!player || object->IsMarkedForDestruction()) throw Rejected("The player has left");
    if (!arrived) {
      RemoveObject(playerId);  // So that the next news of them tries again.
      OnPresenceChanged.Raise(playerId);
      throw Rejected(fetch.GetReason());
    }
    player->Init(fetch.Value());
    fetch.Value()->OnCurrentAvatarChanged.Add(this, &PlayerInstancesController::OtherPlayer_OnCurrentAvatarChanged);
  }
  co_return player;
}

void PlayerInstancesController::RemovePlayer(const Ref<PlxRemovePlayerNotify::PlxRequest>& departure) {
  if (GetSession()->CurrentZoneInstanceId().ObjectType() == PlxZqObjectTypes::PLAYER) {
    StopLoadingScreenWaitingFor(departure->playerVillagerId.ToString());
  }
  const auto player = ControllerOf(departure->pid);
  if (!player) return;

  if (OwnsThisHome(departure->pid)) {
    const auto pet = New<PlxPlayerAvatar>();
    pet->oid = departure->playerVillagerId;
    player->RemovePlayerAvatar(pet);
  } else if (!IsSignedIn(departure->pid)) {
    if (const auto profile = player->GetPlayer()) profile->OnCurrentAvatarChanged.RemoveAll(this);
    RemoveObject(departure->pid);
    OnPresenceChanged.Raise(departure->pid);
  }
}

void PlayerInstancesController::OtherPlayer_OnCurrentAvatarChanged(Ref<PlxPlayerAvatar> oldPet,
                                                                   Ref<PlxPlayerAvatar> newPet) {
  if (!oldPet || !newPet || oldPet->oid == newPet->oid) return;
  if (const auto player = ControllerOf(oldPet->playerID)) player->SwitchActiveAvatar(newPet, oldPet);
}

Promise<> PlayerInstancesController::AddInactiveAvatars(PlxOID playerId, Pets pets, bool includingCurrent) {
  if (pets.IsEmpty()) co_return;
  Weak<PlayerController> player = ControllerOf(playerId);
  if (!player) {
    player = co_await CreatePlayer(playerId, 0);
    includingCurrent = false;
  }
  if (player) co_await player->InstantiateInactivePlayerAvatars(pets, Vector3::Zero(), includingCurrent);
}

void PlayerInstancesController::RemoveInactiveAvatars(PlxOID playerId, PlxOID currentPetId, const Pets& pets) {
  if (const auto player = ControllerOf(playerId)) player->RemoveInactiveAvatars(currentPetId, pets);
}

}  // namespace pelluna
