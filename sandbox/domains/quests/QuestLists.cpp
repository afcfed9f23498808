// Which quests a player is offered, and which they have taken.

#include "core/time/Clock.h"
#include "protocol/messages/commands/quests/PlxQuestEventInProgressSvc.h"
#include "protocol/messages/queries/quests/PlxGetCmsMissionsSvc.h"
#include "protocol/messages/queries/quests/PlxGetPlayerMissionDetailSvc.h"
#include "protocol/messages/queries/quests/PlxGetPlayerMissionsSvc.h"
#include "protocol/messages/queries/quests/PlxGetPlayerQuestAction.h"
#include "protocol/messages/queries/quests/PlxGetPlayerQuestsByParentSvc.h"
#include "protocol/messages/queries/quests/PlxGetPublicQuestsByOIDsSvc.h"
#include "protocol/messages/queries/quests/PlxGetQuestAllFromParentSvc.h"
#include "protocol/messages/queries/quests/PlxGetQuestFromParentSvc.h"
#include "sandbox/domains/players/Accounts.h"
#include "sandbox/domains/quests/Rules.h"
#include "sandbox/domains/quests/Windows.h"

namespace pelluna::sandbox {
namespace {

constexpr const char* kGuestReminderType = "GuestAccountReminder";

/// What a query narrows the quests down to. What it leaves out matches all.
struct Filter {
  PlxOID parent;
  // A quest needs to lie under just one of these.
  List<String> hierarchies;
  String type;

