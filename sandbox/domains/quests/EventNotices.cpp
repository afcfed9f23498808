// The notice that a timed event is over, which its players hear at its end while they play.

#include <algorithm>
#include <optional>
#include <vector>

#include "core/data/Json.h"
#include "core/diagnostics/Failure.h"
#include "core/system/Files.h"
#include "core/time/Clock.h"
#include "protocol/model/notifications/PlxNotificationTypes.h"
#include "protocol/model/templates/AssetKinds.h"
#include "protocol/model/templates/PlxAsset.h"
#include "sandbox/Sandbox.h"
#include "sandbox/domains/Notifications.h"
#include "sandbox/domains/players/Accounts.h"
#include "sandbox/domains/quests/Journal.h"
#include "sandbox/domains/quests/QuestType.h"

namespace pelluna::sandbox {
namespace {

/// The kind of scheduled activity that says that an event has ended: its settings' `schedulingMessageEnd`.
constexpr int kEnded = 1;

/// The events whose end was still to come when the sandbox started, the soonest last.
struct EventsEnding {
  std::vector<std::pair<DateTime, PlxOID>> due;
};

/// The event's text for its end, from its settings as delivered; empty when it has none.
String EndText(const Sandbox& sandbox, const QuestType& quest) {
  const std::string& folder = sandbox.GetSettings().deliveredFolder;
  const auto assets = quest.assetMap ? quest.assetMap.Get(AssetKinds::kJson) : List<Ref<PlxAsset>>();
  if (folder.empty() || !assets || assets.IsEmpty()) return {};
  const auto text = Files::TryReadText(Files::Join(folder, assets[0]->cdnId.View()));
  return text ? Json::Parse(*text)["schedulingMessageEnd"].AsString() : String();
}

void TellEnded(Sandbox& sandbox, PlxOID questId) {
  const auto quest = sandbox.GetCatalogue().Find(kQuests, questId);
  if (!quest) return;
  const auto push = Notification(PlxNotificationTypes::SCHEDULED_EVENT, {});
  push->Body()->objectID2 = questId;
  push->Body()->quantity = kEnded;
  // What a client shows when the notice waited for a place to show it in.
  push->Body()->source = EndText(sandbox, *quest);
  for (const PlxOID player : AllPlayers(sandbox)) {
    if (LoginOf(sandbox, player) && sandbox.Saved().Of<Journal>(player).OfQuest(questId)) sandbox.Push(player, push);
  }
}

const OnStart kAwaitEnds([](Sandbox& sandbox) {
  auto& due = sandbox.Live<EventsEnding>().due;
  const DateTime now = Clock::UtcNow();
  for (const auto& quest : sandbox.GetCatalogue().All(kQuests)) {
    if (quest->exchange.ends && *quest->exchange.ends > now) due.emplace_back(*quest->exchange.ends, quest->oid);
  }
  std::sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
});

// Those who took part in an event hear that it is over, as it ends.
const OnTick kTellWhenEventsEnd([](Sandbox& sandbox) {
  auto& due = sandbox.Live<EventsEnding>().due;
  const DateTime now = Clock::UtcNow();
  while (!due.empty() && due.back().first <= now) {
    const PlxOID quest = due.back().second;
    due.pop_back();
    Guarded("an event ending", [&] { sandbox.Transact([&] { TellEnded(sandbox, quest); }); });
  }
});

}  // namespace
}  // namespace pelluna::sandbox
