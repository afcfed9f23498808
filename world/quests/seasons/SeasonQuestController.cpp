/*
 * Keeps a season's points, pass and ladder of levels in step with the member's quest items.
 * Loading reads points and pass first, then builds the levels and announces them through
 * OnDataAvailable. Later item events overwrite the stored values and pass through
 * RefreshAwardStatus, which tells each level and then the season's subscribers. Levels hold only a
 * weak link back to the season and ask it for the current points, so they need no rebuilding when
 * points change.
 */
#include "world/quests/seasons/SeasonQuestController.h"

#include "protocol/model/quests/PlxPlayerQuestObject.h"
#include "protocol/model/templates/PlxItem.h"
#include "world/quests/framework/QuestKind.h"

namespace pelluna {

PELLUNA_COMPONENT(SeasonQuestController);

namespace {

using Self = SeasonQuestController;

const QuestKind<SeasonQuestController> kSeasonKind({"Season"});

}  // namespace

Self::AwardStatus::AwardStatus(Ref<RuledAssetSet> award1, Ref<RuledAssetSet> award2, int previousLevelLimit,
                               int levelLimit, Ref<RuledObject> freeRule, Ref<RuledObject> premiumRule,
                               Weak<SeasonQuestController> parent)
    : previousLevelLimit(previousLevelLimit),
      levelLimit(levelLimit),
      freeRule(std::move(freeRule)),
      premiumRule(std::move(premiumRule)),
      parent(std::move(parent)) {
  // The two sets may come in either order, as EvaluateAward sorts them by their expression.
  EvaluateAward(award1);
  EvaluateAward(award2);
  // A level without a claim rule counts as redeemed, so it is never offered. The members are named
  // through this because the parameters of the same name have already been moved from.
  isFreeAwardRedeemed = !this->freeRule || this->freeRule->currentAmount > 0;
  isPremiumAwardRedeemed = !this->premiumRule || this->premiumRule->currentAmount > 0;
}

void Self::AwardStatus::EvaluateAward(const Ref<RuledAssetSet>& award) {
  if (!award) return;
  if (award->expression.Contains("Free")) {
    freeAward = award;
  } else {
    premiumAward = award;
  }
}

// Without a living season no level counts as achieved, which also makes its prizes unclaimable.
bool Self::AwardStatus::IsLevelAchieved() const { return parent && parent->Points() >= levelLimit; }

void Self::AwardStatus::SetIsFreeAwardRedeemed(bool value) {
  isFreeAwardRedeemed = value;
  if (parent) parent->RefreshQuestDataSubscribers();
}

void Self::AwardStatus::SetIsPremiumAwardRedeemed(bool value) {
  isPremiumAwardRedeemed = value;
  if (parent) parent->RefreshQuestDataSubscribers();
}

bool Self::AwardStatus::AreFreeUnredeemedItems() const {
  return !isFreeAwardRedeemed && freeAward && IsLevelAchieved();
}

bool Self::AwardStatus::ArePremiumUnredeemedItems() const {
  return !isPremiumAwardRedeemed && premiumAward && IsLevelAchieved();
}

void SeasonQuestController::FinalizeLoading(const List<Weak<SceneObject>>& children) {
  // Subscribed before loading starts, so changes that arrive meanwhile are not missed. Until the
  // levels exist, a refresh finds an empty list and only raises OnDataUpdated.
  OnQuestItemAdded.Add(this, &Self::QuestController_OnQuestItemAdded);
  OnQuestItemUpdated.Add(this, &Self::QuestController_OnQuestItemAdded);
  OnQuestClosed.Add(this, &Self::QuestController_OnQuestClosed);
  ParentQuestController::FinalizeLoading(children);
  GetSeasonProgress();
}

String SeasonQuestController::NameOf(const Ref<PlxPlayerQuestObject>& questItem) {
  return questItem && questItem->item ? questItem->item->name : String();
}

Promise<> SeasonQuestController::GetSeasonProgress() {
  const auto items = co_await GetQuestItems();
  if (const auto level = items.Find([](const auto& item) { return NameOf(item) == kLevelItem; }))
    points = level->quantity;
  // Points and pass are set before the levels are announced, since listeners may read them at
  // once. Without a level item the points stay as they were.
  purchased = items.Any([](const auto& item) { return NameOf(item) == kPremiumToken; });
  co_await PopulateProgress();
}

Promise<> SeasonQuestController::PopulateProgress() {
  // The template's objectives give the limits, the player's own give the claims made so far. As
  // the result is appended, a second run would list the levels twice.
  const auto objectives = co_await GetQuestRuledObjects({}, true);
  const auto instanceObjectives = co_await GetPlayerQuestRuledObjects({});
  const auto sets = co_await GetAwardsSets();
  awardsStatus.AddRange(BuildLevels(sets, objectives, instanceObjectives, this));
  OnDataAvailable.Raise(awardsStatus);
}

Self::Levels SeasonQuestController::BuildLevels(const List<Ref<RuledAssetSet>>& awardSets,
                                                const List<Ref<RuledObject>>& objectives,
                                                const List<Ref<RuledObject>>& instanceObjectives,
                                                const Weak<SeasonQuestController>& parent) {
  // Sorted as a copy, so the caller's list keeps its order. Sorting brings the two sets of a level
  // side by side, which the pairing below relies on.
  auto sets = awardSets.Clone();
  sets.SortBy([](const auto& set) { return set->ordinal; });
  auto levels = Levels::Create();
  int counter = 0;
  int limit = 0;
  // Ordinals 0, 0, 1 with limits 0 and 100 make two levels: the first takes both sets and moves
  // the index past the second, so counter 1 meets ordinal 1. That level runs from 0 to 100 and has
  // one award.
  for (int index = 0; index < sets.Count(); ++index, ++counter) {
    const auto& set = sets[index];
    if (set->ordinal != counter) continue;
    const auto level = objectives.Find(
        [&](const auto& objective) { return objective->expression == kLevelItem && objective->ordinal == counter; });
    const int levelLimit = level ? static_cast<int32_t>(level->totalAmount) : 0;
    const auto claimOf = [&](const char* name) {
      return instanceObjectives.Find(
          [&](const auto& objective) { return objective->expression.Contains(name) && objective->ordinal == counter; });
    };
    const bool paired = index + 1 < sets.Count() && sets[index + 1]->ordinal == counter;
    const auto second = paired ? sets[index + 1] : nullptr;
    if (paired) ++index;
    levels.Add(New<AwardStatus>(set, second, limit, levelLimit, claimOf(kFreeClaim), claimOf(kPremiumClaim), parent));
    limit = levelLimit;
  }
  return levels;
}

void SeasonQuestController::QuestController_OnQuestItemAdded(Ref<PlxPlayerQuestObject> questItem, int) {
  const String name = NameOf(questItem);
  if (name == kLevelItem) {
    // The item's quantity replaces the points and is not added to them. A null item has an empty
    // name, matches neither case and is not read.
    points = questItem->quantity;
    RefreshAwardStatus();
  }
  if (name == kPremiumToken) {
    purchased = true;
    RefreshAwardStatus();
  }
}

void SeasonQuestController::QuestController_OnQuestClosed(AwardList, Ref<PlxPlayerQuest>) {
  if (!IsClosed()) return;
  CloseLevels();
  RefreshAwardStatus();
}

void SeasonQuestController::CloseLevels() {
  // Sets the flags directly, because the setters would raise OnDataUpdated twice for each level.
  // The caller refreshes once afterwards.
  for (const auto& level : awardsStatus) level->isFreeAwardRedeemed = level->isPremiumAwardRedeemed = true;
}

void SeasonQuestController::RefreshAwardStatus() {
  // Walks a copy, so a listener that changes the list does not disturb the loop.
  for (const auto& level : awardsStatus.Clone()) level->LevelUpdated();
  OnDataUpdated.Raise();
}

void SeasonQuestController::OnDestroy() {
  ParentQuestController::OnDestroy();
  OnQuestItemAdded.Remove(this, &Self::QuestController_OnQuestItemAdded);
  OnQuestItemUpdated.Remove(this, &Self::QuestController_OnQuestItemAdded);
  OnQuestClosed.Remove(this, &Self::QuestController_OnQuestClosed);
}

}  // namespace pelluna
