/*
 * Plays two signed-in players, Ada and Ben, against a sandbox of the small test world, and checks
 * what their calls answer, what is pushed to them and what is saved. Ordinary tests go through
 * ScriptedPlayer, whose refused calls throw a Refusal that RefusalOf turns into a code, and then
 * read the state back through Saved, Owned or Coins. Tests of lost connections use BareLink, which
 * can send without polling, so that the test decides what the sandbox finds in one turn. Changes
 * that no player's call makes go through Transact. The sums rest on Ada starting with 120 coins
 * and 5 apples.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <tuple>
#include <variant>

#include "core/system/Files.h"
#include "core/system/TemporaryFolder.h"
#include "core/time/Clock.h"
#include "protocol/codec/FrameDecoder.h"
#include "protocol/messages/ZqMessageFactory.h"
#include "protocol/messages/commands/friends/PlxManageBlockPlayerSvc.h"
#include "protocol/messages/commands/friends/PlxManageFriendRequestSvc.h"
#include "protocol/messages/commands/friends/PlxSuggestFriendsSvc.h"
#include "protocol/messages/commands/inventory/PlxAttachAndPlaceItemSvc.h"
#include "protocol/messages/commands/inventory/PlxChangePlayerItemParentSvc.h"
#include "protocol/messages/commands/inventory/PlxChangePlayerItemStateSvc.h"
#include "protocol/messages/commands/mail/PlxListInboxMessagesSvc.h"
#include "protocol/messages/commands/mail/PlxMarkInboxMessageSvc.h"
#include "protocol/messages/commands/mail/PlxSendEmailAttachmentSvc.h"
#include "protocol/messages/commands/mail/PlxSendMessageSvc.h"
#include "protocol/messages/commands/mazes/PlxPlaceMazeItemSvc.h"
#include "protocol/messages/commands/mazes/PlxRemoveMazeItemSvc.h"
#include "protocol/messages/commands/mazes/PlxUpdatePlayerMazeNameSvc.h"
#include "protocol/messages/commands/parents/PlxSendItemToHeirloomSvc.h"
#include "protocol/messages/commands/pets/PlxUpdateAvatarNameSvc.h"
#include "protocol/messages/commands/quests/PlxAddEventSvc.h"
#include "protocol/messages/commands/session/PlxInitLocationSvc.h"
#include "protocol/messages/commands/session/PlxLogoutSvc.h"
#include "protocol/messages/commands/session/PlxReLoginSvc.h"
#include "protocol/messages/commands/stores/PlxPurchaseItemsSvc.h"
#include "protocol/messages/commands/stores/PlxSellItemSvc.h"
#include "protocol/messages/commands/votes/PlxAddCommentSvc.h"
#include "protocol/messages/queries/friends/PlxGetActiveFriendListSvc.h"
#include "protocol/messages/queries/messages/PlxGetCmsNotificationsSvc.h"
#include "protocol/messages/queries/players/PlxGetInventoryObjectsSvc.h"
#include "protocol/messages/queries/reference/PlxGetAssetsByOIDsSvc.h"
#include "protocol/messages/queries/reference/PlxGetGamesSvc.h"
#include "protocol/messages/queries/rules/PlxGetRuleCountSvc.h"
#include "protocol/messages/queries/rules/PlxGetRuleInfoSvc.h"
#include "protocol/messages/queries/stores/PlxGetSlotsSvc.h"
#include "protocol/messages/queries/stores/PlxGetStoreItemsSvc.h"
#include "protocol/messages/world/pushes/PlxChangePlayerStatNotify.h"
#include "protocol/messages/world/pushes/PlxChatNotify.h"
#include "protocol/messages/world/pushes/PlxNotificationNotify.h"
#include "protocol/messages/world/pushes/PlxRemovePlayerNotify.h"
#include "protocol/messages/world/sync/PlxFindPlayerSvc.h"
#include "protocol/messages/world/sync/PlxReserveObjectSvc.h"
#include "protocol/messages/world/sync/PlxSyncLoginSvc.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/geometry/PlxInventoryPosition.h"
#include "protocol/model/homes/PlxPlayerHome.h"
#include "protocol/model/notifications/PlxNotification.h"
#include "protocol/model/notifications/PlxNotificationTypes.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxOtherPlayerDetails.h"
#include "protocol/model/social/PlxPlayerEmailMessage.h"
#include "protocol/model/social/PlxPlayerFriend.h"
#include "protocol/model/stores/PlxStoreItem.h"
#include "protocol/model/templates/PlxRuleProperty.h"
#include "protocol/session/PlxRequestMessage.h"
#include "protocol/transport/WebSocket.h"
#include "sandbox/ScriptedPlayer.h"
#include "sandbox/domains/Notifications.h"
#include "sandbox/domains/Site.h"
#include "sandbox/domains/players/Accounts.h"
#include "sandbox/domains/players/Stats.h"
#include "sandbox/domains/social/Friends.h"
#include "sandbox/domains/social/Mail.h"
#include "sandbox/domains/social/Moderation.h"
#include "sandbox/domains/things/Harvests.h"
#include "sandbox/domains/things/Inventory.h"
#include "tests/sandbox/support/SmallWorld.h"

namespace pelluna::sandbox {
namespace {

// Gives nullopt when the action runs through. Only a Refusal is caught, so any other exception
// leaves the helper and fails the test instead of passing for a refusal.
std::optional<int> RefusalOf(const std::function<void()>& action) {
  try {
    action();
    return std::nullopt;
  } catch (const Refusal& refusal) {
    return refusal.code;
  }
}

// Builds the request without sending it. A test can hand the same object to the sandbox more than
// once, which is how a client's repeat of a lost call is played.
Ref<PlxRequestMessage> Purchase(Sandbox& sandbox, const std::vector<std::pair<const char*, int>>& basket) {
  List<Ref<PlxStoreItem>> offers;
  for (const auto& [name, quantity] : basket) {
    // An offer in a basket needs only its id and the quantity wanted; the rest of the store item
    // stays at its defaults.
    offers.Add(New<PlxStoreItem>());
    offers.Last()->oid = IdOf(sandbox, "offers", name);
    offers.Last()->requestedQuantity = quantity;
  }
  const auto body = New<PlxPurchaseItemsSvc::PlxRequest>(IdOf(sandbox, "stores", "Shop"), offers, nullptr, nullptr);
  return New<PlxRequestMessage>(PlxPurchaseItemsSvc::kClass, PlxPurchaseItemsSvc::kType, body);
}

/// A push of any type, as no server of the game sends some of them.
struct AnyPush : PlxClientNotify {
  // The body is that of a statistics push whatever the type, so in the test that uses it the type
  // alone decides whether the push is let through.
  explicit AnyPush(int type) : PlxClientNotify(type, New<PlxChangePlayerStatNotify::PlxRequest>()) {}
};

struct SandboxTest : testing::Test {
  SandboxTest() {
    // Account names are matched without regard to case: later tests sign in as "ada" and thereby
    // take over this very account.
    ada.SignIn("Ada", kTestPassword);
    ben.SignIn("ben", kTestPassword);
  }

  // Gives the id of the piece that Ada owns, not that of its kind in the catalogue. The result of
  // the search is used unchecked, so she must own at least one; of several, the first found
  // counts.
  PlxOID AdasItem(const char* name) {
    const PlxOID type = IdOf(sandbox, "items", name);
    return sandbox.Saved()
        .Of<Inventory>(ada.Id())
        .items.Find([&](const auto& item) { return item->itemID == type; })
        ->oid;
  }

  // The players are built on the sandbox, so it is declared before them and is destroyed after
  // them.
  Sandbox sandbox{SmallWorld()};
  ScriptedPlayer ada{sandbox};
  ScriptedPlayer ben{sandbox};
};

TEST_F(SandboxTest, RefusesStrangersAndUnknownCalls) {
  ScriptedPlayer stranger(sandbox);
  EXPECT_EQ(RefusalOf([&] { stranger.SignIn("ada", "guess"); }), PlxAC::AUTH);
  // Without a session an ordinary call lacks permission, whereas the two calls below, which claim
  // a session that the stranger does not have, are refused for the session itself.
  EXPECT_EQ(RefusalOf([&] { stranger.Call<PlxGetInventoryObjectsSvc>(); }), PlxAC::PERM);
  EXPECT_EQ(RefusalOf([&] { stranger.Call<PlxSyncLoginSvc>(ada.Id(), "", 35); }), PlxAC::SESSION);
  EXPECT_EQ(RefusalOf([&] { stranger.Call<PlxReLoginSvc>(PlxOID(4, 42, 1, 1), 0, stranger.Encrypt("ada"), nullptr); }),
            PlxAC::SESSION);
  // Ada is signed in, so what is refused here is the call and not the caller.
  EXPECT_EQ(RefusalOf([&] { ada.Call<PlxGetGamesSvc>(); }), PlxAC::NOT_IMPLEMENTED);
}

// Ben has a valid session and names real ids, so each refusal must come from comparing the owner
// of the thing with the caller. The code tells which kind of thing was not his: an item, a pet or
// a maze.
TEST_F(SandboxTest, RefusesCallsOnAnotherPlayersThings) {
  const PlxOID adasHome = ada.Call<PlxInitLocationSvc>(ada.Id(), nullptr)->home->defaultPlayerMazeID;
  const List<Ref<PlxOIDIntPair>> apple{New<PlxOIDIntPair>(AdasItem("Apple"), 1)};
  EXPECT_EQ(RefusalOf([&] { ben.Call<PlxSellItemSvc>(apple); }), PlxUserAC::INVENTORY_INVALID);
  EXPECT_EQ(RefusalOf([&] { ben.Call<PlxUpdateAvatarNameSvc>("Mine", "", "", ada.Pet()); }),
            PlxUserAC::PLAYER_AVATAR_INVALID);
  EXPECT_EQ(RefusalOf([&] { ben.Call<PlxUpdatePlayerMazeNameSvc>(adasHome, "Mine"); }), PlxUserAC::MAZE_INVALID);
}

// A visitor sees the host's furniture and can open her chest, but what is in it and where it stands stay hers.
TEST_F(SandboxTest, AVisitorCannotMoveTheHostsThings) {
  const PlxOID adasHome = ada.Call<PlxInitLocationSvc>(ada.Id(), nullptr)->home->defaultPlayerMazeID;
  const PlxOID chest = AdasItem("Table"), hat = AdasItem("Hat");
  // The fresh position leaves the chest at x 0, which the end of the test compares with.
  ada.Call<PlxPlaceMazeItemSvc>(chest, adasHome, PlxOID(), PlxOID(), 0, New<PlxInventoryPosition>(), List<String>());
  ada.Call<PlxAttachAndPlaceItemSvc>(chest, hat, nullptr, nullptr, nullptr, nullptr, 0, -1, nullptr);
  PlxOID chair;
  // The chair is given outright, so that Ben owns something he may rightly move and only the place
  // he moves it to can be at fault.
  sandbox.Transact([&] {
    chair =
        GiveItem(sandbox, ben.Id(), *sandbox.GetCatalogue().Find(kItems, IdOf(sandbox, "items", "Chair"))).First()->oid;
  });
  // He must stand in her home, or his calls might be refused merely for his being elsewhere.
  ben.Enter(ada.Id());
  // This call takes the whole item as it should become. With neither a parent nor a maze set, it
  // asks for the item to go back to its owner's dock; the next two name Ada's chest and Ada's home
  // as the new place.
  const auto toDock = New<PlxPlayerItem>();
  toDock->oid = hat;
  const auto intoHerChest = New<PlxPlayerItem>();
  intoHerChest->oid = chair;
  intoHerChest->parentPioId = chest;
  const auto inHerHome = New<PlxPlayerItem>();
  inHerHome->oid = chair;
  inHerHome->playerMazeId = adasHome;
  const auto at = New<PlxInventoryPosition>();
  // It differs from the x 0 at which the chest stands, so a move that slipped through would show
  // in the saved position.
  at->x = 5;
  // What each tries, and what it is refused for: an item or a place that is not his.
  const int kNotHis = PlxUserAC::INVENTORY_INVALID, kNotHisPlace = PlxUserAC::MAZE_INVALID;
  const std::tuple<const char*, int, std::function<void()>> calls[] = {
      {"puts his chair into her chest", kNotHis,
       [&] { ben.Call<PlxAttachAndPlaceItemSvc>(chest, chair, nullptr, nullptr, chest, nullptr, 0, -1, nullptr); }},
      {"takes her hat out of her chest", kNotHis,
       [&] { ben.Call<PlxAttachAndPlaceItemSvc>(chest, hat, nullptr, nullptr, chest, nullptr, 0, 2, nullptr); }},
      {"moves her chest", kNotHis,
       [&] { ben.Call<PlxPlaceMazeItemSvc>(chest, adasHome, PlxOID(), PlxOID(), 0, at, List<String>()); }},
      {"places his chair in her home", kNotHisPlace,
       [&] { ben.Call<PlxPlaceMazeItemSvc>(chair, adasHome, PlxOID(), PlxOID(), 0, at, List<String>()); }},
      {"stores her chest", kNotHis, [&] { ben.Call<PlxRemoveMazeItemSvc>(chest); }},
      {"takes her hat to the dock", kNotHis, [&] { ben.Call<PlxChangePlayerItemParentSvc>(toDock); }},
      {"puts his chair into her chest another way", kNotHis,
       [&] { ben.Call<PlxChangePlayerItemParentSvc>(intoHerChest); }},
      {"places his chair in her home another way", kNotHisPlace,
       [&] { ben.Call<PlxChangePlayerItemParentSvc>(inHerHome); }},
      {"switches her chest", kNotHis, [&] { ben.Call<PlxChangePlayerItemStateSvc>(chest, 1); }},
  };
  // The calls run one after another on the same world, and none is undone in between. The checks
  // below therefore cover them together: one that went through would leave its mark there.
  for (const auto& [what, refusal, call] : calls) EXPECT_EQ(RefusalOf(call), refusal) << "ben " << what;
  const Inventory& hers = sandbox.Saved().Of<Inventory>(ada.Id());
  EXPECT_EQ(hers.Item(chest)->playerMazeId, adasHome);
  EXPECT_EQ(hers.Item(chest)->inventoryPosition->x, 0);
  EXPECT_EQ(hers.Item(chest)->itemState, 0);
  // Covers both attempts on the hat, the one through the attach call and the one through the
  // change of parent.
  EXPECT_EQ(hers.Item(hat)->parentPioId, chest);
  EXPECT_FALSE(sandbox.Saved().Of<Inventory>(ben.Id()).Item(chair)->IsItemPlaced());
}

TEST_F(SandboxTest, ARefusedCallLeavesNoTrace) {
  // One chair costs 50 coins, so three alone exceed her 120. The apples would have been
  // affordable, yet the basket stands or falls as a whole and she keeps her 5.
  EXPECT_EQ(RefusalOf([&] { ada.Ask(Purchase(sandbox, {{"Apple", 2}, {"Chair", 3}})); }),
            PlxUserAC::INSUFFICIENT_FUNDS);
  EXPECT_EQ(Owned(sandbox, "ada", "Apple"), 5);
  EXPECT_EQ(Coins(sandbox, "ada"), 120);
  // The pushes count as a trace too: she must not hear of a balance that was never saved.
  EXPECT_TRUE(ada.TakePushes<PlxChangePlayerStatNotify>().IsEmpty());
}

// A client sends a request again when the connection was lost before the answer came, and with the answer it lost the
// pushes that followed it. The first repeat brings both; later ones bring the answer alone.
TEST_F(SandboxTest, ARequestThatIsSentAgainIsCarriedOutOnceAndItsPushesComeOnceMore) {
  // Built once and sent three times, so that all three carry the same request id, by which a
  // repeat is known from a second purchase.
  const auto purchase = Purchase(sandbox, {{"Chair", 1}});
  List<int> levels;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(ada.Ask(purchase).As<PlxPurchaseItemsSvc::PlxResponse>()->purchasedPlayerItems.Count(), 1);
    levels.Add(ada.TakePushes<PlxChangePlayerStatNotify>().Count());
  }
  // One push with the first answer, one more with the first repeat, and none with the second
  // repeat.
  EXPECT_EQ(levels, (List<int>{1, 1, 0}));
  EXPECT_EQ(Owned(sandbox, "ada", "Chair"), 1);
  // One chair was paid for, 120 - 50 = 70; had each of the three been carried out, the money would
  // not have sufficed.
  EXPECT_EQ(Coins(sandbox, "ada"), 70);
}

/// A connection of its own that sends what it is given in one go, as a client whose calls pile up between two turns
/// of the sandbox, and keeps the balances of money that it is told of.
struct BareLink {
  explicit BareLink(Sandbox& sandbox)
      : sandbox(sandbox), socket("127.0.0.1", sandbox.Port(), "/" + sandbox.ConnectionProof()) {
    // The sandbox takes a connection in on a poll, and the handshake may finish after the last poll before the end
    // opens: wait until it lists this one too, since some checks then read it without a poll.
    Until([&] {
      // The local port of this socket is the peer port that the sandbox sees, which tells this
      // link from the other connections it lists.
      if (!socket.IsOpen()) return false;
      const auto sent = sandbox.SentToPeers();
      return std::any_of(sent.begin(), sent.end(),
                         [&](const auto& each) { return each.peerPort == socket.LocalPort(); });
    });
  }

  /// False when the sandbox dropped the connection before it answered them all.
  bool Ask(const std::vector<Ref<PlxRequestMessage>>& requests) {
    // Waits until every id in awaited has been answered or the connection has ended. Read runs
    // after each poll, since an answer leaves the sandbox on its turn and is noticed here only
    // when read.
    Send(requests);
    Until([&] {
      Read();
      return awaited.empty() || ended;
    });
    return awaited.empty();
  }

  /// Sends them without waiting for anything.
  void Send(const std::vector<Ref<PlxRequestMessage>>& requests) {
    // The frames are joined and leave as a single WebSocket message, so the sandbox cannot come
    // upon the first call without the second. AwaitArrived counts such messages, not the requests
    // in them: two requests in one Send count as one.
    Bytes together;
    for (const Ref<PlxRequestMessage>& each : requests) {
      const Bytes frame = codec.EncodeFrame(*each);
      together.insert(together.end(), frame.begin(), frame.end());
      // Noted before anything is sent, so that no answer can come in for an id that is not yet
      // awaited.
      awaited.insert(each->RequestId());
    }
    socket.Send(together);
  }

  void Read() {
    while (const std::optional<Bytes> bytes = socket.TakeMessage()) frames.Append(*bytes);
    // Messages and frames need not match one to one: the decoder takes in the bytes as they come
    // and gives out a frame once it is whole.
    while (const std::optional<ByteView> payload = frames.Next(codec)) {
      const Ref<PlxMessage> message = codec.ReadMessage(*payload);
      // The level is kept in the order of arrival and with repeats, since the tests check both how
      // often and in which order a balance was told.
      if (const auto stat = message.As<PlxChangePlayerStatNotify>()) balances.Add(stat->Body()->newLevel);
      if (const auto notice = message.As<PlxNotificationNotify>()) notices.Add(notice->Body()->oid);
      // A notification is no answer even if it carries a header, so it must not strike an id from
      // those awaited.
      if (message->HasHeader() && !message.Is<PlxNotifyMsg>()) awaited.erase(message->RequestId());
    }
    // Looked at after the messages, so that what arrived before the end is still read. Once true
    // it stays true, and the socket is not asked again.
    ended = ended || socket.TakeEnding().has_value();
  }

  /// Waits, without a turn of the sandbox, until it has received that many messages from this link in all.
  void AwaitArrived(uint64_t messages) const {
    // It does not poll, because a poll would already carry out the calls. The test wants them
    // received but untouched, so that its next poll finds them together with whatever it does in
    // the meantime.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    const auto arrived = [&] {
      for (const Sandbox::Sent& each : sandbox.SentToPeers()) {
        if (each.peerPort == socket.LocalPort()) return each.arrived;
      }
      // A connection that is not listed counts as having sent nothing, so the wait goes on until
      // the deadline.
      return uint64_t{0};
    };
    while (arrived() < messages) ASSERT_LT(std::chrono::steady_clock::now(), deadline);
  }

  // Polls once before it first asks whether the condition is met, then again after each wait. On a
  // timeout the assertion marks the test as failed and leaves only this function: the caller goes
  // on, and Ask then returns whether anything is still awaited.
  template <class Condition>
  void Until(Condition isMet) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (sandbox.Poll(); !isMet(); sandbox.Poll()) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline);
      // Sleeps for a moment at most instead of spinning, as an answer on its way to the link need
      // not stir the sandbox again.
      sandbox.WaitForActivity(TimeSpan::FromMilliseconds(1));
    }
  }

  // Only a reference: the link must not outlive the sandbox that it polls.
  Sandbox& sandbox;
  PlxBitProtocolCodec codec{New<ZqMessageFactory>()};
  WebSocket socket;
  FrameDecoder frames;
  // Ids of the requests that were sent and not yet answered. After a drop it still holds the lost
  // ones, which is how Ask knows to return false.
  std::set<int> awaited;
  List<int> balances;
  /// The ids of the kinds of the notifications that it was sent.
  List<PlxOID> notices;
  bool ended = false;
};

// Only builds the request, for sending through a BareLink; the tests that need no control over the
// turns call the service through ScriptedPlayer.
Ref<PlxRequestMessage> FriendRequest(PlxOID other, int action) {
  return New<PlxRequestMessage>(PlxManageFriendRequestSvc::kClass, PlxManageFriendRequestSvc::kType,
                                New<PlxManageFriendRequestSvc::PlxRequest>(other, action, "", PlxOID(), ""));
}

// Takes up the session that the sandbox holds for the player, on another connection. The id is
// read anew at each call, and the player must have a login, as it is used unchecked. The name is
// encrypted by the scripted player, whose own connection is not used. True means that the re-login
// was answered, not that it was accepted.
bool ReLogin(Sandbox& sandbox, ScriptedPlayer& player, const char* name, BareLink& link) {
  const PlxOID session = LoginOf(sandbox, player.Id())->id;
  return link.Ask({New<PlxRequestMessage>(PlxReLoginSvc::kClass, PlxReLoginSvc::kType,
                                          New<PlxReLoginSvc::PlxRequest>(session, 0, player.Encrypt(name), nullptr))});
}

// Two calls reach the sandbox in one turn, and the connection is lost with the answer to the second, so the first
// answer, unsent, goes with it. After the re-login the client sends both again: it hears of each balance once, in the
// order of the calls, and ends with the one that is saved.
TEST_F(SandboxTest, CallsLostTogetherTellTheirBalancesOnceAndInOrderAfterTheReLogin) {
  const auto relogin = [&](BareLink& link) {
    const PlxOID session = LoginOf(sandbox, ada.Id())->id;
    return link.Ask({New<PlxRequestMessage>(PlxReLoginSvc::kClass, PlxReLoginSvc::kType,
                                            New<PlxReLoginSvc::PlxRequest>(session, 0, ada.Encrypt("Ada"), nullptr))});
  };
  // One apple sells for 2 coins. Both requests are built ahead because the same objects must be
  // sent on both links: new ones would have new ids and be carried out as further calls.
  const auto sale = New<PlxRequestMessage>(
      PlxSellItemSvc::kClass, PlxSellItemSvc::kType,
      New<PlxSellItemSvc::PlxRequest>(List<Ref<PlxOIDIntPair>>{New<PlxOIDIntPair>(AdasItem("Apple"), 1)}));
  const auto purchase = Purchase(sandbox, {{"Chair", 1}});
  // Ada's scripted connection is ended first, so that from here on the bare links alone speak for
  // her.
  sandbox.Cut(ada.Id());
  sandbox.Poll();

  BareLink lost(sandbox);
  ASSERT_TRUE(relogin(lost));
  // The plan matches only the purchase. The sale before it in the same message goes through
  // untouched, and its answer is lost merely because the connection goes before it is sent.
  sandbox.Plan({.serviceClass = ServiceClass::UserServer, .type = PlxPurchaseItemsSvc::kType, .losesAnswer = true});
  EXPECT_FALSE(lost.Ask({sale, purchase}));
  const int saved = Coins(sandbox, "ada");
  // 72: both calls were carried out and saved although the client got an answer to neither.
  EXPECT_EQ(saved, 120 + 2 - 50);

  BareLink back(sandbox);
  ASSERT_TRUE(relogin(back));
  ASSERT_TRUE(back.Ask({sale, purchase}));
  // 120 + 2 = 122 after the sale, then 122 - 50 = 72 after the purchase. A balance told twice, or
  // the two in the wrong order, would leave the client showing a wrong sum.
  EXPECT_EQ(back.balances, (List<int>{122, saved}));
  // Unchanged from before the repeat, so the second sending sold and bought nothing.
  EXPECT_EQ(Coins(sandbox, "ada"), saved);
  EXPECT_EQ(Owned(sandbox, "ada", "Chair"), 1);
}

// A refusal planned for a call takes the next one; once the plans are forgotten, those that no call met take none.
TEST_F(SandboxTest, PlansThatAreForgottenMeetNoLaterCall) {
  // It names the type of the call but no class of service.
  const Mishap refusal{.type = PlxGetInventoryObjectsSvc::kType, .refusal = PlxAC::ERR};
  sandbox.Plan(refusal);
  EXPECT_EQ(RefusalOf([&] { ada.Call<PlxGetInventoryObjectsSvc>(); }), PlxAC::ERR);
  // The call has used the plan up, so one plan makes for one refusal.
  EXPECT_EQ(sandbox.PlannedMishaps(), 0u);

  // Planned twice, so that forgetting must clear them all and not just the next one.
  sandbox.Plan(refusal);
  sandbox.Plan(refusal);
  EXPECT_EQ(sandbox.PlannedMishaps(), 2u);
  sandbox.ForgetPlans();
  EXPECT_EQ(sandbox.PlannedMishaps(), 0u);
  EXPECT_EQ(RefusalOf([&] { ada.Call<PlxGetInventoryObjectsSvc>(); }), std::nullopt);
  // Counts the refusals that calls have met, not those planned: the first is still counted after
  // the plans are forgotten, and the two forgotten ones never are.
  EXPECT_EQ(sandbox.PlannedRefusals(ServiceClass::UserServer, PlxGetInventoryObjectsSvc::kType), 1);
}

// Ben asks Ada to be friends in the very turn in which her connection goes: the sandbox drops it for a bad frame or for
// falling silent, or her client hangs up. The push that his call queued for her had not left, and no answer of hers
// repeats it: she hears it after the answer to her re-login.
TEST_F(SandboxTest, APushThatAnotherQueuedForADroppedConnectionFollowsTheReLogin) {
  // Starts from the present, since the sandbox and its sessions were set up before this clock took
  // over; time then moves only when the case of silence advances it.
  ManualClock clock(Clock::UtcNow());
  const Bytes kBadFrame = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F};
  const auto hangUp = [&](BareLink& link) {
    // After closing, waits without a poll until the sandbox no longer lists the port as connected.
    // Its receiving side then knows of the end, while Ben's call still waits for the next turn.
    link.socket.Close();
    // The sandbox reads Ben's call and her end in the same turn.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    const auto isOpen = [&] {
      const auto sent = sandbox.SentToPeers();
      return std::any_of(sent.begin(), sent.end(),
                         [&](const auto& each) { return each.peerPort == link.socket.LocalPort(); });
    };
    while (isOpen()) ASSERT_LT(std::chrono::steady_clock::now(), deadline);
  };
  // Each entry only brings about the cause of the drop. The sandbox acts on it in the single poll
  // that follows in the loop.
  const std::pair<const char*, std::function<void(BareLink&)>> drops[] = {
      {"a bad frame", [&](BareLink& link) { link.socket.Send(kBadFrame); }},
      {"silence", [&](BareLink&) { clock.Advance(TimeSpan::FromMinutes(4)); }},
      {"hanging up", hangUp},
  };
  for (const auto& [why, drop] : drops) {
    SCOPED_TRACE(why);
    // Both are cut at the start of each round, so that the links of the round before play no part
    // in it.
    sandbox.Cut(ben.Id());
    sandbox.Cut(ada.Id());
    sandbox.Poll();
    // Ben's connection comes first, so that his call is carried out in the turn before hers is looked at.
    BareLink bens(sandbox);
    ASSERT_TRUE(ReLogin(sandbox, ben, "ben", bens));
    BareLink hers(sandbox);
    ASSERT_TRUE(ReLogin(sandbox, ada, "Ada", hers));
    bens.Send({FriendRequest(ada.Id(), PlxManageFriendRequestSvc::SEND_REQUEST)});
    // Makes sure that the friend request is already in when Ada's connection is dropped; otherwise
    // the poll might see the drop alone, and the push would be queued for somebody already gone.
    bens.AwaitArrived(bens.socket.MessagesSent());
    drop(hers);
    // A link that has hung up can neither be listed any more nor receive, so waiting for its
    // messages or reading its end would make no sense.
    const bool hungUp = std::string_view(why) == "hanging up";
    // For the bad frame this waits until the frame itself is in; for silence the count is already
    // reached and it returns at once.
    if (!hungUp) hers.AwaitArrived(hers.socket.MessagesSent());
    // The turn that matters: Ben's call queues the push for Ada, and her connection is dropped
    // before it could leave.
    sandbox.Poll();
    const PlxOID pending = NotificationId(PlxNotificationTypes::FRIEND_REQUEST_PENDING);
    if (!hungUp) {
      hers.Until([&] {
        hers.Read();
        return hers.ended;
      });
      // Without this check the test could pass for the wrong reason, with the push delivered on
      // the old link after all.
      EXPECT_FALSE(hers.notices.Contains(pending));
    }

    BareLink back(sandbox);
    ASSERT_TRUE(ReLogin(sandbox, ada, "Ada", back));
    // Compares the whole list, so a push that came twice would fail as well as one that never
    // came.
    EXPECT_EQ(back.notices, List<PlxOID>{pending});
    // Takes the request back, so that in the next round Ben's request is a new one and queues a
    // new push.
    ASSERT_TRUE(bens.Ask({FriendRequest(ada.Id(), PlxManageFriendRequestSvc::REMOVE_REQUEST)}));
  }
}

// Ada's client signs in again and hangs up before the answer comes, as when its connection breaks once more. The
// sandbox carries the re-login out all the same, but what waited for it stays waiting: it comes with the next.
TEST_F(SandboxTest, AReLoginWhoseClientHasHungUpLeavesWhatWaitsForTheNext) {
  sandbox.Cut(ada.Id());
  sandbox.Poll();
  // Ada has no connection at this point, so the notification has to wait for her re-login.
  ben.Call<PlxManageFriendRequestSvc>(ada.Id(), PlxManageFriendRequestSvc::SEND_REQUEST, "", PlxOID(), "");

  BareLink gone(sandbox);
  const PlxOID session = LoginOf(sandbox, ada.Id())->id;
  gone.Send({New<PlxRequestMessage>(PlxReLoginSvc::kClass, PlxReLoginSvc::kType,
                                    New<PlxReLoginSvc::PlxRequest>(session, 0, ada.Encrypt("Ada"), nullptr))});
  // The re-login is the only message of this link. It must be in before the socket closes, so that
  // the sandbox has a call to carry out for a client that is gone.
  gone.AwaitArrived(1);
  gone.socket.Close();
  // The sandbox reads the call and the end together.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  const auto isOpen = [&] {
    const auto sent = sandbox.SentToPeers();
    return std::any_of(sent.begin(), sent.end(),
                       [&](const auto& each) { return each.peerPort == gone.socket.LocalPort(); });
  };
  while (isOpen()) ASSERT_LT(std::chrono::steady_clock::now(), deadline);
  // Several turns, so that the sandbox has surely carried out the re-login and had every occasion
  // to send what waits before the next link opens.
  for (int turn = 0; turn < 3; ++turn) sandbox.Poll();

  BareLink back(sandbox);
  ASSERT_TRUE(ReLogin(sandbox, ada, "Ada", back));
  // Exactly one notice: the failed re-login neither used it up nor left a second copy.
  EXPECT_EQ(back.notices, List<PlxOID>{NotificationId(PlxNotificationTypes::FRIEND_REQUEST_PENDING)});
}

TEST_F(SandboxTest, StoredThingsAndAnswersHaveTheFormsThatTheClientReliesOn) {
  ada.Ask(Purchase(sandbox, {{"Chair", 1}}));
  const auto home = ada.Call<PlxInitLocationSvc>(ada.Id(), nullptr)->home;
  // One of each kind of stored thing: the player, the pet, the maze, an item just bought and an
  // item owned from the start.
  List<PlxOID> stored = {ada.Id(), ada.Pet(), home->defaultPlayerMazeID, AdasItem("Chair"), AdasItem("Apple")};
  // The client relies on the server part of the id of a stored thing being other than 0.
  for (const PlxOID id : stored) EXPECT_NE(id.Server(), 0) << id.ToString();

  const List<PlxOID> asked = {IdOf(sandbox, "items", "Hat"), PlxOID(4, 1, 0, 12345), IdOf(sandbox, "items", "Apple")};
  const auto assets = ada.Call<PlxGetAssetsByOIDsSvc>(asked)->assets;
  // The answer keeps the order of the question and has an entry for each id, the one written by
  // hand in the middle included.
  EXPECT_EQ(assets.Select([](const auto& each) { return each->oid; }), asked);
}

TEST_F(SandboxTest, ListsEveryKindOfNotificationWithTheIdsThatTheClientKnows) {
  const auto kinds = ada.Call<PlxGetCmsNotificationsSvc>()->notifications;
  List<int> everyKind;
  // The kinds are numbered from 1 without gaps up to the last, and the list must come in that
  // order.
  for (int kind = 1; kind <= PlxNotificationTypes::QUEST_OWNERSHIP_ACQUIRED; ++kind) everyKind.Add(kind);
  EXPECT_EQ(kinds.Select([](const auto& kind) { return kind->notificationType; }), everyKind);
  // Relies on the order checked just above: the kind numbered n stands at index n - 1.
  const auto idOf = [&](int type) { return kinds[type - 1]->oid; };
  // These ids are written out rather than computed, since the client knows them by value; a change
  // in how the sandbox makes them must fail here.
  EXPECT_EQ(idOf(PlxNotificationTypes::AWARD_OFFERRED), PlxOID(4, 28, 0, 2994747));
  EXPECT_EQ(idOf(PlxNotificationTypes::SEND_QUEST_INVITE), PlxOID(4, 28, 0, 2994761));
}

TEST_F(SandboxTest, SendsNoPushThatAClientCannotRead) {
  for (const int type : {2, 5, 9, 10, 13, 14, 17, 18, 27, 28}) {
    // The refusal is an InvalidOperationError and no Refusal: pushing such a type is a mistake in
    // the sandbox's own code, not something that a player did.
    EXPECT_THROW(sandbox.Transact([&] { sandbox.Push(ada.Id(), New<AnyPush>(type)); }), InvalidOperationError) << type;
  }
  // The counterpart with the same body and a type that is allowed, which shows that the type alone
  // made the others fail.
  sandbox.Transact([&] { sandbox.Push(ada.Id(), New<AnyPush>(PlxChangePlayerStatNotify::kType)); });
  EXPECT_EQ(ada.TakePushes<PlxChangePlayerStatNotify>().Count(), 1);
}

// The client tells what a currency prize is by the name that its award carries in a rule tree, so a currency goes by
// the client's name for it; any other statistic or item by its own.
TEST_F(SandboxTest, ARuleTreeNamesACurrencyAwardAsTheClientKnowsIt) {
  const PlxOID chest = IdOf(sandbox, "quests", "Prize Chest");
  const auto tree = ada.Call<PlxGetRuleInfoSvc>(chest, true, PlxOID(), List<String>(), std::nullopt)->property;
  std::vector<std::pair<std::string, std::string>> awards;
  for (const auto& map : tree->childrenGroup.Get(PlxRuleProperty::MAPS)) {
    for (const auto& set : map->childrenGroup.Get(PlxRuleProperty::AWARD_SETS)) {
      // Awards lie three levels down, in the award sets of the maps, and are gathered in the order
      // of the tree, which the comparison below depends on.
      for (const auto& award : set->childrenGroup.Get(PlxRuleProperty::AWARDS))
        awards.emplace_back(award->properties.Get(PlxRuleProperty::TEMPLATE_EXRESSION).View(),
                            award->properties.Get(PlxRuleProperty::TEMPLATE_IDS).View());
    }
  }
  // The tree writes the ids of a template as a list in brackets, here with a single id in its long
  // form.
  const auto listed = [&](const char* section, const char* name) {
    return "[" + std::to_string(IdOf(sandbox, section, name).ToLong()) + "]";
  };
  // Coins, Diamonds and Tickets go by other names here, while Family Score, a statistic but no
  // currency, keeps its own. The item's name carries an attribute as a suffix.
  EXPECT_EQ(awards, (std::vector<std::pair<std::string, std::string>>{
                        {"Money", listed("stats", "Coins")},
                        {"Diamond", listed("stats", "Diamonds")},
                        {"GameTicket", listed("stats", "Tickets")},
                        {"Family Score", listed("stats", "Family Score")},
                        {"Apple@Attribute:AwardForceDisplay", listed("items", "Apple")}}));
}

TEST_F(SandboxTest, AStoreWithALimitCountsUnitsAndTellsItsLimit) {
  const PlxOID store = IdOf(sandbox, "stores", "Corner Shop");
  const auto buy = [&](int quantity) {
    const auto offer = New<PlxStoreItem>();
    offer->oid = IdOf(sandbox, "offers", "Corner Apple");
    offer->requestedQuantity = quantity;
    return RefusalOf([&] { ada.Call<PlxPurchaseItemsSvc>(store, List<Ref<PlxStoreItem>>{offer}, nullptr, nullptr); });
  };
  // Asks for the same count that a client would, so the test sees whether refused purchases are
  // left out of it.
  const auto count = [&] {
    return ada.Call<PlxGetRuleCountSvc>(store, store, nullptr, "Store.Purchases", nullptr, true)->count;
  };
  const auto limits = [&](const char* name) {
    return ada.Call<PlxGetStoreItemsSvc>(IdOf(sandbox, "stores", name), PlxOID(), 0, nullptr)
        ->storeItems.Select([](const auto& offer) { return offer->purchaseLimit; });
  };
  EXPECT_EQ(limits("Corner Shop"), List<int64_t>{2});
  // A store without a limit must say so with the constant for it and not with a 0, which would
  // read as nothing left to buy.
  EXPECT_EQ(limits("Shop"), (List<int64_t>{PlxStoreItem::UNLIMITED, PlxStoreItem::UNLIMITED}));

  EXPECT_EQ(count(), 0);
  // What is bought at once counts as much as what is bought one at a time.
  const std::vector<std::pair<int, std::optional<int>>> purchases = {
      {3, PlxUserAC::OVER_LIMIT}, {2, {}}, {1, PlxUserAC::OVER_LIMIT}};
  // The limit is 2 units. Three at once are refused and count for nothing, two then fit exactly,
  // and one more would make 3. The order matters, as each purchase adds to the count that the next
  // one meets.
  for (const auto& [quantity, refusal] : purchases) EXPECT_EQ(buy(quantity), refusal) << quantity;
  EXPECT_EQ(count(), 2);
  // 5 apples from the start and the 2 that were bought.
  EXPECT_EQ(Owned(sandbox, "ada", "Apple"), 7);
}

TEST_F(SandboxTest, AStoreThatBuysBackCountsWhatItTakesAgainstItsLimit) {
  const PlxOID store = IdOf(sandbox, "stores", "Farm Stand");
  // A sale to the store goes through the purchase call: the quantity is negative, and the map
  // names which of the player's own items are handed over, with their number as a positive one.
  const auto sell = [&](int quantity) {
    const auto offer = New<PlxStoreItem>();
    offer->oid = IdOf(sandbox, "offers", "Apple Wanted");
    offer->playerItemsMap = {New<PlxOIDIntPair>(AdasItem("Apple"), quantity)};
    offer->requestedQuantity = -quantity;
    return RefusalOf([&] { ada.Call<PlxPurchaseItemsSvc>(store, List<Ref<PlxStoreItem>>{offer}, nullptr, nullptr); });
  };
  const auto count = [&] {
    return ada.Call<PlxGetRuleCountSvc>(store, store, nullptr, "Store.Purchases", nullptr, true)->count;
  };
  // A refused sale takes nothing and pays nothing; no units at all is no sale.
  const std::vector<std::pair<int, std::optional<int>>> sales = {
      {4, PlxUserAC::OVER_LIMIT}, {0, PlxUserAC::INVALID_PURCHASES}, {2, {}}, {2, PlxUserAC::OVER_LIMIT}, {1, {}}};
  // Up to 3 units are taken: 4 at once are too many, 2 pass, 2 more would make 4, and 1 more makes
  // exactly 3. The refused ones in between must not count, or the last would fail.
  for (const auto& [quantity, refusal] : sales) EXPECT_EQ(sell(quantity), refusal) << quantity;
  EXPECT_EQ(count(), 3);
  EXPECT_EQ(Owned(sandbox, "ada", "Apple"), 2);
  // 3 apples at 2 coins each: 120 + 6 = 126.
  EXPECT_EQ(Coins(sandbox, "ada"), 126);
}

TEST_F(SandboxTest, AnItemCannotHoldItself) {
  // Takes the item first and the parent second, whereas the call itself wants the parent first.
  const auto attach = [&](const char* item, const char* parent) {
    ada.Call<PlxAttachAndPlaceItemSvc>(AdasItem(parent), AdasItem(item), nullptr, nullptr, nullptr, nullptr, 0, -1,
                                       nullptr);
  };
  attach("Hat", "Table");
  // The table already holds the hat, so this would close a ring in which each holds the other. The
  // refusal must look beyond the item itself, to what its new parent stands in.
  EXPECT_EQ(RefusalOf([&] { attach("Table", "Hat"); }), PlxUserAC::INVALID_PARENT);
}

TEST_F(SandboxTest, ASendCostsNothingWhateverCurrencyTheDialogsLastCopyLeft) {
  // Given within a transaction, as she owns no such lamp at the start.
  sandbox.Transact(
      [&] { GiveItem(sandbox, ada.Id(), *sandbox.GetCatalogue().Find(kItems, IdOf(sandbox, "items", "Old Lamp"))); });
  const PlxOID lamp = AdasItem("Old Lamp");
  const int coins = Coins(sandbox, "ada");
  const PlxOID diamonds = IdOf(sandbox, "stats", "Diamonds");
  // Both balances are read beforehand, since with the premium flag set a charge could fall on
  // either of them.
  const int gems = StatLevel(sandbox, ada.Id(), diamonds);
  ada.Call<PlxSendItemToHeirloomSvc>(lamp, /*keep=*/false, /*usePremium=*/true);
  // With keep unset the lamp leaves her inventory, which shows that the send was carried out and
  // did not merely cost nothing because it failed.
  EXPECT_EQ(Owned(sandbox, "ada", "Old Lamp"), 0);
  EXPECT_EQ(Coins(sandbox, "ada"), coins);
  EXPECT_EQ(StatLevel(sandbox, ada.Id(), diamonds), gems);
}

