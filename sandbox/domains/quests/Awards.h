#pragma once

#include "protocol/model/awards/PlxQuestAwardElement.h"
#include "sandbox/server/Handler.h"

namespace pelluna::sandbox {

using Granted = List<Ref<PlxQuestAwardElement>>;

/// Something that a rule gives: `{stat: Coins, count: 50}` or `{item: Apple, attributes: AwardForceDisplay}`.
struct Award {
  PlxOID what;
  int count = 1;
  List<String> attributes;
};

/// What each event gives, by the event's name.
using EventAwards = OrderedMap<String, List<Award>>;

List<Award> ReadAwards(const Entry& entry);
EventAwards ReadEventAwards(const Entry& entry);

/// Puts awards into a player's purse and dock, and lists them for the answer. A pet's statistic goes to the current
/// pet. `sender` is the quest or item that gives them.
Granted Grant(Sandbox& sandbox, PlxOID player, const List<Award>& awards, PlxOID sender);

}  // namespace pelluna::sandbox
