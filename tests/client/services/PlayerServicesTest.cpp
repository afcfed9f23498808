/*
 * Runs the cache of other players' profiles and a parent's list of child accounts against a
 * scripted server. The profile tests script Ben's answer, push changes to him and watch the object
 * fetched first take them over, so what is expected at one point depends on the pushes and answers
 * before it. The child account test leads one parent through load, add, update and delete, and
 * each step leaves behind the list that the next one needs.
 */
#include "client/services/players/OtherPlayerServices.h"
#include "protocol/messages/commands/parents/PlxAddParentChildAccountSvc.h"
#include "protocol/messages/commands/parents/PlxDeleteParentChildAccountSvc.h"
#include "protocol/messages/commands/parents/PlxUpdateParentChildAccountSvc.h"
#include "protocol/messages/queries/players/PlxGetOtherPlayerDetailsSvc.h"
#include "protocol/messages/queries/players/PlxGetParentChildAccountsSvc.h"
#include "protocol/messages/world/pushes/PlxChangePlayerNotify.h"
#include "protocol/model/players/PlxParentAccount.h"
#include "tests/client/support/ServiceFixture.h"

namespace pelluna {
namespace {

struct Profiles : ServiceFixture {
  /// Ben's last pet is his current one.
  void ServeBen(int64_t version, List<int> pets) {
    // Version and pets are captured by value because the handler runs long after ServeBen has
    // returned. Another call of ServeBen replaces the handler, which is how a test moves the
    // server on to a newer profile.
    server->On<PlxGetOtherPlayerDetailsSvc>([=](const auto&, auto& answer) {
      const auto profile = answer.otherPlayerDetails = WithId<PlxOtherPlayerDetails>(kBen);
      profile->sessionVersion = version;
      profile->playerAvatars = pets.Select([](int number) { return MakePet(number, kBen); });
      profile->currentPlayerAvatarID = PetId(pets.Last());
    });
  }

  static void PushBen(int pet) {
    Push<PlxChangePlayerNotify>([&](auto& push) {
      push.pid = kBen;
      push.currentPlayerAvatarID = PetId(pet);
      push.tradingAllowed = true;
      push.sessionVersion = 5;
    });
  }

  Ref<OtherPlayerServices> profiles = New<OtherPlayerServices>();
};

TEST_F(Profiles, AreCachedUntilAnotherVersionIsAskedFor) {
  ServeBen(1, {1});
  const auto first = Await(profiles->GetOtherPlayerDetails(kBen));
  // Asking for the version already held is answered by the same object. Below, the server has
  // moved on to version 2, but a call without a version still gets the old object; only naming
  // version 2 fetches it.
  EXPECT_EQ(Await(profiles->GetOtherPlayerDetails(kBen, 1)), first);
  ServeBen(2, {1});
  EXPECT_EQ(Await(profiles->GetOtherPlayerDetails(kBen)), first);
  EXPECT_EQ(Await(profiles->GetOtherPlayerDetails(kBen, 2))->sessionVersion, 2);
  EXPECT_EQ(profiles->GetDataObjectCount(), 1);
}

TEST_F(Profiles, FollowTheCurrentPetAndTheFlagsOnceBound) {
  ServeBen(1, {1, 2});
  const auto ben = Await(profiles->GetOtherPlayerDetails(kBen));
  ben->OnCurrentAvatarChanged.Add(kNoOwner, [&](const auto& before, const auto& now) {
    changes += fmt::format("{}>{} ", before->oid.ObjectNumber(), now->oid.ObjectNumber());
  });
  // The profiles are not bound to a collection yet, so this push must pass without an event.
  PushBen(1);
  EXPECT_EQ(changes, "");

  profiles->SetCollectionId(IdOf(ObjectTypes::ZONE, 1));
  // The same push as before now counts: Ben goes from pet 2, the last one served, to pet 1.
  PushBen(1);
  EXPECT_FALSE(ben->TradingAllowed());
  EXPECT_EQ(ben->sessionVersion, 5);
  // Pet 3 is not among the pets Ben was loaded with, so the server has to list it before a push
  // names it. The second, identical push changes nothing and adds no entry.
  ServeBen(5, {1, 2, 3});
  PushBen(3);
  PushBen(3);
  EXPECT_EQ(changes, "2>1 1>3 ");
  EXPECT_TRUE(ben->TradingAllowed());
}

using ChildAccounts = ServiceFixture;

TEST_F(ChildAccounts, AreManagedWithoutKeepingAPassword) {
  const auto child = [](int number) { return WithId<PlxPlayerAccount>(IdOf(ObjectTypes::PLAYER_ACCOUNT, number)); };
  const auto parent = New<PlxParentAccount>();
  server->On<PlxGetParentChildAccountsSvc>([=](const auto&, auto& answer) { answer.playerAccounts = {child(1)}; });
  // The load is started but not awaited, so the lookup on the next line meets it half way and has
  // to wait for its answer.
  parent->GetPlayerAccounts();
  const auto first = Await(parent->GetPlayerAccountById(child(1)->oid));
  ASSERT_TRUE(first) << "it was asked for during the load";

  server->On<PlxAddParentChildAccountSvc>([=](const auto& request, auto& answer) {
    if (Decrypt(request.childUserName) == "cy" && Decrypt(request.childPassword) == "secret")
      answer.playerAccount = child(2);
  });
  EXPECT_FALSE(Await(parent->AddPlayerAccount("cy", "wrong")));
  EXPECT_TRUE(Await(parent->AddPlayerAccount("cy", "secret")));

  server->On<PlxUpdateParentChildAccountSvc>([=](const auto& request, auto& answer) {
    // This is another record with the id of the first account. The nickname is then read from the
    // object fetched earlier, so an update has to be copied into it and not merely swap the list's
    // entry.
    answer.playerAccount = child(1);
    answer.playerAccount->nickname = Decrypt(request.nickname);
  });
  Await(parent->UpdatePlayerAccount(first, "new secret", true, "Bo"));
  EXPECT_EQ(first->nickname, "Bo");
  // The add and the update have each carried a password by now, and neither may have left a
  // kraUserId on a listed account.
  EXPECT_TRUE(Await(parent->GetPlayerAccounts()).All([](const auto& account) { return account->kraUserId.IsNone(); }));

  server->On<PlxDeleteParentChildAccountSvc>(&PlxDeleteParentChildAccountSvc::PlxResponse::playerAccount, child(1));
  EXPECT_TRUE(Await(parent->DeletePlayerAccount(first)));
  EXPECT_EQ(Numbers(Await(parent->GetPlayerAccounts())), "2");
}

}  // namespace

}  // namespace pelluna