TEST_F(SandboxTest, APlantGivesItsHarvestOnceWhenRipe) {
  const PlxOID sapling = AdasItem("Sapling");
  // Counts the harvests that the sapling has ready: 0 while it grows and after it was picked, 1
  // when it is ripe.
  const auto count = [&] {
    return ada.Call<PlxGetRuleCountSvc>(sapling, PlxOID(), PlxOID(), "Harvest", PlxOID(), false)->count;
  };
  const auto harvest = [&] {
    // The name of the event and its value travel encrypted, unlike the id of the plant.
    ada.Call<PlxAddEventSvc>(ada.Encrypt("Do.Harvest"), PlxOID(), sapling, PlxOID(), List<PlxOID>(), List<String>(),
                             true, ada.Encrypt("1"), false);
  };
  EXPECT_EQ(count(), 0);
  EXPECT_EQ(RefusalOf(harvest), PlxUserAC::EVENT_INVALID);
  // Growing it directly spares the test the wait.
  sandbox.Transact([&] { Grow(sandbox, ada.Id(), sapling, 2); });
  EXPECT_EQ(count(), 1);
  harvest();
  // The harvest gives 2 apples on top of the 5 she had.
  EXPECT_EQ(Owned(sandbox, "ada", "Apple"), 7);
  EXPECT_EQ(count(), 0);
  // Picking sets the plant back, so the second attempt meets the same refusal as the unripe one.
  EXPECT_EQ(RefusalOf(harvest), PlxUserAC::EVENT_INVALID);
}

