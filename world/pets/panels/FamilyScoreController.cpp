/*
 * Keeps four stat meters in step with one displayed pet and plays the award animations when a stat
 * rises. The pet's id sits in displayPetId, set on enabling, on a change of the active pet or
 * through DisplayPetDataById. Stat events enter at UpdateData, which moves the meter and starts
 * the matching award. A full pet care stat sets off a chain: heart animation, then the family
 * score award travelling to the multiplier.
 */
#include "world/pets/panels/FamilyScoreController.h"

#include "client/services/pets/StatsService.h"
#include "client/session/SessionManager.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/players/PlxPlayerStats.h"
#include "protocol/model/players/PlxPlayerStatsType.h"
#include "world/pets/panels/FillingMeter.h"
#include "world/pets/panels/HEHAwardController.h"

namespace pelluna {
namespace {

using StatType = PlxPlayerStatsType::PlxValue;

// Null when there is no session, player or service, which LevelOf turns into level 0.
Ref<StatsService> PlayerStats() {
  const auto session = BaseController::GetSession();
  const auto player = session ? session->Player() : nullptr;
  return player ? player->GetStatsService() : nullptr;
}

int LevelOf(PlxOID pet, StatType type) {
  const auto stats = PlayerStats();
  const auto stat = stats ? stats->GetStat(pet, type) : nullptr;
  return stat ? stat->level : 0;
}

}  // namespace

PELLUNA_COMPONENT(FamilyScoreController);

void FamilyScoreController::Describe(Type<FamilyScoreController>& type) {
  using Self = FamilyScoreController;
  type.Field("HappinessMeter", &Self::HappinessMeter)
      .Field("HungerMeter", &Self::HungerMeter)
      .Field("EnergyMeter", &Self::EnergyMeter)
      .Field("PetCareMeter", &Self::PetCareMeter);
  type.Field("HappinessAward", &Self::HappinessAward)
      .Field("HungerAward", &Self::HungerAward)
      .Field("EnergyAward", &Self::EnergyAward)
      .Field("PetCareAward", &Self::PetCareAward);
  type.Field("FamilyScoreAward", &Self::FamilyScoreAward)
      .Field("FamilyScoreParent", &Self::FamilyScoreParent)
      .Field("PetCareAnimator", &Self::PetCareAnimator);
}

// Both subscriptions are undone in OnDestroy, not on disabling, so events still arrive while the
// panel is hidden.
void FamilyScoreController::OnCreate() {
  if (const auto stats = PlayerStats()) stats->OnStatsUpdate.Add(this, &FamilyScoreController::UpdateData);
  if (const auto session = GetSession(); session && session->Player())
    session->Player()->OnCurrentAvatarChanged.Add(this, &FamilyScoreController::DisplayActivePetData);
}

void FamilyScoreController::OnEnable() {
  if (FamilyScoreAward) {
    // The place and parent are noted before an animation moves them; the completion handlers use
    // them to put things back.
    FamilyScoreAwardOrigin = FamilyScoreAward->Position();
    if (FamilyScoreParent) FamilyScoreAwardOriginParent = FamilyScoreParent->Parent();
  }
  const auto session = GetSession();
  const auto active = session && session->Player() ? session->Player()->GetCurrentPlayerAvatar() : nullptr;
  // Enabling goes back to the active pet, even if DisplayPetDataById had chosen another.
  displayPetId = active ? active->oid : PlxOID();
  GetPetData(displayPetId);
}

void FamilyScoreController::OnDestroy() {
  if (const auto session = GetSession(); session && session->Player()) {
    session->Player()->OnCurrentAvatarChanged.Remove(this, &FamilyScoreController::DisplayActivePetData);
    if (const auto stats = PlayerStats()) stats->OnStatsUpdate.Remove(this, &FamilyScoreController::UpdateData);
  }
  ClearHeartAnimationTimer();
}

void FamilyScoreController::GetPetData(PlxOID pet) {
  SetData(HappinessMeter, LevelOf(pet, StatType::HAPPINESS));
  SetData(HungerMeter, LevelOf(pet, StatType::HUNGER));
  SetData(EnergyMeter, LevelOf(pet, StatType::ENERGY));
  SetData(PetCareMeter, LevelOf(pet, StatType::PETCARE));
}

void FamilyScoreController::SetData(const Weak<SceneObject>& meter, int value) {
  if (!meter) return;
  if (const auto filling = meter->GetComponent<FillingMeter>()) filling->SetData(value);
}

// Used for a change in the displayed pet's stat, whereas SetData fills the meters when a pet is
// first shown.
void FamilyScoreController::SendUpdate(const Weak<SceneObject>& meter, int value) {
  if (!meter) return;
  if (const auto filling = meter->GetComponent<FillingMeter>()) filling->UpdateData(value);
}

void FamilyScoreController::DisplayPetDataById(PlxOID pet) {
  displayPetId = pet;
  GetPetData(pet);
}

void FamilyScoreController::DisplayActivePetData(Ref<PlxPlayerAvatar>, Ref<PlxPlayerAvatar> newPet) {
  DisplayPetDataById(newPet ? newPet->oid : PlxOID());
}

int FamilyScoreController::PetCareLevel() const { return LevelOf(displayPetId, StatType::PETCARE); }

void FamilyScoreController::UpdateData(Ref<PlxPlayerStats> stat, int delta, String) {
  if (!stat || !stat->statsType) return;
  const StatType type = stat->statsType->v;
  // Changes for other pets leave the meters alone; of those, only a family score gain is shown.
  if (stat->playerAvatarId == displayPetId) {
    Weak<SceneObject> label;
    Weak<SceneObject> meter;
    float delay = 0;
    // The growing delays stagger the labels when several stats rise together: happiness at 0,
    // hunger at 0.33, energy at 0.6 and pet care at 1.
    switch (type) {
      case StatType::ENERGY: label = EnergyAward, meter = EnergyMeter, delay = 0.6f; break;
      case StatType::HUNGER: label = HungerAward, meter = HungerMeter, delay = 0.33f; break;
      case StatType::HAPPINESS: label = HappinessAward, meter = HappinessMeter, delay = 0; break;
      case StatType::PETCARE: label = PetCareAward, meter = PetCareMeter, delay = 1; break;
      default: return;
    }
    // A loss plays no award but still reaches the meter: a delta of -5 goes straight to SendUpdate
    // with the new level.
    if (delta >= 1 && label) {
      label->SetActive(true);
      const Vector3 to{label->LocalPosition().x, 250, 1};
      if (const auto award = label->GetComponent<HEHAwardController>()) {
        if (type == StatType::PETCARE) {
          // Pet care alone gets a completion handler, because its end may start the family score
          // award.
          award->SetData(delay, delta, to, {this, &FamilyScoreController::OnPetCareAnimationComplete});
        } else {
          award->SetData(delay, delta, to);
        }
      }
      if (type == StatType::PETCARE && stat->level >= 100 && PetCareAnimator) {
        PetCareAnimator->SetEnabled(true);
        PetCareAnimator->SetTrigger("HeartTrigger");
        // An earlier timer left running would switch the animator off partway through the new
        // heart animation.
        heartAnimationTimer.Stop();
        heartAnimationTimer = StartRoutine(HeartAnimationTimer());
      }
    }
    // The meter takes the new level itself, not the delta.
    SendUpdate(meter, stat->level);
  } else if (delta >= 1 && type == StatType::FAMILYSCORE && FamilyScoreAward) {
    FamilyScoreAward->SetActive(true);
    const Vector3 local = FamilyScoreAward->LocalPosition();
    if (const auto award = FamilyScoreAward->GetComponent<HEHAwardController>()) {
      // The completion handler is passed before the start handler; swapping them would reverse the
      // change of parent.
      award->SetData(1, delta, {local.x, -150, local.z}, {this, &FamilyScoreController::OnFamilyScoreAnimationComplete},
                     {this, &FamilyScoreController::OnFamilyScoreAnimationStart});
    }
  }
}

Routine FamilyScoreController::HeartAnimationTimer() {
  co_await Seconds(4.4f);
  // Nothing may follow this call, as it stops the routine that is running.
  ClearHeartAnimationTimer();
}

void FamilyScoreController::ClearHeartAnimationTimer() {
  if (PetCareAnimator) PetCareAnimator->SetEnabled(false);
  heartAnimationTimer.Stop();
  heartAnimationTimer = {};
}

void FamilyScoreController::OnFamilyScoreAnimationStart() {
  // While the award plays, its parent hangs under Canvas; OnFamilyScoreAnimationComplete returns
  // it to the parent noted in OnEnable.
  if (FamilyScoreParent) FamilyScoreParent->SetParent(SceneObject::Find("Canvas"));
}

void FamilyScoreController::OnFamilyScoreAnimationComplete() {
  if (FamilyScoreParent) FamilyScoreParent->SetParent(FamilyScoreAwardOriginParent);
}

void FamilyScoreController::OnPetCareAnimationComplete() {
  // The level is read afresh when the animation ends, for the pet displayed at that moment, so the
  // award is skipped if that pet is below 100.
  if (PetCareLevel() < 100 || !FamilyScoreAward) return;
  // The last run left the award at the multiplier, so it must go back to its origin before it
  // travels again.
  FamilyScoreAward->SetPosition(FamilyScoreAwardOrigin);
  FamilyScoreAward->SetActive(true);
  const auto multiplier = SceneObject::Find("FamilyScoreMultiplier");
  // With no multiplier in the scene the award stays in place for the same time and is then hidden.
  const Vector3 to = multiplier ? multiplier->Position() : FamilyScoreAwardOrigin;
  // The award rests for 1.5 seconds and travels for 0.5, so it disappears about 2 seconds after
  // this call.
  Tween::Move(FamilyScoreAward, to, 0.5f)
      .SetDelay(1.5f)
      .OnComplete(this, &FamilyScoreController::OnPetCareFullAnimationComplete);
}

void FamilyScoreController::OnPetCareFullAnimationComplete() {
  if (FamilyScoreAward) FamilyScoreAward->SetActive(false);
}

}  // namespace pelluna
