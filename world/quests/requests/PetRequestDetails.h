#pragma once

#include <optional>

#include "client/services/collection/CollectionServiceBase.h"
#include "engine/scene/Routine.h"
#include "world/quests/requests/AvatarRequestDetails.h"

namespace pelluna {

class Label;
class PetRequestQuestController;
class PetRequestUIMapper;
class PlxAssetContainer;
class PlxPlayerQuest;
class RawPicture;

/// The panel beside the pet's portrait that shows a running pet request: a bubble with the pet's phrase and the
/// requested thing's picture, a countdown, and buttons to confirm, give up or ask for more time. It also proposes
/// switching to another pet that wants attention. When the request closes it shows the awards and the pet's closing
/// phrase, and sets the scheduler's next wait by how the request ended.
class PetRequestDetails : public AvatarRequestDetails {
 public:
  /// Seconds of the countdown below which more time may be asked for.
  static constexpr float kUnderLimit = 30;
  static constexpr float kAddedTime = 60;
  static constexpr float kProposalSeconds = 5;
  static constexpr float kSlideSeconds = 1;
  static constexpr float kSlideAgainSeconds = 4;
  static constexpr Vector3 kSlidDown{0, -260, 2800};

  static void Describe(Type<PetRequestDetails>& type);

  void Initialize(const Weak<QuestController>& controller, bool isNew) override;
  void SetNewPetRequest(const Ref<PlxPlayerAvatar>& avatar) override;
  UIStatus GetUIStatus() const;
  void NotifyState();
  void OnChildEnabledStateChange(bool active) { NotifyState(); }

  void OnOK();
  void OnCancel(bool fail);
  void OnTimeAdded();
  void OnSwitchAvatar();
  void OnSlideUpClick();

  const Ref<PetRequestQuestController>& Controller() const { return controller; }
  bool IsUnderLimit() const { return underLimit; }

  void Update() override;
  void OnDestroy() override;

 private:
  void OnDataAvailable(std::optional<bool> value);
  void OnQuestClosed(AwardList awards, Ref<PlxPlayerQuest> playerQuest);
  void RemoveRequest(Ref<PlxPlayerAvatar> oldPlayerAvatar, Ref<PlxPlayerAvatar> newPlayerAvatar);
  void Finalize(int exitType);
  void SetDescription(const String& text);
  void SubstituteDescription();
  /// Puts the time left on the countdown, whose pill shows only while it has a time to show.
  void ShowTimeLeft(const String& text);
  Routine ShowBubbleAtFrameEnd();
  void SlideDown();
  bool IsSingleSession() const;
  Weak<PetRequestUIMapper> Scheduler() const;
  void FollowActivePet(bool follow);

  Weak<RawPicture> questIcon;
  Weak<RawPicture> buttonIcon;
  Weak<Label> description;
  Weak<SceneObject> okText;
  Weak<SceneObject> okButton;
  Weak<SceneObject> cancelButton;
  Weak<SceneObject> needTimeButton;
  Weak<SceneObject> bubble;
  Weak<Label> timerUpdate;
  Weak<SceneObject> buttonDunkedPet;
  Weak<SceneObject> buttonInactivePet;
  Weak<SceneObject> growthIcon;
  /// Held, so that its settings and time can still be read when its quest has closed and its object has gone.
  Ref<PetRequestQuestController> controller;
  bool cancelling = false;
  bool underLimit = false;
  Ref<PlxAssetContainer> item;
  bool followsActivePet = false;
};

}  // namespace pelluna