TEST_F(SandboxTest, ASeatHoldsOnePetUntilItsPlayerLeaves) {
  const PlxOID town = IdOf(sandbox, "zones", "Town"), bench(4, 24, 1, 7);
  // A seat that is taken is no refusal: the call succeeds and leaves the reserve state null, so
  // the result is read from there.
  const auto sit = [&](ScriptedPlayer& player) {
    return player.Call<PlxReserveObjectSvc>(player.Id(), player.Pet(), bench, List<std::optional<int>>{0}, true, 0)
               ->reserveState != nullptr;
  };
  ada.Enter(town);
  ben.Enter(town);
  EXPECT_TRUE(sit(ada));
  EXPECT_FALSE(sit(ben));
  // Entering her own home takes her out of the town, though she never gives the seat up herself.
  ada.Enter(ada.Id());
  // Ben, who stayed in the town, hears that she left, and the seat is free from then on.
  EXPECT_EQ(ben.TakePushes<PlxRemovePlayerNotify>().Last()->pid, ada.Id());
  EXPECT_TRUE(sit(ben));
}

TEST_F(SandboxTest, OnlyAFriendLearnsWhereAPlayerIs) {
  const PlxOID town = IdOf(sandbox, "zones", "Town");
  ada.Enter(town);
  ben.Enter(ben.Id());
  const auto find = [&] { return ben.Call<PlxFindPlayerSvc>(ada.Id())->vid; };
  // Ada is in the town all along, so only the friendship can make the difference between this
  // refusal and the success at the end.
  EXPECT_EQ(RefusalOf([&] { find(); }), PlxUserAC::INVALID_FRIEND);
  ben.Call<PlxManageFriendRequestSvc>(ada.Id(), PlxManageFriendRequestSvc::SEND_REQUEST, "", PlxOID(), "");
  EXPECT_EQ(RefusalOf([&] { find(); }), PlxUserAC::INVALID_FRIEND) << "a request is no friendship yet";
  ada.Call<PlxManageFriendRequestSvc>(ben.Id(), PlxManageFriendRequestSvc::ACCEPT_REQUEST, "", PlxOID(), "");
  EXPECT_TRUE(find()) << "she is in the town";
}

