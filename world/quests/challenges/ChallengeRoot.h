#pragma once

#include "client/shell/dialogs/LoadControl.h"
#include "core/math/Color.h"
#include "protocol/model/awards/PlxQuestAwardElement.h"

namespace pelluna {

class CameraSwingInteractiveObject;
class ChallengeQuestListController;
class Label;
class PlxPlayerQuest;

/// The board of the player's challenges. Its badge counts the challenges waiting to be redeemed and, in red, the steps
/// finished since the player last looked; tapping it opens the dialog with a tile for each challenge.
class ChallengeRoot : public LoadControl {
 public:
  using AwardList = List<Ref<PlxQuestAwardElement>>;

  static constexpr Color kRecentColour{1, 0, 0, 1};
  static constexpr Color kWaitingColour{0, 1, 0, 1};

  static void Describe(Type<ChallengeRoot>& type);

  /// The board in the current scenes, if any.
  static Weak<ChallengeRoot> Find();

  void UpdateView(List<Weak<SceneObject>> instantiatedObjects);
  void OnClick() override;
  void ExitDialog();
  bool IsRecent(PlxOID oid) const { return recentlyClosed.Contains(oid); }
  void UpdateCounter();
  void SubscribeToNotifications(const Weak<SceneObject>& instantiatedObject);
  /// Lets go of the elements; yields how many were still there.
  int RemoveReferences();

  int CompletedCount() const { return completedCount; }
  int ClosedTransitions() const { return closedTransitions; }

  void OnCreate() override;
  void OnDestroy() override;

 private:
  void ChallengeRoot_OnNewPlayerQuest(Weak<SceneObject> newObject);
  void ChallengeRoot_OnQuestCompleted(Ref<PlxPlayerQuest> playerQuest);
  void ChallengeRoot_OnQuestClosed(AwardList awards, Ref<PlxPlayerQuest> playerQuest);
  void ChallengeRoot_OnChildClosed(AwardList awards, Ref<PlxPlayerQuest> playerQuest);
  void InteractiveObject_OnZoomInReached(bool reached);
  void Unsubscribe(const Weak<SceneObject>& element);
  void SetShown(bool shown);

  Weak<Label> completedTasks;
  Weak<CameraSwingInteractiveObject> interactiveObject;
  int completedCount = 0;
  int closedTransitions = 0;
  List<Weak<SceneObject>> parentObjects = List<Weak<SceneObject>>::Create();
  List<PlxOID> recentlyClosed = List<PlxOID>::Create();
  Weak<ChallengeQuestListController> list;
};

}  // namespace pelluna
