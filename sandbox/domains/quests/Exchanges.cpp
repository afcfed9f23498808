/*
 * Reads a quest's trading terms, turns them into award rule maps and carries out the trades.
 * ReadExchange yields the claims that the other functions walk in list order, so a claim's place
 * in the list is what identifies it. RedeemClaim and Tally keep their state in the attempt: the
 * redeemed marks and the tally's day among its events, the item counts among its objects.
 */
#include "sandbox/domains/quests/Exchanges.h"

#include "core/text/Text.h"
#include "core/time/Clock.h"
#include "sandbox/domains/Notifications.h"
#include "sandbox/domains/quests/Journal.h"
#include "sandbox/domains/quests/Rules.h"
#include "sandbox/domains/things/Inventory.h"

namespace pelluna::sandbox {
namespace {

using Key = PlxRuleProperty;
using Tree = Ref<PlxRuleProperty>;

constexpr const char* kClaimSet = "Event.Do.Claim";
/// Where the sandbox keeps, among a quest's events, which claims have been redeemed and the tally's day.
constexpr const char* kRedeemed = "Exchange.Redeemed.{}";
constexpr const char* kTallyDay = "Exchange.TallyDay";

// Whole days since 1 January 2000 in UTC, a number that fits among the int event counts: 31
// January 2000 gives 30.
int Today() { return (Clock::UtcNow().Date() - DateTime(2000, 1, 1)).Days(); }

}  // namespace

ExchangeTerms ReadExchange(const Entry& entry) {
  ExchangeTerms terms;
  if (!entry) return terms;
  for (const Entry& line : entry["claims"].Items()) {
    // A missing count means 1, while a written 0 is refused below. RedeemClaim needs the prizes
    // not to be empty, as it takes a remainder by their number.
    ExchangeClaim claim{kItems.Id(line["price"]), line["count"].Int(1), ReadAwards(line["prizes"])};
    if (!claim.price || claim.count < 1 || claim.prizes.IsEmpty())
      throw FormatError("a claim names its price, a count above 0 and its prizes");
    terms.claims.Add(claim);
  }
  terms.tally = kItems.Id(entry["tally"]);
  if (const Entry ends = entry["ends"]) terms.ends = ends.Date();
  return terms;
}

List<Tree> ExchangeMaps(Catalogue& catalogue, const QuestType& quest) {
  auto maps = List<Tree>::Create();
  for (const ExchangeClaim& claim : quest.exchange.claims) {
    const Tree rule = RuleNode("Rule", {{Key::EXPRESSION, kClaimSet}, {Key::COUNT, "1"}});
    const Tree map = AwardRuleMap(catalogue, maps.Count(), {rule}, claim.prizes);
    // The price is an award with a negative count, put in front of the prizes: a price of 5 items
    // becomes -5.
    const Tree price = RuleNode("Award", {{Key::COUNT, std::to_string(-claim.count)},
                                          {Key::TEMPLATE_IDS, fmt::format("[{}]", claim.price.ToLong())},
                                          {Key::TEMPLATE_EXRESSION, catalogue.NameOf(claim.price)}});
    map->childrenGroup[Key::AWARD_SETS].First()->childrenGroup[Key::AWARDS].Insert(0, price);
    maps.Add(map);
  }
  return maps;
}

Granted RedeemClaim(Call& call, Attempt& attempt) {
  const auto quest = TypeOf(call.sandbox, attempt);
  const List<ExchangeClaim>& claims = quest->exchange.claims;
  for (int index = 0; index < claims.Count(); ++index) {
    const ExchangeClaim& claim = claims[index];
    // The first claim's mark is "Exchange.Redeemed.0". Putting a new claim in front of others
    // shifts the marks that running instances already hold.
    const String redeemed = fmt::format(kRedeemed, index);
    if (attempt.events.Get(redeemed) > 0 || attempt.Quantity(claim.price) < claim.count) continue;
    const auto held = attempt.ObjectOf(call.sandbox, claim.price);
    held->quantity -= claim.count;
    attempt.events[redeemed] = 1;
    // The client hears of the price as of any change to a quest item.
    const auto push = Notification(PlxNotificationTypes::QUEST_ITEM_COLLECTED, call.player);
    push->Body()->objectID = held->oid;
    push->Body()->objectID2 = claim.price;
    push->Body()->sendingObjectID = attempt.record->oid;
    push->Body()->quantity = -claim.count;
    push->Body()->currentServerTime = std::nullopt;
    call.sandbox.Push(call.player, push);
    // This claim is already counted among the quest's events.
    const int before = std::max(0, attempt.events.Get(kExchangeClaimEvent) - 1);
    // With 2 prizes, claim events 1, 2 and 3 lead to prizes 0, 1 and 0.
    const Award& prize = claim.prizes[before % claim.prizes.Count()];
    return Grant(call.sandbox, call.player, {prize}, attempt.record->oid);
  }
  return Granted::Create();
}

Ref<PlxPlayerQuestObject> Tally(Call& call, Attempt& attempt, PlxOID itemType, int count) {
  const auto quest = TypeOf(call.sandbox, attempt);
  if (!quest->exchange.tally || count <= 0) return nullptr;
  if (!quest->exchange.claims.Any([&](const ExchangeClaim& claim) { return claim.price == itemType; })) return nullptr;
  const auto tally = attempt.ObjectOf(call.sandbox, quest->exchange.tally);
  // The stored day has to be compared before it is overwritten. A tally of 7 from yesterday
  // becomes 3 when 3 are gathered today, and 5 after 2 more.
  if (attempt.events.Get(kTallyDay) != Today()) tally->quantity = 0;
  attempt.events[kTallyDay] = Today();
  tally->quantity = AddCapped(tally->quantity, count);
  return tally;
}

}  // namespace pelluna::sandbox