// Each asks the other before hearing of the other's request: the second takes up the first, as an accept would, and
// the first hears that it was accepted. A request to a friend is still refused.
TEST_F(SandboxTest, TwoWhoAskEachOtherAreFriends) {
  using Svc = PlxManageFriendRequestSvc;
  ada.Call<Svc>(ben.Id(), Svc::SEND_REQUEST, "", PlxOID(), "");
  // Throws away what she has been told so far, so that the pushes read below stem from Ben's call
  // alone.
  ada.TakePushes<PlxNotificationNotify>();
  const auto answer = ben.Call<Svc>(ada.Id(), Svc::SEND_REQUEST, "", PlxOID(), "");
  // Ben sent a request, yet the answer already shows a friendship and not something pending.
  EXPECT_EQ(answer->playerFriend->Status(), PlxFriendStatus::OK);
  // The friendship is stored for both sides, so both lists are checked.
  EXPECT_EQ(FriendsOf(sandbox, ada.Id()), List<PlxOID>{ben.Id()});
  EXPECT_EQ(FriendsOf(sandbox, ben.Id()), List<PlxOID>{ada.Id()});
  const auto told = ada.TakePushes<PlxNotificationNotify>();
  ASSERT_FALSE(told.IsEmpty());
  EXPECT_EQ(told.Last()->oid.ObjectNumber(), PlxNotificationTypes::FRIEND_REQUEST_ACCEPTED);
  // The friendship now exists, so the same call that made it is refused the second time.
  EXPECT_EQ(RefusalOf([&] { ben.Call<Svc>(ada.Id(), Svc::SEND_REQUEST, "", PlxOID(), ""); }),
            PlxUserAC::ALREADY_FRIEND);
}

