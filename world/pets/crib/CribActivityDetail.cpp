/*
 * Hosts the crib's activities for one baby and shows its state on the buttons and the meter.
 * Initialize sets up sound, quest and heartbeat; SetPetController binds a baby and listens to its
 * events. OnActivityStart adds an activity as a component on this object, and that activity's
 * report comes back to OnActivityEnd, which sends the quest item, frees the buttons and tells the
 * baby. The baby may answer with a tantrum or joy, which starts the next activity from inside that
 * call, so the order of steps in both methods matters.
 */
#include "world/pets/crib/CribActivityDetail.h"

#include "client/shell/pets/IPetBehaviour.h"
#include "client/shell/sound/AudioMixerController.h"
#include "client/shell/sound/MusicController.h"
#include "core/diagnostics/Error.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/pets/crib/AccentActivities.h"
#include "world/pets/crib/DiaperActivity.h"
#include "world/pets/crib/ItemActivities.h"
#include "world/pets/crib/MilkBottleActivity.h"

namespace pelluna {
namespace {

constexpr float kHeartbeatSeconds = 60;
constexpr float kMeterDelay = 0.5f;

}  // namespace

PELLUNA_COMPONENT(CribActivityDetail);

void CribActivityDetail::Describe(Type<CribActivityDetail>& type) {
  type.Field("diaperButton", &Self::diaperButton)
      .Field("washingButton", &Self::washingButton)
      .Field("bottleButton", &Self::bottleButton)
      .Field("mobileButton", &Self::mobileButton)
      .Field("teddyButton", &Self::teddyButton)
      .Field("heartsButton", &Self::heartsButton)
      .Field("rattleButton", &Self::rattleButton)
      .Field("heartPawButton", &Self::heartPawButton)
      .Field("cribMeter", &Self::cribMeter)
      .Field("meterCursorUpdateTime", &Self::meterCursorUpdateTime)
      .Field("buttonSprites", &Self::buttonSprites);
  type.Operation("OnActivityStart", &Self::OnActivityStart).Operation("OnActivityEnd", &Self::OnActivityEnd);
}

// Activities without an entry get an empty id, which SendQuestItem skips. The tantrum and the joy
// are among them, because their items are sent when they begin and must not be sent again at their
// end.
PlxOID CribActivityDetail::QuestItemOf(ActivityType activity) {
  switch (activity) {
    case ActivityType::MilkBottle: return {4, 6, 0, 9565939};
    case ActivityType::Mobile: return {4, 6, 0, 9565931};
    case ActivityType::StuffedToy: return {4, 6, 0, 9616285};
    case ActivityType::Coo: return {4, 6, 0, 9616284};
    case ActivityType::Rattle: return {4, 6, 0, 9616286};
    case ActivityType::Diapers: return {4, 6, 0, 9616141};
    case ActivityType::WashBaby: return {4, 6, 0, 9616288};
    case ActivityType::RubHead: return {4, 6, 0, 9616287};
    default: return {};
  }
}

// A weighted sum in which happiness counts three times, hunger twice and energy once. Happiness 5,
// hunger 4 and energy 7 make 15 + 8 + 7 = 30, so the meter stands at 0.5; all three at 10 fill it
// to 1.
float CribActivityDetail::MeterValue(const HHE& stats) {
  return static_cast<float>(3 * stats.happiness + 2 * stats.hunger + stats.energy) / 60;
}

std::array<Weak<Button>, 8> CribActivityDetail::Buttons() const {
  return {diaperButton, washingButton, bottleButton, mobileButton,
          teddyButton,  heartsButton,  rattleButton, heartPawButton};
}

Ref<BabyState> CribActivityDetail::Baby() const { return boundBaby; }

// With no baby bound the last value is kept, so the meter doesn't move.
float CribActivityDetail::CurrentMeterValue() const {
  return boundBaby && boundPet ? MeterValue(boundBaby->GetHHEStats(boundPet->oid)) : previousMeterValue;
}

void CribActivityDetail::SetMeter(float value) const {
  if (cribMeter) cribMeter->SetFloat("FrameTime", value);
}

void CribActivityDetail::SendQuestItem(PlxOID item) const {
  if (!item || !questController || !boundPet) return;
  // Nothing waits for the answer: the quest's services deal with a refusal.
  questController->AddQuestItem(item, 1, boundPet->oid);
}

void CribActivityDetail::PlayMessSound(const String& name) const {
  if (!audioSource) return;
  if (const auto clip = Resources::Load<AudioClip>((cribActivitySoundBasePath + name).View())) {
    audioSource->PlayOneShot(clip);
  }
}

void CribActivityDetail::Initialize(const Weak<QuestController>& controller, bool) {
  // A source already on the object is used again, so a repeated call doesn't add a second one.
  audioSource = Object()->GetOrAddComponent<AudioSource>();
  audioSource->SetPlayOnEnable(false);
  audioSource->SetGroup(AudioMixerController::GetMixer(MixerChannel::SFX_MIXER));
  questController = controller;
  if (questController) {
    // Removed before it is added, so that calling Initialize again with the same controller
    // doesn't subscribe twice.
    questController->OnQuestClosed.Remove(this, &Self::QuestController_OnQuestClosed);
    questController->OnQuestClosed.Add(this, &Self::QuestController_OnQuestClosed);
  }
  // Tells OnEnable that there is a heartbeat to start again after the panel was hidden.
  beating = true;
  StopRoutine("Heartbeat");
  StartRoutine("Heartbeat", Heartbeat());
}

Weak<QuestController> CribActivityDetail::GetQuestController() const { throw NotImplementedError(); }

// The wait comes first, so the first beat falls a full minute after the start.
Routine CribActivityDetail::Heartbeat() {
  while (true) {
    co_await Seconds(kHeartbeatSeconds);
    OnActivityStart(static_cast<int>(ActivityType::Heartbeat));
  }
}

// May be called again for another pet. A controller that is null or has no avatar leaves the panel
// unbound.
void CribActivityDetail::SetPetController(const Weak<PlayerAvatarController>& controller) {
  // Must run before the new pet is stored, because it takes the handlers off the pet and baby that
  // boundPet and boundBaby still name.
  Unbind();
  avatarController = controller;
  if (!controller || !controller->PlayerAvatar) return;
  boundPet = controller->PlayerAvatar;
  boundBaby = boundPet->GetBabyState();
  const auto pet = controller->GetPetController();
  if (pet) pet->HideBottomOutfit(false, false);

  // A newly bound baby's meter is set at once; only later changes are animated.
  previousMeterValue = CurrentMeterValue();
  SetMeter(previousMeterValue);
  if (washingButton) washingButton->SetInteractable(boundBaby->Spat());
  if (diaperButton) diaperButton->SetInteractable(boundBaby->Pooped());
  if (boundBaby->Sleeping()) {
    DeactivateButtons();
    if (pet) pet->SetAnimationState(AnimationState::Sleep);
  }

  boundBaby->OnInTantrum.Add(this, &Self::BabyState_OnInTantrum);
  boundBaby->OnSleep.Add(this, &Self::BabyState_OnSleep);
  boundBaby->OnOverjoyed.Add(this, &Self::BabyState_OnOverjoyed);
  boundBaby->OnPoop.Add(this, &Self::BabyState_OnPoop);
  boundBaby->OnSpit.Add(this, &Self::BabyState_OnSpit);
  boundBaby->OnBurp.Add(this, &Self::BabyState_OnBurp);
  boundBaby->OnHHEStatsUpdated.Add(this, &Self::BabyState_OnHHEStatsUpdated);
  boundPet->OnPlayerAvatarBonusAvailableChanged.Add(this, &Self::PlayerAvatar_OnPlayerAvatarBonusAvailableChanged);

  // A mess made before the baby was bound raises no event now, so the handlers are called directly
  // to bring its accent and particles. For a clean baby they only refresh the buttons.
  BabyState_OnPoop(boundBaby->Pooped());
  BabyState_OnSpit(boundBaby->Spat());
  // The two calls above end in ActivateButtons, which undoes the earlier deactivation, so a
  // sleeping baby needs its buttons turned off again.
  if (boundBaby->Sleeping()) DeactivateButtons();
}

// Can be called with nothing bound. It leaves avatarController alone, so the pet's model can still
// be reached afterwards.
void CribActivityDetail::Unbind() {
  if (boundBaby) {
    boundBaby->OnInTantrum.RemoveAll(this);
    boundBaby->OnSleep.RemoveAll(this);
    boundBaby->OnOverjoyed.RemoveAll(this);
    boundBaby->OnPoop.RemoveAll(this);
    boundBaby->OnSpit.RemoveAll(this);
    boundBaby->OnBurp.RemoveAll(this);
    boundBaby->OnHHEStatsUpdated.RemoveAll(this);
  }
  if (boundPet) boundPet->OnPlayerAvatarBonusAvailableChanged.RemoveAll(this);
  boundBaby = nullptr;
  boundPet = nullptr;
}

void CribActivityDetail::OnActivityStart(int activityNo) {
  const auto activity = static_cast<ActivityType>(activityNo);
  // A heartbeat is not an activity of its own: it adds no component and leaves currentState as it
  // is. It is reported to the baby only while nothing else runs, so a beat that falls within an
  // activity is skipped.
  if (activity == ActivityType::Heartbeat) {
    if (currentState == ActivityType::None && boundBaby) boundBaby->OnActivityCompleted(ActivityType::Heartbeat);
    return;
  }
  Weak<CribActivityBehavior> kind;
  switch (activity) {
    case ActivityType::MilkBottle: kind = Object()->AddComponent<MilkBottleActivity>(); break;
    case ActivityType::Mobile: kind = Object()->AddComponent<MobileActivity>(); break;
    case ActivityType::StuffedToy: kind = Object()->AddComponent<StuffedToyActivity>(); break;
    case ActivityType::Coo: kind = Object()->AddComponent<CooActivity>(); break;
    case ActivityType::Rattle: kind = Object()->AddComponent<RattleActivity>(); break;
    case ActivityType::Diapers: kind = Object()->AddComponent<DiaperActivity>(); break;
    case ActivityType::WashBaby: kind = Object()->AddComponent<WashBabyActivity>(); break;
    case ActivityType::RubHead: kind = Object()->AddComponent<RubHeadActivity>(); break;
    case ActivityType::Tantrum: kind = Object()->AddComponent<BabyInTantrum>(); break;
    case ActivityType::Overjoyed: kind = Object()->AddComponent<BabyOverjoyed>(); break;
    default: return;
  }
  // One activity at a time: one that is still running when another is forced on (a tantrum) is let go unfinished.
  if (currentActivity && currentActivity != kind) Destroy(currentActivity);
  // Everything the activity relies on is set before Init, because Init already calls
  // StartActivity. An activity that ended right there would come back to OnActivityEnd, which
  // reads currentState and destroys currentActivity.
  currentActivity = kind;
  // These two deal with a mess, so they are handed the particle effect that the mess put on the
  // pet.
  if (activity == ActivityType::Diapers || activity == ActivityType::WashBaby) kind->SetParticleEffect(particleEffect);
  currentState = activity;
  // The buttons stay off until OnActivityEnd turns them on, so the player can't start a second
  // activity over this one.
  DeactivateButtons();
  kind->Init(avatarController, audioSource);
  onActivityStateChanged.Raise(activity, true);
}

void CribActivityDetail::OnActivityEnd(bool success) {
  // Remembered here, since currentState is reset before the baby and the listeners are told which
  // activity ended.
  const ActivityType ended = currentState;
  if (success) {
    SendQuestItem(QuestItemOf(ended));
    if (ended == ActivityType::WashBaby) {
      if (const auto pet = avatarController ? avatarController->GetPetController() : nullptr) {
        pet->RemoveAnimationParticleEffect();
      }
    }
  }
  // The reset is finished before the baby is told. Done after it, these lines would destroy a
  // tantrum that the baby has just started and turn the buttons on in the middle of it.
  if (currentActivity) Destroy(currentActivity);
  currentActivity = nullptr;
  currentState = ActivityType::None;
  ActivateButtons();
  // The baby may answer at once with a tantrum or joy, which starts the next activity here; what it set stays.
  if (success && boundBaby) Ref<BabyState>(boundBaby)->OnActivityCompleted(ended);
  // If the baby's answer started a tantrum, listeners hear of that start before this end, so an
  // end doesn't tell them that the crib is idle; they must look at which activity is named.
  onActivityStateChanged.Raise(ended, false);
}

// Called both by the baby's event and by SetPetController. With false it just refreshes the
// buttons, which turns the diaper button off once the baby is clean.
void CribActivityDetail::BabyState_OnPoop(bool pooped) {
  if (pooped) {
    PlayMessSound(poopSound);
    if (const auto pet = avatarController ? avatarController->GetPetController() : nullptr) {
      pet->PlayAnimationAccent(AnimationAccent::Pooping);
      particleEffect = pet->AddAnimationParticleEffect("Smelly_Particle", "");
    }
  }
  ActivateButtons();
}

// Works as BabyState_OnPoop does, but fixes the effect to the chest bone.
void CribActivityDetail::BabyState_OnSpit(bool spat) {
  if (spat) {
    PlayMessSound(spitupSound);
    if (const auto pet = avatarController ? avatarController->GetPetController() : nullptr) {
      pet->PlayAnimationAccent(AnimationAccent::SpitUp);
      particleEffect = pet->AddAnimationParticleEffect("BabySpitUp", "Bone_C_Chest");
    }
  }
  ActivateButtons();
}

// Handles falling asleep only; waking changes nothing here.
void CribActivityDetail::BabyState_OnSleep(bool sleeping) {
  if (!sleeping) return;
  if (const auto pet = avatarController ? avatarController->GetPetController() : nullptr) {
    pet->SetAnimationState(AnimationState::Sleep);
  }
  SendQuestItem(kSleepItem);
  PlayMessSound(sleepingSound);
  DeactivateButtons();
}

void CribActivityDetail::BabyState_OnInTantrum(bool inTantrum) {
  if (!inTantrum) return;
  // The item is sent at the start, so it counts even if the tantrum never runs to its end.
  SendQuestItem(kTantrumItem);
  OnActivityStart(static_cast<int>(ActivityType::Tantrum));
}

void CribActivityDetail::BabyState_OnOverjoyed(bool overjoyed) {
  if (!overjoyed) return;
  SendQuestItem(kOverjoyedItem);
  OnActivityStart(static_cast<int>(ActivityType::Overjoyed));
}

void CribActivityDetail::BabyState_OnBurp(bool) { PlayMessSound(burpSound); }

void CribActivityDetail::QuestController_OnQuestClosed(AwardList, Ref<PlxPlayerQuest>) {
  // Unsubscribed at the first notice, so a later quest closed by the same controller doesn't reach
  // this panel until Initialize is called again.
  if (questController) questController->OnQuestClosed.Remove(this, &Self::QuestController_OnQuestClosed);
  DeactivateButtons();
}

// Turns all buttons on and then corrects the two that need a mess. For a baby that has spat up but
// has a clean diaper, washing stays on and the diaper button goes off; with no baby bound both are
// off.
void CribActivityDetail::ActivateButtons() {
  for (const auto& button : Buttons()) {
    if (button) button->SetInteractable(true);
  }
  if (washingButton) washingButton->SetInteractable(boundBaby && boundBaby->Spat());
  if (diaperButton) diaperButton->SetInteractable(boundBaby && boundBaby->Pooped());
  UpdateButtonsState();
}

void CribActivityDetail::DeactivateButtons() {
  for (const auto& button : Buttons()) {
    if (button) button->SetInteractable(false);
  }
  UpdateButtonsState();
}

void CribActivityDetail::UpdateButtonsState() {
  // Both sprites are needed, the first for the usual look and the second for a pet with a bonus
  // available. With fewer the buttons keep their pictures.
  if (buttonSprites.size() < 2) return;
  const Ref<Sprite>& sprite = buttonSprites[boundPet && boundPet->bonusAvailable ? 1 : 0];
  for (const auto& button : Buttons()) {
    if (const auto image = button ? button->GetComponent<Image>() : nullptr) image->SetSprite(sprite);
  }
}

void CribActivityDetail::UpdateMeter() {
  // Stopping the earlier routine first keeps two of them from moving the meter at once.
  updateMeter.Stop();
  updateMeter = StartRoutine(MoveMeter());
}

Routine CribActivityDetail::MoveMeter() {
  SetMeter(previousMeterValue);
  co_await Seconds(kMeterDelay);
  // Read after the delay, so changes that came in during the wait are part of the same move.
  const float next = CurrentMeterValue();
  // The flag stays set when UpdateMeter stops this routine during its last wait, so updates in
  // quick succession play one sound and not one each. A move that runs to its end clears it.
  if (!meterSoundPlaying) {
    if (next > previousMeterValue) MusicController::PlayEffect("UI/Sounds/baby_happiness_meter_rise");
    if (next < previousMeterValue) MusicController::PlayEffect("UI/Sounds/baby_happiness_meter_lowers");
    meterSoundPlaying = true;
  }
  // InOutBack swings a little past both ends, so the meter briefly shows values outside the two.
  // The old value is replaced only when the tween completes.
  Tween::Value(this, previousMeterValue, next, meterCursorUpdateTime, [this](float value) { SetMeter(value); })
      .SetEase(Ease::InOutBack)
      .OnComplete(this, [this, next] { previousMeterValue = next; });
  co_await Seconds(meterCursorUpdateTime);
  updateMeter = {};
  meterSoundPlaying = false;
}

void CribActivityDetail::OnEnable() {
  // The panel hides while the baby is dressed, which ends routines; the heartbeat goes on for as long as the host.
  if (beating) {
    // Stopped first so that only one heartbeat runs. The minute starts over each time the panel is
    // shown.
    StopRoutine("Heartbeat");
    StartRoutine("Heartbeat", Heartbeat());
  }
  if (!boundBaby) return;
  // Changes that came while the panel was hidden are shown at once, without a slide or a sound.
  previousMeterValue = CurrentMeterValue();
  SetMeter(previousMeterValue);
}

void CribActivityDetail::OnDestroy() {
  // The pet's model may stay in use after the panel, so its outfit is restored and its particles
  // are removed.
  if (const auto pet = avatarController ? avatarController->GetPetController() : nullptr) {
    pet->HideBottomOutfit(false, false);
    pet->RemoveAnimationParticleEffect();
  }
  // Takes the handlers off the baby and the pet, whose events must not call a panel that is gone.
  Unbind();
  StopAllRoutines();
}

}  // namespace pelluna
