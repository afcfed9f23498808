#pragma once

#include "world/quests/lists/PlayerQuestListController.h"

namespace pelluna {

/// The player's challenges under one parent quest, and the base of the list of seasons. The newest comes first, and
/// the views above it are kept informed.
class ChallengeQuestListController : public PlayerQuestListController {
 public:
  static void Describe(Type<ChallengeQuestListController>& type);

  /// Orders instances by the time they were accepted; one without that time is equal to any.
  static int PlayerQuestCompare(const Ref<PlxPlayerQuest>& a, const Ref<PlxPlayerQuest>& b);

  String ResourcePath() const override { return resourcePath; }
  PlxOID ParentId() const override { return PlxOID(parentId); }
  PlxOID ParentInstanceId() const override { return PlxOID(parentId); }
  String Hierarchy() const override { return {}; }
  bool RedeemOnCompletion() const override { return false; }
  bool AppendNewElements() const override { return false; }
  PlayerQuestComparison PlayerQuestComparer() const override;

  using PlayerQuestListController::Refresh;
  Promise<bool> Refresh(bool clean, bool instancesOnly) override;

 protected:
  /// Also tells the views above of each element made after the first fill, which a quest or an instance that
  /// comes later brings, so that the board's button shows once there is a challenge, and of each that the server
  /// takes away, so that it goes with the last.
  void OnCreate() override;
  void FinalizeInitialization(bool success) override;
  /// Tells the views above again, as at the end of the first build.
  void OnBuiltAfterFinalization(const Element& element) override;
  void SendCount();
  void UpdateViews();

  /// The packed id of the parent quest.
  int64_t parentId = 0;
  /// The element template, which has a challenge's tile.
  String resourcePath;
};

}  // namespace pelluna