// A block keeps the blocked player's requests out until it is taken away; unblocking then leaves the two strangers,
// whom neither the block nor the request that it turned down still binds.
TEST_F(SandboxTest, UnblockingTakesTheBlockAway) {
  using Ask = PlxManageFriendRequestSvc;
  using Block = PlxManageBlockPlayerSvc;
  const auto ask = [&] { return RefusalOf([&] { ben.Call<Ask>(ada.Id(), Ask::SEND_REQUEST, "", PlxOID(), ""); }); };
  const auto block = [&](int status) { return RefusalOf([&] { ada.Call<Block>(ben.Id(), status); }); };
  ASSERT_EQ(ask(), std::nullopt);
  EXPECT_EQ(block(Block::BLOCK), std::nullopt);
  // The first request was still pending when the block came. It is turned down by it, and a new
  // one does not get through.
  EXPECT_EQ(ask(), PlxUserAC::FRIEND_REQUEST_BLOCKED);
  EXPECT_EQ(block(Block::UNBLOCK), std::nullopt);
  // Unblocking somebody who is not blocked is refused, so the first unblocking really removed the
  // block.
  EXPECT_EQ(block(Block::UNBLOCK), PlxUserAC::FRIEND_ALREADY_UNBLOCKED);
  // 7 is neither of the two states, and is refused as bad input rather than taken for one of them.
  EXPECT_EQ(block(7), PlxAC::INPUT);
  EXPECT_EQ(ask(), std::nullopt) << "the block is gone";
  // Accepting shows that the request after the unblocking is a real, pending one and not just a
  // call that was let pass.
  ada.Call<Ask>(ben.Id(), Ask::ACCEPT_REQUEST, "", PlxOID(), "");
  EXPECT_EQ(FriendsOf(sandbox, ada.Id()), List<PlxOID>{ben.Id()});
}

