#pragma once

#include <optional>

#include "client/services/collection/CollectionServiceBase.h"
#include "engine/scene/Routine.h"
#include "world/quests/requests/AvatarRequestDetails.h"

namespace pelluna {

class FloorController;
class Label;
class PetRequestQuestController;
class PlxPlayerQuest;
class RawPicture;

/// The baby monitor on the HUD: what a baby asks for, its countdown, and the way to the baby, into the home and the
/// building where it is or, there already, to what holds it. At home it also floats a bubble over the baby's head.
class BabyRequestDetails : public AvatarRequestDetails {
 public:
  static constexpr const char* kBubble = "UI/Controls/BabyBubble";
  /// Seconds between two accepted taps.
  static constexpr float kClickSeconds = 5;
  static constexpr float kRedBelow = 30;
  static constexpr Vector3 kButtonShift{0, 65, 0};
  static constexpr Vector3 kBubbleShift{0, 150, 0};

  static void Describe(Type<BabyRequestDetails>& type);
  /// The countdown as it reads with that many seconds left.
  static String TimerText(float secondsLeft);

  void Initialize(const Weak<QuestController>& controller, bool isNew) override;
  /// Takes up a proposed baby.
  void SetNewPetRequest(const Ref<PlxPlayerAvatar>& avatar) override;
  void OnClick();
  /// The baby's thought about its wish, once.
  void Execute();
  /// Moves the portrait to make room for the pet request panel.
  void ShiftPortrait(UIStatus status);

  void OnDestroy() override;

 private:
  void OnDataAvailable(std::optional<bool> value);
  void SetGrowthIndicator(bool growth);
  void OnSceneChanged(bool loaded);
  void OnFloorChanged(Weak<FloorController> floor);
  void FloorStep(const Weak<FloorController>& floor);
  bool IsInBabysBuilding() const;
  void ShiftForPanel();
  void OnCompleted(Ref<PlxPlayerQuest> playerQuest);
  void OnClosed(AwardList awards, Ref<PlxPlayerQuest> playerQuest);
  Routine ShowBubble(PlxOID babyId);
  Routine FindAndShowBubble(PlxOID babyId);
  Routine CountDown();
  void Unfollow();

  Weak<RawPicture> bubbleImage;
  Weak<SceneObject> regularIcon;
  Weak<SceneObject> growthMoment;
  Weak<SceneObject> growthMomentMinimized;
  Weak<SceneObject> minimizedMonitor;
  Weak<Label> timer;
  Ref<PetRequestQuestController> petRequestQuestController;
  Weak<SceneObject> inworldIcon;
  Ref<PlxPlayerAvatar> playerAvatar;
  Vector3 zeroOffset;
  bool executed = false;
  std::optional<float> clicked;
  /// The bubble routine is under way.
  bool bubbleStarted = false;
  bool followsFloors = false;
  bool listening = false;
};

}  // namespace pelluna
