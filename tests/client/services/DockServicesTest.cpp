#include "client/services/items/ContainerServices.h"
#include "protocol/messages/commands/crafting/PlxCreateRecipeSvc.h"
#include "protocol/messages/commands/inventory/PlxAttachAndPlaceItemSvc.h"
#include "protocol/messages/commands/parents/PlxSendItemToHeirloomSvc.h"
#include "protocol/messages/commands/quests/PlxAddEventSvc.h"
#include "protocol/messages/commands/quests/PlxCloseQuestSvc.h"
#include "protocol/messages/commands/stores/PlxSellItemSvc.h"
#include "protocol/messages/queries/players/PlxGetInventoryObjectsSvc.h"
#include "protocol/messages/queries/reference/PlxGetItemCategoriesSvc.h"
#include "protocol/messages/world/pushes/PlxNotificationNotify.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/awards/PlxQuestAwardElement.h"
#include "protocol/model/quests/PlxPlayerQuestObject.h"
#include "protocol/model/templates/PlxItemCategory.h"
#include "tests/client/support/ServiceFixture.h"

namespace pelluna {
namespace {

using Dock = ServiceFixture;
using Items = DockServices::Records;

TEST_F(Dock, ALaterListIsMergedIntoTheRecordsThatAreHeld) {
  const Items first = {MakeItem(1), MakeItem(2)};
  FillDock(first);
  // Holds on to the record of item 2 to show that a later list writes into it: the same object
  // goes from quantity 1 to 9, while the listener still gets the old quantity as "before".
  const auto kept = first[1];
  int oldQuantity = 0;
  dock->SubscribeToUpdates({kNoOwner, [&](const auto& before, const auto&) { oldQuantity = before->quantity; }});
  Watch(dock);

  dock->SetCollection({MakeItem(2, 9), MakeItem(3)});
  EXPECT_EQ(changes, "-1 ~2 +3");
  EXPECT_EQ(oldQuantity, 1);
  EXPECT_EQ(kept->quantity, 9);
  EXPECT_EQ(Numbers(first), "2 3") << "the first list is the collection";
  // The dock refuses this way of adding a single record by throwing.
  EXPECT_THROW(dock->TryAddDataObject(MakeItem(4)), NotImplementedError);
}

TEST_F(Dock, ARecordIsFoundByItsIdWhateverBecomesOfTheListThatItCameIn) {
  // This record shares id 2 with the one before it in the list. It stays hidden behind that one
  // and is found only after the first has been removed.
  const auto spare = MakeItem(2, 5);
  Items first = {MakeItem(1), MakeItem(2), spare};
  FillDock(first);
  EXPECT_EQ(dock->GetDataObject(ItemId(2)), first[1]) << "the first of an id";
  // The record is added to the list behind the dock's back, so a lookup cannot rely on what the
  // list held when it was handed over.
  first.Add(MakeItem(3));
  EXPECT_EQ(dock->GetDataObject(ItemId(3)), first[3]) << "the list is the collection";
  EXPECT_TRUE(dock->RemoveDataObject(ItemId(2)));
  EXPECT_EQ(dock->GetDataObject(ItemId(2)), spare);
  EXPECT_TRUE(dock->RemoveDataObject(ItemId(2)));
  EXPECT_FALSE(dock->GetDataObject(ItemId(2)));
  dock->AddToInventory({MakeItem(4)}, false);
  EXPECT_EQ(Numbers(dock->GetManagedCollection()), "1 3 4");
  EXPECT_EQ(dock->GetDataObject(ItemId(4))->oid, ItemId(4));
}

TEST_F(Dock, CategoriesAreAskedForAgainAfterAFailureAndThenKept) {
  const auto category = [](int number, const char* name, int parent) {
    const auto result = WithId<PlxItemCategory>(IdOf(ObjectTypes::ITEMCATEGORY, number));
    result->name = name;
    // A parent of 0 leaves the category without one, which makes it a root.
    if (parent != 0) result->parentId = IdOf(ObjectTypes::ITEMCATEGORY, parent);
    return result;
  };
  // The fourth category is its own parent, so a climb to the root has to notice the circle and
  // end.
  const DockServices::Categories all = {category(1, "Home", 0), category(2, "Seats", 1), category(3, "Stools", 2),
                                        category(4, "Loop", 4)};
  server->On<PlxGetItemCategoriesSvc>(&PlxGetItemCategoriesSvc::PlxResponse::itemCategories, all);
  server->RefuseNext<PlxGetItemCategoriesSvc>(10);
  EXPECT_TRUE(Rejects(dock->GetItemCategories()));

  // Two docks ask while nothing is loaded yet and get the same list from a single request. With
  // the refused one before it, that makes two requests sent.
  const auto waiting = dock->GetItemCategories();
  EXPECT_EQ(Await(New<DockServices>()->GetItemCategories()), all);
  EXPECT_EQ(waiting.Value(), all);
  EXPECT_EQ(server->sent.Count(), 2);
  // The looping category comes first and must not end the search. The next one climbs from 3 to 2
  // to 1, which is Home.
  EXPECT_TRUE(DockServices::FindRootCategory({all[3], all[2]}, "Home"));
  EXPECT_EQ(Numbers(DockServices::GetChildItemCategory("Seats")), "3");
}

TEST_F(Dock, SellingConsumesWhatIsInTransitAndARefusalNothing) {
  const Items items = {MakeItem(1, 5), MakeItem(2, 2)};
  // The dock gets a copy of the list, because it takes the list it is given as its collection and
  // would remove items from the one that the test still reads.
  FillDock(items.Clone());
  for (const auto& item : items) item->SetQuantityInTransit(2);
  const auto sale = items.Select([](const auto& item) { return New<PlxOIDIntPair>(item->oid, 2); });
  Watch(dock);
  server->On<PlxSellItemSvc>();

  // The refusal comes first, so the later sale also shows that the amounts in transit were left as
  // they were.
  server->RefuseNext<PlxSellItemSvc>(107);
  EXPECT_TRUE(Rejects(dock->SellPlayerItem(sale)));
  EXPECT_EQ(changes, "");
  Await(dock->SellPlayerItem(sale));
  // Two of five leave three, so stack 1 changes. Two of two leave nothing, so stack 2 is removed.
  EXPECT_EQ(changes, "~1 -2");
  EXPECT_EQ(items[0]->quantity, 3);
}

TEST_F(Dock, AnItemSentToTheOlderEditionIsKeptAsUsedOrGoes) {
  const Items items = {MakeItem(1, 3), MakeItem(2, 3)};
  FillDock(items.Clone());
  for (const auto& item : items) item->SetQuantityInTransit(1);
  Watch(dock);
  server->On<PlxSendItemToHeirloomSvc>();

  // A kept item stays with all three pieces, is marked as used and has nothing left in transit. An
  // item that is not kept leaves the dock with its whole stack, though only one piece was in
  // transit.
  Await(dock->SendToHeirloom(ItemId(1), /*keep=*/true, false));
  Await(dock->SendToHeirloom(ItemId(2), /*keep=*/false, false));
  EXPECT_EQ(changes, "~1 -2");
  EXPECT_TRUE(items[0]->isItemUsed);
  EXPECT_EQ(std::pair(items[0]->quantity, items[0]->QuantityInTransit()), std::pair(3, 0));
  server->RefuseNext<PlxSendItemToHeirloomSvc>(1);
  EXPECT_TRUE(Rejects(dock->SendToHeirloom(ItemId(1), false, false)));
  EXPECT_EQ(DockNumbers(), "1");
}

TEST_F(Dock, RemovingTakesPartOfAStackAllOfItOrAnAttachment) {
  const Items items = {MakeItem(1, 5), MakeItem(2, 5), MakeItem(3)};
  const auto box = MakeItem(5);
  box->attachedItems = {MakeItem(6)};
  // Item 6 lies two levels down, in the box on item 3. Item 4 comes before the box and has an
  // attachment of its own, so the search has to come back out of one branch to find it in the
  // next.
  items[2]->attachedItems = {MakeItem(4), box};
  items[2]->attachedItems[0]->attachedItems = {MakeItem(7)};
  FillDock(items);
  Watch(dock);

  dock->RemoveFromInventory(ItemId(1), 2);
  // A quantity of 0 takes the whole stack.
  dock->RemoveFromInventory(ItemId(2), 0);
  dock->RemoveFromInventory(ItemId(6), 1);
  // Removing the attachment gives no notice, since no record of the dock itself came, went or
  // changed.
  EXPECT_EQ(changes, "~1 -2");
  EXPECT_EQ(dock->GetDataObject(ItemId(1))->quantity, 3);
  EXPECT_FALSE(box->HasAttachments());
}

TEST_F(Dock, AwardsAddUpdateAndRemoveStacks) {
  FillDock({MakeItem(1, 5), MakeItem(2, 1)});
  Watch(dock);
  AwardList announced;
  NotificationService<AwardList>::AddListener("Chest",
                                              {kNoOwner, [&](const AwardList& awards) { announced = awards; }});
  // Each award carries the item as it is afterwards, and its delta. Stack 1 comes with the 3 that
  // are left of 5 after -2, stack 2 with 0 and so is removed, and the delta of 0 for item 4 has no
  // effect.
  const AwardList awards = {MakeAward(MakeItem(1, 3), -2), MakeAward(MakeItem(2, 0), -1), MakeAward(MakeItem(3), 1),
                            MakeAward(MakeItem(kRoom), 1), MakeAward(MakeItem(4), 0)};
  awards[2]->source = "Chest";

  Await(dock->ProcessAwards(awards));
  // The notices come as removals, additions and updates, whatever the order of the awards.
  EXPECT_EQ(changes, "-2 +3 +50 ~1");
  EXPECT_EQ(dock->GetDataObject(ItemId(1))->quantity, 3);
  EXPECT_EQ(announced, AwardList{awards[2]});
  // The room was added too, but it is not among the new items.
  EXPECT_EQ(Numbers(Await(dock->GetNewItems([](const auto&) { return true; }))), "3");
}

TEST_F(Dock, QuestObjectsGoToTheirQuestAndAreShownOnlyWhenTheyAsk) {
  const PlxOID questId = IdOf(ObjectTypes::PLAYER_QUEST, 1);
  const AwardList awards = {MakeAward(nullptr, 2), MakeAward(nullptr, 3)};
  for (const auto& award : awards) {
    award->playerQuestObject = New<PlxPlayerQuestObject>();
    award->playerQuestObject->playerQuestId = questId;
  }
  awards[1]->ruleAttributes = {"AwardForceDisplay"};
  const AwardList shown = Await(dock->ProcessAwards(awards));
  // Both awards belong to the quest, but the one with the display attribute is the one handed back
  // to be shown.
  ASSERT_EQ(shown.Count(), 1);
  EXPECT_EQ(shown[0]->delta, 3);

  int collected = 0;
  const auto count = [&](const auto& push) {
    collected += push.template As<PlxNotificationNotify>()->Body()->quantity;
  };
  // The listener subscribes after the awards were processed and still gets both notices, 2 and 3.
  // They are kept until someone listens on the quest's channel.
  ServiceManager::Subscribe(PlxNotificationNotify::ChannelOf(questId), {kNoOwner, count});
  EXPECT_EQ(collected, 5);
}

TEST_F(Dock, UsingAnItemUpReportsItsDecay) {
  FillDock({MakeItem(1, 2)});
  // An item that the dock does not hold gives an empty result. No event is sent for it, so the
  // first one sent, read below, is that of item 1.
  EXPECT_TRUE(Await(dock->FullDecayInventoryItem(ItemId(9))).IsNone());
  server->On<PlxAddEventSvc>(
      [](const auto&, auto& answer) { answer.questAwardElements = {MakeAward(MakeItem(1, 1), -1)}; });
  dock->GetDataObject(ItemId(1))->SetQuantityInTransit(1);
  Await(dock->FullDecayInventoryItem(ItemId(1)));

  EXPECT_EQ(dock->GetDataObject(ItemId(1))->quantity, 1);
  const auto event = server->Sent<PlxAddEventSvc>()[0];
  // Both fields travel encrypted. Joined after decryption they are the event's name and a count of
  // 1, the amount that was in transit.
  EXPECT_EQ(Decrypt(event->eventID) + Decrypt(event->count), "Do.FullDecay1");
  EXPECT_EQ(event->targetObjectID, ItemId(1));
  EXPECT_EQ(event->eventObjectID, TemplateId(1));
}

TEST_F(Dock, ARecipeYieldsItsAwardsAndThenTakesBeforeItGives) {
  FillDock({MakeItem(1)});
  Watch(dock);
  dock->GetDataObject(ItemId(1))->SetQuantityInTransit(1);
  // Making the recipe yields no items but a quest, here number 8. The dock then closes that quest,
  // and the answer to this brings the awards.
  server->On<PlxCreateRecipeSvc>(&PlxCreateRecipeSvc::PlxResponse::playerQuestId, IdOf(ObjectTypes::PLAYER_QUEST, 8));
  server->On<PlxCloseQuestSvc>([](const auto& request, auto& answer) {
    EXPECT_EQ(request.playerQuestId.ObjectNumber(), 8);
    // The answer lists the gain before the loss, so the expected "-1 +2" shows that the dock takes
    // first. The word "done" in front shows that the caller hears of the result before the dock
    // changes.
    answer.awardSet = {MakeAward(MakeItem(2), 1), MakeAward(MakeItem(1, 0), -1)};
  });
  Await(dock->ConsumeRecipe(IdOf(ObjectTypes::QUEST, 1), {}).Done(kNoOwner, [&] { changes += "done"; }));
  EXPECT_EQ(changes, "done -1 +2");
}

TEST_F(Dock, PushedAwardsChangeAStackOrFetchANewOne) {
  FillDock({MakeItem(1, 2)});
  server->On<PlxGetItemCategoriesSvc>();
  server->On<PlxGetInventoryObjectsSvc>([](const auto&, auto& answer) { answer.playerItems = {MakeItem(2)}; });
  dock->Init();
  // The second call must not subscribe again, or each push below would count twice.
  dock->Init();
  Watch(dock);
  dock->OnItemAwarded.Add(kNoOwner, [&](const auto&, const String& where) { changes += " " + where.Str(); });
  const auto award = [](int number, int quantity) {
    Push<PlxNotificationNotify>([&](auto& push) {
      push.oid = PlxNotificationNotify::awardOffered;
      push.objectID = ItemId(number);
      push.objectID2 = TemplateId(number);
      push.quantity = quantity;
      push.source = "AwardForceDisplay,Login";
    });
  };

  // Two pushes of -1 take the stack of two to one and then to nothing. The push for item 2 finds
  // no record, so the dock fetches it.
  award(1, -1);
  award(1, -1);
  award(2, 1);
  // After the cleanup the dock no longer listens, so the last push leaves no trace in the text.
  dock->Cleanup();
  award(2, 1);
  // The place named at the end is what is left of the push's source without the display mark. It
  // appears once, so losses are not reported as awards.
  EXPECT_EQ(changes, "~1 -1 +2 Login");
}

TEST_F(Dock, AContainerMovesItemsWhenTheServerAgreesAndSaysWhetherItEchoedThem) {
  using Svc = PlxAttachAndPlaceItemSvc;
  const auto chest = MakeItem(1), toy = MakeItem(2), ball = MakeItem(5);
  FillDock({chest, toy, ball});
  const auto container = New<ContainerServices>();
  container->Initialize(chest, {MakeItem(3), MakeItem(4)});

  server->RefuseNext<Svc>(10);
  EXPECT_TRUE(Rejects(container->AttachItem(toy, PlxPlaceItemAction::ATTACH_ONLY)));
  EXPECT_EQ(DockNumbers(), "1 2 5");

  server->On<Svc>();
  // The result tells whether the answer contained the item, not whether the call succeeded. The
  // ball is moved in either case.
  EXPECT_FALSE(Await(container->AttachItem(ball, PlxPlaceItemAction::ATTACH_ONLY))) << "no item in the answer";
  EXPECT_EQ(DockNumbers(), "1 2") << "but the call succeeded, so the item moved";
  EXPECT_EQ(ball->parentPioId, chest->oid);

  server->On<Svc>(&Svc::PlxResponse::playerItem, MakeItem(2));
  EXPECT_TRUE(Await(container->AttachItem(toy, PlxPlaceItemAction::ATTACH_ONLY)));
  // The chest already holds items 3, 4 and the ball, so counting from 0 the toy gets place 3.
  EXPECT_EQ(server->Sent<Svc>().Last()->ordinal, 3);
  EXPECT_EQ(DockNumbers(), "1");
  EXPECT_EQ(toy->parentPioId, chest->oid);
  EXPECT_EQ(toy->slotId, kSlot);

  EXPECT_TRUE(Await(container->AttachItem(toy, PlxPlaceItemAction::DETACH)));
  EXPECT_EQ(DockNumbers(), "1 2");
  // Three items stay in the chest after the toy is taken out: the two it began with and the ball.
  EXPECT_EQ(container->GetUniqueCount(), 3);
  EXPECT_FALSE(toy->IsItemPlaced());
}

}  // namespace

}  // namespace pelluna