// A friend's entry tells, as a request, when it was sent; once accepted, when the friend last signed in, whichever side
// asked, also after the friend has signed out again.
TEST_F(SandboxTest, AFriendsEntryTellsWhenTheFriendLastSignedIn) {
  ManualClock clock;
  ScriptedPlayer cy(sandbox);
  // A fresh player signs in to Ada's account after the manual clock has taken over, so that the
  // moment of the sign-in is known exactly.
  cy.SignIn("ada", kTestPassword);
  const DateTime cyIn = Clock::UtcNow();
  // Each step is set apart by a minute, so that the times of sign-in, request and sign-out all
  // differ and a mix-up between them shows.
  clock.AdvanceSeconds(60);
  // Gives nullopt when there is no entry as well as when the entry has no date; either would fail
  // the comparisons below.
  const auto entryOf = [](ScriptedPlayer& player, PlxOID other) -> std::optional<DateTime> {
    const auto friends = player.Call<PlxGetActiveFriendListSvc>()->activeFriends;
    const auto entry = friends.Find([&](const auto& each) { return each->friendPlayerId == other; });
    return entry ? entry->friendLastLoginDate : std::nullopt;
  };
  ben.Call<PlxManageFriendRequestSvc>(cy.Id(), PlxManageFriendRequestSvc::SEND_REQUEST, "", PlxOID(), "");
  const DateTime asked = Clock::UtcNow();
  clock.AdvanceSeconds(60);
  EXPECT_EQ(entryOf(ben, cy.Id()), asked) << "a request counts its week from when it was sent";
  cy.Call<PlxManageFriendRequestSvc>(ben.Id(), PlxManageFriendRequestSvc::ACCEPT_REQUEST, "", PlxOID(), "");
  // Accepting changes what the same field means: it held the time of the request, and now holds
  // the sign-in a minute before that.
  EXPECT_EQ(entryOf(ben, cy.Id()), cyIn);
  clock.AdvanceSeconds(60);
  cy.Call<PlxLogoutSvc>();
  clock.AdvanceSeconds(60);
  EXPECT_EQ(entryOf(ben, cy.Id()), cyIn) << "signing out is not signing in";
  ScriptedPlayer(sandbox).SignIn("ada", kTestPassword);
  // Only a new sign-in moves the date on, and it does so for an entry that existed already.
  EXPECT_EQ(entryOf(ben, cy.Id()), Clock::UtcNow());
}

