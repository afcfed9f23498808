#pragma once

#include <any>
#include <functional>
#include <map>
#include <typeindex>
#include <vector>

#include "core/crypto/RsaKey.h"
#include "protocol/codec/PlxBitProtocolCodec.h"
#include "sandbox/Settings.h"
#include "sandbox/catalogue/Catalogue.h"
#include "sandbox/server/AssetHost.h"
#include "sandbox/server/Connection.h"
#include "sandbox/server/Mishap.h"
#include "sandbox/server/SlowWork.h"
#include "sandbox/store/SavedWorld.h"

namespace pelluna {
class PlxEncryptedString;
class PlxNotifyMsg;
}  // namespace pelluna

namespace pelluna::sandbox {

/// The local stand-in for the user server, the sync server and the asset host (docs/sandbox.md). It does its work
/// inside Poll, on its owner's thread, so a test can look at its state between any two frames.
class Sandbox {
 public:
  static constexpr int64_t kKeyId = 1;
  /// The same key under the id of the client's language, by which a client names it once it has signed in.
  static const int64_t kLanguageKeyId;
  /// Bytes received from all peers and not yet made calls of, such as frames that have not fully arrived. Past them
  /// the peer that holds the most is dropped, so that many connections that each stop halfway through a long call
  /// cannot fill the memory, while a sum far above one call's longest leaves room for any client's.
  static constexpr size_t kMostReceivedOfAll = 64 << 20;

  /// Throws, with a message for a person, when the world, the saved state or a port cannot be had.
  explicit Sandbox(Settings settings);
  ~Sandbox();

  /// Handles all that has arrived.
  void Poll();
  /// Takes the connections that have finished their handshake, as Poll does first: a test that plays a client in step
  /// with the sandbox takes them before it looks at what the sandbox has received.
  void Accept();
  /// Sleeps until something may have arrived.
  void WaitForActivity(TimeSpan longest);

  /// Writes the ServerConfig.json that leads a client here. With a maintenance text it shows that instead.
  void WriteClientConfiguration(const std::string& folder, const std::string& maintenance = {}) const;

  int Port() const { return port; }
  const RsaKey& Key() const { return key; }
  const Settings& GetSettings() const { return settings; }
  AssetHost& Assets() { return assets; }

  // For handlers.

  Catalogue& GetCatalogue() { return catalogue; }
  SavedWorld& Saved() { return saved; }
  /// A domain's state that ends with the process, such as who stands where. A refusal does not undo changes to it.
  template <class State>
  State& Live() {
    std::any& state = live[typeid(State)];
    return state.has_value() ? std::any_cast<State&>(state) : state.emplace<State>();
  }
  /// None for none.
  String Decrypt(const Ref<PlxEncryptedString>& text) const;
  /// The result of work too slow for the sandbox's one thread, such as a password hash. Inside a call the work goes to
  /// a worker and the call is put off (Postponed); it runs again once the result is there, and then gets it. Equal
  /// keys of one call share a result.
  std::string Slowly(const std::string& key, std::function<std::string()> work);

  /// The player's signed-in connection of that kind, if there is one.
  Ref<Connection> ConnectionOf(PlxOID player, ServiceClass kind) const;
  /// Sends a push after the answer to the current call. When the player has no such connection, a push to the user
  /// server waits for the login to come back, and one to the sync server is lost. Throws for a push that a client
  /// cannot read.
  void Push(PlxOID player, const Ref<PlxNotifyMsg>& push, ServiceClass kind = ServiceClass::UserServer);
  /// Runs a change that no client asked for as a call runs: saved and pushed as a whole, or undone when it throws.
  void Transact(const std::function<void()>& change);

  /// Whether a connection's address carries the proof that a client sends: this sandbox's key id, and the UTC time as
  /// 16 hexadecimal digits, encrypted with its key, within ten minutes of its clock.
  bool IsProven(std::string_view target) const;

  // For tests.

  /// The query of a connection address that proves the current time.
  std::string ConnectionProof() const;

  void Plan(const Mishap& mishap) { mishaps.push_back(mishap); }
  /// Drops the planned mishaps that no call has met yet, so that one planned for a call that comes rarely, as those of
  /// a login, does not wait for it.
  void ForgetPlans() { mishaps.clear(); }
  /// The planned mishaps that no call has met yet.
  size_t PlannedMishaps() const { return mishaps.size(); }
  /// Drops the connections of a player, or with none all, as a failing network would.
  void Cut(PlxOID player = {});
  /// While unreachable, it has no connections and its port is closed.
  void SetReachable(bool reachable);
  /// How many calls of a type have arrived.
  int CallCount(ServiceClass serviceClass, int type) const;
  /// How many calls have been refused as a planned mishap asked, of all types or of one.
  int PlannedRefusals() const;
  int PlannedRefusals(ServiceClass serviceClass, int type) const;
  /// Whether a call is being delayed, which only the passing of time ends.
  bool IsDelaying() const;
  /// The bytes received from the open connections that are not yet calls. They go on arriving between polls, on the
  /// network's own thread, so it is each poll that keeps them within the bound.
  size_t ReceivedOfAll() const;
  /// What the last poll kept of them, once it had dropped the greediest: never more than kMostReceivedOfAll.
  size_t KeptOfAll() const { return keptOfAll; }
  /// The messages that an open connection has been sent, answers and pushes, those that wait to leave included, by the
  /// port of the peer's end. A client in the same process finds its connections by their ports and so tells whether it
  /// has read all that the sandbox sent it, and whether the sandbox has read all that it sent.
  struct Sent {
    int peerPort = 0;
    uint64_t messages = 0;
    /// The messages from the peer that the sandbox has read.
    uint64_t read = 0;
    /// The messages from the peer that have reached the sandbox's end, read or not.
    uint64_t arrived = 0;
  };
  std::vector<Sent> SentToPeers() const;

 private:
  void Receive(Connection& connection);
  static size_t Held(const Connection& connection);
  void DropTheGreediest();
  void CloseIfIdle(Connection& connection, TimeSpan now);
  void HandleInbox(Connection& connection);
  std::optional<Mishap> TakeMishap(Connection& connection, const MessageHeader& header);
  Bytes Answer(Connection& connection, const PlxRequestMessage& request, const std::optional<Mishap>& mishap);
  /// Aborts a connection, keeping what it had not sent for the re-login.
  void Drop(Connection& connection);
  void KeepUnsentPushes(Connection& connection);
  Bytes CarryOut(Connection& connection, const PlxRequestMessage& request);
  Bytes Refuse(const MessageHeader& request, int code) const;
  void Atomically(const std::function<void()>& change);
  void ReleasePushes();
  void Flush();

  Settings settings;
  Catalogue catalogue;
  SavedWorld saved;
  RsaKey key;
  AssetHost assets;
  std::optional<WebSocketListener> listener;
  int port;
  PlxBitProtocolCodec codec;

  List<Ref<Connection>> connections;
  std::vector<std::pair<Ref<Connection>, Bytes>> pushes;
  /// Pushes of this call for logins that are away, and the latest user-server login of each player.
  std::vector<std::pair<Ref<Login>, Bytes>> waitingPushes;
  std::map<PlxOID, Ref<Login>> userLogins;
  std::map<std::type_index, std::any> live;
  std::vector<Mishap> mishaps;
  std::map<std::pair<ServiceClass, int>, int> callCounts;
  std::map<std::pair<ServiceClass, int>, int> plannedRefusals;
  /// The connection whose call is being carried out.
  Connection* carrying = nullptr;
  SlowWork slowWork;
  size_t keptOfAll = 0;
};

}  // namespace pelluna::sandbox
