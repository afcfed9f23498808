#pragma once

#include <optional>

#include "core/time/DateTime.h"
#include "protocol/model/quests/PlxPlayerQuestObject.h"
#include "protocol/model/templates/PlxRuleProperty.h"
#include "sandbox/domains/quests/Awards.h"

namespace pelluna::sandbox {

struct Attempt;
struct QuestType;

/// What a player may trade a timed event's items for: the price in one of its items, and the prizes of which a claim
/// wins one.
struct ExchangeClaim {
  PlxOID price;
  int count = 1;
  List<Award> prizes;
};

/// A timed event's trading terms (docs/quests.md): its claims, the item that counts what was gathered today, and when
/// it ends.
struct ExchangeTerms {
  List<ExchangeClaim> claims;
  PlxOID tally;
  std::optional<DateTime> ends;
};

/// The claim that trades them in.
inline constexpr const char* kExchangeClaimEvent = "Do.Claim";

/// `exchange: {claims: [{price: ITEM, count: 5, prizes: [...]}, ...], tally: ITEM, ends: "2024-06-04 06:00"}`.
ExchangeTerms ReadExchange(const Entry& entry);
/// A map for each claim, its rule the claim's event and its awards the price, taken away, and the prizes.
List<Ref<PlxRuleProperty>> ExchangeMaps(Catalogue& catalogue, const QuestType& quest);
/// A claim takes the first claim not yet redeemed whose price the player holds, takes the price and gives one of its
/// prizes, which go round from one redemption to the next. Nothing when no claim can be paid.
Granted RedeemClaim(Call& call, Attempt& attempt);
/// Items gathered for the exchange also count on its tally, which starts again each day. Yields the tally, or none.
Ref<PlxPlayerQuestObject> Tally(Call& call, Attempt& attempt, PlxOID itemType, int count);

}  // namespace pelluna::sandbox
