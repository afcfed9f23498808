#pragma once

#include "client/session/rules/RuleData.h"
#include "client/shell/camera/CameraModeController.h"
#include "client/shell/nodes/IQuestView.h"
#include "client/shell/nodes/NodeController.h"
#include "engine/scene/Routine.h"

namespace pelluna {

class Animator;
class AudioSource;
class GroupGameQuestController;
struct GroupGameSettings;
class MusicController;
class PlxPlayerQuest;
class PlxSpawnedItem;
class QuestController;
class VirtualCamera;

/// The host of a group game on the shared object of the event (a giant flower, a cake machine): it follows the
/// event's quest, reads the shared progress every few seconds, shows a waiting panel until the game starts, takes the
/// player's pet and the camera over for the game, loads the game's HUD, keeps the offer among its children told
/// whether the event takes players, plays the reveal at the end and closes the quest, which then shows the awards.
/// Each game supplies what its rules decide: what the HUD needs, what a poll reads, how play starts and what the HUD's
/// close button does.
class GroupGameDetails : public NodeController, public IQuestView {
 public:
  static constexpr const char* kTooLateToJoin = "TooLateToJoin";
  static constexpr const char* kPlays = "Game.Play@ContributionGroup:Player@Stateful:Parent";
  static constexpr const char* kWaitingPanel = "UI/Controls/Multiplayer/GroupGameTimeout";
  /// A participant sees the end before the reveal starts, and everyone sees the reveal this long before the close.
  static constexpr float kParticipantPause = 2;
  static constexpr float kRevealTime = 6;
  static constexpr int kDefaultStages = 10;

  static void Describe(Type<GroupGameDetails>& type);

  void Initialize(const Weak<QuestController>& controller, bool isNew) override;
  Weak<QuestController> GetQuestController() const override { return controller; }

  /// Loads the game's HUD once; resolves when it is initialised.
  virtual Promise<> InstantiateLfgUI();
  /// Gets the pet off its ride, dresses it in the game's accessory and puts the camera behind it.
  Promise<> FindAndDressPlayer();
  virtual void GrowToNextIncrement(float nextIncrement);
  void AnimateMainAsset(std::string_view trigger);
  void ProcessCompletionData(const List<Ref<RuleData>>& ruleData);
  /// Gives the pet back as it was, if the game had taken it over.
  void RemoveOutfit();
  Promise<> FinalizeQuest();
  void ResetListeners();
  virtual void CleanUp();
  /// The HUD's close button.
  virtual void OnCancel() = 0;

  int TotalStages() const { return totalStages; }
  Weak<SceneObject> LocalUI() const { return localUI; }
  Weak<SceneObject> WaitingPanel() const { return timeoutUI; }
  bool IsPolling() const { return static_cast<bool>(polling); }
  /// Whether the signed-in player is among the quest's joined players.
  bool IsParticipant() const;

  void OnDestroy() override;

 protected:
  virtual void Controller_OnQuestAccepted(Ref<PlxPlayerQuest> accepted);
  virtual void Controller_OnSpawnedItemAdded(Ref<PlxSpawnedItem> item) {}
  virtual void Controller_OnSpawnedItemCollected(Ref<PlxSpawnedItem> item, PlxOID playerId) {}
  /// What the HUD needs before it is shown.
  virtual Promise<> GetInitialData() = 0;
  /// Reads the shared state and passes it on.
  virtual Promise<> UpdateObjectsState() = 0;
  /// Gives the pet back and plays the reveal, or closes at once when the quest failed or was aborted. A game adds
  /// its own steps around it.
  virtual void Controller_OnQuestCompleted(Ref<PlxPlayerQuest> completed);
  /// The base refreshes and takes the waiting panel away; a game starts play first and then calls it.
  virtual void Controller_OnQuestStarted(List<Ref<PlxSpawnedItem>> items);
  virtual Routine WaitForAnimation(bool participant);
  void Controller_OnPlayerLeft(PlxOID playerId);
  void Controller_OnPlayerJoined(PlxOID playerId);

  Weak<GroupGameQuestController> Group() const;
  Ref<GroupGameSettings> Settings() const;
  /// Plays one of the component's sources on the effects channel.
  void PlayEffect(const Weak<AudioSource>& source) const;

  Weak<SceneObject> mainAsset;
  Weak<Animator> mainAssetAnimator;
  Weak<VirtualCamera> mainAssetVirtualCamera;
  float pollingRate = 10;
  bool pollingWhileStarted = true;
  Weak<AudioSource> finalRevealSrc, joinSrc, objectGrowsSrc;
  Weak<QuestController> controller;
  Weak<SceneObject> player;
  Weak<MusicController> sound;
  int totalStages = kDefaultStages;
  Weak<SceneObject> localUI;
  Ref<CameraModeController::CameraState> previousState;
  bool previousVehicleState = false;
  RoutineHandle polling;
  Weak<SceneObject> timeoutUI;

 private:
  Routine Poll();
  Routine DressPlayer(Deferred<> done);
  Promise<> LoadLfgUI();
  void StartPolling();
};

}  // namespace pelluna
