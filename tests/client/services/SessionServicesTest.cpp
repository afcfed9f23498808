/*
 * Runs the services of a session against a scripted server: login, reference data, shop, quests,
 * characters, friends, notices and chat. SetUp clears the context, adds the dock and the CMS
 * service anew and loads the notification records that later pushes refer to by id. A test then
 * scripts answers, calls a service, lets the promises finish and compares the state, the events or
 * the requests the server has recorded. A handler stays until it is replaced while a refusal is
 * used up by one request, so scripting has to come right before the call it is meant for.
 */
#include "client/services/account/PublicServices.h"
#include "client/services/items/ShopServices.h"
#include "client/services/quests/PlayerQuestServices.h"
#include "client/services/quests/QuestServices.h"
#include "client/services/reference/CMSServices.h"
#include "client/services/social/ChatService.h"
#include "client/services/social/MessageServices.h"
#include "client/services/social/SystemMessageServices.h"
#include "client/services/world/LocationServices.h"
#include "client/services/world/NPCServices.h"
#include "client/session/AuthenticationServices.h"
#include "client/session/SessionContext.h"
#include "core/diagnostics/Log.h"
#include "core/time/Clock.h"
#include "protocol/messages/commands/friends/PlxManageFriendRequestSvc.h"
#include "protocol/messages/commands/inventory/PlxContributeItemSvc.h"
#include "protocol/messages/commands/mail/PlxSendMessageSvc.h"
#include "protocol/messages/commands/moderation/PlxChatChannelType.h"
#include "protocol/messages/commands/parents/PlxDeleteParentChildAccountSvc.h"
#include "protocol/messages/commands/quests/PlxAbandonQuestSvc.h"
#include "protocol/messages/commands/quests/PlxCloseQuestSvc.h"
#include "protocol/messages/commands/session/PlxClientEnvironmentData.h"
#include "protocol/messages/commands/session/PlxKickOutFromLocationSvc.h"
#include "protocol/messages/commands/session/PlxLoginSvc.h"
#include "protocol/messages/commands/session/PlxSummonPlayerToLocationSvc.h"
#include "protocol/messages/commands/stores/PlxPurchaseItemsSvc.h"
#include "protocol/messages/commands/votes/PlxUploadPictureSvc.h"
#include "protocol/messages/queries/friends/PlxGetActiveFriendListSvc.h"
#include "protocol/messages/queries/friends/PlxGetFriendRequestsSvc.h"
#include "protocol/messages/queries/friends/PlxGetOnlineStatusesSvc.h"
#include "protocol/messages/queries/friends/PlxGetPlayerOnlineStatusSvc.h"
#include "protocol/messages/queries/friends/PlxGetSocialRequestsSvc.h"
#include "protocol/messages/queries/messages/PlxGetChatChannelTypesSvc.h"
#include "protocol/messages/queries/messages/PlxGetCmsNotificationsSvc.h"
#include "protocol/messages/queries/npcs/PlxGetPlayerNpcsSvc.h"
#include "protocol/messages/queries/players/PlxGetAvatarsSvc.h"
#include "protocol/messages/queries/players/PlxGetTiersSvc.h"
#include "protocol/messages/queries/quests/PlxGetCmsMissionsSvc.h"
#include "protocol/messages/queries/reference/PlxGetClientVersionInfoSvc.h"
#include "protocol/messages/queries/reference/PlxGetPublicItemsByOIDsSvc.h"
#include "protocol/messages/queries/stores/PlxGetSlotsSvc.h"
#include "protocol/messages/queries/stores/PlxGetStoreItemsSvc.h"
#include "protocol/messages/world/pushes/PlxNotificationNotify.h"
#include "protocol/messages/world/pushes/PlxStopNpcNotify.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/homes/PlxPlayerHome.h"
#include "protocol/model/notifications/PlxNotificationTypes.h"
#include "protocol/model/players/PlxPlayerAccount.h"
#include "protocol/model/players/PlxPlayerInfoTO.h"
#include "protocol/model/players/PlxTier.h"
#include "protocol/model/stores/PlxStoreItem.h"
#include "protocol/model/stores/PlxStoreTheme.h"
#include "tests/client/support/ServiceFixture.h"

