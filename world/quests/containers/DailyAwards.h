#pragma once

#include "client/shell/nodes/IQuestView.h"
#include "engine/scene/Routine.h"
#include "protocol/components/BaseController.h"
#include "world/quests/framework/ParentQuestController.h"
#include "world/quests/lists/PlayerQuestListController.h"

namespace pelluna {

class Button;
class Label;
class PlxAssetContainer;
class RawPicture;
struct RuledAssetSet;

/// A parent whose children are the day's actions; they wait to be redeemed.
class DailyActionsQuestController : public ParentQuestController {
 public:
  bool ChildrenRedeemOnCompletion() const override { return false; }
  bool ChildrenRetrieveUnlocked() const override { return true; }
};

/// A parent whose children are the episodes of a story.
class EpisodeQuestController : public ParentQuestController {
 public:
  bool ChildrenRetrieveUnlocked() const override { return true; }
};

/// The daily award's quests, each in a window of its own, listed only in the player's own home. The window, and the
/// dialog that holds the list, close once there is nothing to claim.
class DailyAwardQuestListController : public PlayerQuestListController {
 public:
  static constexpr PlxOID kDailyAwardsId{4, 81, 0, 9418576};

  static void Describe(Type<DailyAwardQuestListController>& type);

  PlxOID ParentInstanceId() const override { return kDailyAwardsId; }
  PlxOID ParentId() const override { return kDailyAwardsId; }
  String Hierarchy() const override { return {}; }
  String ResourcePath() const override { return "UI/Controls/Daily/Window"; }

  void NotToday() { CloseWindow(); }
  void CloseWindow();

  void OnCreate() override;

 protected:
  void FinalizeInitialization(bool success) override;
};

/// One day's tile: the picture of its award.
class DailyAwardItem : public BaseController {
 public:
  static void Describe(Type<DailyAwardItem>& type);

  /// Loads the set's picture and reports "DailyLoadComplete" upward once it is in, or at once when there is none.
  void SetAsset(const Ref<RuledAssetSet>& set);
  Weak<RawPicture> GetMyTexture() const { return image; }
  const Ref<RuledAssetSet>& GetData() const { return ruledAssetSet; }

 private:
  Weak<RawPicture> image;
  Ref<RuledAssetSet> ruledAssetSet;
};

/// The window of a daily award: the row of days with an arrow at today's, and the claim of today's award.
class DailyAwardQuestController : public BaseController, public IQuestView {
 public:
  using AwardList = List<Ref<PlxQuestAwardElement>>;

  static constexpr int kMostReports = 7;
  static constexpr float kArrowSeconds = 2;
  static constexpr float kFlightSeconds = 1;
  static constexpr float kCloseSeconds = 2;
  static constexpr Vector3 kFlightTarget{-300, -350, 0};
  static constexpr const char* kClaimSound = "UI/Sounds/open_challenge_window";

  static void Describe(Type<DailyAwardQuestController>& type);

  void Initialize(const Weak<QuestController>& controller, bool isNew) override;
  /// Not offered: nothing asks the window for its quest.
  Weak<QuestController> GetQuestController() const override { return nullptr; }

  void OnClaimPress();
  void DailyLoadComplete();

  int TodaysIndex() const { return todaysIndex; }
  bool IsReady() const { return ready; }

  void OnDestroy() override;

 private:
  void ShowDays();
  void ShowAwardSets(List<Ref<RuledAssetSet>> sets);
  void ShowAwards(const AwardList& awards);
  Promise<> ShowPrize(Ref<PlxQuestAwardElement> award, Ref<PlxAssetContainer> container, bool isItem);
  void FlyToDock();
  void CloseMe();
  Routine CloseAfter(float seconds);
  void Controller_OnQuestStarted(List<Ref<PlxSpawnedItem>> spawned);
  void Controller_OnQuestClosed(AwardList awards, Ref<PlxPlayerQuest> playerQuest);
  Weak<DailyAwardItem> Tile(int index) const;

  Weak<SceneObject> DisplayPanel;
  Weak<DailyAwardItem> todayPrize;
  Weak<Label> prizeCount;
  List<Weak<DailyAwardItem>> dailyMinis = List<Weak<DailyAwardItem>>::Create();
  Weak<SceneObject> finalSparkles;
  Weak<SceneObject> todayArrow;
  Weak<Button> claimButton;

  Weak<QuestController> controller;
  int todaysIndex = 0;
  int loadingCount = 0;
  int loadedCount = 0;
  bool ready = false;
  bool closing = false;
};

}  // namespace pelluna