  bool Matches(const QuestType& quest) const {
    const auto holds = [&](const String& above) {
      // The added dot limits the match to whole segments: "Pets" takes in "Pets" and "Pets.Dogs"
      // but not "PetsOld". An empty entry matches any quest, so handlers can wrap an unset
      // childHierarchy in a list of one without narrowing anything.
      return above.IsEmpty() || quest.hierarchy == above || quest.hierarchy.StartsWith(above + ".");
    };
    return (!parent || quest.parentId == parent) && (type.IsEmpty() || quest.questType == type) &&
           (hierarchies.IsEmpty() || hierarchies.Any(holds));
  }
};

/// Only a guest is reminded to make an account of their own.
bool IsFor(Call& call, const QuestType& quest) {
  // The account is read only for quests of the reminder type; others pass at once.
  return quest.questType != kGuestReminderType || call.My<Account>().guest;
}

List<Ref<PlxQuest>> Offered(Call& call, const Filter& filter, bool withLocked) {
  const Journal& journal = call.My<Journal>();
  auto quests = List<Ref<PlxQuest>>::Create();
  for (const auto& quest : call.GetCatalogue().All(kQuests)) {
    // Asking for locked quests lifts only the lock test. Quests that are used up or have ended
    // stay out either way.
    if (filter.Matches(*quest) && IsFor(call, *quest) && !journal.IsUsedUp(*quest) && !HasEnded(*quest) &&
        (withLocked || !journal.IsLocked(*quest)))
      quests.Add(DescribeQuest(call.GetCatalogue(), quest, journal));
  }
  // The order matters beyond display, since the handler for a single quest takes the first of this
  // list.
  quests.SortBy([](const auto& quest) { return quest->ordinal; });
  return quests;
}

/// The client asks for the open instances, or for those and the ones that are done.
List<Ref<PlxPlayerQuest>> Taken(Call& call, const Filter& filter, int action) {
  // The action arrives as a plain number, and any value other than this one gives the open
  // instances alone.
  const bool withDone = action == static_cast<int>(PlxGetPlayerQuestAction::ACTIVE_AND_CLOSED);
  const Journal& journal = call.My<Journal>();
  auto records = List<Ref<PlxPlayerQuest>>::Create();
  for (const auto& attempt : journal.attempts) {
    // An attempt whose quest is not in the catalogue is left out, as there is nothing to match the
    // filter against.
    const auto quest = call.GetCatalogue().Find(kQuests, attempt->record->questID);
    // A closed attempt is listed only when done ones are wanted and the journal counts its quest
    // as used up. The closed attempt of a quest that can still be taken again therefore stays
    // hidden.
    if (quest && filter.Matches(*quest) && (!attempt->IsClosed() || (withDone && journal.IsUsedUp(*quest))))
      records.Add(attempt->record);
  }
  return records;
}

const Handler<PlxGetQuestAllFromParentSvc> kGetOfParent([](Call& call, auto& request, auto& answer) {
  answer.quests =
      Offered(call, {request.parentId, {request.childHierarchy}, request.childQuestType}, request.returnLocked);
});

const Handler<PlxGetQuestFromParentSvc> kGetFirst([](Call& call, auto& request, auto& answer) {
  // Gives the unlocked quest with the lowest ordinal: of ordinals 3, 1 and 2 with 1 locked, the
  // answer is 2. When nothing matches, the answer holds the default value.
  answer.quest = Offered(call, {request.parentId, {request.childHierarchy}, request.questType}, false).FirstOrDefault();
});

const Handler<PlxGetCmsMissionsSvc> kGetByHierarchy([](Call& call, auto& request, auto& answer) {
  // The empty first value leaves the parent open, so quests match at any depth below the
  // hierarchies.
  answer.missions = Offered(call, {{}, request.hierarchies, request.questType}, request.returnLocked);
});

const Handler<PlxGetPublicQuestsByOIDsSvc> kGetByIds([](Call& call, auto& request, auto& answer) {
  // A lookup by id skips the tests for offers, so locked, used-up and ended quests are described
  // too.
  for (const auto& quest : call.GetCatalogue().FindAll(kQuests, request.oids))
    answer.quests.Add(DescribeQuest(call.GetCatalogue(), quest, call.My<Journal>()));
});

const Handler<PlxGetPlayerQuestsByParentSvc> kGetTakenOfParent([](Call& call, auto& request, auto& answer) {
  answer.playerQuests =
      Taken(call, {request.parentID, {request.childHierarchy}, request.childQuestType}, request.action);
});

/// A player holds the collections that are asked for from the start, such as their emojis, under way.
void HoldCollections(Call& call, const Filter& filter) {
  for (const auto& quest : call.GetCatalogue().All(kQuests)) {
    // Any attempt that the journal already returns for the quest stops a new one, which makes it
    // harmless to run this on each query.
    if (!quest->holds || !filter.Matches(*quest) || call.My<Journal>().OfQuest(quest->oid)) continue;
    const auto attempt = Begin(call, *quest);
    // The attempt goes straight to started without an accept request from the client, so both
    // dates are set here to the same moment.
    attempt->SetState(QuestState::STARTED);
    attempt->record->acceptedDate = attempt->record->startedDate = Clock::UtcNow();
  }
}

const Handler<PlxGetPlayerMissionsSvc> kGetTakenByHierarchy([](Call& call, auto& request, auto& answer) {
  // Runs before the list is built, so that collections begun now are in the same answer. Without
  // hierarchies the filter would match every collection and begin them all, hence the test.
  if (!request.hierarchies.IsEmpty()) HoldCollections(call, {{}, request.hierarchies});
  answer.playerMissions = Taken(call, {{}, request.hierarchies}, request.action);
});

const Handler<PlxGetPlayerMissionDetailSvc> kGetSteps([](Call& call, auto& request, auto& answer) {
  answer.playerMission = call.My<Journal>().Get(request.playerMissionID)->record;
  // The mission's quest serves as the parent in the filter, so the steps are the player's attempts
  // at its child quests. Done steps are asked for as well: with one step open and two used up, all
  // three are listed.
  answer.playerMissionSteps =
      Taken(call, {answer.playerMission->questID}, static_cast<int>(PlxGetPlayerQuestAction::ACTIVE_AND_CLOSED));
});

// No quest here runs on a schedule, so there is never one to announce.
const Handler<PlxQuestEventInProgressSvc> kAnnounceEvents([](Call&, auto&, auto&) {});

}  // namespace
}  // namespace pelluna::sandbox
