#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include <fmt/ranges.h>

#include "core/data/Encoding.h"
#include "core/diagnostics/Failure.h"
#include "core/math/Random.h"
#include "core/system/TemporaryFolder.h"
#include "core/time/Clock.h"
#include "protocol/codec/FrameDecoder.h"
#include "protocol/messages/MessageTables.h"
#include "protocol/messages/ServerMessageFactory.h"
#include "protocol/messages/ZqMessageFactory.h"
#include "protocol/messages/commands/friends/PlxManageFriendRequestSvc.h"
#include "protocol/messages/commands/inventory/PlxAttachAndPlaceItemSvc.h"
#include "protocol/messages/commands/inventory/PlxChangePlayerItemParentSvc.h"
#include "protocol/messages/commands/mail/PlxSendEmailAttachmentSvc.h"
#include "protocol/messages/commands/mazes/PlxPlaceMazeItemSvc.h"
#include "protocol/messages/commands/mazes/PlxRemoveMazeItemSvc.h"
#include "protocol/messages/commands/mazes/PlxUpdatePlayerMazeNameSvc.h"
#include "protocol/messages/commands/pets/PlxUpdateAvatarNameSvc.h"
#include "protocol/messages/commands/session/PlxHeartbeatSvc.h"
#include "protocol/messages/commands/session/PlxLoginSvc.h"
#include "protocol/messages/commands/session/PlxLogoutSvc.h"
#include "protocol/messages/commands/session/PlxReLoginSvc.h"
#include "protocol/messages/commands/stores/PlxPurchaseItemsSvc.h"
#include "protocol/messages/commands/stores/PlxSellItemSvc.h"
#include "protocol/messages/world/sync/PlxSyncLoginSvc.h"
#include "protocol/messages/world/sync/PlxSyncLogoutSvc.h"
#include "protocol/messages/world/sync/PlxSyncReLoginSvc.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/geometry/PlxInventoryPosition.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/players/PlxEncryptedString.h"
#include "protocol/model/stores/PlxStoreItem.h"
#include "protocol/session/PlxRequestMessage.h"
#include "protocol/transport/WebSocket.h"
#include "sandbox/ScriptedPlayer.h"
#include "sandbox/domains/places/Homes.h"
#include "sandbox/domains/players/Accounts.h"
#include "sandbox/domains/players/Pets.h"
#include "sandbox/domains/things/Inventory.h"
#include "sandbox/store/RecordImage.h"
#include "tests/protocol/fuzz/Mutator.h"
#include "tests/sandbox/support/SmallWorld.h"
#include "tests/support/Failures.h"

namespace pelluna::sandbox {
namespace {

/// Fills a request as a hostile program would: ids of real things, another player's among them, amounts at the
/// edges of their range, text that is empty, long, not ASCII or shaped like a query, and lists of none to three.
class HostileWire final : public Wire {
 public:
  HostileWire(int64_t seed, std::vector<PlxOID> ids)
      : Wire(true, WireSide::Client), random(seed), ids(std::move(ids)) {}

  bool Present(bool) override { return Depth() < 4 && random.Next(4) != 0; }
  int Count(int) override { return Depth() < 4 ? random.Next(5) - 1 : 0; }

 private:
  template <class T, size_t N>
  T Pick(const T (&values)[N]) {
    return values[random.Next(int(N))];
  }
  int64_t SomeId() { return ids.empty() ? 1 : ids[random.Next(int(ids.size()))].ToLong(); }

