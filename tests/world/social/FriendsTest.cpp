// Friends, the inbox and pop-ins: their rules, and their windows against a real sandbox.

#include <gtest/gtest.h>

#include "client/services/players/OtherPlayerServices.h"
#include "client/services/social/FriendServices.h"
#include "client/services/social/MessageServices.h"
#include "client/session/SessionManager.h"
#include "client/shell/dialogs/LoadControl.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "client/shell/dialogs/SystemMessageObject.h"
#include "client/shell/followers/UIObjectFollower.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/messages/commands/friends/PlxFindPlayerByNicknameSvc.h"
#include "protocol/messages/commands/friends/PlxManageFriendRequestSvc.h"
#include "protocol/messages/commands/mail/PlxMarkInboxMessageSvc.h"
#include "protocol/messages/commands/mail/PlxSendEmailAttachmentSvc.h"
#include "protocol/messages/commands/session/PlxSummonPlayerToLocationSvc.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/notifications/PlxNotificationTypes.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxOtherPlayerDetails.h"
#include "protocol/model/social/PlxPlayerEmailMessage.h"
#include "protocol/model/social/PlxPlayerFriend.h"
#include "sandbox/ScriptedPlayer.h"
#include "sandbox/domains/players/Accounts.h"
#include "sandbox/domains/social/Mail.h"
#include "tests/client/online/OnlineFixture.h"
#include "tests/sandbox/support/SmallWorld.h"
#include "world/characters/players/PlayerInstancesController.h"
#include "world/social/chat/ChatController.h"
#include "world/social/collections/CommunityContribution.h"
#include "world/social/friends/FriendFinderController.h"
#include "world/social/friends/FriendsCenterController.h"
#include "world/social/friends/FriendsListEntry.h"
#include "world/social/inbox/InboxMessage.h"
#include "world/social/inbox/MessageCenterController.h"
#include "world/social/players/OtherPlayerDetailsPanel.h"
#include "world/social/popins/PopInMessages.h"
#include "world/social/popins/PopInsController.h"

