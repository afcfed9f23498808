/*
 * Stores the care stats that a client reports for a baby, ties pet requests to the pet they are
 * for, and credits an item to a request when a pet is fed or cared for. Feeding offers the item to
 * each attempt in the player's journal, while care reaches only the attempts that an earlier
 * subscription tied to that pet. Both paths end in one shared step, which tests the attempt,
 * raises the count, tells the player and then checks the goals. The stats and the ties are kept
 * per player.
 */
#include "sandbox/domains/quests/PetRequests.h"

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/codec/Wire.h"
#include "protocol/messages/commands/pets/PlxManageBabyStateSvc.h"
#include "protocol/messages/commands/quests/PlxManageStatefulSubscriptionSvc.h"
#include "protocol/model/WirePairs.h"
#include "sandbox/domains/Notifications.h"
#include "sandbox/domains/players/Pets.h"

namespace pelluna::sandbox {
namespace {

/// How one baby was when the client last said, which its requests go by.
struct BabyStats : PlxTransportObject {
  PlxOID baby;
  List<Ref<PlxOIDIntPair>> stats;

  void Fields(Wire& wire) override { wire(baby, stats); }
};

struct BabyCare : PlxTransportObject {
  static constexpr const char* kName = "babyCare";
  List<Ref<BabyStats>> babies;

  void Fields(Wire& wire) override { wire(babies); }
};

const Handler<PlxManageBabyStateSvc> kManageBabyState([](Call& call, auto& request, auto& answer) {
  const PlxOID baby = call.My<Pets>().Pet(request.playerAvatarID)->oid;
  auto& babies = call.My<BabyCare>().babies;
  // A baby has at most one entry: a later report finds the entry that the first one made.
  auto known = babies.Find([&](const auto& each) { return each->baby == baby; });
  if (!known) {
    known = New<BabyStats>();
    known->baby = baby;
    babies.Add(known);
  }
  // A report replaces the whole list instead of merging into it, so two stats sent after five
  // leave two. Null pairs are dropped here, so readers of the stored list need not test for them.
  known->stats = request.states.Where([](const auto& pair) { return static_cast<bool>(pair); });
  answer.states = known->stats.Clone();
});

/// A request that follows one pet, which hears of that pet's care.
struct Follow : PlxTransportObject {
  PlxOID request;
  PlxOID pet;

  void Fields(Wire& wire) override { wire(request, pet); }
};

struct Follows : PlxTransportObject {
  static constexpr const char* kName = "requestFollows";
  List<Ref<Follow>> follows;

  void Fields(Wire& wire) override { wire(follows); }
};

// A request follows the pet that it is for; both have to be the player's.
const Handler<PlxManageStatefulSubscriptionSvc> kFollowPet([](Call& call, auto& request, auto&) {
  const auto& journal = call.My<Journal>();
  // Called for its check alone, before anything is changed; the result is not used.
  journal.Get(request.fromID);
  const PlxOID pet = call.My<Pets>().Pet(request.toID)->oid;
  // One pet for each request; those of requests that have ended go.
  auto& follows = call.My<Follows>().follows;
  // Clearing the request's old entry before adding the new one means that subscribing again moves
  // it to another pet. Several requests may still follow the same pet.
  follows.RemoveAll([&](const auto& each) {
    const auto attempt = journal.Find(each->request);
    return each->request == request.fromID || !attempt || attempt->IsClosed();
  });
  const auto follow = New<Follow>();
  follow->request = request.fromID;
  follow->pet = pet;
  follows.Add(follow);
});

/// A started request that asks for the item counts one of it.
void Meet(Call& call, Attempt& attempt, PlxOID itemType) {
  if (attempt.State() != QuestState::STARTED) return;
  const auto quest = call.GetCatalogue().Find(kQuests, attempt.record->questID);
  if (!quest || !IsPetRequest(*quest)) return;
  if (!quest->goals.Any([&](const Goal& goal) { return goal.kind == Goal::Kind::Item && goal.object == itemType; }))
    return;
  const auto object = attempt.ObjectOf(call.sandbox, itemType);
  // Counts one item however the request was met, matching the quantity of 1 in the notice below.
  object->quantity = AddCapped(object->quantity, 1);
  const auto push = Notification(PlxNotificationTypes::QUEST_ITEM_COLLECTED, call.player);
  push->Body()->objectID = object->oid;
  push->Body()->objectID2 = itemType;
  push->Body()->sendingObjectID = attempt.record->oid;
  push->Body()->quantity = 1;
  // Left empty because the client drops an item that seems older than its last reading, and its
  // clock only roughly agrees with the server's.
  push->Body()->currentServerTime = std::nullopt;
  call.sandbox.Push(call.player, push);
  // Comes after the push, so whatever the goal check sends follows the notice of the item.
  CheckGoals(call.sandbox, attempt);
}

}  // namespace

bool IsPetRequest(const QuestType& quest) {
  return quest.questType == "PetRequest" || quest.questType == "BabyRequest";
}

void FeedRequests(Call& call, PlxOID itemType) {
  // One meal counts for each started request that asks for the item: two such requests gain one
  // each.
  for (const auto& attempt : call.My<Journal>().attempts) Meet(call, *attempt, itemType);
}

void CareMeetsRequests(Call& call, PlxOID pet, PlxOID care) {
  // Ended requests are cleared only at the next subscription, so an entry here may name an attempt
  // that the journal no longer finds.
  for (const auto& follow : call.My<Follows>().follows.Where([&](const auto& each) { return each->pet == pet; }))
    if (const auto attempt = call.My<Journal>().Find(follow->request)) Meet(call, *attempt, care);
}

void AnnounceAbandoned(Call& call, const Attempt& attempt) {
  const auto quest = call.GetCatalogue().Find(kQuests, attempt.record->questID);
  if (!quest || !IsPetRequest(*quest)) return;
  // The attempt's state must be set before this call, as any state but FAILED is announced as
  // aborted.
  const bool failed = attempt.State() == QuestState::FAILED;
  const auto push =
      Notification(failed ? PlxNotificationTypes::QUEST_FAILED : PlxNotificationTypes::QUEST_ABORTED, call.player);
  push->Body()->objectID = push->Body()->sendingObjectID = attempt.record->oid;
  push->Body()->objectID2 = attempt.record->questID;
  call.sandbox.Push(call.player, push);
}

}  // namespace pelluna::sandbox