  void Field(bool& value) override { value = random.Next(2) != 0; }
  void Field(uint8_t& value) override { value = Pick<uint8_t>({0, 1, 2, 255}); }
  void Field(int16_t& value) override { value = Pick<int16_t>({0, 1, -1, 3, INT16_MAX, INT16_MIN}); }
  void Field(int32_t& value) override {
    value = Pick<int32_t>({0, 1, 2, -1, -1000, 999, 1000, 100'000, INT32_MAX, INT32_MIN});
  }
  void Field(int64_t& value) override {
    value = random.Next(3) == 0 ? SomeId() : Pick<int64_t>({0, 1, -1, 5'000'000'000, INT64_MAX, INT64_MIN});
  }
  void Field(float& value) override {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    value = Pick<float>({0, -1, 0.5f, 1e30f, -1e30f, kInfinity, -kInfinity, std::nanf("")});
  }
  void Field(double& value) override {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    value = Pick<double>({0, -1, 0.5, 1e300, kInfinity, -kInfinity, std::nan("")});
  }
  void Field(String& value) override {
    static const std::string kLong(20'000, 'x');
    static const std::string kTexts[] = {"",
                                         "a",
                                         "Ünïcødé 🐱 名前",
                                         "' OR 1=1; --",
                                         "%_*?[]\\\"",
                                         "\xff\xfe",
                                         "\t\n",
                                         "ada",
                                         "Red Chair",
                                         kLong,
                                         "🐱🐱🐱🐱🐱🐱🐱🐱🐱🐱🐱🐱🐱🐱🐱🐱🐱🐱🐱🐱🐱🐱🐱🐱🐱🐱🐱🐱🐱🐱"};
    value = random.Next(8) == 0 ? String() : String(Pick(kTexts));
  }
  void Field(PlxOID& value) override {
    value = random.Next(6) == 0 ? PlxOID() : random.Next(8) == 0 ? PlxOID(4, 6, 0, 77) : PlxOID(SomeId());
  }
  void Field(std::optional<DateTime>& value) override {
    if (random.Next(3) == 0) return value.reset();
    value = Pick({DateTime::FromTicks(0), DateTime::FromTicks(3'155'378'975'999'999'999), Clock::UtcNow()});
  }
  void Field(std::optional<Bytes>& value) override {
    if (random.Next(3) == 0) return value.reset();
    value = Bytes(Pick<size_t>({0, 1, 7, 70'000}), uint8_t(random.Next(256)));
  }
  void Enumeration(std::optional<int64_t>& value, const EnumTable& table) override {
    value = random.Next(6) == 0 ? 12'345 : table.Entries()[random.Next(int(table.Entries().size()))].value;
  }
  bool PlainElement() override { return true; }

  Random random;
  std::vector<PlxOID> ids;
};

/// What another player holds, as plain bytes that differ exactly when something of it changed.
std::vector<Bytes> HoldingsOf(Sandbox& sandbox, PlxOID player) {
  RecordImage images;
  SavedWorld& saved = sandbox.Saved();
  return {images.Of(saved.Of<Inventory>(player)), images.Of(saved.Of<Pets>(player)), images.Of(saved.Of<Home>(player))};
}

struct HostileCallsTest : testing::Test {
  HostileCallsTest() {
    ben->SignIn("ben", kTestPassword);
    sandbox->Transact([&] {
      for (const char* item : {"Chair", "Apple", "Table", "Hat"})
        GiveItem(*sandbox, ben->Id(), *sandbox->GetCatalogue().Find(kItems, IdOf(*sandbox, "items", item)), 2);
    });
    // Some of his things are out: a chair in his home, a table on it, and his pet wears a hat.
    const PlxOID chair = ItemOf(ben->Id(), "Chair");
    ben->Call<PlxPlaceMazeItemSvc>(chair, sandbox->Saved().Of<Home>(ben->Id()).properties.First()->oid, PlxOID(),
                                   PlxOID(), 0, New<PlxInventoryPosition>(), List<String>());
    ben->Call<PlxAttachAndPlaceItemSvc>(chair, ItemOf(ben->Id(), "Table"), PlxOID(), New<PlxInventoryPosition>(),
                                        PlxOID(), PlxOID(), 0, -1, List<String>());
    const auto hat = New<PlxPlayerItem>();
    hat->oid = ItemOf(ben->Id(), "Hat");
    hat->playerAvatarId = ben->Pet();
    ben->Call<PlxChangePlayerItemParentSvc>(hat);
    SignInAda();
  }

  /// The first of a player's items of a kind that is in the dock.
  PlxOID ItemOf(PlxOID player, const char* name) {
    const PlxOID kind = IdOf(*sandbox, "items", name);
    return sandbox->Saved()
        .Of<Inventory>(player)
        .items.Find([&](const auto& item) { return item->itemID == kind && !item->IsItemPlaced(); })
        ->oid;
  }

  void SignInAda() {
    ada = std::make_unique<ScriptedPlayer>(*sandbox);
    ada->SignIn("ada", kTestPassword);
    ada->Enter(ada->Id());
  }

  /// The ids of real things: both players' own, and the world's.
  std::vector<PlxOID> Ids() {
    std::vector<PlxOID> ids;
    for (const PlxOID player : {ada->Id(), ben->Id()}) {
      ids.push_back(player);
      for (const auto& item : sandbox->Saved().Of<Inventory>(player).items) ids.push_back(item->oid);
      for (const auto& pet : sandbox->Saved().Of<Pets>(player).pets) ids.push_back(pet->oid);
      for (const auto& property : sandbox->Saved().Of<Home>(player).properties) {
        ids.push_back(property->oid);
      }
    }
    const std::pair<const char*, const char*> entries[] = {
        {"items", "Chair"},         {"items", "Apple"}, {"offers", "Chair"},      {"offers", "Corner Apple"},
        {"offers", "Apple Wanted"}, {"stores", "Shop"}, {"stores", "Farm Stand"}, {"zones", "Town"},
        {"npcs", "Wisp"},           {"species", "Cat"}, {"stats", "Coins"}};
    for (const auto& [section, name] : entries) ids.push_back(IdOf(*sandbox, section, name));
    return ids;
  }

  /// What is wrong with a player's things: a count below one, or a place that is not the player's own. Empty when
  /// nothing is.
  std::string BrokenHoldings(PlxOID player) {
    std::string broken;
    const auto& items = sandbox->Saved().Of<Inventory>(player).items;
    const auto& pets = sandbox->Saved().Of<Pets>(player).pets;
    const auto& properties = sandbox->Saved().Of<Home>(player).properties;
    const auto has = [](const auto& list, PlxOID id) {
      return list.Any([&](const auto& each) { return each->oid == id; });
    };
    for (const auto& item : items) {
      const auto note = [&](std::string_view what) { broken += fmt::format("{} {}; ", item->oid.ToString(), what); };
      if (item->quantity < 1) note("counts less than one");
      if (item->playerId != player) note("belongs to another");
      if (item->parentPioId && !has(items, item->parentPioId)) note("is on an item that is not the player's");
      if (item->playerMazeId && !has(properties, item->playerMazeId)) note("is in a place that is not the player's");
      if (item->playerAvatarId && !has(pets, item->playerAvatarId)) note("is on a pet that is not the player's");
      int steps = 0;
      for (PlxOID holder = item->parentPioId; holder && steps <= items.Count(); ++steps) {
        const auto found = items.Find([&](const auto& each) { return each->oid == holder; });
        holder = found ? found->parentPioId : PlxOID();
      }
      if (steps > items.Count()) note("holds itself");
    }
    return broken;
  }

  /// False when the filling is one that no client could send, such as a map key of none.
  static bool Fill(int64_t seed, const std::vector<PlxOID>& ids, PlxTransportObject& body) {
    try {
      HostileWire(seed, ids).Record(body);
      return true;
    } catch (const Error&) {
      return false;
    }
  }

  /// Sends a request as ada, and notes what the sandbox could not take calmly.
  void Send(ServiceClass serviceClass, int type, const Ref<PlxService::PlxRequest>& body) {
    const auto request = New<PlxRequestMessage>(serviceClass, type, body);
    try {
      writer.EncodeFrame(*request);
    } catch (const Error&) {
      return;  // what no client can send, such as a map key of none
    }
    try {
      ada->Ask(request);
    } catch (const Refusal&) {
    } catch (const IoError&) {
      // A call that ends the connection, such as a sign-out of the sync server, leaves ada to sign in again.
      SignInAda();
    }
    if (TakeCaughtFailures() > 0) failures.insert(fmt::format("type {}: {}", type, LastCaughtFailure()));
    if (const std::string broken = BrokenHoldings(ada->Id()); !broken.empty())
      failures.insert(fmt::format("type {}: {}", type, broken));
  }

  static bool EndsTheSession(int type) {
    static const std::set<int> kSessionCalls = {PlxLoginSvc::kType,       PlxReLoginSvc::kType,
                                                PlxLogoutSvc::kType,      PlxSyncLoginSvc::kType,
                                                PlxSyncReLoginSvc::kType, PlxSyncLogoutSvc::kType};
    return kSessionCalls.contains(type);
  }

  TemporaryFolder folder;
  std::optional<Sandbox> sandbox{std::in_place, SmallWorld(folder.Path())};
  std::unique_ptr<ScriptedPlayer> ben = std::make_unique<ScriptedPlayer>(*sandbox);
  std::unique_ptr<ScriptedPlayer> ada;
  std::set<std::string> failures;
  PlxBitProtocolCodec writer{nullptr};
};

// Every call of both servers, filled with hostile values by a player who is signed in and at home: the sandbox answers
// each, refuses what is broken without a failure of its own, leaves the other player's things alone, and what it
// saved opens again.
TEST_F(HostileCallsTest, EveryCallFilledWithHostileValues) {
  const auto before = HoldingsOf(*sandbox, ben->Id());
  const int benCoins = Coins(*sandbox, "ben");
  for (int round = 0; round < 4; ++round) {
    const std::vector<PlxOID> ids = Ids();
    for (const auto& [serviceClass, table] : {std::pair(ServiceClass::UserServer, MessageTables::Commands()),
                                              std::pair(ServiceClass::UserServer, MessageTables::Queries()),
                                              std::pair(ServiceClass::SyncServer, MessageTables::SyncCalls())}) {
      for (const CallClass& call : table) {
        if (EndsTheSession(call.type)) continue;
        const Ref<PlxService::PlxRequest> body = call.newRequest();
        if (Fill(round * 100'003 + call.type, ids, *body)) Send(serviceClass, call.type, body);
      }
    }
    for (const NotifyClass& notify : MessageTables::SyncNotifications()) {
      const Ref<PlxNotifyMsg> message = notify.newMessage();
      if (!Fill(round * 100'003 + notify.type, ids, *message->Body())) continue;
      ada->Tell(message);
      if (TakeCaughtFailures() > 0) failures.insert(fmt::format("push {}: {}", notify.type, LastCaughtFailure()));
    }
  }
  EXPECT_EQ(fmt::format("{}", fmt::join(failures, "\n")), "");
  EXPECT_EQ(HoldingsOf(*sandbox, ben->Id()), before);
  EXPECT_GE(Coins(*sandbox, "ben"), benCoins);
  EXPECT_EQ(BrokenHoldings(ada->Id()), "");
  // What was saved opens again as it was.
  const PlxOID benId = ben->Id(), adaId = ada->Id();
  const auto benHolds = HoldingsOf(*sandbox, benId), adaHolds = HoldingsOf(*sandbox, adaId);
  ada.reset();
  ben.reset();
  sandbox.reset();
  Sandbox reopened(SmallWorld(folder.Path()));
  EXPECT_EQ(HoldingsOf(reopened, benId), benHolds);
  EXPECT_EQ(HoldingsOf(reopened, adaId), adaHolds);
}

/// A signed-in connection that sends bytes as they are, as a broken or hostile program would.
class RawPeer {
 public:
  RawPeer(Sandbox& sandbox, std::string_view userName) : sandbox(sandbox), userName(userName) {}

  /// Sends the bytes and then a heartbeat, and waits until the heartbeat is answered or the connection has ended.
  /// False when neither came in time, as after a frame that announces more than follows.
  bool Send(ByteView bytes) {
    if (!socket || ended) SignIn();
    socket->Send(bytes);
    return Answers(Heartbeat());
  }

 private:
  void SignIn() {
    socket = std::make_unique<WebSocket>("127.0.0.1", sandbox.Port(), "/" + sandbox.ConnectionProof());
    frames.Reset();
    ended = false;
    // What is sent before the connection is open is not sent at all.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!socket->IsOpen() && std::chrono::steady_clock::now() < deadline) {
      sandbox.Poll();
      sandbox.WaitForActivity(TimeSpan::FromMilliseconds(1));
    }
    const auto encrypt = [&](std::string_view text) {
      const auto encrypted = New<PlxEncryptedString>();
      encrypted->text = sandbox.Key().Encrypt(AsBytes(text));
      return encrypted;
    };
    const auto login =
        New<PlxRequestMessage>(PlxLoginSvc::kClass, PlxLoginSvc::kType,
                               New<PlxLoginSvc::PlxRequest>(encrypt(userName), encrypt(kTestPassword), 0, nullptr,
                                                            nullptr, nullptr, nullptr, 0, nullptr));
    socket->Send(codec.EncodeFrame(*login));
    if (!Answers(login->RequestId(), 60)) throw IoError("{} could not sign in", userName);
  }

  int Heartbeat() {
    const auto heartbeat =
        New<PlxRequestMessage>(PlxHeartbeatSvc::kClass, PlxHeartbeatSvc::kType, New<PlxHeartbeatSvc::PlxRequest>());
    socket->Send(codec.EncodeFrame(*heartbeat));
    return heartbeat->RequestId();
  }

  bool Answers(int requestId, double seconds = 0.2) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
      sandbox.Poll();
      if (socket->TakeEnding()) return ended = true;
      while (const std::optional<Bytes> bytes = socket->TakeMessage()) frames.Append(*bytes);
      while (const std::optional<ByteView> payload = frames.Next(codec)) {
        const Ref<PlxMessage> message = codec.ReadMessage(*payload);
        if (message && message->HasHeader() && message->RequestId() == requestId) return true;
      }
      sandbox.WaitForActivity(TimeSpan::FromMilliseconds(1));
    }
    socket->Abort();
    return !(ended = true);
  }

  Sandbox& sandbox;
  std::string userName;
  PlxBitProtocolCodec codec{New<ZqMessageFactory>()};
  std::unique_ptr<WebSocket> socket;
  FrameDecoder frames;
  bool ended = false;
};

// The frames of a client's real calls, some of them reaching for the other player's things, sent by a signed-in player
// first as they are and then changed on the way by a seeded mutator: the sandbox takes each calmly, the other player's
// things stay as they were, and after every call the sender's own things are whole.
TEST_F(HostileCallsTest, RealFramesChangedOnTheWay) {
  const auto before = HoldingsOf(*sandbox, ben->Id());
  const int benCoins = Coins(*sandbox, "ben");
  const auto adasItem = [&](const char* name) { return ItemOf(ada->Id(), name); };
  const PlxOID property = sandbox->Saved().Of<Home>(ada->Id()).properties.First()->oid;
  const PlxOID benProperty = sandbox->Saved().Of<Home>(ben->Id()).properties.First()->oid;
  const auto at = New<PlxInventoryPosition>();
  at->x = 1;
  at->z = 2;
  at->rotation = "90";
  const auto offer = [&](const char* name, int quantity, List<Ref<PlxOIDIntPair>> selling = {}) {
    const auto each = New<PlxStoreItem>();
    each->oid = IdOf(*sandbox, "offers", name);
    each->requestedQuantity = quantity;
    each->playerItemsMap = std::move(selling);
    return List<Ref<PlxStoreItem>>{each};
  };
  const PlxBitProtocolCodec client(nullptr);
  std::vector<Bytes> frames;
  const auto record = [&](int type, Ref<PlxService::PlxRequest> body) {
    frames.push_back(client.EncodeFrame(*New<PlxRequestMessage>(ServiceClass::UserServer, type, std::move(body))));
  };
  record(PlxPurchaseItemsSvc::kType,
         New<PlxPurchaseItemsSvc::PlxRequest>(IdOf(*sandbox, "stores", "Shop"), offer("Chair", 1), nullptr, nullptr));
  record(PlxPurchaseItemsSvc::kType,
         New<PlxPurchaseItemsSvc::PlxRequest>(IdOf(*sandbox, "stores", "Farm Stand"),
                                              offer("Apple Wanted", 0, {New<PlxOIDIntPair>(adasItem("Apple"), 1)}),
                                              nullptr, nullptr));
  record(PlxSellItemSvc::kType,
         New<PlxSellItemSvc::PlxRequest>(List<Ref<PlxOIDIntPair>>{New<PlxOIDIntPair>(adasItem("Apple"), 1)}));
  record(PlxSellItemSvc::kType,
         New<PlxSellItemSvc::PlxRequest>(List<Ref<PlxOIDIntPair>>{New<PlxOIDIntPair>(ItemOf(ben->Id(), "Chair"), 1)}));
  for (const PlxOID where : {property, benProperty}) {
    record(PlxPlaceMazeItemSvc::kType,
           New<PlxPlaceMazeItemSvc::PlxRequest>(adasItem("Table"), where, PlxOID(), PlxOID(), 0, at, List<String>()));
  }
  record(PlxRemoveMazeItemSvc::kType, New<PlxRemoveMazeItemSvc::PlxRequest>(adasItem("Table")));
  record(PlxAttachAndPlaceItemSvc::kType,
         New<PlxAttachAndPlaceItemSvc::PlxRequest>(adasItem("Table"), adasItem("Hat"), PlxOID(), at, property, PlxOID(),
                                                   0, -1, List<String>()));
  record(PlxUpdateAvatarNameSvc::kType, New<PlxUpdateAvatarNameSvc::PlxRequest>("Tom", "", "", ada->Pet()));
  record(PlxUpdatePlayerMazeNameSvc::kType, New<PlxUpdatePlayerMazeNameSvc::PlxRequest>(property, "Home"));
  record(PlxManageFriendRequestSvc::kType, New<PlxManageFriendRequestSvc::PlxRequest>(
                                               ben->Id(), PlxManageFriendRequestSvc::SEND_REQUEST, "", PlxOID(), ""));
  record(PlxSendEmailAttachmentSvc::kType,
         New<PlxSendEmailAttachmentSvc::PlxRequest>(ben->Id(), 2, "", "hello", adasItem("Hat"), PlxOID()));

  RawPeer peer(*sandbox, "ada");
  fuzz::Mutator mutator(20'261'230, frames);
  int answered = 0;
  for (int round = 0; round <= 20; ++round) {
    for (const Bytes& frame : frames) {
      // Mostly the message changes and its length is made to fit, as a program that writes wrong fields would send
      // it; now and then the frame changes as a whole.
      const auto length = client.ReadLength(frame);
      Bytes sent;
      if (round == 0) {
        sent = frame;
      } else if (mutator.Next(4) == 0) {
        sent = mutator.Mutate(frame);
      } else {
        Bytes message = mutator.Mutate(ByteView(frame).subspan(length->numLengthBytes, length->length - 1));
        client.WriteLength(static_cast<uint32_t>(message.size() + 1), sent);
        sent.insert(sent.end(), message.begin(), message.end());
        sent.push_back(0);
      }
      answered += peer.Send(sent);
      if (TakeCaughtFailures() > 0) failures.insert(fmt::format("{}: {}", Hex::EncodeLower(sent), LastCaughtFailure()));
      // At once, as a later call may undo what a wrong one did.
      if (const std::string broken = BrokenHoldings(ada->Id()); !broken.empty())
        failures.insert(fmt::format("{}: {}", Hex::EncodeLower(sent), broken));
    }
  }
  EXPECT_EQ(fmt::format("{}", fmt::join(failures, "\n")), "");
  EXPECT_EQ(HoldingsOf(*sandbox, ben->Id()), before);
  EXPECT_GE(Coins(*sandbox, "ben"), benCoins);
  EXPECT_GT(answered, int(frames.size()));
}

}  // namespace
}  // namespace pelluna::sandbox