namespace pelluna {
namespace {

using Kind = PlxNotificationTypes;

/// The server knows every kind of notification, by an id with the kind's number.
class SessionServicesTest : public ServiceFixture {
 protected:
  void SetUp() override {
    ServiceFixture::SetUp();
    // The base has done its own set-up by now. Its dock member is assigned again below, because
    // after the cleanup it has to point at the service that is in the context.
    context->Cleanup();
    dock = context->AddService<DockServices>();
    cms = context->AddService<CMSServices>();
    server->On<PlxGetCmsNotificationsSvc>([](const auto&, auto& answer) {
      // The bound is inclusive, and number and type run together: the record with number 3 has
      // type 3. Notify sends no type, only an id, so a kind beyond the bound would have no record
      // to be recognised by.
      for (int type = 1; type <= Kind::QUEST_OWNERSHIP_ACQUIRED; ++type) {
        answer.notifications.Add(WithId<PlxNotification>(IdOf(ObjectTypes::NOTIFICATION, type)));
        answer.notifications.Last()->notificationType = type;
      }
    });
    // Awaited here, so that the records are loaded before a test sends its first push.
    Await(cms->GetNotifications());
  }

  static void Notify(int type, PlxOID playerId = kBen) {
    Push<PlxNotificationNotify>([&](auto& push) {
      push.oid = IdOf(ObjectTypes::NOTIFICATION, type);
      push.pid = playerId;
    });
  }

  // Starts the friend list with the given entries, or empty. The handlers are set before Init so
  // that its queries find their answers, and Settle lets those arrive, so a caller gets a service
  // whose list is already loaded. The handler for summonses is not needed for loading; it serves
  // the tests that call a friend afterwards.
  Ref<FriendServices> StartFriends(List<Ref<PlxPlayerFriend>> list = {}) {
    server->On<PlxGetActiveFriendListSvc>(&PlxGetActiveFriendListSvc::PlxResponse::activeFriends, list);
    server->On<PlxGetFriendRequestsSvc>();
    server->On<PlxGetSocialRequestsSvc>();
    server->On<PlxSummonPlayerToLocationSvc>();
    const auto friends = context->AddService<FriendServices>();
    friends->Init();
    Settle();
    return friends;
  }

