/*
 * Fetches quest rules, awards and items from the quest service and keeps what can be reused.
 * Questions about the template go out under the quest's id, those about the instance under the
 * player quest's id, and of the rules only the template's are stored. Quest items have a cache of
 * their own, which GetQuestItems fills, UpdateQuestItems changes and InvalidateCaches empties.
 * Other calls may run during an await, so several methods check the shared fields again
 * afterwards.
 */
#include "client/session/PibbTime.h"
#include "client/session/TemplateCacheService.h"
#include "core/diagnostics/Log.h"
#include "protocol/bus/NotificationService.h"
#include "protocol/model/quests/PlxPlayerQuestObject.h"
#include "protocol/model/quests/PlxQuest.h"
#include "protocol/model/templates/PlxItem.h"
#include "protocol/model/templates/PlxRuleProperty.h"
#include "world/quests/framework/QuestController.h"

namespace pelluna {

Promise<Ref<PlxRuleProperty>> QuestController::GetQuestInfo(const List<String>& expressions,
                                                            std::optional<int> ruleType, bool details) {
  return services->GetTemplateInfo(quest->oid, {}, details, expressions, ruleType);
}

Promise<Ref<PlxRuleProperty>> QuestController::GetPlayerQuestInfo(const List<String>& expressions,
                                                                  std::optional<int> ruleType) {
  return services->GetInstanceInfo(playerQuest->oid, playerQuest->questID, CurrentLocationId(), expressions, ruleType);
}

Promise<List<Ref<RuleData>>> QuestController::GetPlayerQuestData(const List<String>& expressions,
                                                                 RuleDataSourceType sourceType, bool details) {
  // Without services the promise itself is empty, here and in GetPlayerQuestRuleCount, so callers
  // must test it before use.
  if (!services) return nullptr;
  return services->GetInstanceData(playerQuest->oid, playerQuest->questID, CurrentLocationId(), expressions, details,
                                   static_cast<int>(sourceType));
}

Promise<int64_t> QuestController::GetPlayerQuestRuleCount(const String& expression, bool evaluation) {
  if (!services) return nullptr;
  return services->GetRuleCount(playerQuest->oid, playerQuest->questID, CurrentLocationId(), expression, evaluation,
                                {});
}

bool QuestController::HasRuleGroup(const char* key) const {
  return quest->ruleProperty && quest->ruleProperty->childrenGroup.Contains(key);
}

// Copies one group and leaves the others alone. A group already there wins, so when two fetches
// overlap the later answer changes nothing.
void QuestController::AdoptRuleGroup(const Ref<PlxRuleProperty>& source, const char* key) {
  if (HasRuleGroup(key) || !source || !source->childrenGroup.Contains(key)) return;
  if (!quest->ruleProperty) quest->ruleProperty = New<PlxRuleProperty>();
  quest->ruleProperty->childrenGroup.Set(key, source->childrenGroup.At(key));
}

Promise<List<Ref<RuledAssetSet>>> QuestController::GetAwardsSets() {
  if (!awards) {
    if (!HasRuleGroup(PlxRuleProperty::MAPS))
      AdoptRuleGroup(co_await GetQuestInfo({}, RuleType::RegularRules, true), PlxRuleProperty::MAPS);
    auto sets = List<Ref<RuledAssetSet>>::Create();
    if (HasRuleGroup(PlxRuleProperty::MAPS)) {
      sets = RulePropertyParser::GetAwards(quest->ruleProperty);
    } else {
      Log::Error("Missing awards on:{}", RulePropertyParser::GetHierarchy(quest));
    }
    co_await Templates()->Resolve(sets);
    // Tested again because another caller may have stored its list during the awaits. The first
    // list is kept, and both callers return it.
    if (!awards) awards = sets;
  }
  co_return awards;
}

Promise<List<Ref<RuledAsset>>> QuestController::GetAwards() {
  // A new list for each call, so a caller may reorder or trim it without touching the stored sets.
  auto assets = List<Ref<RuledAsset>>::Create();
  for (const auto& set : co_await GetAwardsSets()) assets.AddRange(set->ruledAssets);
  co_return assets;
}

Promise<List<Ref<RuledAssetSet>>> QuestController::GetNotCompletedAwardSets() {
  // Read from the instance's rules and not stored, so each call asks the server anew.
  const auto sets = RulePropertyParser::GetAwards(co_await GetPlayerQuestInfo({}));
  co_await Templates()->Resolve(sets);
  co_return sets;
}

// The expressions shape only the fetch. Once the unlock group is on the quest, later calls return
// the stored rules whatever they pass.
Promise<Ref<PlxRuleProperty>> QuestController::GetUnlockRules(List<String> expressions) {
  if (!HasRuleGroup(PlxRuleProperty::UNLOCK_MAPS))
    AdoptRuleGroup(co_await GetQuestInfo(expressions, RuleType::UnlockRules, true), PlxRuleProperty::UNLOCK_MAPS);
  co_return quest->ruleProperty;
}

Promise<List<Ref<RuledObject>>> QuestController::GetQuestRuledObjects(List<String> expressions, bool details,
                                                                      std::optional<int> ruleType) {
  // Without expressions, everything fetched so far is the answer; with them, only objects stored
  // under one of them. The server is asked when this finds nothing.
  auto known = expressions ? List<Ref<RuledObject>>::Create() : ruledObjects.Clone();
  for (const String& expression : expressions)
    known.AddRange(ruledObjects.Where([&](const auto& objective) { return objective->expression == expression; }));
  if (!known.IsEmpty()) co_return known;

  const auto fetched =
      RulePropertyParser::GetRuledObjects(co_await GetQuestInfo(expressions, ruleType, details), {}, false);
  ruledObjects.AddRange(fetched);
  co_return fetched;
}

Promise<List<Ref<RuledObject>>> QuestController::GetPlayerQuestRuledObjects(List<String> expressions,
                                                                            std::optional<int> ruleType) {
  co_return RulePropertyParser::GetRuledObjects(co_await GetPlayerQuestInfo(expressions, ruleType), {}, false);
}

Promise<QuestController::QuestItems> QuestController::GetQuestItems(List<PlxOID> playerIds,
                                                                    std::optional<int> ordinalStart,
                                                                    std::optional<int> ordinalEnd, bool closedQuest) {
  if (!playerQuest) co_return QuestItems::Create();
  // A function rather than a value, because it is asked again after the await, when another call
  // may have filled the cache.
  const auto isCached = [this] { return questItemCacheLoaded && UseCaching(); };
  if (!isCached()) {
    const PlxOID instance = playerQuest->oid;
    // Another asker while the whole list is on its way gets the same answer, rather than ask the server again and have
    // the number of calls depend on how soon the first answer came.
    const bool whole = playerIds.IsEmpty() && !ordinalStart && !ordinalEnd && !closedQuest;
    const bool coming = whole && questItemsComing && questItemsComing.IsPending() && questItemsComingFor == instance;
    const Promise<QuestItems> answer =
        coming ? questItemsComing : services->GetQuestItems(instance, playerIds, ordinalStart, ordinalEnd, closedQuest);
    if (whole && !coming) {
      questItemsComing = answer;
      questItemsComingFor = instance;
    }
    const QuestItems fetched = co_await answer;
    // The items of an instance that was let go of, or replaced, while they came are no counts of the current one.
    if (!playerQuest || playerQuest->oid != instance) co_return coming ? fetched.Clone() : fetched;
    // A cache filled in the meantime is left alone, since it may already hold counts that pushes
    // have changed.
    if (!isCached()) {
      questItemsCache.Clear();
      questItemsCache.AddRange(fetched);
      questItemCacheLoaded = true;
    }
    // ProcessQuestItems drops items collected before this moment.
    questItemCacheRefreshDate = PibbTime::Time();
  }
  co_return questItemsCache.Clone();
}

Promise<QuestController::QuestItems> QuestController::UpdateQuestItems(QuestItems updates) {
  const QuestItems returned = co_await services->UpdateQuestItems(updates);
  // This controller's cache is updated first, then others on the instance's channel are told. The
  // instance may have been let go of during the await, hence the test below.
  ApplyUpdatedQuestItems(returned);
  if (playerQuest) {
    NotificationService<Weak<QuestController>, QuestItems>::Notify(UpdatedItemsChannel(playerQuest->oid), this,
                                                                   returned);
  }
  co_return returned;
}

std::string QuestController::UpdatedItemsChannel(PlxOID instance) { return "QuestItemsUpdated" + instance.ToString(); }

void QuestController::ApplyUpdatedQuestItems(const QuestItems& items) {
  // Records are matched by their own id, not by objectId as in ProcessQuestItems, and unknown ones
  // are skipped. The change of 0 tells listeners that this is no gain.
  for (const auto& item : items) {
    const auto cached = questItemsCache.Find([&](const auto& each) { return each->oid == item->oid; });
    if (!cached) continue;
    cached->Copy(item);
    OnQuestItemUpdated.Raise(cached, 0);
  }
}

void QuestController::OnQuestItemsUpdatedElsewhere(Weak<QuestController> sender, QuestItems items) {
  // The sender applied the items before it notified, so its own message is skipped.
  if (sender.Get() != this) ApplyUpdatedQuestItems(items);
}

Promise<int> QuestController::GetQuestItemsCount(String hierarchy) {
  int count = 0;
  // Sums quantities, not entries: "Fish.Red" with 2 and "Fish.Blue" with 3 give 5 for "Fish".
  // Items without a template are left out.
  for (const auto& object : co_await GetQuestItems()) {
    if (object->item && object->item->name.Contains(hierarchy)) count += object->quantity;
  }
  co_return count;
}

// Makes the next GetQuestItems wait for the server again; stored awards and ruled objects stay.
void QuestController::InvalidateCaches() {
  questItemsCache.Clear();
  questItemCacheLoaded = false;
}

}  // namespace pelluna
