// The dates between which a quest runs (`starts`, `ends`): before them it is locked, after them it is offered no more,
// and whatever of it is still open then has run out of time and fails.

#include "sandbox/domains/quests/Windows.h"

#include <set>
#include <utility>
#include <vector>

#include "core/diagnostics/Failure.h"
#include "core/text/Text.h"
#include "core/time/Clock.h"
#include "protocol/model/notifications/PlxNotificationTypes.h"
#include "sandbox/domains/Notifications.h"
#include "sandbox/domains/players/Accounts.h"
#include "sandbox/domains/quests/Journal.h"
#include "sandbox/domains/quests/Rules.h"

namespace pelluna::sandbox {
namespace {

using Key = PlxRuleProperty;
using Tree = Ref<PlxRuleProperty>;

/// How the client reads a quest's dates: the rule's operator tells a start (">") from an end ("<").
constexpr const char* kDateRule = "System.Second@Stateful:Session@Evaluate:DateTime.Second";

Tree DateRule(const char* comparison, DateTime date, bool satisfied) {
  return RuleNode("Rule", {{Key::EXPRESSION, kDateRule},
                           {Key::OPERATOR, comparison},
                           {Key::COUNT_EXPRESSION, "Date.Of." + date.ToString("yyyy-MM-dd HH:mm")},
                           {Key::SATISFIED, satisfied ? "true" : "false"}});
}

/// A timed event whose prizes are exchanged ends with its exchange.
std::optional<DateTime> EndOf(const QuestType& quest) { return quest.ends ? quest.ends : quest.exchange.ends; }

/// The last moment at which the ends of the quests were looked at. Nothing is due until the clock passes one of them.
struct EndsSeen {
  std::optional<DateTime> until;
};

bool IsOpen(QuestState state) {
  return state == QuestState::AVAILABLE || state == QuestState::ACCEPTED || state == QuestState::STARTED;
}

/// The open instances of the quests that have ended, or of their steps, with their players.
std::vector<std::pair<PlxOID, Ref<Attempt>>> Overdue(Sandbox& sandbox, const std::set<PlxOID>& ended) {
  Catalogue& catalogue = sandbox.GetCatalogue();
  const auto isOverdue = [&](PlxOID questId) {
    for (auto quest = catalogue.Find(kQuests, questId); quest; quest = catalogue.Find(kQuests, quest->parentId)) {
      if (ended.contains(quest->oid)) return true;
    }
    return false;
  };
  std::vector<std::pair<PlxOID, Ref<Attempt>>> overdue;
  for (const PlxOID player : AllPlayers(sandbox)) {
    for (const Ref<Attempt>& attempt : sandbox.Saved().Of<Journal>(player).attempts) {
      if (IsOpen(attempt->State()) && isOverdue(attempt->record->questID)) overdue.emplace_back(player, attempt);
    }
  }
  return overdue;
}

/// Fails them, and tells a player who is signed in.
void Fail(Sandbox& sandbox, const std::vector<std::pair<PlxOID, Ref<Attempt>>>& overdue) {
  for (const auto& [player, attempt] : overdue) {
    attempt->SetState(QuestState::FAILED);
    if (!LoginOf(sandbox, player)) continue;
    const auto push = Notification(PlxNotificationTypes::QUEST_FAILED, player);
    push->Body()->objectID = push->Body()->sendingObjectID = attempt->record->oid;
    push->Body()->objectID2 = attempt->record->questID;
    sandbox.Push(player, push);
  }
}

const OnTick kRunOutOfTime([](Sandbox& sandbox) {
  EndsSeen& seen = sandbox.Live<EndsSeen>();
  const DateTime now = Clock::UtcNow();
  std::set<PlxOID> ended;
  for (const auto& quest : sandbox.GetCatalogue().All(kQuests)) {
    const std::optional<DateTime> end = EndOf(*quest);
    if (end && *end <= now && (!seen.until || *end > *seen.until)) ended.insert(quest->oid);
  }
  seen.until = now;
  if (ended.empty()) return;
  const auto overdue = Overdue(sandbox, ended);
  if (overdue.empty()) return;
  Guarded("the end of a quest's time", [&] { sandbox.Transact([&] { Fail(sandbox, overdue); }); });
});

}  // namespace

bool HasBegun(const QuestType& quest) { return !quest.starts || Clock::UtcNow() >= *quest.starts; }

bool HasEnded(const QuestType& quest) {
  const std::optional<DateTime> end = EndOf(quest);
  return end && Clock::UtcNow() >= *end;
}

List<Tree> DateWindow(const QuestType& quest) {
  const std::optional<DateTime> end = EndOf(quest);
  if (!quest.starts && !end) return {};
  const DateTime now = Clock::UtcNow();
  auto rules = List<Tree>::Create();
  if (quest.starts) rules.Add(DateRule(">", *quest.starts, now >= *quest.starts));
  if (end) rules.Add(DateRule("<", *end, now < *end));
  return {RuleNodeAbove(Key::AWARD_RULE_MAP, Key::RULE_SETS, {RuleNodeAbove("RuleSet", Key::RULES, rules)})};
}

}  // namespace pelluna::sandbox
