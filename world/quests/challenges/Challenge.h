#pragma once

#include "client/shell/nodes/IQuestView.h"
#include "core/math/Color.h"
#include "engine/scene/Component.h"
#include "protocol/model/awards/PlxQuestAwardElement.h"

namespace pelluna {

class Animator;
class AwardController;
class ChallengeQuestController;
struct ChallengeSettings;
class PlxAsset;
class PlxPlayerQuest;
class RawPicture;

/// One challenge's tile: its icon, a counter icon for each step, its new and completed marks. Tapping it opens the
/// challenge's window; a redeemed challenge's tile shrinks away once its prizes are claimed.
class Challenge : public Component, public IQuestView {
 public:
  using AwardList = List<Ref<PlxQuestAwardElement>>;

  static constexpr const char* kCounterTemplate = "UI/Controls/ChallengeCounter";
  static constexpr const char* kCompleteSound = "UI/Sounds/challenge_complete";
  static constexpr const char* kProgressSound = "UI/Sounds/challenge_progress";
  static constexpr Color kRecentTick{0, 200.0f / 255, 17.0f / 255, 1};
  static constexpr float kPulseSeconds = 0.84f;
  static constexpr float kPulseScale = 1.1f;
  static constexpr float kIconEnlargement = 1.15f;
  static constexpr float kStepMarkSeconds = 10;
  static constexpr float kSecondLineSeconds = 3;
  static constexpr float kShrinkRate = 20;
  static constexpr PlxOID kPibbCash{4, 60, 0, 2582108};

  static void Describe(Type<Challenge>& type);

  /// What the pet says first after a step paid cash.
  static String EarnedLine(int amount);

  void Initialize(const Weak<QuestController>& controller, bool newChallenge) override;
  Weak<QuestController> GetQuestController() const override;

  void OnClick() { DisplayChallenge(); }
  Weak<SceneObject> DisplayChallenge();
  void SetCompleted(bool active);
  void SetNewChallenge(bool active);
  void SetImage(const Ref<PlxAsset>& imageAsset);
  void OnParentCompleted();
  void UpdateCounter(const List<Weak<SceneObject>>& children);
  void OnAwardViewed();

  bool ShowsCounter() const { return showChallengeCounter; }

  void OnDestroy() override;

 private:
  void QuestController_OnChildrenLoaded(List<Weak<SceneObject>> children);
  void MissionDetails_OnChildClosed(AwardList awards, Ref<PlxPlayerQuest> playerQuest);
  void ChallengeDetails_OnQuestClosed(AwardList awardSet, Ref<PlxPlayerQuest> playerQuest);
  /// Shows the awards in a window of that type, unless another tile of the same quest shows them already.
  void ShowAwards(const AwardList& awards, int windowType, PlxOID playerQuestId, bool thenShrink);
  void StopPulses();

  void SetCompletedTemporary();
  void PetSpeech(String line1, String line2);
  /// Shrinks the tile away, a step each frame, and then destroys it.
  void WaitForRefresh();
  void Shrink();
  void WaitForWindow(Weak<AwardController> window);

  Weak<RawPicture> image;
  Weak<SceneObject> stepCompleted;
  Weak<SceneObject> allCompleted;
  Weak<SceneObject> multiplayerAllCompleted;
  Weak<SceneObject> newText;
  Weak<SceneObject> counter;
  Weak<SceneObject> multiplayerBackground;
  Weak<Animator> challengeCheck;
  Weak<Animator> challengeStar;

  Weak<ChallengeQuestController> questController;
  Weak<AwardController> awardController;
  Ref<ChallengeSettings> challengeSettings;
  bool showChallengeCounter = true;
};

}  // namespace pelluna
