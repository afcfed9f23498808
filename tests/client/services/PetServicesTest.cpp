/*
 * Checks how pets are loaded, changed, bred, dressed and followed through pushes, both for Ada's
 * own pets and for Ben's on a property she visits. The fixture gives standing answers for loading
 * pets and making outfits, and a test overrides a single one with server->On where it needs
 * another outcome. Pushes and updates find a pet by id among those already loaded, so most tests
 * begin with LoadPet or VisitBen. Tests then compare object identity, the requests sent and the
 * event string changes, which shows whether the client kept its own records and waited for the
 * server's consent.
 */
#include "client/services/pets/AvatarServices.h"
#include "client/services/pets/StatsService.h"
#include "protocol/messages/commands/inventory/PlxChangePlayerItemParentSvc.h"
#include "protocol/messages/commands/pets/PlxAddOutfitItemsSvc.h"
#include "protocol/messages/commands/pets/PlxAddOutfitSvc.h"
#include "protocol/messages/commands/pets/PlxAdoptPlayerAvatarSvc.h"
#include "protocol/messages/commands/pets/PlxBreedAvatarSvc.h"
#include "protocol/messages/commands/pets/PlxGrowAvatarSvc.h"
#include "protocol/messages/commands/pets/PlxManageAvatarSkillSvc.h"
#include "protocol/messages/commands/pets/PlxReplaceOutfitItemsSvc.h"
#include "protocol/messages/commands/pets/PlxSendAvatarToDaycareSvc.h"
#include "protocol/messages/commands/pets/PlxSetCurrentOutfitSvc.h"
#include "protocol/messages/commands/pets/PlxSetCurrentPlayerAvatarSvc.h"
#include "protocol/messages/commands/pets/PlxUndressAvatarSvc.h"
#include "protocol/messages/commands/pets/PlxUpdateAvatarNameSvc.h"
#include "protocol/messages/commands/pets/PlxUpdatePlayerAvatarSvc.h"
#include "protocol/messages/queries/players/PlxGetAvatarItemsSvc.h"
#include "protocol/messages/queries/players/PlxGetOtherPlayerDetailsSvc.h"
#include "protocol/messages/queries/players/PlxGetOutfitItemsSvc.h"
#include "protocol/messages/queries/players/PlxGetOutfitsSvc.h"
#include "protocol/messages/queries/players/PlxGetPlayerAvatarsSvc.h"
#include "protocol/messages/queries/players/PlxGetPlayerStatsSvc.h"
#include "protocol/messages/queries/players/PlxGetStatsTypeSvc.h"
#include "protocol/messages/world/pushes/PlxAddPlayerNotify.h"
#include "protocol/messages/world/pushes/PlxChangeObjectNotify.h"
#include "protocol/messages/world/pushes/PlxChangeObjectParentNotify.h"
#include "protocol/messages/world/pushes/PlxChangePlayerNotify.h"
#include "protocol/messages/world/pushes/PlxChangePlayerStatNotify.h"
#include "protocol/messages/world/pushes/PlxDestroyObjectNotify.h"
#include "protocol/messages/world/pushes/PlxRemoveObjectNotify.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/homes/PlxPlayerHome.h"
#include "protocol/model/pets/PlxPlayerAvatarOutfit.h"
#include "protocol/model/players/PlxOtherPlayerDetails.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/players/PlxPlayerStatsType.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "protocol/model/world/PlxPlayerVillager.h"
#include "tests/client/support/ServiceFixture.h"
#include "tests/support/Failures.h"

