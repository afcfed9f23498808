/*
 * Hands out one day's awards per claim and shows the player's progress through two objects of the
 * quest instance. Progress is kept by the quest's hierarchy, not by the instance, so a new
 * instance carries on where the last one stopped.
 */
#include "sandbox/domains/quests/DailyAwards.h"

#include "core/time/Clock.h"
#include "sandbox/domains/things/Inventory.h"

namespace pelluna::sandbox {
namespace {

// Whole days in UTC, so a new claim opens at midnight UTC.
int Today() { return (Clock::UtcNow() - DateTime(1, 1, 1)).Days(); }

bool IsClaimedToday(const DailyAwards& progress, const QuestType& quest) {
  // The default of -1 matches no day, so a quest never claimed counts as open.
  return progress.claimedOn.Get(quest.hierarchy, -1) == Today();
}

}  // namespace

Granted ClaimDay(Call& call, const QuestType& quest, Attempt& attempt, const String& event) {
  if (quest.days.IsEmpty() || event != kDailyClaimEvent) return Granted::Create();
  DailyAwards& progress = call.My<DailyAwards>();
  Require(!IsClaimedToday(progress, quest), PlxUserAC::QUEST_ALREADY_COMPLETED);
  // In a row of 7 days, a stored 7 gives index 0 and is then stored as 1.
  const int day = progress.collected.Get(quest.hierarchy) % quest.days.Count();
  progress.collected[quest.hierarchy] = day + 1;
  progress.claimedOn[quest.hierarchy] = Today();
  // Reads the progress, so it has to follow both writes above.
  ShowDays(call, attempt);
  return Grant(call.sandbox, call.player, quest.days[day], attempt.record->oid);
}

void ShowDays(Call& call, Attempt& attempt) {
  const auto quest = TypeOf(call.sandbox, attempt);
  if (quest->days.IsEmpty()) return;
  const DailyAwards& progress = call.My<DailyAwards>();
  Catalogue& catalogue = call.GetCatalogue();
  // The row starts again once its last day has been collected.
  const int collected = progress.collected.Get(quest->hierarchy) % quest->days.Count();
  attempt.ObjectOf(call.sandbox, catalogue.IdOf(kItems, kCollectedItem))->quantity = collected;
  attempt.ObjectOf(call.sandbox, catalogue.IdOf(kItems, kWaitingItem))->quantity =
      IsClaimedToday(progress, *quest) ? 0 : 1;
}

}  // namespace pelluna::sandbox
