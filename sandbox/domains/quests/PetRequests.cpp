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
  auto known = babies.Find([&](const auto& each) { return each->baby == baby; });
  if (!known) {
    known = New<BabyStats>();
    known->baby = baby;
    babies.Add(known);
  }
  known->stats = request.states.Where([](const auto& pair) { return static_cast<bool>(pair); });
  answer.states = known->stats.Clone();
});

// A request follows the pet that it is for; both have to be the player's.
const Handler<PlxManageStatefulSubscriptionSvc> kFollowPet([](Call& call, auto& request, auto&) {
  call.My<Journal>().Get(request.fromID);
  call.My<Pets>().Pet(request.toID);
});

}  // namespace

bool IsPetRequest(const QuestType& quest) {
  return quest.questType == "PetRequest" || quest.questType == "BabyRequest";
}

void FeedRequests(Call& call, PlxOID itemType) {
  for (const auto& attempt : call.My<Journal>().attempts) {
    if (attempt->State() != QuestState::STARTED) continue;
    const auto quest = call.GetCatalogue().Find(kQuests, attempt->record->questID);
    if (!quest || !IsPetRequest(*quest)) continue;
    if (!quest->goals.Any([&](const Goal& goal) { return goal.kind == Goal::Kind::Item && goal.object == itemType; }))
      continue;
    const auto object = attempt->ObjectOf(call.sandbox, itemType);
    object->quantity = AddCapped(object->quantity, 1);
    const auto push = Notification(PlxNotificationTypes::QUEST_ITEM_COLLECTED, call.player);
    push->Body()->objectID = object->oid;
    push->Body()->objectID2 = itemType;
    push->Body()->sendingObjectID = attempt->record->oid;
    push->Body()->quantity = 1;
    push->Body()->currentServerTime = std::nullopt;
    call.sandbox.Push(call.player, push);
    CheckGoals(call.sandbox, *attempt);
  }
}

void AnnounceAbandoned(Call& call, const Attempt& attempt) {
  const auto quest = call.GetCatalogue().Find(kQuests, attempt.record->questID);
  if (!quest || !IsPetRequest(*quest)) return;
  const bool failed = attempt.State() == QuestState::FAILED;
  const auto push =
      Notification(failed ? PlxNotificationTypes::QUEST_FAILED : PlxNotificationTypes::QUEST_ABORTED, call.player);
  push->Body()->objectID = push->Body()->sendingObjectID = attempt.record->oid;
  push->Body()->objectID2 = attempt.record->questID;
  call.sandbox.Push(call.player, push);
}

}  // namespace pelluna::sandbox