  Ref<CMSServices> cms;
};

// A quest list that asks for as little as possible: one hierarchy, empty ids and each switch off.
// With RetrieveUnlocked off, a locked quest is still listed, which the refresh test relies on when
// it unlocks one.
struct QuestList : Counted, IQuestListController {
  PlxOID ParentInstanceId() const override { return {}; }
  PlxOID ParentId() const override { return {}; }
  String Hierarchy() const override { return "Daily"; }
  bool RetrieveUnlocked() const override { return false; }
  bool SkipInitialization() const override { return false; }
  bool SingletonBehavior() const override { return false; }
  bool InstancesByInvite() const override { return false; }
  PlxOID InvitationPlayerQuestId() const override { return {}; }
};

TEST_F(SessionServicesTest, ALoginAlwaysTellsHowItEnded) {
  const auto authentication = context->AddService<AuthenticationServices>();
  List<int> failures;
  std::string order;
  // This handler and the log listener below append to the same string, so its text gives the order
  // in which the two were reached.
  authentication->OnLoginFailed.Add(kNoOwner, [&](int code) {
    failures.Add(code);
    order += "told ";
  });
  const Log::Listener log([&](Log::Level, std::string_view line) {
    if (line.starts_with("Error:  RC")) order += "logged ";
  });
  // The empty answer does not hinder a login. It only leaves the session without a current tier,
  // as the last check shows.
  server->On<PlxGetTiersSvc>();
  server->On<PlxLoginSvc>([](const auto&, auto& answer) {
    answer.player = WithId<PlxPlayer>(kBen);
    answer.player->activePlayerAvatar = MakePet(1, kBen);
    answer.playerInfoTO = New<PlxPlayerInfoTO>();
  });

  server->RefuseNext<PlxLoginSvc>(7);
  EXPECT_TRUE(Rejects(authentication->Login("ben", "secret", "1")));
  EXPECT_EQ(order, "told logged ") << "A refused login is told before it is logged";
  // Neither a pet that cannot be loaded once the login was accepted nor an answer that never came refuses the name or
  // the password.
  server->RefuseNext<PlxGetAvatarsSvc>(8);
  EXPECT_TRUE(Rejects(authentication->Login("ben", "secret", "1")));
  server->TimeOutNext<PlxLoginSvc>();
  EXPECT_TRUE(Rejects(authentication->Login("ben", "secret", "1")));
  // Three failed logins give three entries, one each. Only the 7 came from the login query itself
  // and is passed on; the 8 that refused the pets is not, and shows up as kNoCode just like the
  // time-out.
  EXPECT_EQ(failures, (List<int>{7, AuthenticationServices::kNoCode, AuthenticationServices::kNoCode}));

  // The same service logs in after three failures, so none of them may leave it stuck. The pet's
  // avatar is there as soon as the promise resolves, which means that the login waits for the pets
  // too.
  EXPECT_TRUE(Await(authentication->Login("ben", "secret", "1"))->activePlayerAvatar->avatar);
  EXPECT_EQ(Decrypt(server->Sent<PlxLoginSvc>().Last()->password), "secret");
  EXPECT_FALSE(server->GetCurrentTier()) << "The server lists no tiers";
}

// The login describes the zone by the hour of the day in UTC less the local one, whatever the minutes and the date.
TEST_F(SessionServicesTest, TheLoginSendsTheDifferenceOfTheHours) {
  const auto authentication = context->AddService<AuthenticationServices>();
  server->On<PlxGetTiersSvc>();
  server->On<PlxLoginSvc>([](const auto&, auto& answer) {
    answer.player = WithId<PlxPlayer>(kBen);
    answer.playerInfoTO = New<PlxPlayerInfoTO>();
  });
  // The value sent is a plain subtraction of two hours of the day. At 12:30 UTC and 5.5 hours
  // ahead it is 18:00 locally, and 12 - 18 gives -6. At 23:00 UTC and 2 hours ahead it is 01:00 on
  // the next day, and 23 - 1 gives 22, not -2, because the change of date is not considered.
  const struct {
    DateTime utc;
    double hoursAhead;
    int sent;
  } cases[] = {{DateTime(2024, 6, 1, 12), 2, -2},
               {DateTime(2024, 6, 1, 12), -5, 5},
               {DateTime(2024, 6, 1, 12, 30), 5.5, -6},
               {DateTime(2024, 6, 1, 23), 2, 22},
               {DateTime(2024, 6, 1, 12), 0, 0}};
  for (const auto& [utc, hoursAhead, sent] : cases) {
    // The clock belongs to one round of the loop and has to outlive the login in it, since the
    // login reads both the UTC time and the local offset from it.
    const ManualClock clock(utc, TimeSpan::FromHours(hoursAhead));
    Await(authentication->Login("ben", "secret", "1"));
    const auto environment = server->Sent<PlxLoginSvc>().Last()->clientEnvInfo;
    EXPECT_EQ(environment->utcOffsetInMinutes, sent) << hoursAhead;
    EXPECT_EQ(environment->userTime, utc);
  }
}

TEST_F(SessionServicesTest, ReferenceDataIsSharedAndAskedForAgainAfterAFailure) {
  server->On<PlxGetTiersSvc>(&PlxGetTiersSvc::PlxResponse::tiers, List<Ref<PlxTier>>{WithId<PlxTier>(kSlot)});
  server->RefuseNext<PlxGetTiersSvc>(1);
  EXPECT_TRUE(Rejects(cms->GetTier(kSlot)));
  // Not awaited, so the next lookup starts while this one may still be under way. Both must end up
  // with the same request, after which the value can be read here without waiting.
  const auto first = cms->GetTier(kSlot);
  // No tier has this id. The lookup resolves to nothing instead of being rejected, and it does not
  // ask the server again.
  EXPECT_FALSE(Await(cms->GetTier(kBen)));
  EXPECT_EQ(Await(cms->GetTier(kSlot)), first.Value());
  // One request was refused and one served the three lookups after it. A failure that was kept
  // would leave the count at 1, and a list that was not shared would raise it above 2.
  EXPECT_EQ(server->Sent<PlxGetTiersSvc>().Count(), 2);

  server->RefuseNext<PlxGetSlotsSvc>(5);
  // A refused slot query is enough to reject the initialization as a whole.
  EXPECT_TRUE(Rejects(cms->Initialize()));
}

TEST_F(SessionServicesTest, TheVersionQueryFallsBackToThePlainName) {
  // The answer repeats the name that was asked for, so the result tells which request it came
  // from.
  server->On<PlxGetClientVersionInfoSvc>(
      [](const auto& request, auto& answer) { answer.clientVersionInfo = request.clientName; });
  const auto services = New<PublicServices>();
  EXPECT_EQ(Await(services->GetClientVersion()), "PellunaNext.Linux");
  // Only the first of the two requests is refused, the one with the platform in its name. The
  // service then asks again with the plain name, and that answer is what the caller gets.
  server->RefuseNext<PlxGetClientVersionInfoSvc>(1);
  EXPECT_EQ(Await(services->GetClientVersion()), "PellunaNext");
}

TEST_F(SessionServicesTest, KickingReportsTheAnswer) {
  server->On<PlxKickOutFromLocationSvc>();
  // Held weakly, so this test does not keep the service alive itself. If the session root did not
  // hold on to it, the pointer would be empty by the next line.
  const Weak<LocationServices> locations = LocationServices::OfSessionRoot();
  EXPECT_EQ(LocationServices::OfSessionRoot(), locations) << "The session root keeps one";
  EXPECT_FALSE(Rejects(locations->KickFromLocation({kBen}))) << "Away from home, nothing is asked";
  // From here on there is a current home, owned by Ada, who is the player signed in. The kick is
  // now sent, and the scripted answer without a status counts as a failure.
  server->SetCurrentHome(New<PlxPlayerHome>());
  server->CurrentHome()->playerID = kAda;
  EXPECT_TRUE(Rejects(locations->KickFromLocation({kBen})));
  server->On<PlxKickOutFromLocationSvc>(&PlxKickOutFromLocationSvc::PlxResponse::status, true);
  EXPECT_FALSE(Rejects(locations->KickFromLocation({kBen})));
}

TEST_F(SessionServicesTest, DeletingAnAccountReportsTheAnswer) {
  using Delete = PlxDeleteParentChildAccountSvc;
  const auto account = New<PlxPlayerAccount>();
  server->On<Delete>();
  EXPECT_FALSE(Await(New<PublicServices>()->DeletePlayerAccount(account)));
  // Success is read from the account in the answer: the empty answer above gives false, the one
  // that returns the account gives true.
  server->On<Delete>(&Delete::PlxResponse::playerAccount, account);
  EXPECT_TRUE(Await(New<PublicServices>()->DeletePlayerAccount(account)));
}

TEST_F(SessionServicesTest, APurchaseFillsTheInventoryAndLocksTheListedOffer) {
  // Each call builds a new record with the same id. The locked offer in the purchase's answer is
  // therefore a different object from the listed one, and the lock has to be carried over by id.
  const auto offer = [](bool locked) {
    const auto record = WithId<PlxStoreItem>(TemplateId(9));
    record->storeThemes = {WithId<PlxStoreTheme>(kSlot)};
    record->locked = locked;
    return ShopServices::Offers{record};
  };
  const auto shop = New<ShopServices>();
  server->On<PlxGetStoreItemsSvc>(&PlxGetStoreItemsSvc::PlxResponse::storeItems, offer(false));
  const auto listed = Await(shop->GetStoreItems(kBen, kSlot, StoreItemRetrievalFlags::NONE));
  // With another flag the shop hands back the very same list, not just an equal one.
  EXPECT_TRUE(Await(shop->GetStoreItems(kBen, kSlot, StoreItemRetrievalFlags::FEATURED)).IsSameAs(listed));

  server->On<PlxPurchaseItemsSvc>();
  EXPECT_TRUE(Rejects(shop->BuyStoreItem(kBen, listed))) << "It brought nothing";
  server->On<PlxPurchaseItemsSvc>([&](const auto&, auto& answer) {
    answer.purchasedPlayerItems = {MakeItem(1)};
    answer.processedStoreItems = offer(true);
  });
  // The server accepts this purchase, but the template of the item it brought cannot be loaded.
  // The caller is told of a failure, although the answer did contain an item.
  server->RefuseNext<PlxGetPublicItemsByOIDsSvc>(1);
  EXPECT_TRUE(Rejects(shop->BuyStoreItem(kBen, listed)));
  EXPECT_TRUE(Await(shop->BuyStoreItem(kBen, listed)).items[0]->item);
  // Item 1 came with two answers, the one whose template was refused and the one that went
  // through, and must still stand in the dock only once.
  EXPECT_EQ(DockNumbers(), "1");
  EXPECT_TRUE(listed[0]->locked);
}

TEST_F(SessionServicesTest, APictureEndsWithAChunkThatIsNotFullAndReportsEachNextOffset) {
  server->On<PlxUploadPictureSvc>();
  // A chunk holds at most 40,000 bytes and only a shorter one can be the final one. 100,000 bytes
  // go out as 40,000, 40,000 and 20,000. 80,000 bytes fill two chunks exactly, so an empty third
  // one has to close the upload. Progress is reported when another chunk follows, as the offset at
  // which it starts: 10 bytes need one chunk and report nothing.
  const struct {
    size_t size;
    const char* chunks;
    const char* progress;
  } cases[] = {{10, "10!", ""},
               {40'000, "40000 0!", "40000 "},
               {80'000, "40000 40000 0!", "40000 80000 "},
               {100'000, "40000 40000 20000!", "40000 80000 "}};
  for (const auto& each : cases) {
    // The server keeps the requests of earlier uploads, so they are dropped before each case;
    // otherwise their chunks would be counted again.
    server->sent.Clear();
    std::string progress;
    const Promise<> upload = New<ShopServices>()->UploadPicture("", Bytes(each.size), {}, {}, {});
    upload.Progress(kNoOwner, [&](float offset) { progress += fmt::format("{} ", offset); });
    Await(upload);
    std::string chunks;
    // A chunk is written as its size, followed by an exclamation mark if it is the final one and
    // by a space if not.
    for (const auto& chunk : server->Sent<PlxUploadPictureSvc>())
      chunks += fmt::format("{}{}", chunk->picture->size(), chunk->finalChunk ? "!" : " ");
    EXPECT_EQ(chunks, each.chunks);
    EXPECT_EQ(progress, each.progress) << each.size << " bytes";
  }
}

TEST_F(SessionServicesTest, ARefreshFindsUnlockedQuestsAndEmptiesALockedList) {
  // The handler refers to this variable, so changing it later changes the next answer without a
  // new handler.
  bool locked = true;
  server->On<PlxGetCmsMissionsSvc>([&](const auto&, auto& answer) {
    answer.missions = {WithId<PlxQuest>(TemplateId(1)), WithId<PlxQuest>(TemplateId(2))};
    // The ordinal places quest 1 behind quest 2, whose ordinal is left as it was. The list is
    // therefore expected as 2 1, not in the order of the answer.
    answer.missions[0]->ordinal = 5;
    answer.missions[0]->locked = locked;
  });
  const auto list = New<QuestList>();
  const auto quests = New<QuestServices>();
  List<Ref<PlxQuest>> unlocked;
  quests->OnQuestUnlocked.Add(kNoOwner, [&](const Ref<PlxQuest>& quest) { unlocked.Add(quest); });
  quests->Initialize(list);
  Settle();
  EXPECT_EQ(Numbers(quests->GetManagedCollection()), "2 1");

  locked = false;
  // Quest 1 was locked in the first answer and is open in this one, so it is announced. Quest 2
  // was not locked before and must stay silent.
  Await(quests->Refresh());
  EXPECT_EQ(Numbers(unlocked), "1");
  // Refused with this code, the refresh still resolves, but the two quests listed so far are gone
  // afterwards.
  server->RefuseNext<PlxGetCmsMissionsSvc>(226);
  Await(quests->Refresh());
  EXPECT_EQ(quests->GetDataObjectCount(), 0);
}

TEST_F(SessionServicesTest, APlayersQuestTakesContributionsAndGivesItsAward) {
  const auto quest = WithId<PlxPlayerQuest>(kSlot);
  const auto quests = New<PlayerQuestServices>();
  // The quest is put into the collection by hand, so that the calls below, which pass only its id,
  // can find it.
  quests->SetCollection({quest});
  FillDock({MakeItem(1, 3), MakeItem(2)});
  server->On<PlxContributeItemSvc>();
  // Two of the three pieces of item 1 are given, which leaves 3 - 2 = 1. Item 2 is used up and
  // leaves the dock. Item 7 was not in the dock at all and does not make the call fail.
  Await(quests->Contribute(
      quest, {New<PlxOIDIntPair>(ItemId(1), 2), New<PlxOIDIntPair>(ItemId(2), 1), New<PlxOIDIntPair>(ItemId(7), 1)}));
  EXPECT_EQ(dock->GetDataObject(ItemId(1))->quantity, 1);

  server->On<PlxAbandonQuestSvc>();
  // The answer reports nothing, so the call yields false and the quest keeps its state.
  EXPECT_FALSE(Await(quests->AbandonQuest(kSlot, {}, {}, true)));
  EXPECT_EQ(quest->questState, 0);
  server->On<PlxCloseQuestSvc>([](const auto&, auto& answer) {
    answer.playerQuestState = 3;
    answer.awardSet = {MakeAward(MakeItem(3), 1)};
  });
  Await(quests->CloseQuest(kSlot, {}, {}));
  EXPECT_EQ(quest->questState, 3);
  // Item 1 is what the contribution left over, and item 3 is the award, put into the dock by
  // closing the quest.
  EXPECT_EQ(DockNumbers(), "1 3");
}

TEST_F(SessionServicesTest, AStoppedCharacterLeavesFiveSecondsLater) {
  server->On<PlxGetPlayerNpcsSvc>([](const auto&, auto& answer) {
    answer.npcs = {WithId<PlxNPC>(TemplateId(1)), WithId<PlxNPC>(TemplateId(2))};
    // A locked character is not taken into the collection: before the first one leaves, the list
    // is 1 and not 1 2.
    answer.npcs[1]->locked = true;
  });
  const auto npcs = New<NPCServices>();
  Await(npcs->SetCollectionId(kSlot));
  // The push must come after the load, since it names a character that is already listed. It only
  // starts the delay; after four seconds the character is still there, and the fifth removes it.
  Push<PlxStopNpcNotify>([](auto& push) { push.npcID = TemplateId(1); });
  RunSeconds(4);
  EXPECT_EQ(Numbers(npcs->GetManagedCollection()), "1");
  RunSeconds(1);
  EXPECT_EQ(npcs->GetDataObjectCount(), 0);
}

TEST_F(SessionServicesTest, FriendRequestsAreLimitedAndFollowTheirAnswers) {
  List<Ref<PlxPlayerFriend>> pending;
  // The numbers 2 to 9 make eight pending invitations, and Ben is one of the players invited.
  // Eight are enough for the request to a further player below to be turned down.
  for (int number = 2; number < 10; ++number) {
    pending.Add(WithId<PlxPlayerFriend>(ItemId(number)));
    pending.Last()->friendPlayerId = IdOf(ObjectTypes::PLAYER, number);
    pending.Last()->friendStatus = static_cast<int>(PlxFriendStatus::INVITE_PENDING);
  }
  const auto friends = StartFriends(pending);
  // The inbox is not handed to the friends service. The two work together through the context they
  // share, so it has to be added before the notices arrive.
  const auto inbox = context->AddService<MessageServices>();
  const PlxOID stranger = IdOf(ObjectTypes::PLAYER, 99);
  EXPECT_FALSE(Await(friends->ManageFriendRequest(stranger, PlxManageFriendRequestSvc::SEND_REQUEST)));

  server->On<PlxGetPlayerOnlineStatusSvc>();
  server->On<PlxGetOnlineStatusesSvc>();
  // The stranger is not in the list, so this acceptance changes neither the count nor the inbox.
  // Ben's takes one invitation off, 8 - 1 = 7, and leaves one message under his id.
  Notify(Kind::FRIEND_REQUEST_ACCEPTED, stranger);
  Notify(Kind::FRIEND_REQUEST_ACCEPTED);
  EXPECT_EQ(friends->GetPendingFriendCount(), 7);
  EXPECT_EQ(inbox->GetMessages().Keys(), List<PlxOID>{kBen});
  // The deletion removes the friend together with the message that announced him, so the inbox is
  // empty again.
  Notify(Kind::FRIEND_DELETED);
  EXPECT_FALSE(friends->DoesFriendExistInCollection(kBen));
  EXPECT_EQ(inbox->GetMessageCount(), 0);
}

TEST_F(SessionServicesTest, AFriendIsCalledAgainOnlyAfterTenSecondsOrARefusal) {
  const auto friends = StartFriends();
  const auto call = [&] {
    return Await(friends->SummonPlayerToLocation(kBen, PlxSummonPlayerToLocationSvc::SEND_REQUEST));
  };
  // The first call starts the wait, and the second falls into it. Ben's refusal ends the wait
  // early, so the third call goes out and starts a new one, which has run out ten seconds later.
  EXPECT_TRUE(call());
  EXPECT_FALSE(call());
  Notify(Kind::SUMMON_PLAYER_TO_LOCATION_REJECTED);
  EXPECT_TRUE(call());
  RunSeconds(10);
  EXPECT_TRUE(call());
}

TEST_F(SessionServicesTest, NoticesThatNobodyTakesWaitByUrgency) {
  const auto friends = StartFriends();
  const auto notices = context->AddService<SystemMessageServices>();
  notices->Initialize();
  // The value given to processed decides what becomes of a notice. True means that it has been
  // dealt with, so the forced logout is not queued; false leaves the shutdown to be queued like a
  // notice without a listener.
  notices->OnForcedLogout.Add(kNoOwner, [](const CallbackDelegate<bool>& processed) { processed(true); });
  notices->OnSystemShutdown.Add(kNoOwner,
                                [](const String&, const CallbackDelegate<bool>& processed) { processed(false); });
  for (const int type :
       {Kind::SUMMON_PLAYER_TO_LOCATION, Kind::SCHEDULED_EVENT, Kind::FORCED_LOGOUT, Kind::SYSTEM_SHUTDOWN})
    Notify(type);
  // Blocking sends one request of its own. The summons that follows is refused by a second one and
  // is not queued, so only the summons from before the block is found below.
  friends->PlayerSummonsResponse(kBen, PlxSummonPlayerToLocationSvc::BLOCK_REQUEST);
  Notify(Kind::SUMMON_PLAYER_TO_LOCATION);

  // Dequeue returns a notice that counts as false once nothing is waiting, which ends the loop
  // below. The shutdown arrived last and comes out first, so urgency goes before the order of
  // arrival.
  List<int> types;
  while (const Notice notice = notices->Dequeue()) types.Add(notice.type);
  EXPECT_EQ(types, (List<int>{Kind::SYSTEM_SHUTDOWN, Kind::SCHEDULED_EVENT, Kind::SUMMON_PLAYER_TO_LOCATION}));
  EXPECT_EQ(server->Sent<PlxSummonPlayerToLocationSvc>().Count(), 2) << "The blocked friend is refused unasked";
}

TEST_F(SessionServicesTest, AChatLineWaitsForItsChannel) {
  server->On<PlxGetChatChannelTypesSvc>([](const auto&, auto& answer) {
    answer.chatChannelTypes = {WithId<PlxChatChannelType>(kSlot)};
    answer.chatChannelTypes[0]->v = PlxChatChannelType::PlxValue::LOCAL;
  });
  server->On<PlxSendMessageSvc>();
  // A text of blanks only is dropped without a request, which is why a single line is expected
  // below. The other text keeps its blanks, so the check for emptiness must not trim what is sent.
  Await(New<ChatService>()->SendPublicMessage("  ", 0));
  Await(New<ChatService>()->SendPublicMessage(" hi ", 0));
  const auto lines = server->Sent<PlxSendMessageSvc>();
  ASSERT_EQ(lines.Count(), 1);
  EXPECT_EQ(lines[0]->message, " hi ");
  // Nothing here loads the channel types beforehand. The id can only come from their answer, so
  // the service must have fetched them before it sent the line.
  EXPECT_EQ(lines[0]->typeId, kSlot);
}

TEST_F(SessionServicesTest, AChatPushWithoutItsLineIsReported) {
  std::vector<std::string> errors;
  const Log::Listener log([&](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) errors.emplace_back(line);
  });
  // The ids are empty here as well, yet nothing is reported: only the text matters for the error.
  ChatService::HandleChatNotify(PlxChatNotify(String("hi"), PlxOID(), PlxOID(), PlxOID(), List<String>(), 0));
  EXPECT_EQ(errors, std::vector<std::string>());
  // A push made without arguments and one whose text is missing are reported alike, once each,
  // which gives the two equal lines below.
  ChatService::HandleChatNotify(PlxChatNotify());
  ChatService::HandleChatNotify(PlxChatNotify(String(), PlxOID(), PlxOID(), PlxOID(), List<String>(), 0));
  EXPECT_EQ(errors, std::vector<std::string>(2, "Chat message is null!"));
}

}  // namespace
}  // namespace pelluna
