// What moves a started quest on: events, quest items, contributions and payments.

#include <cmath>

#include "core/text/Parse.h"
#include "protocol/messages/commands/inventory/PlxContributeItemSvc.h"
#include "protocol/messages/commands/quests/PlxAddEventSvc.h"
#include "protocol/messages/commands/quests/PlxAddQuestItemSvc.h"
#include "protocol/messages/commands/quests/PlxUpdateQuestItemSvc.h"
#include "protocol/messages/commands/stores/PlxPurchaseQuestSvc.h"
#include "protocol/messages/queries/quests/PlxGetQuestItemsSvc.h"
#include "protocol/messages/world/pushes/PlxDestroyObjectNotify.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/players/PlxTier.h"
#include "sandbox/domains/Notifications.h"
#include "sandbox/domains/pets/Cribs.h"
#include "sandbox/domains/places/Presence.h"
#include "sandbox/domains/places/Visits.h"
#include "sandbox/domains/players/Accounts.h"
#include "sandbox/domains/players/Pets.h"
#include "sandbox/domains/players/Stats.h"
#include "sandbox/domains/quests/Contests.h"
#include "sandbox/domains/quests/DailyAwards.h"
#include "sandbox/domains/quests/FamilyScores.h"
#include "sandbox/domains/quests/Games.h"
#include "sandbox/domains/quests/Mailbox.h"
#include "sandbox/domains/quests/Matches.h"
#include "sandbox/domains/quests/PetRequests.h"
#include "sandbox/domains/quests/Rules.h"
#include "sandbox/domains/quests/Seasons.h"
#include "sandbox/domains/things/Harvests.h"
#include "sandbox/domains/things/Inventory.h"

