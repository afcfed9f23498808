#pragma once

#include "client/session/rules/RuledAssetSet.h"
#include "client/session/rules/RuledObject.h"
#include "world/quests/framework/ParentQuestController.h"

namespace pelluna {

class PlxPlayerQuestObject;

/// A season: a long parent quest whose tasks earn points that climb a ladder of levels, each with a free award and a
/// premium one. The points are the quest item "Season.Level", the premium pass the item "Season.PremiumToken", the
/// ladder the template's rules, and a claim is one unit of the level's claim objective.
class SeasonQuestController : public ParentQuestController {
 public:
  static constexpr const char* kLevelItem = "Season.Level";
  static constexpr const char* kPremiumToken = "Season.PremiumToken";
  static constexpr const char* kFreeClaim = "Season.Free.Level";
  static constexpr const char* kPremiumClaim = "Season.Premium.Level";

  /// One level of the ladder.
  class AwardStatus : public Counted {
   public:
    AwardStatus(Ref<RuledAssetSet> award1, Ref<RuledAssetSet> award2, int previousLevelLimit, int levelLimit,
                Ref<RuledObject> freeRule, Ref<RuledObject> premiumRule, Weak<SeasonQuestController> parent);

    /// The owner's points or pass changed.
    Event<> OnLevelUpdated;

    int previousLevelLimit = 0;
    int levelLimit = 0;
    Ref<RuledObject> freeRule;
    Ref<RuledObject> premiumRule;
    Ref<RuledAssetSet> freeAward;
    Ref<RuledAssetSet> premiumAward;
    bool isFreeAwardRedeemed = false;
    bool isPremiumAwardRedeemed = false;
    Weak<SeasonQuestController> parent;

    bool IsLevelAchieved() const;
    bool IsFreeAwardRedeemed() const { return isFreeAwardRedeemed; }
    /// Tells the season's subscribers.
    void SetIsFreeAwardRedeemed(bool value);
    bool IsPremiumAwardRedeemed() const { return isPremiumAwardRedeemed; }
    void SetIsPremiumAwardRedeemed(bool value);
    bool AreFreeUnredeemedItems() const;
    /// Leaves the pass out.
    bool ArePremiumUnredeemedItems() const;
    void EvaluateAward(const Ref<RuledAssetSet>& award);
    void LevelUpdated() { OnLevelUpdated.Raise(); }
  };
  using Levels = List<Ref<AwardStatus>>;

  /// The levels have been built.
  Event<Levels> OnDataAvailable;
  /// Points, pass or a claim changed.
  Event<> OnDataUpdated;

  const Levels& AwardsStatus() const { return awardsStatus; }
  void SetAwardsStatus(Levels value) { awardsStatus = std::move(value); }
  int Points() const { return points; }
  void SetPoints(int value) { points = value; }
  bool Purchased() const { return purchased; }
  void SetPurchased(bool value) { purchased = value; }

  bool ChildrenRedeemOnCompletion() const override { return false; }
  bool ChildrenRetrieveUnlocked() const override { return true; }
  void FinalizeLoading(const List<Weak<SceneObject>>& children) override;

  /// Reads points and pass, then builds the levels.
  Promise<> GetSeasonProgress();
  /// Appends the levels of the template's rules.
  Promise<> PopulateProgress();
  /// The ladder of award sets numbered 0, 1, 2 and on, one or two to a level; a set out of that count makes none.
  static Levels BuildLevels(const List<Ref<RuledAssetSet>>& awardSets, const List<Ref<RuledObject>>& objectives,
                            const List<Ref<RuledObject>>& instanceObjectives,
                            const Weak<SeasonQuestController>& parent);
  void RefreshAwardStatus();
  void RefreshQuestDataSubscribers() { OnDataUpdated.Raise(); }
  void QuestController_OnQuestItemAdded(Ref<PlxPlayerQuestObject> questItem, int quantity);
  /// Nothing can be claimed of a closed season: the server paid what it pays as it closed. A ladder still open on it
  /// then shows each prize as claimed.
  void QuestController_OnQuestClosed(AwardList awards, Ref<PlxPlayerQuest> playerQuest);

  void OnDestroy() override;

 private:
  static String NameOf(const Ref<PlxPlayerQuestObject>& questItem);
  /// Marks every level claimed, without telling anyone.
  void CloseLevels();

  Levels awardsStatus = Levels::Create();
  int points = 0;
  bool purchased = false;
};

}  // namespace pelluna
