#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include <fmt/ranges.h>

#include "core/diagnostics/Failure.h"
#include "core/math/Random.h"
#include "core/system/TemporaryFolder.h"
#include "core/time/Clock.h"
#include "protocol/codec/FrameDecoder.h"
#include "protocol/messages/MessageTables.h"
#include "protocol/messages/ServerMessageFactory.h"
#include "protocol/messages/commands/session/PlxLoginSvc.h"
#include "protocol/messages/commands/session/PlxLogoutSvc.h"
#include "protocol/messages/commands/session/PlxReLoginSvc.h"
#include "protocol/messages/commands/stores/PlxPurchaseItemsSvc.h"
#include "protocol/messages/commands/stores/PlxSellItemSvc.h"
#include "protocol/messages/world/sync/PlxSyncLoginSvc.h"
#include "protocol/messages/world/sync/PlxSyncLogoutSvc.h"
#include "protocol/messages/world/sync/PlxSyncReLoginSvc.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/stores/PlxStoreItem.h"
#include "protocol/session/PlxRequestMessage.h"
#include "sandbox/ScriptedPlayer.h"
#include "sandbox/domains/places/Homes.h"
#include "sandbox/domains/players/Accounts.h"
#include "sandbox/domains/players/Pets.h"
#include "sandbox/domains/things/Inventory.h"
#include "sandbox/store/RecordImage.h"
#include "tests/protocol/fuzz/Mutator.h"
#include "tests/support/Failures.h"
#include "tests/sandbox/support/SmallWorld.h"

namespace pelluna::sandbox {
namespace {

/// Fills a request as a hostile program would: ids of real things, another player's among them, amounts at the
/// edges of their range, text that is empty, long, not ASCII or shaped like a query, and lists of none to three.
class HostileWire final : public Wire {
 public:
  HostileWire(int64_t seed, std::vector<PlxOID> ids) : Wire(true, WireSide::Client), random(seed), ids(std::move(ids)) {}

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
    static const std::string kTexts[] = {"",       "a",   "Ünïcødé 🐱 名前",         "' OR 1=1; --", "%_*?[]\\\"",
                                         "\xff\xfe", "\t\n", "ada",                    "Red Chair",    kLong,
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
  return {images.Of(saved.Of<Inventory>(player)), images.Of(saved.Of<Pets>(player)),
          images.Of(saved.Of<Home>(player))};
}

struct HostileCallsTest : testing::Test {
  HostileCallsTest() {
    ben->SignIn("ben", kTestPassword);
    sandbox->Transact([&] {
      for (const char* item : {"Chair", "Apple", "Table", "Hat"})
        GiveItem(*sandbox, ben->Id(), *sandbox->GetCatalogue().Find(kItems, IdOf(*sandbox, "items", item)), 2);
    });
    SignInAda();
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
        {"items", "Chair"},       {"items", "Apple"},  {"offers", "Chair"},     {"offers", "Corner Apple"},
        {"offers", "Apple Wanted"}, {"stores", "Shop"}, {"stores", "Farm Stand"}, {"zones", "Town"},
        {"npcs", "Wisp"},         {"species", "Cat"},  {"stats", "Coins"}};
    for (const auto& [section, name] : entries) ids.push_back(IdOf(*sandbox, section, name));
    return ids;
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

  /// Sends a request as ada and gives its answer code: 0 for done. Records what the sandbox could not take calmly.
  int Send(ServiceClass serviceClass, int type, const Ref<PlxService::PlxRequest>& body) {
    const auto request = New<PlxRequestMessage>(serviceClass, type, body);
    try {
      writer.EncodeFrame(*request);
    } catch (const Error&) {
      return -2;  // what no client can send, such as a map key of none
    }
    int code = 0;
    try {
      ada->Ask(request);
    } catch (const Refusal& refusal) {
      code = refusal.code;
    } catch (const IoError&) {
      // A call that ends the connection, such as a sign-out of the sync server, leaves ada to sign in again.
      SignInAda();
      code = -1;
    }
    if (TakeCaughtFailures() > 0) failures.insert(fmt::format("type {}: {}", type, LastCaughtFailure()));
    return code;
  }

  static bool EndsTheSession(int type) {
    static const std::set<int> kSessionCalls = {PlxLoginSvc::kType,     PlxReLoginSvc::kType,     PlxLogoutSvc::kType,
                                                PlxSyncLoginSvc::kType, PlxSyncReLoginSvc::kType, PlxSyncLogoutSvc::kType};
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
  int round = 0;
  std::map<int, int> codes;
  const int rounds = getenv("ROUNDS") ? atoi(getenv("ROUNDS")) : 3;
  for (; round < rounds; ++round) {
    const std::vector<PlxOID> ids = Ids();
    for (const auto& [serviceClass, table] :
         {std::pair(ServiceClass::UserServer, MessageTables::Commands()),
          std::pair(ServiceClass::UserServer, MessageTables::Queries()),
          std::pair(ServiceClass::SyncServer, MessageTables::SyncCalls())}) {
      for (const CallClass& call : table) {
        if (EndsTheSession(call.type)) continue;
        const Ref<PlxService::PlxRequest> body = call.newRequest();
        if (Fill(round * 100'003 + call.type, ids, *body)) ++codes[Send(serviceClass, call.type, body)];
      }
    }
    for (const NotifyClass& notify : MessageTables::SyncNotifications()) {
      const Ref<PlxNotifyMsg> message = notify.newMessage();
      if (!Fill(round * 100'003 + notify.type, ids, *message->Body())) continue;
      ada->Tell(message);
      if (TakeCaughtFailures() > 0) failures.insert(fmt::format("push {}: {}", notify.type, LastCaughtFailure()));
    }
  }
  for (auto [c, n] : codes) printf("code %d: %d\n", c, n);
  EXPECT_EQ(fmt::format("{}", fmt::join(failures, "\n")), "");
  EXPECT_EQ(HoldingsOf(*sandbox, ben->Id()), before);
  EXPECT_GE(Coins(*sandbox, "ben"), benCoins);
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

}  // namespace
}  // namespace pelluna::sandbox
