#pragma once

#include "protocol/codec/Wire.h"
#include "sandbox/domains/quests/Journal.h"

namespace pelluna::sandbox {

/// The rules of a daily award (a quest with `days`): one claim a day, by the event "Do.Use", gives the awards of the
/// next day of its row, which starts again after its last day. The quest's objects tell the client how many days have
/// been collected ("Daily.Collectable") and whether today's is still to be claimed ("Daily.Spawn").
inline constexpr const char* kDailyClaimEvent = "Do.Use";
inline constexpr const char* kCollectedItem = "Daily.Collectable";
inline constexpr const char* kWaitingItem = "Daily.Spawn";

/// A player's progress along the rows of the daily awards, which outlives each day's instance.
struct DailyAwards : PlxTransportObject {
  static constexpr const char* kName = "dailyAwards";
  /// By the quest's hierarchy.
  Map<String, int> collected;
  /// The day of the latest claim, in days since the year 1.
  Map<String, int> claimedOn;

  void Fields(Wire& wire) override { wire(collected, claimedOn); }
};

/// The day's awards for a claim, and none for any other event or a second claim on one day.
Granted ClaimDay(Call& call, const QuestType& quest, Attempt& attempt, const String& event);
/// Brings the instance's two objects up to date.
void ShowDays(Call& call, Attempt& attempt);

}  // namespace pelluna::sandbox