// A player whom the friend finder suggests tells when their pet last played: now while its owner plays, and once the
// owner has signed out, then.
TEST_F(SandboxTest, ASuggestedPlayersPetTellsWhenItLastPlayed) {
  ManualClock clock;
  // Gives nullopt if Ben is not suggested, has no current pet or has no date for it, so a missing
  // suggestion fails the test instead of passing unseen.
  const auto lastPlayOfBens = [&]() -> std::optional<DateTime> {
    const auto players = ada.Call<PlxSuggestFriendsSvc>(int16_t{10}, false, PlxOID())->players;
    const auto profile = players.Find([&](const auto& each) { return each->oid == ben.Id(); });
    const auto pet = profile ? profile->GetCurrentPlayerAvatar() : nullptr;
    return pet ? pet->lastPlay : std::nullopt;
  };
  clock.AdvanceSeconds(60);
  // The clock has moved on since he signed in, so the time must follow the present and not his
  // sign-in.
  EXPECT_EQ(lastPlayOfBens(), Clock::UtcNow()) << "his pet plays now";
  clock.AdvanceSeconds(60);
  ben.Call<PlxLogoutSvc>();
  const DateTime out = Clock::UtcNow();
  clock.AdvanceSeconds(60);
  // A minute after he left, the time still stands at the moment of his sign-out.
  EXPECT_EQ(lastPlayOfBens(), out);
}

TEST_F(SandboxTest, ASecondSignInEndsTheFirst) {
  // The player is a temporary and gone after this line, yet its sign-in has already ended Ada's
  // session.
  ScriptedPlayer(sandbox).SignIn("ada", kTestPassword);
  // She is told why before her calls begin to fail, so that her client can show the reason.
  EXPECT_EQ(ada.TakePushes<PlxNotificationNotify>().Last()->oid.ObjectNumber(), PlxNotificationTypes::FORCED_LOGOUT);
  EXPECT_EQ(RefusalOf([&] { ada.Call<PlxGetSlotsSvc>(); }), PlxAC::SESSION);
}