namespace pelluna {
namespace {

using Pet = Ref<PlxPlayerAvatar>;
using State = Map<String, String>;

constexpr PlxOID kOutfit = IdOf(ObjectTypes::PLAYER_AVATAR_OUTFIT, 1);
constexpr PlxOID kHouse = PropertyId(1);

/// Ada has pets 1 and 2. The server knows any other pet that it is asked for.
struct Pets : ServiceFixture {
  void SetUp() override {
    ServiceFixture::SetUp();
    // Without a filter the answer holds pets 1 and 2; with one it holds exactly the pets asked
    // for, such as pet 3. Clothing comes as one list for all the pets, and playerAvatarId says
    // whose it is, so item 20 belongs to pet 2.
    server->On<PlxGetPlayerAvatarsSvc>([](const auto& request, auto& answer) {
      const List<PlxOID> ids = request.filterIDs ? request.filterIDs : List<PlxOID>{PetId(1), PetId(2)};
      answer.avatars = ids.Select([&](PlxOID id) { return MakePet(id.ObjectNumber(), request.playerId, kHouse); });
      answer.clothing = {MakeItem(20)};
      answer.clothing[0]->playerAvatarId = PetId(2);
    });
    // By default no outfit is saved, so a pet that needs one has to have it made through
    // PlxAddOutfitSvc, which gives it the id kOutfit.
    server->On<PlxGetOutfitsSvc>(
        [](const auto&, auto& answer) { answer.playerAvatarOutfits = List<Ref<PlxPlayerAvatarOutfit>>::Create(); });
    server->On<PlxAddOutfitSvc>([](const auto& request, auto& answer) {
      answer.playerAvatarOutfitId = kOutfit;
      answer.outfitNo = request.outfitNo;
    });
    server->On<PlxSetCurrentOutfitSvc>(&PlxSetCurrentOutfitSvc::PlxResponse::isUpdated, true);
  }

  // Returns the record that Ada's service itself holds, so a test sees later changes on it.
  // Without a filter only pets 1 and 2 can be had this way.
  Pet LoadPet(int number = 1) {
    Await(ada->GetPlayerAvatars());
    return ada->GetAvatar(PetId(number));
  }

  // Gives a property owned by Ben with his pets already loaded. The same handler answers as for
  // Ada, since it takes the owner from the request.
  static Ref<PlxPlayerMaze> VisitBen() {
    const auto house = WithId<PlxPlayerMaze>(kHouse);
    house->playerId = kBen;
    Await(house->InitializeAvatars());
    return house;
  }

