/*
 * Runs the countdown that leads to pet requests, as a routine restarted through ArmRefresh. The
 * wait and the current and proposed avatars are kept in a PetRequestListController, which Start
 * finds or creates under the session context. After the wait the routine either has the list
 * refresh for the current avatar and opens the request's panel, or looks for another pet and opens
 * a proposal for it. Paths that find nothing to show arm the timer again, while an open panel
 * leaves it unarmed. The generation number ties each routine to the arming that started it.
 */
#include "world/quests/requests/PetRequestUIMapper.h"

#include "client/services/pets/StatsService.h"
#include "client/services/quests/PlayerQuestServices.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "core/diagnostics/Log.h"
#include "core/math/Random.h"
#include "core/time/Clock.h"
#include "engine/assets/Resources.h"
#include "engine/platform/StoredSettings.h"
#include "engine/scene/Template.h"
#include "protocol/model/pets/BabyState.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/players/PlxPlayerStats.h"
#include "protocol/model/players/PlxPlayerStatsType.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "world/quests/requests/AvatarRequestDetails.h"
#include "world/quests/requests/PetRequest.h"
#include "world/quests/requests/PetRequestListController.h"
#include "world/quests/requests/PetRequestQuestController.h"

namespace pelluna {

PELLUNA_COMPONENT(PetRequestUIMapper);

namespace {

using Self = PetRequestUIMapper;
using Pet = Ref<PlxPlayerAvatar>;

/// Every mapper alive, in order of creation.
List<Weak<PetRequestUIMapper>>& Mappers() {
  // Built on first use, so it exists whatever order static objects are set up in.
  static List<Weak<PetRequestUIMapper>> mappers = List<Weak<PetRequestUIMapper>>::Create();
  return mappers;
}

/// The full level of the pet-care stat: a pet that has it wants nothing.
constexpr int kCaredFor = 100;
/// What the server's list of a baby's quests asks for.
constexpr int kRunningQuests = 10;

// Null without a session, which the callers treat like having no player.
Ref<PlxPlayer> SignedInPlayer() {
  const auto session = BaseController::GetSession();
  return session ? session->Player() : nullptr;
}

}  // namespace

void PetRequestUIMapper::Describe(Type<PetRequestUIMapper>& type) {
  type.Field("cDetailsResource", &Self::cDetailsResource).Field("IsAvatarABaby", &Self::IsAvatarABaby);
  type.Field("refreshRate", &Self::refreshRate);
  type.Operation("SetCurrentAvatar", &Self::SetCurrentAvatar);
  type.Operation("RefreshAndResetCurrentAvatar", &Self::RefreshAndResetCurrentAvatar);
  type.Operation("ResetDiscoveryFilter", &Self::ResetDiscoveryFilter);
  type.Operation("ArmRefresh", &Self::ArmRefresh).Operation("RefreshImmediate", &Self::RefreshImmediate);
  type.Operation("Abort", &Self::Abort).Operation("Pause", &Self::Pause);
}

Weak<PetRequestUIMapper> PetRequestUIMapper::GetPetRequestUIMapper(bool isAvatarABaby) {
  // An entry can have emptied since it was added, so it is tested before its flag is read.
  return Mappers().Find([&](const auto& mapper) { return mapper && mapper->IsAvatarABaby == isAvatarABaby; });
}

// With asCurrent false the player's active avatar is refused, because a proposal must be for
// another pet. Missing care stats also count as not eligible. A care level of 99 qualifies and 100
// does not.
bool PetRequestUIMapper::IsNonBabyEligibleForPetRequest(const Pet& avatar, bool asCurrent) {
  if (!avatar || avatar->state == PlxAvatar::STATE_BABY) return false;
  const auto player = SignedInPlayer();
  if (!asCurrent && player && player->activePlayerAvatar && player->activePlayerAvatar->oid == avatar->oid)
    return false;
  const auto stats = player ? player->GetStatsService() : nullptr;
  const auto care = stats ? stats->GetStat(avatar->oid, StatsService::StatType::PETCARE) : nullptr;
  return care && care->level != kCaredFor;
}

// A baby must have a parent, be outside daycare, be awake and not be happy already.
bool PetRequestUIMapper::IsBabyEligibleForAPetRequest(const Pet& avatar) {
  if (!avatar || avatar->state != PlxAvatar::STATE_BABY || !avatar->parentID || avatar->InDaycare()) return false;
  const auto& baby = avatar->GetBabyState();
  return !baby->Sleeping() && !baby->IsAvatarHappy();
}

void PetRequestUIMapper::OnCreate() { Mappers().Add(this); }

void PetRequestUIMapper::OnDestroy() {
  // Besides this mapper, entries that have emptied are dropped.
  Mappers().RemoveAll([this](const auto& mapper) { return !mapper || mapper.Get() == this; });
}

// The list hangs under the session context's object and not under the mapper, so a mapper started
// later finds it by name and takes it over with its wait and avatars. A list found this way goes
// straight to the timer, while a new one is refreshed first.
void PetRequestUIMapper::Start() {
  const char* name = IsAvatarABaby ? "BabyRequests" : "PetRequests";
  const auto context = GetSessionContext();
  if (!context) return;
  if (const auto existing = context->Object()->FindChild(name)) {
    collectionController = existing->GetComponent<PetRequestListController>();
    return ArmRefresh(0);
  }
  const auto holder = SceneObject::Create(name, context->Object());
  const auto list = holder->AddComponent<PetRequestListController>();
  collectionController = list;
  list->SetRequestType(IsAvatarABaby, holder);
  list->RefreshObjects(true, true).Done(this, [this](bool locked) {
    if (!locked) InstantiatePetRequest();
  });
}

Weak<PetRequest> PetRequestUIMapper::Request() const {
  // Inactive objects are searched too, so a request whose view is hidden still counts as present.
  return collectionController ? collectionController->Object()->FindInChildren<PetRequest>(Inactive::Include) : nullptr;
}

bool PetRequestUIMapper::IsEligible(const Pet& avatar, bool asCurrent) const {
  return IsAvatarABaby ? IsBabyEligibleForAPetRequest(avatar) : IsNonBabyEligibleForPetRequest(avatar, asCurrent);
}

void PetRequestUIMapper::ArmRefresh(float refreshTime) {
  if (!collectionController) return;
  // The wait is changed before the routine starts, because the routine's first step runs inside
  // StartRoutine and may read it.
  collectionController->AddWaitTime(refreshTime);
  if (refresh) refresh.Stop();
  refresh = nullptr;
  // Numbers this arming. The number also moves on when the object is inactive and no routine is
  // started, so an earlier routine can no longer pass for the latest.
  const int armed = ++generation;
  if (!Object()->IsActive()) return;
  // A timer that arms again before it has waited for anything, as it does on meeting a request whose view is made but
  // whose quest is still loading, would otherwise start and run its successor within the same call, without end. That
  // successor waits a check first.
  const bool again = std::exchange(arming, true);
  const RoutineHandle started = StartRoutine(ContinueEventTimer(armed, again));
  // Puts back the former value instead of false: when a first step arms again, the inner call must
  // leave the flag set for the outer one, which then clears it.
  arming = again;
  // The routine may have ended, or armed anew, in its first step.
  if (armed == generation && started.IsRunning()) refresh = started;
}

// Forgets the handle only for the latest arming: if timer 4 ends after 5 was armed, the handle of
// 5 stays. The routine calls this before it arms again, so that ArmRefresh finds no handle and
// does not stop the very routine it is called from.
void PetRequestUIMapper::EndTimer(int ended) {
  if (ended == generation) refresh = nullptr;
}

void PetRequestUIMapper::RefreshImmediate(float delay) {
  if (!collectionController || Request()) return;
  // With 90 seconds left and a delay of 5, 85 are taken off. With 3 left, the difference is -2,
  // which lengthens the wait to 5. A countdown already running picks this up at its next check.
  const float wait = collectionController->GetWaitTime();
  collectionController->DecrementWaitTime(wait - delay);
}

// Opens the panel for the list's request, or reuses one that is already open. While the request or
// its controller is not there yet, it arms the timer with no added wait, and the routine calls
// back here later.
void PetRequestUIMapper::InstantiatePetRequest() {
  const auto request = Request();
  if (!request) return ArmRefresh(0);
  const auto controller = request->Controller();
  if (!controller) return ArmRefresh(0);
  // A request that ended without being closed, given up or run out while its player was away, is closed and goes
  // without a panel; the timer goes on towards the next one.
  if (controller->IsAborted() || controller->IsFailed()) {
    controller->CloseQuest();
    // Destroyed at once, since the arming below may run a first step within the call, and
    // Request() must not find the ended request there.
    DestroyNow(request);
    return ArmRefresh(refreshRate);
  }
  // A panel that is going, cancelled a moment ago, is no panel to show the request in.
  Weak<AvatarRequestDetails> panel;
  for (const auto& open : FindAllInChildren<AvatarRequestDetails>(Inactive::Include)) {
    if (!open->Object()->IsMarkedForDestruction()) {
      panel = open;
      break;
    }
  }
  if (!panel) {
    const auto made = Instantiate(Resources::Load<Template>(cDetailsResource), Object());
    panel = made->GetComponent<AvatarRequestDetails>();
  }
  if (!panel) return Log::Error("{} has no request panel", cDetailsResource);
  panel->Initialize(controller, controller->isNew);
  // Cleared once handed over, so a panel opened later for the same request does not present it as
  // new.
  controller->isNew = false;
}

Routine PetRequestUIMapper::ContinueEventTimer(int armed, bool armedByTimer) {
  if (armedByTimer) co_await Seconds(kCheckSeconds);
  const Weak<PetRequestListController> list = collectionController;
  // A request that is there for the current avatar needs no countdown, only its panel.
  if (Request() && list->CurrentAvatar()) {
    EndTimer(armed);
    InstantiatePetRequest();
    co_return;
  }
  if (!Request()) {
    // The countdown draws on the list's own wait and not on a local copy, so stopping the routine
    // loses none of the progress made, and RefreshImmediate can shorten the wait while the loop
    // runs.
    const float wait = list->GetWaitTime();
    const DateTime end = Clock::Now().AddSeconds(wait);
    Log::Info("PetRequest Waiting: {} till {:02}:{:02}:{:02} IsAvatarABaby = {}", wait, end.Hour(), end.Minute(),
              end.Second(), IsAvatarABaby);
    while (list->DecrementWaitTime(1) > 0) co_await Seconds(kCheckSeconds);
  }
  // Read after the countdown, as is its eligibility, because both may have changed during the
  // wait.
  const Pet current = list->CurrentAvatar();
  if (!Request() && current && IsEligible(current, true)) {
    const Promise<bool> refreshed = list->RefreshObjects(true, false);
    while (refreshed.IsPending()) co_await Seconds(kCheckSeconds);
    // True puts the attempt off by refreshRate. False, or a refresh that failed, goes on to wait
    // for the request to appear.
    if (refreshed.IsResolved() && refreshed.Value()) {
      EndTimer(armed);
      ArmRefresh(refreshRate);
      co_return;
    }
    list->SetNextAvailableAvatar(nullptr);
    const float until = Time::Now() + kAppearSeconds;
    // Ends at the request's appearance or at the time limit. In the second case
    // InstantiatePetRequest finds nothing and arms the timer again.
    co_await Until([this, until] { return Request() || Time::Now() >= until; });
    EndTimer(armed);
    InstantiatePetRequest();
    co_return;
  }
  EndTimer(armed);
  // Grown pets are not proposed while the stored setting is nonzero or the mapper has a child
  // object, such as an open panel. Babies skip this test.
  const bool blocked =
      !IsAvatarABaby && (StoredSettings::GetInt(kBlockInactiveKey) != 0 || !Object()->Children().empty());
  if (blocked) {
    list->SetNextAvailableAvatar(nullptr);
    ArmRefresh(10);
    co_return;
  }
  if (!list->NextAvailableAvatar()) {
    const Promise<Pet> found = FindNextAvailablePet();
    while (found.IsPending()) co_await Seconds(kCheckSeconds);
    // A failed search counts as having found no pet.
    list->SetNextAvailableAvatar(found.IsResolved() ? found.Value() : nullptr);
    if (list->NextAvailableAvatar()) {
      OpenProposal();
    } else {
      ArmRefresh(refreshRate);
    }
    co_return;
  }
  // A proposal kept from an earlier round is checked again, because the pet may have been cared
  // for or become the active one since.
  if (IsEligible(list->NextAvailableAvatar(), false)) {
    OpenProposal();
    co_return;
  }
  Log::Error("PetRequest: Selection dumped because the avatar changed it's status");
  list->SetNextAvailableAvatar(nullptr);
  ArmRefresh(refreshRate);
}

// Uses the same template as a running request, but fills it through SetNewPetRequest. The list's
// next avatar must be set before the call.
void PetRequestUIMapper::OpenProposal() {
  const auto made = Instantiate(Resources::Load<Template>(cDetailsResource), Object());
  const auto panel = made->GetComponent<AvatarRequestDetails>();
  if (panel) panel->SetNewPetRequest(collectionController->NextAvailableAvatar());
}

// Grown pets are taken in list order, the first eligible one winning. Among babies one is drawn at
// random, and only that one is checked with the server: if it has running quests, this search
// yields none and the next round draws anew.
Promise<Pet> PetRequestUIMapper::FindNextAvailablePet() {
  const auto player = SignedInPlayer();
  const auto pets = player ? player->GetPlayerAvatarsImmediate() : List<Pet>::Create();
  // With a single pet there is no other one to propose.
  if (pets.Count() <= 1) co_return nullptr;
  if (!IsAvatarABaby) co_return pets.Find([](const Pet& pet) { return IsNonBabyEligibleForPetRequest(pet, false); });
  const auto babies = pets.Where([](const Pet& pet) { return IsBabyEligibleForAPetRequest(pet); });
  if (babies.IsEmpty()) co_return nullptr;
  const Pet baby = babies[Random::Shared().Next(babies.Count())];
  const auto running =
      co_await New<PlayerQuestServices>()->GetPlayerQuestsByParent(baby->oid, baby->avatarID, kRunningQuests);
  co_return !running || running.IsEmpty() ? baby : nullptr;
}

void PetRequestUIMapper::Pause(bool pause) { Object()->SetActive(!pause); }

void PetRequestUIMapper::Abort() {
  const auto request = Request();
  if (request && request->Controller()) request->Controller()->AbandonQuest(false);
}

void PetRequestUIMapper::SetCurrentAvatar(Ref<PlxPlayerAvatar> newAvatar) {
  if (!collectionController) return;
  collectionController->SetCurrentAvatar(newAvatar);
  // The earlier proposal is dropped before arming, because the timer's first step may already look
  // at both avatars.
  collectionController->SetNextAvailableAvatar(nullptr);
  ArmRefresh(0);
}

void PetRequestUIMapper::RefreshAndResetCurrentAvatar() {
  if (!collectionController) return;
  collectionController->SetNextAvailableAvatar(nullptr);
  // Without a current avatar the timer goes on to look for a pet to propose once its wait is over.
  collectionController->SetCurrentAvatar(nullptr);
  ArmRefresh(0);
}

void PetRequestUIMapper::SetDiscoveryFilter(const String& filter) {
  if (collectionController) collectionController->SetDiscoveryFilter(filter);
}

void PetRequestUIMapper::ResetDiscoveryFilter() { SetDiscoveryFilter({}); }

}  // namespace pelluna