TEST_F(SandboxTest, AReplyGoesToTheStaffOrToSomebodyWhoWroteAndToNoStranger) {
  const auto reply = [](ScriptedPlayer& writer, PlxOID to) {
    return RefusalOf([&] { writer.Call<PlxSendEmailAttachmentSvc>(to, 2, "", "hello", PlxOID(), PlxOID()); });
  };
  const auto inbox = [](ScriptedPlayer& player) {
    return player.Call<PlxListInboxMessagesSvc>(false, false, 0, 100)->messages.Count();
  };
  // A reply that names the writer as its own receiver is taken as one to the staff. It is
  // accepted, but must not turn up in the writer's own inbox.
  EXPECT_EQ(reply(ben, ben.Id()), std::nullopt);
  EXPECT_EQ(inbox(ben), 0) << "the staff's reply goes to nobody's inbox";
  // Ada has not written to Ben yet, so for him she is a stranger. The same call passes further
  // down, once her mail has reached him.
  EXPECT_EQ(reply(ben, ada.Id()), PlxUserAC::MESSAGING_TO_PLAYER_INVALID);
  // An empty id is no way to the staff either, and is refused like a stranger's.
  EXPECT_EQ(reply(ben, PlxOID()), PlxUserAC::MESSAGING_TO_PLAYER_INVALID);
  EXPECT_EQ(inbox(ada), 0);
  // From Ada to Ben: the sender comes first, then the receiver.
  sandbox.Transact([&] { SendMail(sandbox, ada.Id(), ben.Id(), "Hello", "Come and play"); });
  EXPECT_EQ(reply(ben, ada.Id()), std::nullopt);
  EXPECT_EQ(inbox(ada), 1);
}

TEST_F(SandboxTest, MailWaitsUntilItIsDeleted) {
  sandbox.Transact([&] { SendMail(sandbox, ben.Id(), ada.Id(), "Hello", "Come and play"); });
  // Asks the sandbox anew at each use, so the last check sees the inbox as it is after the
  // deletion.
  const auto inbox = [&] { return ada.Call<PlxListInboxMessagesSvc>(true, false, 0, 100)->messages; };
  // The sender is shown by the name of the player, with its capital, not as he typed it on signing
  // in.
  EXPECT_EQ(inbox().First()->fromPlayerName, "Ben");
  ada.Call<PlxMarkInboxMessageSvc>(inbox().First()->messageID, true, true);
  EXPECT_TRUE(inbox().IsEmpty());
}

// However many comments a player sends, the sandbox keeps the latest, so that what it holds stays bounded.
TEST_F(SandboxTest, OnlyTheLatestCommentsAreKept) {
  // Five more than are kept, so that the oldest five must go.
  const int sent = Correspondence::kMostComments + 5;
  for (int number = 1; number <= sent; ++number) ada.Call<PlxAddCommentSvc>(int16_t{3}, String(std::to_string(number)));
  const List<String>& kept = sandbox.Saved().Of<Correspondence>(ada.Id()).comments;
  ASSERT_EQ(kept.Count(), Correspondence::kMostComments);
  // With numbers counted from 1, the oldest comment left is number 6.
  EXPECT_EQ(kept.First(), std::to_string(sent - Correspondence::kMostComments + 1));
  EXPECT_EQ(kept.Last(), std::to_string(sent));
}

TEST_F(SandboxTest, ASilencedPlayerTypesNothingUntilTheSilenceEnds) {
  // Both stand in the same place, so that Ada can hear what Ben says aloud.
  ada.Enter(IdOf(sandbox, "zones", "Town"));
  ben.Enter(IdOf(sandbox, "zones", "Town"));
  // Each new measure takes the place of the one before, which the sequence below builds on. A
  // negative span sets an end that has already passed.
  const auto moderate = [&](ModerationCode code, TimeSpan fromNow) {
    sandbox.Transact([&] { Moderate(sandbox, ben.Id(), code, "", Clock::UtcNow() + fromNow); });
  };
  /// What Ada hears of a line from Ben, or the code of its refusal.
  const auto say = [&](const char* line, int chatType) -> std::variant<List<String>, int> {
    // Empties her queue first, so that a line heard earlier is not taken for this one. A refusal
    // comes back as its code and a line let through as the list that she heard, so one comparison
    // covers both outcomes.
    ada.TakePushes<PlxChatNotify>();
    const auto refusal =
        RefusalOf([&] { ben.Call<PlxSendMessageSvc>(line, PlxOID(), List<PlxOID>(), PlxOID(), chatType); });
    if (refusal) return *refusal;
    return ada.TakePushes<PlxChatNotify>().Select([](const auto& push) { return push->msg; });
  };
  using Heard = std::variant<List<String>, int>;
  constexpr int kPhrase = PlxSendMessageSvc::PIBBCHAT, kTyped = PlxSendMessageSvc::PIBBCHAT_PLUS;
  constexpr int kLocked = PlxUserAC::DODIR_LOCKED_SEND_MESSAGE;

  EXPECT_EQ(say("hi", kTyped), Heard(List<String>{"hi"}));
  moderate(ModerationCode::Silence, TimeSpan::FromHours(1));
  EXPECT_EQ(say("still here", kTyped), Heard(kLocked));
  // The lock covers the private channel too, not just what is said aloud.
  EXPECT_EQ(say("to the group", PlxSendMessageSvc::PRIVATE), Heard(kLocked));
  // The phrases of the menu stay, as the client keeps them for a silenced player.
  EXPECT_EQ(say("1", kPhrase), Heard(List<String>{"1"}));
  // The type of the message alone does not open the way: under silence a phrase must be one of the
  // menu, here given by its number, and free words sent with that type are refused.
  EXPECT_EQ(say("words sent as a phrase", kPhrase), Heard(kLocked));
  moderate(ModerationCode::Ban, TimeSpan::FromHours(1));
  // For typed chat a ban locks as a silence does, with the same code.
  EXPECT_EQ(say("banned", kTyped), Heard(kLocked));
  moderate(ModerationCode::Warn, TimeSpan::FromHours(1));
  // A warning locks nothing, and it has replaced the ban, which would otherwise have run for
  // another hour.
  EXPECT_EQ(say("warned", kTyped), Heard(List<String>{"warned"}));
  moderate(ModerationCode::Silence, TimeSpan::FromHours(-1));
  EXPECT_EQ(say("over", kTyped), Heard(List<String>{"over"}));
}

TEST(SandboxRestart, KeepsProgressAndKeyButNoPassword) {
  // Declared outside the block, so that the folder outlasts the first sandbox and the second finds
  // its files.
  const TemporaryFolder folder;
  Bytes modulus;
  {
    // This sandbox ends with the block, before the second opens the same folder, so that what the
    // second knows can come only from the files.
    Sandbox sandbox(SmallWorld(folder.Path()));
    ScriptedPlayer ada(sandbox);
    ada.SignIn("ada", kTestPassword);
    ada.Ask(Purchase(sandbox, {{"Chair", 2}}));
    modulus = sandbox.Key().Modulus();
    // Looks through every file while the first sandbox still runs, after a sign-in and a purchase,
    // for the password as plain text.
    for (const std::string& file : Files::FilesIn(folder.Path())) {
      const Bytes bytes = Files::ReadBytes(file);
      EXPECT_EQ(std::string(bytes.begin(), bytes.end()).find(kTestPassword), std::string::npos) << file;
    }
  }
  Sandbox sandbox(SmallWorld(folder.Path()));
  EXPECT_EQ(Owned(sandbox, "ada", "Chair"), 2);
  // Two chairs at 50 each leave 20 of the 120 coins.
  EXPECT_EQ(Coins(sandbox, "ada"), 20);
  // The key is read back rather than made anew, so the modulus stays the same across the restart.
  EXPECT_EQ(sandbox.Key().Modulus(), modulus);
}

}  // namespace
}  // namespace pelluna::sandbox