namespace pelluna::sandbox {
namespace {

int ReadCount(Call& call, const Ref<PlxEncryptedString>& text) {
  return *Require(Parse::TryInt(call.sandbox.Decrypt(text)), PlxAC::INPUT);
}

void Collect(Call& call, Attempt& attempt, PlxOID itemType, int count);

/// What a quest with a buyer has found goes into the dock.
Granted KeepFinds(Call& call, const Attempt& attempt) {
  List<Award> finds;
  for (const auto& object : attempt.objects) {
    if (object->quantity > 0) finds.Add({object->objectId, object->quantity});
  }
  return Grant(call.sandbox, call.player, finds, attempt.record->oid);
}

/// Lets a quest with a buyer begin finding again: what it found is gone, as the client hears, and so are its events,
/// so that it never completes.
void ForgetFinds(Call& call, Attempt& attempt) {
  for (const auto& object : attempt.objects) {
    if (object->quantity > 0) Collect(call, attempt, object->objectId, -object->quantity);
  }
  attempt.events = Map<String, int>::Create();
}

Granted OnQuestEvent(Call& call, Attempt& attempt, const String& event, int count) {
  const auto quest = TypeOf(call.sandbox, attempt);
  // What a quest hands out when asked, it hands out only so often.
  Require(event != "Do.Harvest" || quest->harvests == 0 || attempt.events.Get(event) + count <= quest->harvests,
          PlxUserAC::EVENT_INVALID);
  attempt.events[event] = AddCapped(attempt.events.Get(event), count);
  Granted granted = Grant(call.sandbox, call.player, quest->eventAwards.Get(event), attempt.record->oid);
  // A game for several pays as it is closed after the play.
  if (quest->game && !quest->isMultiplayer && event == kFinishEvent)
    granted.AddRange(FinishPlay(call.sandbox, *quest, attempt));
  granted.AddRange(ClaimDay(call, *quest, attempt, event));
  if (quest->buyer && event == kKeepEvent) granted.AddRange(KeepFinds(call, attempt));
  if (quest->buyer && (event == kKeepEvent || event == kResetEvent)) ForgetFinds(call, attempt);
  if (!quest->exchange.claims.IsEmpty() && event == kExchangeClaimEvent) granted.AddRange(RedeemClaim(call, attempt));
  CheckGoals(call.sandbox, attempt);
  if (const auto match = MatchOf(call.sandbox, attempt.record->oid); match && event == kFinishEvent)
    FinishInMatch(call.sandbox, *match, call.player);
  return granted;
}

/// The players of a shared instance hear of one another's events, with the text that the sender attached.
void Broadcast(Call& call, const Match& match, const PlxAddEventSvc::PlxRequest& request, int count) {
  const auto push = Notification(PlxNotificationTypes::QUEST_EVENT_COLLECTED, call.player);
  push->Body()->objectID = push->Body()->sendingObjectID = match.instance;
  push->Body()->objectID2 = request.eventObjectID;
  push->Body()->quantity = count;
  push->Body()->source = request.dynamicAttributes.FirstOrDefault();
  PushToMatch(call.sandbox, match, push);
}

/// In a shared game the other players see each player's running counts. What the end of a play reports replaces.
bool IsReported(Catalogue& catalogue, PlxOID itemType) {
  for (const char* name : {"Game.Group.Score", "Game.Group.Level", "Game.Group.ExitFlag", "Game.Difficulty"}) {
    if (catalogue.IdOf(kItems, name) == itemType) return true;
  }
  return false;
}

void UseUp(Call& call, const PlxPlayerItem& item) {
  const PlxOID holder = item.parentPioId ? item.parentPioId : item.playerMazeId;
  const auto push =
      New<PlxDestroyObjectNotify>(holder, item.oid, item.itemID, call.player, nullptr, item.playerMazeId, 0);
  call.My<Inventory>().Take(item.oid, 1);
  if (!holder) return;
  call.sandbox.Push(call.player, push);
  PushToVisitors(call.sandbox, call.player, push);
}

void Feed(Call& call, PlxOID itemType) {
  const auto& feeds = call.GetCatalogue().Find(kItems, itemType)->feeds;
  const PlxOID pet = call.My<Pets>().current;
  if (feeds.IsEmpty() || !pet) return;
  for (const auto& [stat, change] : feeds) ChangeCare(call.sandbox, call.player, stat, change, pet);
}

/// A pick box gives what was chosen from it as it is used up, and cannot be used up before a choice.
List<Award> TakePick(Call& call, const PlxPlayerItem& box, const ItemRules& rules) {
  if (rules.choices.IsEmpty()) return {};
  auto& picks = call.My<BoxPicks>().picks;
  const auto pick = picks.Find([&](const auto& pair) { return pair->a == box.oid; });
  Require(pick != nullptr, PlxUserAC::ITEM_INVALID);
  const PlxOID chosen(pick->b.value_or(0));
  picks.RemoveAll([&](const auto& pair) { return pair->a == box.oid; });
  return rules.choices.Where([&](const Award& choice) { return choice.what == chosen; });
}

Granted OnItemEvent(Call& call, PlxOID itemId, const String& event) {
  const Ref<PlxPlayerItem> item = call.My<Inventory>().Item(itemId);
  const auto rules = RulesOfItem(call.GetCatalogue(), item->itemID);
  const List<Award> picked = rules && event == "Do.FullDecay" ? TakePick(call, *item, *rules) : List<Award>();
  // Food that a pet has eaten is gone, whether or not it has rules.
  const bool isConsumable = call.GetCatalogue().Find(kItems, item->itemID)->isConsumable;
  if ((rules || isConsumable) && event == "Do.FullDecay") UseUp(call, *item);
  if (isConsumable && event == "Do.FullDecay") FeedRequests(call, item->itemID);
  // Only the current pet eats what is dropped on it.
  if (event == "Do.FullDecay") Feed(call, item->itemID);
  if (event == "Do.Harvest" || event == "Do.SuperHarvest") Harvest(call, itemId);
  Granted granted = Grant(call.sandbox, call.player, rules ? rules->eventAwards.Get(event) : nullptr, itemId);
  for (const auto& element : Grant(call.sandbox, call.player, picked, itemId)) granted.Add(element);
  return granted;
}

/// Adds quest items that the client did not add itself, and tells it.
void Collect(Call& call, Attempt& attempt, PlxOID itemType, int count) {
  const auto object = attempt.ObjectOf(call.sandbox, itemType);
  object->quantity = AddCapped(object->quantity, count);
  const auto push = Notification(PlxNotificationTypes::QUEST_ITEM_COLLECTED, call.player);
  push->Body()->objectID = object->oid;
  push->Body()->objectID2 = itemType;
  push->Body()->sendingObjectID = attempt.record->oid;
  push->Body()->quantity = count;
  // The client drops an item that seems older than its last reading, and its clock is only close to ours.
  push->Body()->currentServerTime = std::nullopt;
  call.sandbox.Push(call.player, push);
}

/// A find is claimed from a dig, even once the digging is over: slag is traded in, and a gem goes to the quest that
/// buys it, which begins for it when it is not under way.
Granted ClaimFind(Call& call, Attempt& dig, PlxOID item, int count) {
  const auto found = call.GetCatalogue().Find(kItems, item);
  Require(found && count >= 1 && dig.Quantity(item) >= count, PlxUserAC::EVENT_INVALID);
  Collect(call, dig, item, -count);
  Granted granted = Granted::Create();
  if (found->IsAGem()) {
    const auto buyer =
        Require(call.GetCatalogue().Find(kQuests, TypeOf(call.sandbox, dig)->claimsTo), PlxUserAC::QUEST_NOT_IN_CMS);
    Ref<Attempt> offer = call.My<Journal>().OfQuest(buyer->oid);
    if (!offer || offer->State() != QuestState::STARTED) offer = Begin(call, *buyer);
    CollectInto(call.sandbox, call.player, *offer, item, count);
  }
  // A dig that is over and has nothing left to claim closes, so that the next visit digs anew.
  if (dig.State() == QuestState::COMPLETED && dig.objects.All([](const auto& object) { return object->quantity <= 0; }))
    granted.AddRange(Redeem(call.sandbox, call.player, dig));
  return granted;
}

const Handler<PlxAddEventSvc> kAddEvent([](Call& call, auto& request, auto& answer) {
  const String event = Require(call.sandbox.Decrypt(request.eventID), PlxUserAC::EVENT_INVALID);
  const int count = ReadCount(call, request.count);
  Require(count >= 0, PlxAC::INPUT);
  const PlxOID target = request.targetObjectID;
  answer.questAwardElements = Granted::Create();
  if (target.ObjectType() == PlxZqObjectTypes::PLAYER_QUEST && event == kClaimEvent) {
    const auto dig = call.My<Journal>().Get(target);
    if (TypeOf(call.sandbox, *dig)->claimsTo) {
      answer.questAwardElements = ClaimFind(call, *dig, request.eventObjectID, count);
      return;
    }
  }
  if (target.ObjectType() == PlxZqObjectTypes::PLAYER_QUEST) {
    const auto attempt = call.My<Journal>().Started(target);
    UseUpClaimedAward(call, *attempt, event, request.eventObjectID);
    answer.questAwardElements = OnQuestEvent(call, *attempt, event, count);
    const auto match = MatchOf(call.sandbox, target);
    if (match && request.broadcast) Broadcast(call, *match, request, count);
    if (const auto party = PartyOf(call.sandbox, target); party && (request.broadcast || event == kFinishEvent))
      BroadcastToParty(call, *party, event, request.eventObjectID, count);
  }
  if (target.ObjectType() == PlxZqObjectTypes::INVENTORY) answer.questAwardElements = OnItemEvent(call, target, event);
  if (target.ObjectType() == PlxZqObjectTypes::NPC) answer.questAwardElements = OnVisitorEvent(call, target, event);
});

// A game reports values, such as its score, which replace the last ones. Other quests gather.
/// A choice made from a pick box that the player owns, kept until the box is used up. False for any other call.
bool ChooseFromBox(Call& call, const PlxAddQuestItemSvc::PlxRequest& request) {
  if (request.playerQuestId.ObjectType() != PlxZqObjectTypes::INVENTORY) return false;
  const Ref<PlxPlayerItem> box = call.My<Inventory>().Item(request.playerQuestId);
  const auto rules = RulesOfItem(call.GetCatalogue(), box->itemID);
  Require(rules && rules->choices.Any([&](const Award& choice) { return choice.what == request.itemInstanceID; }),
          PlxUserAC::ITEM_INVALID);
  auto& picks = call.My<BoxPicks>().picks;
  picks.RemoveAll([&](const auto& pair) { return pair->a == box->oid; });
  picks.Add(New<PlxOIDLongPair>(box->oid, request.itemInstanceID.ToLong()));
  return true;
}

const Handler<PlxAddQuestItemSvc> kAddItem([](Call& call, auto& request, auto& answer) {
  if (ChooseFromBox(call, request)) return;
  const auto attempt = call.My<Journal>().Started(request.playerQuestId);
  Require(call.GetCatalogue().Find(kItems, request.itemId), PlxUserAC::ITEM_INVALID);
  const auto claimed = ClaimSeasonLevel(call, *attempt, request.itemId);
  const int count = std::max(0, ReadCount(call, request.count));
  const Granted scored = ClaimScoreLevel(call, *TypeOf(call.sandbox, *attempt), *attempt, request.itemId);
  const auto object = attempt->ObjectOf(call.sandbox, request.itemId);
  const auto match = MatchOf(call.sandbox, attempt->record->oid);
  const bool gathers = match ? !IsReported(call.GetCatalogue(), request.itemId) : !TypeOf(call.sandbox, *attempt)->game;
  object->quantity = gathers ? AddCapped(object->quantity, count) : count;
  CheckGoals(call.sandbox, *attempt);
  CountCribCare(call, *TypeOf(call.sandbox, *attempt), request.itemId, request.placedNpcId);
  if (match && gathers) {
    const auto push = Notification(PlxNotificationTypes::QUEST_ITEM_COLLECTED, call.player);
    push->Body()->objectID = object->oid;
    push->Body()->objectID2 = request.itemId;
    push->Body()->sendingObjectID = match->instance;
    push->Body()->quantity = count;
    push->Body()->currentServerTime = std::nullopt;
    for (const PlxOID other : match->players.Where([&](PlxOID each) { return each != call.player; }))
      call.sandbox.Push(other, push);
  }
  answer.questInventory = {object};
  if (const auto tally = gathers ? Tally(call, *attempt, request.itemId, count) : nullptr)
    answer.questInventory.Add(tally);
  // What the quest gives for its `events` of the item's name, once for each call.
  const auto quest = TypeOf(call.sandbox, *attempt);
  const String itemName = call.GetCatalogue().NameOf(request.itemId);
  answer.questAwardElements =
      claimed ? *claimed : Grant(call.sandbox, call.player, quest->eventAwards.Get(itemName), attempt->record->oid);
  answer.questAwardElements.AddRange(scored);
});

/// A collection quest gains an object for each item of its category that the player has come to own.
void GatherHeld(Call& call, Attempt& attempt) {
  const auto quest = TypeOf(call.sandbox, attempt);
  if (!quest->holds) return;
  for (const auto& owned : call.My<Inventory>().items) {
    const auto type = call.GetCatalogue().Find(kItems, owned->itemID);
    if (!type || !type->itemCategories.Any([&](const auto& category) { return category->oid == quest->holds; }))
      continue;
    if (attempt.objects.Any([&](const auto& each) { return each->objectId == owned->itemID; })) continue;
    const auto object = attempt.ObjectOf(call.sandbox, owned->itemID);
    object->quantity = 1;
    object->ordinal = quest->arranged.IndexOf(owned->itemID) + 1;
  }
}

const Handler<PlxGetQuestItemsSvc> kGetItems([](Call& call, auto& request, auto& answer) {
  const PlxOID id = request.playerQuestId;
  const bool isInstance = id.ObjectType() == PlxZqObjectTypes::PLAYER_QUEST;
  const auto match = isInstance ? MatchOf(call.sandbox, id) : nullptr;
  if (isInstance && !match) GatherHeld(call, *call.My<Journal>().Get(id));
  if (isInstance && !match) ShowDays(call, *call.My<Journal>().Get(id));
  if (isInstance && !match) {
    const auto quest = TypeOf(call.sandbox, *call.My<Journal>().Get(id));
    if (quest->isContest) {
      answer.playerQuestObjects = ContestEntries(call.sandbox, *quest, request);
      return;
    }
  }
  auto objects = !isInstance ? GameStats(call.sandbox, call.player, id)
                 : match     ? ItemsOfMatch(call.sandbox, *match)
                             : call.My<Journal>().Get(id)->objects;
  if (match) {
    Require(match->everyone.Contains(call.player), PlxUserAC::PLAYER_QUEST_INVALID);
    if (!request.playerIDs.IsEmpty())
      objects = objects.Where([&](const auto& each) { return request.playerIDs.Contains(each->playerId); });
  }
  answer.playerQuestObjects = objects.Where([&](const auto& object) {
    return object->ordinal >= request.ordinalStart.value_or(object->ordinal) &&
           object->ordinal <= request.ordinalEnd.value_or(object->ordinal);
  });
});

// The client may arrange its quest items, but not change how many it has.
const Handler<PlxUpdateQuestItemSvc> kUpdateItems([](Call& call, auto& request, auto& answer) {
  for (const auto& update : request.items) {
    const auto attempt = call.My<Journal>().Get(Require(update, PlxAC::INPUT)->playerQuestId);
    const auto object = Require(WithId(attempt->objects, update->oid), PlxUserAC::QUEST_INVENTORY_INVALID);
    object->ordinal = update->ordinal;
    object->objectPosition = update->objectPosition;
    answer.returnItems.Add(object);
  }
});

const Handler<PlxContributeItemSvc> kContribute([](Call& call, auto& request, auto&) {
  const auto attempt = call.My<Journal>().Started(request.playerQuestID);
  const List<Goal> goals = TypeOf(call.sandbox, *attempt)->goals;
  for (const auto& stack : request.playerItemsMap) {
    const PlxOID itemType = call.My<Inventory>().LooseItem(Require(stack, PlxAC::INPUT)->a)->itemID;
    Require(goals.Any([&](const Goal& goal) { return goal.object == itemType; }), PlxUserAC::ITEM_INVALID);
    call.My<Inventory>().Take(stack->a, stack->b.value_or(0));
    Collect(call, *attempt, itemType, *stack->b);
  }
  CheckGoals(call.sandbox, *attempt);
});

/// What the client tells the player that the units cost: the quest's price for each, less the discount of the player's
/// tier, in single precision as the client reckons it. A challenge's step rounds it to the nearest whole number with
/// halves to even; anything else, as a collection or a season, rounds it up.
int64_t CostOf(Call& call, const QuestType& quest, int units) {
  const auto tier = call.GetCatalogue().Find(kTiers, call.My<Account>().tier);
  const float factor = 1.0f - static_cast<float>(tier ? tier->purchaseDiscount : 0) / 100.0f;
  const float price = factor * quest.epoints * static_cast<float>(units);
  const auto parent = quest.parentId ? call.GetCatalogue().Find(kQuests, quest.parentId) : nullptr;
  const bool isStep = parent && (parent->questType == "Challenge" || parent->questType == "MultiplayerChallenge");
  // The default rounding mode rounds halves to even.
  return static_cast<int64_t>(isStep ? std::nearbyint(price) : std::ceil(price));
}

// Each missing unit costs the quest's price in Diamonds.
const Handler<PlxPurchaseQuestSvc> kPurchase([](Call& call, auto& request, auto& answer) {
  const auto attempt = call.My<Journal>().Started(request.playerQuestID);
  const auto quest = TypeOf(call.sandbox, *attempt);
  Require(quest->epoints > 0, PlxUserAC::QUEST_NOT_PURCHASABLE);
  int units = 0;
  // A season sells the points that it names, never its whole ladder at once.
  const bool buysAll = request.completePurchase && quest->levels.IsEmpty();
  for (const Goal& goal : quest->goals) {
    if (!buysAll && goal.object != request.collectableID) continue;
    const int missing = goal.count - call.My<Journal>().Progress(*attempt, goal);
    const int bought = buysAll ? missing : std::min(missing, request.quantity);
    if (bought <= 0) continue;
    units += bought;
    if (goal.kind == Goal::Kind::Item) Collect(call, *attempt, goal.object, bought);
    if (goal.kind == Goal::Kind::Event) attempt->events[NameIn(goal.expression)] += bought;
  }
  Require(units > 0, PlxUserAC::QUEST_NOT_PURCHASABLE);
  answer.cost = static_cast<int>(CostOf(call, *quest, units));
  answer.isSuccessful = true;
  AddToStat(call.sandbox, call.player, call.GetCatalogue().IdOf(kStats, "Diamonds"), -answer.cost);
  CheckGoals(call.sandbox, *attempt);
});

}  // namespace
}  // namespace pelluna::sandbox
