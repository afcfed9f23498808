/*
 * Lets the player's current pet invite the player's other pets to the free seats. When that pet
 * sits down, the code lists the others by distance and, after a delay, shows a button for a while;
 * pressing it starts the party and sends them walking over. When the current pet gets up, the
 * party ends and the player's pets still seated are sent away. The flag isPartyActive guards both
 * changes, and currentMounted and localControllers carry the state from the mounting to the click.
 */
#include "world/characters/mounts/MountGroup.h"

#include <algorithm>

#include "client/session/AnalyticsUtility.h"
#include "client/session/SessionManager.h"
#include "core/diagnostics/Log.h"
#include "core/math/Random.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/Button.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/mounts/MountingPoint.h"
#include "world/characters/pets/PetController.h"
#include "world/characters/players/PlayerController.h"
#include "world/characters/players/PlayerInstancesController.h"
#include "world/homes/property/Tile.h"

namespace pelluna {
namespace {

constexpr float kButtonDelay = 3;
constexpr float kButtonSeconds = 10;
constexpr float kStrollDistance = 4;
constexpr float kMeshReach = 10;

}  // namespace

PELLUNA_COMPONENT(MountGroup);

void MountGroup::Describe(Type<MountGroup>& type) { type.Field("objectToActOn", &MountGroup::objectToActOn); }

void MountGroup::Start() {
  MountPlayer::Start();
  OnMount.Add(this, &MountGroup::MountGroup_OnMount);
  OnUnMount.Add(this, &MountGroup::MountGroup_OnUnMount);
  OnMountImmediately.Add(this, &MountGroup::MountGroup_OnMountImmediately);
  if (const auto player = GetSession() ? GetSession()->Player() : nullptr)
    player->OnCurrentAvatarChanged.Add(this, &MountGroup::Player_OnCurrentAvatarChanged);
}

void MountGroup::OnDestroy() {
  MountPlayer::OnDestroy();
  ClearAnchor();
}

void MountGroup::MountGroup_OnMount(Weak<IPetBehaviour> pet) {
  currentMounted = pet;
  if (CanDisplayAnchor()) {
    // Done before the button is shown, so that it does not appear when there is nobody to invite.
    CacheLocals();
    if (localControllers.empty()) return Log::Info("locals = 0");
    DisplayAnchor();
  } else if (IsCurrentPet(pet->ParentController())) {
    // The object is full or a party is already on. Marking it active without raising events lets
    // the pet's later departure pass the check in StateChanged and send the others away.
    isPartyActive = true;
  }
}

void MountGroup::MountGroup_OnMountImmediately(Weak<IPetBehaviour> pet) {
  if (!IsCurrentPet(pet->ParentController())) return;
  currentMounted = pet;
  // No button is offered to a pet that is placed at once, but its leaving still ends the party.
  isPartyActive = true;
}

void MountGroup::MountGroup_OnUnMount(Weak<IPetBehaviour> pet) {
  // Another pet's departure leaves the party and the button alone, though currentMounted is
  // cleared below either way.
  if (pet && IsCurrentPet(pet->ParentController())) {
    ClearAnchor();
    StateChanged(false, false);
  }
  currentMounted = nullptr;
}

void MountGroup::Player_OnCurrentAvatarChanged(Ref<PlxPlayerAvatar>, Ref<PlxPlayerAvatar> newPet) {
  const auto holdsIt = [&](const auto& seat) {
    return newPet && seat->occupant && seat->occupant->Id() == newPet->oid;
  };
  // The button belongs to the current pet, so it goes when the player switches to a pet that does
  // not sit here, or to none.
  if (anchorRoutine.IsRunning() && std::none_of(Seats().begin(), Seats().end(), holdsIt)) ClearAnchor();
}

bool MountGroup::CanDisplayAnchor() const {
  return currentMounted && !IsFullyOccupied() && IsCurrentPet(currentMounted->ParentController()) && !isPartyActive;
}

void MountGroup::DisplayAnchor() {
  // Read before ClearAnchor empties it: a button that is already showing is replaced without a
  // second wait.
  const float delay = anchor ? 0 : kButtonDelay;
  ClearAnchor();
  anchorRoutine = StartRoutine(DisplayAnchorRoutine(delay));
}

Routine MountGroup::DisplayAnchorRoutine(float delay) {
  if (delay > 0) co_await Seconds(delay);
  // Asked again, since during the delay the pet may have left, the seats may have filled or the
  // party may have begun.
  if (CanDisplayAnchor()) {
    anchor = Instantiate(Resources::Load<Template>("UI/Controls/PetPartyItems/PetPartyItemIcon"), Object());
    const auto button = anchor->FindInChildren<Button>();
    button->onClick.Add(this, [this, button] {
      StartParty();
      button->SetInteractable(false);
    });
    AnalyticsUtility::OnClick(Object()->Name(), "PartyButtonShow");
    co_await Seconds(kButtonSeconds);
  }
  ClearAnchor();
}

void MountGroup::ClearAnchor() {
  anchorRoutine.Stop();
  Destroy(std::exchange(anchor, nullptr));
}

void MountGroup::StartParty() {
  if (isPartyActive) return;
  StateChanged(true, false);
  AnalyticsUtility::OnClick(Object()->Name(), "PartyButtonStart");
}

void MountGroup::StateChanged(bool isOn, bool start) {
  // Repeating the present state does nothing unless start is set, which forces the change through
  // but invites nobody.
  if (isOn == isPartyActive && !start) return;
  if (objectToActOn) objectToActOn->SetActive(isOn);
  if (isOn) {
    isPartyActive = true;
    if (!start && currentMounted) InvokeLocals();
    ClearAnchor();
  } else {
    for (const auto& seat : Seats()) {
      // Pets of other players keep their seats; their own clients decide about them.
      if (seat->occupant && !seat->occupant->IsSyncPlayer) SendAway(seat);
    }
    isPartyActive = false;
  }
  OnParty.Raise(isOn);
  Object()->SendDownRequired(isOn ? "OnPartyStarted" : "OnPartyStopped");
}

Promise<> MountGroup::SendAway(Weak<MountingPoint> seat) {
  // Kept before the wait, because the seat may have no occupant once the unmounting is done.
  const Weak<IPetBehaviour> pet = seat->occupant->controller;
  co_await AllSettled({OnUnMounted(seat->Object())});
  // The pet walks to a random point at most 4 units from the object.
  if (pet && Object()) pet->Move(Object()->Position() + Random::Shared().InsideUnitSphere() * kStrollDistance);
}

void MountGroup::CacheLocals() {
  localControllers.clear();
  for (const auto& object : PlayerInstancesController::GetPlayerController(GetSession()->Player()->oid)->GetObjects()) {
    const auto avatar = object ? object->GetComponent<PlayerAvatarController>() : nullptr;
    // Babies cannot come by themselves, and the current pet is the host.
    if (!avatar || avatar->PlayerAvatar->state == PlxAvatar::STATE_BABY || IsCurrentPet(avatar)) continue;
    if (avatar->controller.Is<PetController>() && avatar->controller != currentMounted)
      localControllers.push_back(avatar);
  }
  const auto distanceOf = [this](const auto& avatar) {
    return Vector3::Distance(avatar->GetPosition(), Object()->Position());
  };
  // Nearest first matters when seats run short: with two free seats and three pets, the two
  // nearest are invited.
  std::stable_sort(localControllers.begin(), localControllers.end(),
                   [&](const auto& a, const auto& b) { return distanceOf(a) < distanceOf(b); });
}

void MountGroup::InvokeLocals() {
  auto free = GetAvailableSeatPositions();
  // The list is emptied as it is used, so another party invites nobody until CacheLocals has run
  // again.
  for (const auto& avatar : std::exchange(localControllers, {})) {
    if (free.IsEmpty()) break;
    const auto pet = avatar ? avatar->controller.As<PetController>() : nullptr;
    if (!pet) continue;
    // Seats are drawn at random and removed once given, so no two pets are sent to the same one.
    const int drawn = Random::Shared().Next(free.Count());
    InvokeLocalRoutine(pet, SeatAt(*free[drawn]));
    free.RemoveAt(drawn);
  }
}

Promise<> MountGroup::InvokeLocalRoutine(Weak<PetController> pet, Weak<MountingPoint> seat) {
  const Vector3 position = Object()->Position();
  co_await pet->Move(position);
  // The pet or the seat may be gone after each wait, so both are checked again before use.
  if (!pet || !seat) co_return;
  const bool teleported = co_await ShortenPath(pet, position);
  if (!pet || !seat) co_return;
  pet->SetTarget(seat->identity, true);
  // The teleport has put the pet somewhere else, so the walk is ordered again from there.
  if (teleported) pet->Move(position);
}

// Spares the pet a long walk by teleporting it part of the way, and yields whether it did. A
// complete path within the drawn limit is left alone, and so is an invalid one.
Promise<bool> MountGroup::ShortenPath(Weak<PetController> pet, Vector3 finalPosition) {
  NavPath path = Navigation::FindPath(pet->Object()->Position(),
                                      Navigation::NearestPoint(finalPosition, kMeshReach).value_or(finalPosition));
  if (path.status == PathStatus::Invalid) co_return false;
  const float longestWalk = Random::Shared().Range(13, 15);
  if (path.IsComplete() && path.Length() <= longestWalk) co_return false;

  Vector3 closer;
  if (path.IsComplete() && path.corners.size() >= 2) {
    // Drops corners from the start until the rest is short enough. With a limit of 14 and
    // stretches of 5, 4 and 11, the rest is 15 and then 11, so the pet lands at the third corner.
    // If the last stretch alone is too long, it lands at the path's end.
    do {
      path.corners.erase(path.corners.begin());
    } while (path.Length() > longestWalk && path.corners.size() > 1);
    closer = path.corners.front();
  } else if (const auto holder = FindInParents<ITileHolder>()) {
    // With no complete path to follow, the centre of the tile that holds this object serves
    // instead.
    closer = holder->GetTile()->GetCenterTile();
  } else {
    co_return false;
  }
  co_await pet->Teleport(closer, pet->Object()->Rotation());
  co_return true;
}

}  // namespace pelluna
