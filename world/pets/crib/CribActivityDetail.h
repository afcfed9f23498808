#pragma once

#include <array>

#include "client/shell/nodes/IQuestView.h"
#include "engine/scene/Routine.h"
#include "protocol/model/pets/BabyState.h"
#include "world/quests/framework/QuestController.h"

namespace pelluna {

class Animator;
class AudioSource;
class Button;
class CribActivityBehavior;
class PlayerAvatarController;
class Sprite;

/// The crib's care panel for one baby: its buttons start one activity at a time, its meter shows how the baby is, and
/// each completed activity goes to the baby's care state and, as a quest item, to the crib's quest.
class CribActivityDetail : public Component, public IQuestView {
 public:
  using Self = CribActivityDetail;

  using ActivityType = BabyState::ActivityType;

  static void Describe(Type<CribActivityDetail>& type);

  /// The quest item that a completed activity sends, or none.
  static PlxOID QuestItemOf(ActivityType activity);
  static constexpr PlxOID kSleepItem{4, 6, 0, 9616139};
  static constexpr PlxOID kTantrumItem{4, 6, 0, 9616140};
  static constexpr PlxOID kOverjoyedItem{4, 6, 0, 9616364};
  /// (3 x happiness + 2 x hunger + energy) / 60, from 0 to 1.
  static float MeterValue(const HHE& stats);

  void Initialize(const Weak<QuestController>& controller, bool isNew) override;
  Weak<QuestController> GetQuestController() const override;
  void SetPetController(const Weak<PlayerAvatarController>& avatarController);

  void OnActivityStart(int activityNo);
  void OnActivityEnd(bool success);

  void BabyState_OnPoop(bool pooped);
  void BabyState_OnSpit(bool spat);
  void BabyState_OnSleep(bool sleeping);
  void BabyState_OnInTantrum(bool inTantrum);
  void BabyState_OnOverjoyed(bool overjoyed);
  void BabyState_OnBurp(bool);
  void BabyState_OnHHEStatsUpdated(HHE stats) { UpdateMeter(); }
  void PlayerAvatar_OnPlayerAvatarBonusAvailableChanged(bool, bool, PlxOID) { UpdateButtonsState(); }
  void QuestController_OnQuestClosed(AwardList awards, Ref<PlxPlayerQuest> playerQuest);

  void UpdateMeter();
  void ActivateButtons();
  void DeactivateButtons();
  void UpdateButtonsState();

  /// With the activity, and whether it starts (else it ends).
  Event<ActivityType, bool> onActivityStateChanged;

  ActivityType CurrentState() const { return currentState; }
  const Weak<CribActivityBehavior>& CurrentActivity() const { return currentActivity; }
  const Weak<SceneObject>& ParticleEffect() const { return particleEffect; }
  std::array<Weak<Button>, 8> Buttons() const;

  void OnEnable() override;
  void OnDestroy() override;

 private:
  Routine Heartbeat();
  Routine MoveMeter();
  Ref<BabyState> Baby() const;
  float CurrentMeterValue() const;
  void SetMeter(float value) const;
  void SendQuestItem(PlxOID item) const;
  void PlayMessSound(const String& name) const;
  void Unbind();

  Weak<Button> diaperButton, washingButton, bottleButton, mobileButton, teddyButton, heartsButton, rattleButton,
      heartPawButton;
  Weak<Animator> cribMeter;
  float meterCursorUpdateTime = 2.5f;
  std::vector<Ref<Sprite>> buttonSprites;
  String cribActivitySoundBasePath = "CribActivityObjects/Sounds/";
  String sleepingSound = "baby_sleeping";
  String poopSound = "baby_poopy";
  String spitupSound = "baby_spitup";
  String burpSound = "baby_burp";

  Weak<QuestController> questController;
  ActivityType currentState = ActivityType::None;
  Weak<PlayerAvatarController> avatarController;
  Weak<CribActivityBehavior> currentActivity;
  Weak<AudioSource> audioSource;
  Weak<SceneObject> particleEffect;
  float previousMeterValue = 0.1f;
  RoutineHandle updateMeter;
  bool meterSoundPlaying = false;
  /// The heartbeat has been started, and is started again whenever the host is shown again.
  bool beating = false;
  /// The baby whose events this follows.
  Ref<BabyState> boundBaby;
  Ref<PlxPlayerAvatar> boundPet;
};

}  // namespace pelluna