  // The state travels as pairs of text, as in a real push. ownerId is the player in whose name it
  // comes, which decides whether a pet takes it.
  static void PushState(PlxOID ownerId, State state, int number = 1) {
    Push<PlxChangeObjectNotify>([&](auto& push) {
      push.pid = ownerId;
      push.instanceID = PetId(number);
      push.state = state;
    });
  }
};

// Four loads are asked for but only two requests go out: two callers share the refused one and two
// the successful one. A failed load is not kept, so the next call asks the server again.
TEST_F(Pets, EveryoneWhoAsksSharesOneLoadAndItsFailure) {
  EXPECT_TRUE(ada->GetPlayerAvatarsImmediate().IsNone());
  server->RefuseNext<PlxGetPlayerAvatarsSvc>(10);
  const auto refused = ada->GetPlayerAvatars();
  EXPECT_TRUE(Rejects(ada->GetPlayerAvatars()));
  // The first promise was never awaited. It has its reason by now because it hung on the same
  // request as the second.
  EXPECT_EQ(refused.GetReason().Code(), 10);

  const auto first = ada->GetPlayerAvatars();
  EXPECT_EQ(Numbers(Await(ada->GetPlayerAvatars())), "1 2");
  EXPECT_EQ(Numbers(first.Value()), "1 2");
  EXPECT_EQ(server->Sent<PlxGetPlayerAvatarsSvc>().Count(), 2);
  // Both pets have their clothes from the load itself, sorted by owner: none for pet 1, item 20
  // for pet 2.
  EXPECT_EQ(Numbers(Await(first.Value()[0]->GetClothes())), "");
  EXPECT_EQ(Numbers(Await(first.Value()[1]->GetClothes())), "20");
}

TEST_F(Pets, AFailedLoadReachesTheCallersOfEveryRecord) {
  const auto house = WithId<PlxPlayerMaze>(kHouse);
  // One refusal for each message type is enough for five loads, because the two calls on the house
  // share a single request.
  server->RefuseNext<PlxGetPlayerAvatarsSvc>(10);
  server->RefuseNext<PlxGetAvatarItemsSvc>(10);
  server->RefuseNext<PlxGetOutfitsSvc>(10);
  server->RefuseNext<PlxGetOutfitItemsSvc>(10);
  // The loads yield different types, so they are held as PromiseBase, which is enough to read the
  // reason.
  const PromiseBase loads[] = {house->GetPlayerAvatars(), house->GetPlayerAvatars(), MakePet(1)->GetClothes(),
                               MakePet(1)->GetCurrentOutfit(false), New<PlxPlayerAvatarOutfit>()->GetOutfitItems()};
  Settle();
  // The difference of the two addresses is the index of the load, printed when its check fails.
  for (const PromiseBase& load : loads) EXPECT_EQ(load.GetReason().Code(), 10) << &load - loads;
}

TEST_F(Pets, ABabyNeverBecomesTheCurrentPet) {
  const Pet adult = LoadPet(1), baby = LoadPet(2);
  baby->state = PlxAvatar::STATE_BABY;
  int announcements = 0;
  ada->OnCurrentAvatarChanged.Add(kNoOwner, [&](const Pet& before, const Pet&) {
    // The announcement comes before the switch: while listeners run, the current pet is still the
    // old one.
    EXPECT_EQ(ada->GetCurrentPlayerAvatar(), before);
    ++announcements;
  });
  // The server names pet 1 with a record of its own, yet the promise yields Ada's own adult.
  server->On<PlxSetCurrentPlayerAvatarSvc>(&PlxSetCurrentPlayerAvatarSvc::PlxResponse::activePlayerAvatar, MakePet(1));

  EXPECT_EQ(Await(ada->SetActiveAvatar(adult)), adult);
  // Asking for the baby resolves with the pet that is current already, and no second announcement
  // follows.
  EXPECT_EQ(Await(ada->SetActiveAvatar(baby)), adult);
  EXPECT_EQ(ada->GetCurrentPlayerAvatar(), adult);
  EXPECT_EQ(announcements, 1);
}

// When a copy differs in several ways, one request goes out for the change that ranks first:
// position before name, name before state, state before daycare. The pairs of changes below
// establish that order.
TEST_F(Pets, AnUpdateSendsOnlyTheFirstKindOfChange) {
  const Pet pet = LoadPet();
  const auto answerWithPet = [](const auto&, auto& answer) { answer.playerAvatar = MakePet(1, kAda, kHouse); };
  server->On<PlxUpdatePlayerAvatarSvc>(answerWithPet);
  server->On<PlxGrowAvatarSvc>(answerWithPet);
  server->On<PlxSendAvatarToDaycareSvc>(answerWithPet);
  server->On<PlxUpdateAvatarNameSvc>();
  // Applies a change to a fresh copy of the pet and returns the one request that it caused, or
  // nothing. The log of sent requests is cleared first, so each call is judged by itself.
  const auto sentFor = [&](auto change) {
    const auto copy = New<PlxPlayerAvatar>(pet);
    change(*copy);
    server->sent.Clear();
    EXPECT_EQ(Await(ada->UpdateAvatar(copy)), pet);
    EXPECT_LE(server->sent.Count(), 1);
    return server->sent.FirstOrDefault();
  };

  EXPECT_FALSE(sentFor([](auto&) {}));
  EXPECT_TRUE(sentFor([](auto& copy) { copy.z = 1, copy.name = "Bo"; }).Is<PlxUpdatePlayerAvatarSvc::PlxRequest>());
  EXPECT_TRUE(sentFor([](auto& copy) { copy.daycareType = 1; }).Is<PlxSendAvatarToDaycareSvc::PlxRequest>());
  EXPECT_TRUE(sentFor([](auto& copy) { copy.state = 1, copy.daycareType = 1; }).Is<PlxGrowAvatarSvc::PlxRequest>());
  // The name goes out here although an earlier copy had the same one. That copy was sent for its
  // position, and its name was not applied to the pet.
  EXPECT_TRUE(sentFor([](auto& copy) { copy.name = "Bo", copy.state = 1; }).Is<PlxUpdateAvatarNameSvc::PlxRequest>());
  EXPECT_EQ(pet->name, "Bo");
  EXPECT_TRUE(Rejects(ada->UpdateAvatar(MakePet(9))));
}

TEST_F(Pets, AnAdoptedPetJoinsWithItsFirstOutfit) {
  // Ada's pets are loaded first, so that the adopted one has a collection to join.
  LoadPet();
  Pet added;
  ada->OnPlayerAvatarAdded.Add(kNoOwner, [&](const Pet& pet, const auto&) { added = pet; });
  server->On<PlxAdoptPlayerAvatarSvc>(&PlxAdoptPlayerAvatarSvc::PlxResponse::copy, MakePet(3));
  EXPECT_TRUE(Await(ada->AddAvatar(New<PlxPlayerAvatar>())));
  // The outfit is made and chosen by further requests after the adoption has resolved, so they
  // need time to finish before the outfit id can be read.
  Settle();
  EXPECT_EQ(added, ada->GetAvatar(PetId(3)));
  EXPECT_EQ(added->playerAvatarOutfitId, kOutfit);
}

TEST_F(Pets, BreedingUpdatesTheParentsPaysAndAddsTheBaby) {
  const Pet mother = LoadPet(1), father = LoadPet(2);
  FillDock({MakeItem(1, 5)});
  server->On<PlxBreedAvatarSvc>([](const auto& request, auto& answer) {
    EXPECT_TRUE(request.useToken && !request.virtualOnly);
    // Only the first parent is in the answer. The second leaves Ada's pets, so 1 and 2 become 1
    // and 3, and the baby has no secondary parent.
    answer.firstParent = MakePet(1);
    answer.babyAvatar = MakePet(3);
    // The cost mixes a currency with an item. The item is paid from the dock, where 5 - 2 = 3
    // remain, and the item in avatarItems is added to it.
    answer.cost = {New<PlxOIDIntPair>(IdOf(ObjectTypes::CURRENCY, 1), 80), New<PlxOIDIntPair>(ItemId(1), 2)};
    answer.avatarItems = {MakeItem(2)};
  });
  const Pet baby = Await(ada->CombinePlayerAvatars(mother, father, nullptr, true, true));
  EXPECT_EQ(Numbers(ada->GetPlayerAvatarsImmediate()), "1 3");
  EXPECT_EQ(baby->primaryParent, mother);
  EXPECT_FALSE(baby->secondaryParent);
  EXPECT_EQ(dock->GetDataObject(ItemId(1))->quantity, 3);
  EXPECT_EQ(DockNumbers(), "1 2");
}

TEST_F(Pets, ASkillCardSetsAddsAndRemovesSkills) {
  const Pet pet = LoadPet();
  const auto skill = [](int number, std::optional<int> points) {
    return New<PlxOIDIntPair>(TemplateId(number), points);
  };
  FillDock({MakeItem(9)});
  server->On<PlxManageAvatarSkillSvc>([=](const auto&, auto& answer) {
    // The entries apply in order, and points are set, not added up: skill 1 goes from 1 to 6.
    // Skill 2 is added and then removed by a negative value, skill 3 stays with 0 points, and
    // skill 4, without points, is not added. Skills 1 and 3 remain.
    answer.states = {skill(1, 1), skill(2, 1), skill(3, 0), skill(1, 6), skill(2, -1), skill(4, {})};
  });
  // The card passed in is a separate record with the same id as the one in the dock, which is the
  // one used up.
  Await(ada->ConsumeSkillCard(pet->oid, MakeItem(9), {}));
  ASSERT_EQ(pet->skills.Count(), 2);
  EXPECT_TRUE(pet->skills[0]->Equals(*skill(1, 6)) && pet->skills[1]->Equals(*skill(3, 0)));
  EXPECT_EQ(DockNumbers(), "");
}

TEST_F(Pets, OwnPetsTakeOnlyWhatTheServerDecided) {
  const Pet pet = LoadPet();
  pet->OnPlayerAvatarStateChange.Add(
      kNoOwner, [&](int before, int now, PlxOID) { changes += fmt::format("state {}>{} ", before, now); });
  pet->OnPlayerAvatarGrowthPointsChanged.Add(kNoOwner, [&] { changes += "growth "; });
  pet->OnPlayerAvatarDaycareTypeChanged.Add(
      kNoOwner, [&](int before, int now, PlxOID) { changes += fmt::format("daycare {}>{}", before, now); });

  // None of these four may change the pet: a State alone in Ada's own name, a push in Ben's name,
  // an unknown pet, and a value that cannot be taken.
  PushState(kAda, {{"State", "1"}});
  PushState(kBen, {{"GrowthPoints", "3"}});
  PushState(kAda, {{"GrowthPoints", "3"}}, 9);
  // The valid State is dropped along with the GrowthPoints beside it, so a push is applied whole
  // or not at all. The failure is caught and counted once.
  PushState(kAda, {{"State", "1"}, {"GrowthPoints", "40000"}});
  EXPECT_EQ(TakeCaughtFailures(), 1);
  EXPECT_EQ(changes, "");

  // The same State that did nothing alone is taken here together with the other keys. The events
  // come as state, growth and daycare, although the push lists daycare first.
  PushState(kAda, {{"DaycareType", "3"}, {"GrowthPoints", "3"}, {"State", "1"}, {"DaycareEndDate", "63739958400000"}});
  EXPECT_EQ(changes, "state 0>1 growth daycare 0>3");
  EXPECT_EQ(pet->daycareEndDate, DateTime(2020, 1, 1));
}

TEST_F(Pets, APetThatLeavesAPropertyReportsOnlyThat) {
  const auto house = VisitBen();
  const Pet pet = house->GetPlayerAvatar(PetId(1));
  pet->OnPlayerAvatarKindlesChanged.Add(kNoOwner, [&] { changes += "kindles "; });
  pet->OnPlayerAvatarParentChanged.Add(
      kNoOwner, [&](PlxOID, PlxOID oldBuilding) { changes += oldBuilding == kHouse ? "left" : "?"; });
  PushState(kBen, {{"Kindles", "2"}});
  Push<PlxChangeObjectParentNotify>([](auto& push) {
    push.pid = kBen;
    push.instanceID = PetId(1);
    push.newParentID = ItemId(1);
    // These kindles differ from the pet's 2, but the pet is leaving, so only the departure is
    // reported and there is no second "kindles".
    push.state = {{"Kindles", "3"}};
  });
  EXPECT_EQ(changes, "kindles left");
  EXPECT_EQ(pet->parentID, ItemId(1));
  EXPECT_FALSE(pet->buildingID);
}

// The villagers arrive as 3, 9, 2 and the pets as 1, 2, 3. Matching by id gives 3=3 and 2=2 in the
// villagers' order, where matching by position would pair pet 1 with villager 3. Villager 9 has no
// pet and pet 1 no villager, so neither is announced.
TEST_F(Pets, AnArrivingOwnersPetsAreMatchedToTheirVillagersById) {
  const auto house = VisitBen();
  server->On<PlxGetOtherPlayerDetailsSvc>([](const auto&, auto& answer) {
    answer.otherPlayerDetails = WithId<PlxOtherPlayerDetails>(kBen);
    answer.otherPlayerDetails->playerAvatars = {MakePet(1, kBen), MakePet(2, kBen), MakePet(3, kBen)};
  });
  house->OnPlayerAvatarAdded.Add(kNoOwner, [&](const Pet& pet, const Ref<PlxPlayerVillager>& villager) {
    changes += fmt::format("{}={} ", pet->oid.ObjectNumber(), villager->oid.ObjectNumber());
  });
  Push<PlxAddPlayerNotify>([](auto& push) {
    push.pid = kBen;
    push.playerVillagers = List<PlxOID>{PetId(3), PetId(9), PetId(2)}.Select(WithId<PlxPlayerVillager>);
  });
  EXPECT_EQ(changes, "3=3 2=2 ");
}

TEST_F(Pets, AVisitedPropertyFollowsItsOwnersCurrentPetUntilItIsLeft) {
  const auto house = VisitBen();
  house->currentPlayerAvatarId = PetId(1);
  house->OnCurrentAvatarChanged.Add(
      kNoOwner, [&](const Pet& before, const Pet& now) { changes += Numbers(List<Pet>{before, now}); });
  const auto makeCurrent = [](int number) {
    Push<PlxChangePlayerNotify>([&](auto& push) {
      push.pid = kBen;
      push.currentPlayerAvatarID = PetId(number);
      push.synchronizeHome = true;
    });
  };
  // Pet 3 was not among the two loaded on arrival, so it has to be fetched by its id before the
  // property can name it as current.
  makeCurrent(3);
  EXPECT_EQ(house->GetCurrentPlayerAvatar()->oid, PetId(3));
  house->Cleanup();
  // After Cleanup the property no longer listens, so this push adds nothing to "1 3".
  makeCurrent(2);
  EXPECT_EQ(changes, "1 3");
}

TEST_F(Pets, AnOutfitIsNotMadeWhileTheSavedOnesAreLoading) {
  server->On<PlxGetOutfitsSvc>(
      [](const auto&, auto& answer) { answer.playerAvatarOutfits = {WithId<PlxPlayerAvatarOutfit>(kOutfit)}; });
  const Pet pet = MakePet(1);
  // Deliberately not awaited, so the load is still under way when CreateOutfit is called. That
  // call waits for it and yields the saved outfit, and the single request sent is the load.
  pet->GetOutfits();
  EXPECT_EQ(Await(pet->CreateOutfit())->oid, kOutfit);
  EXPECT_EQ(server->sent.Count(), 1);
}

// With true, GetCurrentOutfit only looks and finds nothing; with false it makes an outfit and asks
// the server to make it current.
TEST_F(Pets, AnOutfitBecomesCurrentOnlyWhenTheServerAgrees) {
  const Pet pet = MakePet(1);
  EXPECT_FALSE(Await(pet->GetCurrentOutfit(true)));
  // Without consent the caller still gets the outfit, but the pet does not record it as current.
  // The later call asks again and uses the outfit already made, so only one is ever added.
  server->On<PlxSetCurrentOutfitSvc>();
  EXPECT_EQ(Await(pet->GetCurrentOutfit(false))->oid, kOutfit);
  EXPECT_FALSE(pet->playerAvatarOutfitId);

  server->On<PlxSetCurrentOutfitSvc>(&PlxSetCurrentOutfitSvc::PlxResponse::isUpdated, true);
  Await(pet->GetCurrentOutfit(false));
  EXPECT_EQ(pet->playerAvatarOutfitId, kOutfit);
  EXPECT_EQ(server->Sent<PlxAddOutfitSvc>().Count(), 1);
}

TEST_F(Pets, DressingMovesTheDocksOwnRecordAndUndressingNeedsTheServersConsent) {
  const Pet pet = LoadPet();
  const auto hat = MakeItem(1);
  EXPECT_TRUE(Rejects(pet->TransferAvatarClothing(dock, hat))) << "it has no slot yet";
  FillDock({hat});
  // Both containers write to the same string, so "<1 >1" also shows that the dock lets go of the
  // hat before the pet's clothes take it in.
  Watch(dock);
  Watch(pet->GetClothesContainer());
  server->On<PlxChangePlayerItemParentSvc>(
      [](const auto& request, auto& answer) { answer.playerItem = New<PlxPlayerItem>(request.playerItem); });
  Await(pet->TransferAvatarClothing(dock, hat));
  EXPECT_EQ(changes, "<1 >1");
  // The pet wears the dock's own object, although the server answered with a copy.
  EXPECT_EQ(pet->GetClothesImmediate()[0], hat);
  EXPECT_EQ(hat->slotId, kSlot);

  // This answer leaves isUpdated unset, which counts as a refusal: the hat stays on the pet and
  // does not return to the dock.
  server->On<PlxUndressAvatarSvc>();
  EXPECT_FALSE(Await(pet->UndressAvatar(hat)));
  EXPECT_EQ(DockNumbers(), "");
  server->On<PlxUndressAvatarSvc>(&PlxUndressAvatarSvc::PlxResponse::isUpdated, true);
  EXPECT_TRUE(Await(pet->UndressAvatar(hat)));
  EXPECT_EQ(DockNumbers(), "1");
}

TEST_F(Pets, ClothesThatAreSetAgainReportEachChangeOnce) {
  const Pet pet = LoadPet();
  // The pet already has clothes from the load, so they are set a second time here. Were the
  // container's events subscribed to again without dropping the first subscription, one transfer
  // would be counted twice.
  pet->SetClothing(pet->oid, List<Ref<PlxPlayerItem>>::Create());
  int transfers = 0;
  pet->OnTransferClothing.Add(kNoOwner, [&] { ++transfers; });
  const auto hat = MakeItem(1);
  FillDock({hat});
  server->On<PlxChangePlayerItemParentSvc>(
      [](const auto& request, auto& answer) { answer.playerItem = New<PlxPlayerItem>(request.playerItem); });
  Await(pet->TransferAvatarClothing(dock, hat));
  EXPECT_EQ(transfers, 1);
}

TEST_F(Pets, OutfitItemsComeFromTheDockAndGoBack) {
  const auto hat = MakeItem(1), cap = MakeItem(2);
  FillDock({hat, cap});
  const auto outfit = New<PlxPlayerAvatarOutfit>(kOutfit, kAda, DockServices::Records::Create());
  // Agrees only when the first slot is kSlot, so the same handler refuses the cap, offered for
  // another slot, and accepts the hat.
  server->On<PlxAddOutfitItemsSvc>(
      [](const auto& request, auto& answer) { answer.isUpdated = request.slotIds[0] == kSlot; });
  server->On<PlxReplaceOutfitItemsSvc>(&PlxReplaceOutfitItemsSvc::PlxResponse::isUpdated, true);

  EXPECT_FALSE(Await(outfit->DressOutfit(cap, TemplateId(1))));
  EXPECT_TRUE(Await(outfit->DressOutfit(hat, kSlot)));
  EXPECT_EQ(DockNumbers(), "2");
  // The swap works both ways at once: the cap leaves the dock for the outfit, and the hat comes
  // back and no longer counts as placed.
  EXPECT_TRUE(Await(outfit->ReplaceOutfitItems({hat}, {cap})));
  EXPECT_EQ(DockNumbers(), "1");
  EXPECT_FALSE(hat->IsItemPlaced());
  EXPECT_EQ(cap->playerAvatarOutfitId, kOutfit);

  // Takes push as auto because the same fields are filled for two notification types.
  const auto aboutCap = [](auto& push) {
    push.pid = kAda;
    push.parentInstanceID = kOutfit;
    push.instanceID = ItemId(2);
  };
  // A removal in the player's own name is ignored, while the destruction after it is followed even
  // though it carries the same ids.
  Push<PlxRemoveObjectNotify>(aboutCap);
  EXPECT_EQ(Numbers(outfit->GetOutfitItemsImmediate()), "2");
  Push<PlxDestroyObjectNotify>(aboutCap);
  EXPECT_EQ(Numbers(outfit->GetOutfitItemsImmediate()), "");
}

TEST_F(Pets, StatisticsFollowThePushesAboutTheirPlayer) {
  constexpr PlxOID kEnergy = IdOf(ObjectTypes::STATS_TYPE, 1);
  server->On<PlxGetStatsTypeSvc>(
      [=](const auto&, auto& answer) { answer.playerStatsTypes = {WithId<PlxPlayerStatsType>(kEnergy)}; });
  const auto stats = ada->GetStatsService();
  // The collection has to be bound to Ada before the pushes, since her id decides which of them
  // count.
  Await(stats->SetCollectionId(kAda));
  stats->OnStatsUpdate.Add(kNoOwner,
                           [&](const auto&, int change, const auto&) { changes += fmt::format("{:+}", change); });
  stats->OnHHEStatsUpdated.Add(kNoOwner, [&](const HHE& needs) { changes += fmt::format("={} ", needs.energy); });
  // The levels are absolute and the reported change is the difference from the last one: 30 - 0 =
  // +30, then 10 - 30 = -20. Ben's 99 between them is skipped and does not affect the second
  // difference. For each push the change is reported before the new needs.
  for (const auto& [playerId, level] : {std::pair(kAda, 30), std::pair(kBen, 99), std::pair(kAda, 10)}) {
    Push<PlxChangePlayerStatNotify>([&](auto& push) {
      push.pid = playerId;
      push.parentInstanceID = PetId(1);
      push.templateID = kEnergy;
      push.newLevel = level;
    });
  }
  EXPECT_EQ(changes, "+30=30 -20=10 ");
  EXPECT_EQ(stats->GetPetMood(PetId(1)), PlxPlayerAvatar::Mood::Tired);
}

}  // namespace

}  // namespace pelluna