namespace pelluna {
namespace {

using Status = PlxFriendStatus;
using Online = PlxOnlineStatus::PlxValue;

// Both ids come from one counter, which moves on only at its second use: the first call gives
// object number 1 and player 1001, the next 2 and 1002. So entries never clash within a run, but a
// test can't count on a given number, since earlier tests have used some up. `seen` is counted
// back from a fixed date, so a larger span means a login longer ago; without it the login date
// stays as the constructor left it.
Ref<PlxPlayerFriend> Friend(const char* name, Status status, Online online, std::optional<TimeSpan> seen = {}) {
  const auto entry = New<PlxPlayerFriend>();
  static int next = 1;
  entry->oid = PlxOID(4, 35, 0, next);
  entry->friendPlayerId = PlxOID(4, 1, 0, 1000 + next++);
  entry->friendName = name;
  entry->friendStatus = static_cast<int>(status);
  entry->friendOnlineStatusValue = static_cast<int>(online);
  if (seen) entry->friendLastLoginDate = DateTime(2026, 1, 1) - *seen;
  return entry;
}

// The rows sit close to the borders between the texts. Both pending rows fit seven days less the
// whole days gone by: 51 hours are two whole days, which leaves 5, and 145 hours are six, which
// leaves 1. For friends, 61 minutes already read as "1 hour ago", 25 hours turn the dot from
// yellow to red, and 90 days are still counted while 91 are "Archived".
TEST(FriendsListEntry, SaysWhenAPlayerWasSeen) {
  using Entry = FriendsListEntry;
  const int pending = static_cast<int>(Status::INVITE_PENDING);
  const int ok = static_cast<int>(Status::OK);
  const int offline = static_cast<int>(Online::OFFLINE);
  // An empty `dot` means that no dot is expected, as for requests that still wait. The row that is
  // online has 400 days elapsed on purpose: being online must win over any elapsed time.
  const struct {
    int status;
    int online;
    TimeSpan elapsed;
    const char* text;
    std::optional<Color> dot;
  } cases[] = {
      {pending, offline, TimeSpan::FromHours(51), "5 days until expiry", std::nullopt},
      {pending, offline, TimeSpan::FromHours(145), "1 day until expiry", std::nullopt},
      {ok, static_cast<int>(Online::ONLINE), TimeSpan::FromDays(400), "On Now", Entry::kGreen},
      {ok, offline, TimeSpan::FromMinutes(40), "40 minutes ago", Entry::kYellow},
      {ok, offline, TimeSpan::FromSeconds(30), "30 seconds ago", Entry::kYellow},
      {ok, offline, TimeSpan::FromSeconds(0), "0 second ago", Entry::kYellow},
      {ok, offline, TimeSpan::FromMinutes(61), "1 hour ago", Entry::kYellow},
      {ok, offline, TimeSpan::FromHours(25), "1 day ago", Entry::kRed},
      {ok, offline, TimeSpan::FromDays(90), "90 days ago", Entry::kRed},
      {ok, offline, TimeSpan::FromDays(91), "Archived", Entry::kGrey},
  };
  for (const auto& each : cases) {
    const auto seen = Entry::SeenText(each.status, each.online, each.elapsed);
    EXPECT_EQ(seen.text, each.text);
    EXPECT_EQ(seen.dot.has_value(), each.dot.has_value()) << each.text;
    // The line above has already failed the case if just one side has a dot. This one compares
    // colours only when both have one, because reading an empty optional is undefined.
    if (seen.dot && each.dot) EXPECT_EQ(*seen.dot, *each.dot) << each.text;
  }
}

// Status decides before the online state: "Asked" is online and was seen an hour ago, yet comes
// last. Within a group the latest login comes first, so "Newer" (1 day) precedes "Older" (3 days),
// and a friend without a date follows the dated ones. The received invitation is left out as well
// as the blocked player.
TEST(FriendsCenter, ListsOnlineFriendsFirstThenTheOthersThenRequestsAndLeavesOutBlocks) {
  const auto older = Friend("Older", Status::OK, Online::ONLINE, TimeSpan::FromDays(3));
  const auto newer = Friend("Newer", Status::OK, Online::ONLINE, TimeSpan::FromDays(1));
  const auto away = Friend("Away", Status::OK, Online::OFFLINE, TimeSpan::FromHours(1));
  const auto blocked = Friend("Blocked", Status::BLOCKED, Online::ONLINE);
  const auto asked = Friend("Asked", Status::INVITE_PENDING, Online::ONLINE, TimeSpan::FromHours(1));
  const auto received = Friend("Received", Status::INVITE_RECEIVED, Online::ONLINE);
  const auto undated = Friend("Undated", Status::OK, Online::OFFLINE);
  // The entries go in with "Undated" before "Away" and "Older" before "Newer", so a list that
  // merely kept its input order within each group would fail.
  const auto shown = FriendsCenterController::Ordered({asked, undated, blocked, older, received, away, newer});
  EXPECT_EQ(shown.Select([](const auto& entry) { return entry->friendName; }),
            (List<String>{"Newer", "Older", "Away", "Undated", "Asked"}));
}

TEST(FriendFinder, SearchesForANameOfThreeLettersAndANumber) {
  EXPECT_TRUE(FriendFinderController::CanSearch("Ben", "1"));
  EXPECT_FALSE(FriendFinderController::CanSearch("Be", "1"));
  EXPECT_FALSE(FriendFinderController::CanSearch("Ben", ""));
  // In UTF-8 this name takes four bytes for its three letters, since "ë" takes two. The case shows
  // that a letter outside ASCII doesn't bar a search.
  EXPECT_TRUE(FriendFinderController::CanSearch("Zoë", "7"));
}

TEST(InboxMessageDetails, OpensOnlyAPlainSecureLinkAfterASecurePrefix) {
  const String prefix = "https://wallet.test/open?url=";
  const struct {
    const char* content;
    const char* linkPrefix;
    std::optional<String> address;
  } cases[] = {
      {"See <link>https://shop.test/a?b=1</link> now", "https://wallet.test/open?url=", String("shop.test/a?b=1")},
      {"<link>https://first.test</link> <link>https://second.test</link>",
       "https://wallet.test/open?url=", String("first.test")},
      {"<link>https://shop.test</link>", "", std::nullopt},
      {"<link>https://shop.test</link>", "http://wallet.test/?url=", std::nullopt},
      {"<link>http://shop.test</link>", "https://wallet.test/open?url=", std::nullopt},
      {"<link>https://shop.test; rm -rf ~</link>", "https://wallet.test/open?url=", std::nullopt},
      {"<link>https://shop.test\n</link>", "https://wallet.test/open?url=", std::nullopt},
      {"<link>https://</link>", "https://wallet.test/open?url=", std::nullopt},
      {"<link>https://shop.test", "https://wallet.test/open?url=", std::nullopt},
  };
  for (const auto& each : cases)
    EXPECT_EQ(InboxMessageDetails::LinkAddress(each.content, each.linkPrefix), each.address) << each.content;
}

// Each refusal changes one thing from the call that passes, so each condition is shown to be
// needed by itself. The last line is the exception: two empty ids are equal, and a bare comparison
// would let them through, but no pet means no trade.
TEST(OtherPlayerDetailsPanel, OffersATradeOnlyWhenThePlaceBothPlayersAndThePetAllowIt) {
  const PlxOID pet(4, 11, 0, 7);
  const PlxOID other(4, 11, 0, 8);
  EXPECT_TRUE(OtherPlayerDetailsPanel::CanTrade(true, true, true, pet, pet));
  EXPECT_FALSE(OtherPlayerDetailsPanel::CanTrade(false, true, true, pet, pet));
  EXPECT_FALSE(OtherPlayerDetailsPanel::CanTrade(true, false, true, pet, pet));
  EXPECT_FALSE(OtherPlayerDetailsPanel::CanTrade(true, true, false, pet, pet));
  EXPECT_FALSE(OtherPlayerDetailsPanel::CanTrade(true, true, true, other, pet));
  EXPECT_FALSE(OtherPlayerDetailsPanel::CanTrade(true, true, true, PlxOID(), PlxOID()));
}

// `Split` takes from the items in list order and gives pairs of an item's id and the quantity
// taken from it. With 3 and 4 in hand, an amount of 5 takes all 3 of the first and 2 of the
// second, while 3 stops after the first and adds no pair of zero for the second.
TEST(CommunityContribution, GivesTheItemsInOrderEachWholeUntilTheAmountIsCovered) {
  const auto item = [](int number, int quantity) {
    const auto made = New<PlxPlayerItem>();
    made->oid = PlxOID(4, 5, 0, number);
    made->quantity = quantity;
    return made;
  };
  const CommunityContribution::Items items{item(1, 3), item(2, 4)};
  // Turns the pairs into plain numbers that can be compared. A quantity that was left unset would
  // read as 0 here and so fail against the expected amounts.
  const auto given = [&](int amount) {
    return CommunityContribution::Split(items, amount).Select([](const auto& pair) {
      return std::pair(pair->a.ObjectNumber(), pair->b.value_or(0));
    });
  };
  EXPECT_EQ(given(5), (List<std::pair<int64_t, int>>{{1, 3}, {2, 2}}));
  EXPECT_EQ(given(3), (List<std::pair<int64_t, int>>{{1, 3}}));
  // Nine is more than the seven in hand: everything is given and the shortfall isn't reported, so
  // a caller that needs the full amount has to check it beforehand.
  EXPECT_EQ(given(9), (List<std::pair<int64_t, int>>{{1, 3}, {2, 4}}));
  EXPECT_TRUE(given(0).IsEmpty());
}

// Both ends of the range are allowed: with 2 as the most, "1" and "2" pass, "0" and "3" don't.
// "1.5" is refused rather than cut down to 1, and text that is no number gives an empty result,
// not zero.
TEST(CommunityContribution, AcceptsOnlyAWholeAmountFromOneToWhatMayBeGiven) {
  EXPECT_EQ(CommunityContribution::AcceptedAmount("2", 2), 2);
  EXPECT_EQ(CommunityContribution::AcceptedAmount("1", 2), 1);
  for (const char* refused : {"0", "-3", "3", "", "two", "1.5"})
    EXPECT_EQ(CommunityContribution::AcceptedAmount(refused, 2), std::nullopt) << refused;
}

// Each test runs the game's own services and windows against the sandbox server. `Friends()` and
// `Inbox()` are used as plain getters: the tests rely on repeated calls reaching the same service,
// so that what one call adds is found by the next.
class Social : public OnlineFixture {
 protected:
  Ref<FriendServices> Friends() { return root->AddService<FriendServices>(); }
  // Counts what reached the server, so a count of zero proves that the game decided something
  // without asking.
  int Calls(int type) { return server.CallCount(ServiceClass::UserServer, type); }
  // Waits for a message and reads its title, but leaves it up. A test that expects a second
  // message must call `SystemMessageManager::Cleanup()` in between, or the wait ends at once on
  // the old one and returns its title.
  String ShownTitle() {
    driver.WaitUntil([] { return SystemMessageManager::CurrentMessage() != nullptr; }, "the message");
    return SystemMessageManager::CurrentMessage()->titleText;
  }
  // A frame runs before the window is handed over, so that tests don't work with one made in the
  // same instant. The weak reference lets a test see when the window is gone.
  Weak<SceneObject> Open(const char* path) {
    const auto window = LoadControl::Instantiate(path, true);
    driver.Step();
    return window;
  }
  Ref<MessageServices> Inbox() { return root->AddService<MessageServices>(); }
  /// Has the game send the player a mail, and opens the inbox that lists it.
  auto OpenInboxWithAMail() {
    const PlxOID me = root->SessionMgr()->Player()->oid;
    server.Transact([&] { sandbox::SendMail(server, {}, me, "Welcome", "Have fun!"); });
    // The refresh is awaited before the window opens, so the mail is already in the service when
    // the list is built.
    Await(Inbox()->RefreshMessages());
    return Open("UI/Controls/FriendCenter/MessageCenter")->GetComponent<MessageCenterController>();
  }
};

// The name and number would pass `CanSearch`, so it is the eight waiting requests that stop the
// search. `Friend` gives each its own ids, which keeps them eight separate entries.
TEST_F(Social, TheFinderAsksNoOneWhenTheRequestsThatWaitAreAtTheLimit) {
  for (int i = 0; i < 8; ++i) Friends()->AddDataObject(Friend("Waiting", Status::INVITE_PENDING, Online::OFFLINE));
  const auto finder = Open("UI/Controls/FriendCenter/FriendFinder")->GetComponent<FriendFinderController>();
  finder->Object()->FindDescendant("WorldName")->GetComponent<InputField>()->SetText("Ben");
  finder->Object()->FindDescendant("Number")->GetComponent<InputField>()->SetText("1");
  finder->SearchForAndAddPlayer();
  EXPECT_EQ(ShownTitle(), "Oh Dear...");
  EXPECT_EQ(Calls(PlxFindPlayerByNicknameSvc::kType), 0);
}

TEST_F(Social, TheFinderAsksAPlayerOnceAndEmptiesANumberThatIsNone) {
  const auto finder = Open("UI/Controls/FriendCenter/FriendFinder")->GetComponent<FriendFinderController>();
  const auto name = finder->Object()->FindDescendant("WorldName")->GetComponent<InputField>();
  const auto number = finder->Object()->FindDescendant("Number")->GetComponent<InputField>();
  name->SetText("ben");
  number->SetText("1");
  finder->SearchForAndAddPlayer();
  EXPECT_EQ(ShownTitle(), "Yay");
  SystemMessageManager::Cleanup();
  // The second press below is meant to meet a request that is already listed, so the test waits
  // for the list and not just for the message.
  driver.WaitUntil([&] { return Friends()->GetPendingFriendCount() == 1; }, "the request in the list");

  finder->SearchForAndAddPlayer();
  EXPECT_EQ(ShownTitle(), "Deja Vu");
  SystemMessageManager::Cleanup();
  // Still one after two presses: "Deja Vu" was shown without a second request being sent.
  EXPECT_EQ(Calls(PlxManageFriendRequestSvc::kType), 1);

  name->SetText("Nobody");
  finder->SearchForAndAddPlayer();
  EXPECT_EQ(ShownTitle(), "Nope.");
  SystemMessageManager::Cleanup();
}

TEST_F(Social, AnInvitationFromAFriendShowsAndOneFromAStrangerOrABlockedPlayerDoesNot) {
  const auto popIns = SceneObject::Create("PopIns")->AddComponent<PopInsController>();
  driver.Step();
  const auto blocked = Friend("Blocked", Status::BLOCKED, Online::ONLINE);
  const auto friendly = Friend("Friendly", Status::INVITE_PENDING, Online::ONLINE);
  Friends()->AddDataObject(blocked);
  Friends()->AddDataObject(friendly);

  // Ids made by `Friend` start at 1001 and go up by one, so this one belongs to nobody in the list
  // and stands for a stranger.
  popIns->Service_OnFriendsActivity(PlxOID(4, 1, 0, 999999), PlxNotificationTypes::SUMMON_PLAYER_TO_LOCATION);
  popIns->Service_OnFriendsActivity(blocked->friendPlayerId, PlxNotificationTypes::SUMMON_PLAYER_TO_LOCATION);
  EXPECT_TRUE(popIns->Queued().IsEmpty());
  EXPECT_EQ(blocked->Status(), Status::BLOCKED);

  // News from a player whose answer was still awaited also settles the friendship: the entry goes
  // from `INVITE_PENDING` to `OK`. The blocked player's status above stays as it was.
  popIns->Service_OnFriendsActivity(friendly->friendPlayerId, PlxNotificationTypes::SUMMON_PLAYER_TO_LOCATION);
  popIns->Service_OnFriendsActivity(friendly->friendPlayerId, PlxNotificationTypes::SUMMON_PLAYER_TO_LOCATION_REJECTED);
  // Asserted, not just expected, because the lines below index into the queue.
  ASSERT_EQ(popIns->Queued().Count(), 2);
  EXPECT_EQ(friendly->Status(), Status::OK);
  EXPECT_EQ(popIns->Queued()[0]->FindDescendant("Name")->GetComponent<Label>()->Text(), "Friendly");
  EXPECT_EQ(popIns->Queued()[1]->FindDescendant("Text")->GetComponent<Label>()->Text(),
            "Friendly can't come right now.");
}

TEST_F(Social, PopInsShowOneAtATimeInTheirOrder) {
  const auto popIns = SceneObject::Create("PopIns")->AddComponent<PopInsController>();
  driver.Step();
  const auto first = popIns->PlayMessage("First", PopInsController::kPlayMsg, 1);
  const auto second = popIns->PlayMessage("Second", PopInsController::kPlayMsg, 1);
  // Closing doesn't take the pop-in away at once; it stays until its next check.
  popIns->OnClosePopin(first);
  // The first leaves at its check two seconds after it began to come in, and is gone 0.84 s later.
  driver.Advance(2.7f);
  // At 2.7 s it is still on its way out, as it goes at about 2.84 s. The next 0.2 s bring the
  // clock to 2.9 s, just past that, so a change to either duration is likely to break one of the
  // two checks.
  EXPECT_TRUE(first);
  driver.Advance(0.2f);
  EXPECT_FALSE(first);
  EXPECT_EQ(popIns->Queued().Count(), 1);
  EXPECT_EQ(second->FindDescendant("Text")->GetComponent<Label>()->Text(), "Second");
  // Nobody closes the second pop-in. Six seconds are enough for it to come in, stay its one second
  // and leave by itself.
  driver.Advance(6);
  EXPECT_TRUE(popIns->Queued().IsEmpty());
}

TEST_F(Social, TheChatSafetyReminderGoesBeforeItsTimeWhenItsCloseButtonIsPressed) {
  const auto popIns = SceneObject::Create("PopIns")->AddComponent<PopInsController>();
  driver.Step();
  const auto reminder = popIns->PlayMessage("Chat Safety", ChatController::kSafetyPopIn, 10);
  // One second in, the reminder is up and its check at two seconds is still to come. With the 2.5
  // s below, the clock reaches 3.5 s: past the 2.84 s at which a closed pop-in is gone, and far
  // from the ten it was given.
  driver.Advance(1);
  EXPECT_EQ(reminder->FindDescendant("Text")->GetComponent<Label>()->Text(), "Chat Safety");
  reminder->FindDescendant("Close")->GetComponent<Button>()->Click();
  // It leaves at its check two seconds after it began to come in, well before its ten seconds.
  driver.Advance(2.5f);
  EXPECT_FALSE(reminder);
  EXPECT_TRUE(popIns->Queued().IsEmpty());
}

TEST_F(Social, ABlankReplyIsRefusedAndATypedOneIsSent) {
  const auto mail = New<PlxPlayerEmailMessage>();
  mail->messageID = PlxOID(4, 40, 0, 1);
  mail->subject = "Hello";
  mail->content = "How do you like it?";
  const auto window = Open(InboxMessage::kDetails);
  const auto details = window->GetComponent<InboxMessageDetails>();
  details->SetData(mail, {});
  details->OnReply();
  const auto field = window->FindDescendant("Content")->GetComponent<InputField>();
  // Spaces and a line break only: the field isn't empty, but the reply must count as such and not
  // reach the server.
  field->SetText("  \n ");
  details->OnSendReply();
  EXPECT_EQ(ShownTitle(), "Cannot send empty reply!");
  SystemMessageManager::Cleanup();
  EXPECT_EQ(Calls(PlxSendEmailAttachmentSvc::kType), 0);

  field->SetText("  Lovely!  ");
  details->OnSendReply();
  EXPECT_EQ(ShownTitle(), "Thank You!");
  EXPECT_EQ(Calls(PlxSendEmailAttachmentSvc::kType), 1);
}

// The place keeps its own `OtherPlayerServices`, and the request in the inbox comes from the very
// player whose profile is held there. Closing the inbox may tidy up after itself but must not drop
// that profile, and the last line checks that it is still the same object.
TEST_F(Social, ClosingTheInboxLeavesThePlacesProfilesToThePlace) {
  const auto place = SceneObject::Create("Players")->AddComponent<PlayerInstancesController>();
  place->otherPlayerServices = New<OtherPlayerServices>();
  const auto profile = New<PlxOtherPlayerDetails>();
  profile->oid = PlxOID(4, 1, 0, 4242);
  place->otherPlayerServices->AddDataObject(profile);
  root->AddService<MessageServices>()->AddMessage(PlxOID(4, 1, 0, 4242), PlayerGameMessage::ActionType::FRIEND_REQUEST);

  const auto inbox = Open("UI/Controls/FriendCenter/MessageCenter");
  driver.Step();
  EXPECT_EQ(inbox->GetComponent<MessageCenterController>()->GetObjectsCount(), 1);
  DestroyNow(inbox);
  // One more frame, so that anything put off until after the window's end has happened before the
  // profile is looked up.
  driver.Step();
  EXPECT_EQ(place->otherPlayerServices->GetDataObject(profile->oid), profile);
}

TEST_F(Social, TheOwnersTradingFlagDoesNotOfferATradeWhereThePlaceForbidsIt) {
  const auto pet = New<PlxPlayerAvatar>();
  pet->oid = PlxOID(4, 11, 0, 77);
  pet->name = "Kit";
  const auto owner = New<PlxOtherPlayerDetails>();
  owner->oid = PlxOID(4, 1, 0, 4343);
  owner->worldName = "Ben";
  owner->playerAvatars = {pet};
  // The pet shown is the owner's current one, so the condition on the pet is met and can't be what
  // hides the trade button.
  owner->currentPlayerAvatarID = pet->oid;
  const auto bubble = Instantiate(Resources::Load<Template>(OtherPlayerDetailsPanel::kTemplate));
  // Without a pet in the world to follow, the follower would end the bubble at once.
  DestroyNow(bubble->GetComponent<UIObjectFollower>());
  const auto panel = bubble->GetComponent<OtherPlayerDetailsPanel>();
  panel->RenderOtherPlayerDetails(owner, pet);
  driver.Step();
  const auto trade = bubble->FindDescendant("Trade");
  EXPECT_FALSE(trade->IsActiveSelf());
  // The panel is already drawn when the flag changes. The button must stay hidden although the
  // owner now allows trading, since the owner's flag is only one of the conditions in `CanTrade`.
  owner->SetTradingAllowed(true);
  EXPECT_FALSE(trade->IsActiveSelf());
  // Shows that the panel did render its buttons, so the hidden trade button isn't just the sign of
  // an empty bubble.
  EXPECT_TRUE(bubble->FindDescendant("AddFriend")->IsActiveSelf());
  EXPECT_EQ(OtherPlayerDetailsPanel::Current(), panel);
  // The bubble ends by itself after about three seconds, and `Current()` must then no longer give
  // the panel.
  driver.Advance(3.1f);
  EXPECT_FALSE(OtherPlayerDetailsPanel::Current());
}

TEST_F(Social, TheGamesMailIsListedAndDeletedOnTheServer) {
  const auto inbox = Inbox();
  const auto centre = OpenInboxWithAMail();
  ASSERT_EQ(centre->GetObjectsCount(), 1);
  const auto entry = centre->GetObjects()[0]->GetComponent<InboxMessage>();
  EXPECT_EQ(entry->Object()->FindDescendant("Text")->GetComponent<Label>()->Text(), "Welcome");

  entry->OnDeleteMessage();
  driver.WaitUntil([&] { return centre->GetObjectsCount() == 0; }, "the entry to go");
  EXPECT_EQ(inbox->GetMessageCount(), 0);
  EXPECT_EQ(Calls(PlxMarkInboxMessageSvc::kType), 1);
  // Asks the server again: a mail removed only from the local list would come back here.
  Await(inbox->RefreshMessages());
  EXPECT_EQ(inbox->GetMessageCount(), 0);
}

TEST_F(Social, DoneWithAMailClosesItsWindowWithTheEntry) {
  const auto inbox = Inbox();
  const auto centre = OpenInboxWithAMail();
  ASSERT_EQ(centre->GetObjectsCount(), 1);
  const Weak<SceneObject> detailsWindow = Open(InboxMessage::kDetails);
  const auto details = detailsWindow->GetComponent<InboxMessageDetails>();
  // The mail is taken from the service and not made up, so its id is one that the server knows
  // when it is told that the mail is done with.
  details->SetData(inbox->GetMessages().Values()[0]->data.As<PlxPlayerEmailMessage>(), {});

  details->OnMessageRead();
  driver.WaitUntil([&] { return !detailsWindow; }, "the mail's window to close");
  EXPECT_EQ(centre->GetObjectsCount(), 0);
  EXPECT_EQ(Calls(PlxMarkInboxMessageSvc::kType), 1);
}

// Ben is a second player signed in to the same sandbox, who never enters a place in this test. The
// friendship is made through real calls, and then the invitation is loaded by hand, without a
// summons from him.
TEST_F(Social, AcceptingTheInvitationOfAFriendWhoIsNowhereSaysSo) {
  sandbox::ScriptedPlayer ben(server);
  ben.SignIn("ben", sandbox::kTestPassword);
  const PlxOID me = root->SessionMgr()->Player()->oid;
  ben.Call<PlxManageFriendRequestSvc>(me, PlxManageFriendRequestSvc::SEND_REQUEST, String(""), PlxOID(), String(""));
  Await(Friends()->ManageFriendRequest(ben.Id(), PlxManageFriendRequestSvc::ACCEPT_REQUEST));
  driver.WaitUntil([&] { return Friends()->GetFriendByFriendPlayerId(ben.Id()) != nullptr; }, "the friend");

  const auto popIns = SceneObject::Create("PopIns")->AddComponent<PopInsController>();
  driver.Step();
  const auto invitation =
      popIns->LoadMessage(Friends()->GetFriendByFriendPlayerId(ben.Id()), PopInsController::kInvite, true);
  invitation->FindDescendant("Accept")->GetComponent<Button>()->Click();
  EXPECT_EQ(ShownTitle(), "Not found");
  // The server was asked once, so the game doesn't turn the invitation down by itself.
  EXPECT_EQ(server.CallCount(ServiceClass::UserServer, PlxSummonPlayerToLocationSvc::kType), 1);
}

// Asking one who has asked already makes them friends: the friend is listed as one, and the request that waited in the
// inbox goes, since nothing is left to answer.
TEST_F(Social, AskingOneWhoAskedAlreadyMakesThemFriendsAndClearsTheRequest) {
  sandbox::ScriptedPlayer ben(server);
  ben.SignIn("ben", sandbox::kTestPassword);
  const PlxOID me = root->SessionMgr()->Player()->oid;
  ben.Call<PlxManageFriendRequestSvc>(me, PlxManageFriendRequestSvc::SEND_REQUEST, String(""), PlxOID(), String(""));
  // Fetching the requests is what brings Ben's into the inbox. Such a message is found there by
  // the id of the player who asked.
  Await(Friends()->GetFriendRequests());
  ASSERT_TRUE(Inbox()->GetMessages().Contains(ben.Id())) << "his request waits in the inbox";
  EXPECT_TRUE(Await(Friends()->ManageFriendRequest(ben.Id(), PlxManageFriendRequestSvc::SEND_REQUEST)));
  driver.WaitUntil([&] { return Friends()->GetFriendByFriendPlayerId(ben.Id()) != nullptr; }, "the friend");
  EXPECT_EQ(Friends()->GetFriendByFriendPlayerId(ben.Id())->Status(), PlxFriendStatus::OK);
  // Waited for separately from the friend, since the list and the inbox need not change in the
  // same frame.
  driver.WaitUntil([&] { return !Inbox()->GetMessages().Contains(ben.Id()); }, "the request gone from the inbox");
}

}  // namespace
}  // namespace pelluna
