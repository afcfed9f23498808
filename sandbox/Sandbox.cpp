#include "sandbox/Sandbox.h"

#include <algorithm>

#include "core/data/Encoding.h"
#include "core/diagnostics/Failure.h"
#include "core/diagnostics/Log.h"
#include "core/system/Files.h"
#include "core/text/Text.h"
#include "core/time/Clock.h"
#include "protocol/codec/PlxCommsException.h"
#include "protocol/messages/MessageTables.h"
#include "protocol/messages/ServerMessageFactory.h"
#include "protocol/model/PlxOID.h"
#include "protocol/model/players/PlxEncryptedString.h"
#include "protocol/session/PlxErrorMessage.h"
#include "protocol/session/PlxNotifyMsg.h"
#include "protocol/session/PlxResponseMessage.h"
#include "protocol/session/PlxResultCode.h"
#include "sandbox/catalogue/ParsedFiles.h"
#include "sandbox/server/Handler.h"

namespace pelluna::sandbox {
namespace {

/// What the real servers use, and so what the client has to live with.
constexpr int kKeyBits = 512;
constexpr size_t kRememberedAnswers = 128;
constexpr TimeSpan kProofTolerance = TimeSpan::FromMinutes(10);
/// The WebSocket close codes for a peer that broke the rules, and for one that came when there was no room.
constexpr int kPolicyViolation = 1008;
constexpr int kTryAgainLater = 1013;

// What one peer may take of the sandbox, which serves every peer from one thread.
constexpr size_t kMostConnections = 128;
/// Calls taken from one connection in a turn, so that a flood from one peer waits behind the calls of the others.
constexpr size_t kCallsPerTurn = 16;
/// A peer with more answers that it has not read gets no more until it has read them.
constexpr size_t kMostUnread = 1 << 20;
/// A peer with so much unread, because pushes went on coming, is dropped.
constexpr size_t kMostUnreadPushes = 32 << 20;
constexpr TimeSpan kTimeToSignIn = TimeSpan::FromSeconds(30);
/// A client sends a heartbeat after a minute without another call, so this is three missed.
constexpr TimeSpan kLongestQuiet = TimeSpan::FromMinutes(3);
/// Password hashes run on these, so that one peer's logins do not hold up the calls of others.
constexpr int kSlowWorkers = 2;

/// The value of a key in the query of an address, if it is there once.
std::optional<std::string> QueryValue(std::string_view target, std::string_view key) {
  const size_t start = target.find('?');
  if (start == target.npos) return std::nullopt;
  std::optional<std::string> found;
  for (const String& each : Text::Split(target.substr(start + 1), '&')) {
    const std::string_view pair = each.View();
    const size_t equals = pair.find('=');
    if (equals == pair.npos || pair.substr(0, equals) != key) continue;
    if (found) return std::nullopt;
    found = Url::DecodeQuery(pair.substr(equals + 1));
  }
  return found;
}

std::shared_ptr<const Json> ReadManifest(const std::string& folder) {
  if (folder.empty()) return std::make_shared<const Json>();
  return ParsedFiles::Read(Files::Join(folder, "manifest.json"),
                           [](const std::string& text) { return Json::Parse(text); });
}

std::string DataFile(const Settings& settings, std::string_view name) {
  if (settings.dataFolder.empty()) return "";
  Files::CreateFolder(settings.dataFolder);
  return Files::Join(settings.dataFolder, name);
}

RsaKey LoadOrMakeKey(const std::string& path) {
  if (!path.empty() && Files::Exists(path)) return RsaKey::FromPrivatePem(Files::ReadText(path));
  const RsaKey key = RsaKey::Generate(kKeyBits);
  if (!path.empty()) Files::WriteText(path, key.ToPrivatePem(), Files::Access::OwnerOnly);
  return key;
}

void Append(Bytes& target, const Bytes& more) { target.insert(target.end(), more.begin(), more.end()); }

}  // namespace

// The language and locale pair in which the client signs in.
const int64_t Sandbox::kLanguageKeyId = PlxOID(4, 19, 0, 8452423).ToLong();

Sandbox::Sandbox(Settings chosen)
    : settings(std::move(chosen)),
      catalogue(settings.worldFolders, ReadManifest(settings.deliveredFolder), settings.worldDateShift),
      saved(DataFile(settings, "world.sqlite")),
      key(LoadOrMakeKey(DataFile(settings, "key.pem"))),
      assets(settings.deliveredFolder, settings.assetPort),
      listener(std::in_place, settings.port, Connection::kLongestFrame),
      port(listener->Port()),
      codec(New<ServerMessageFactory>(), WireSide::Server),
      slowWork(kSlowWorkers, nullptr) {
  Transact([&] { OnStart::Run(*this); });
}

Sandbox::~Sandbox() = default;

void Sandbox::Poll() {
  Accept();
  for (const Ref<Connection>& connection : connections) {
    Receive(*connection);
    HandleInbox(*connection);
    CloseIfIdle(*connection, Clock::Monotonic());
    if (!connection->closed) continue;
    // A peer that hung up has its calls carried out all the same, such as the save of a client that quits; one that
    // waits for slow work, such as a login for its password hash, or one that is held up, holds up those after it
    // until it is done.
    if ((connection->waitingFor || connection->heldUntil) && !connection->inbox.empty()) continue;
    connections.Remove(connection);
    Guarded("the sandbox", [&] { Transact([&] { OnDisconnect::Run(*this, *connection); }); });
  }
  Guarded("the sandbox", [&] { OnTick::Run(*this); });
  DropTheGreediest();
  Flush();
}

size_t Sandbox::ReceivedOfAll() const {
  size_t all = 0;
  for (const Ref<Connection>& connection : connections) {
    if (!connection->closed) all += Held(*connection);
  }
  return all;
}

std::vector<Sandbox::Sent> Sandbox::SentToPeers() const {
  std::vector<Sent> sent;
  for (const Ref<Connection>& connection : connections) {
    if (connection->closed || !connection->socket->IsOpen()) continue;
    sent.push_back({connection->socket->PeerPort(),
                    connection->socket->MessagesSent() + (connection->outbox.empty() ? 0 : 1),
                    connection->socket->MessagesTaken(), connection->socket->MessagesReceived()});
  }
  return sent;
}

size_t Sandbox::Held(const Connection& connection) {
  return connection.frames.Length() - connection.frames.Position() + connection.socket->Received();
}

void Sandbox::DropTheGreediest() {
  // One reading of each connection, since the network thread goes on receiving while they are weighed: the sum and
  // what is taken off it must be of the same bytes.
  std::vector<std::pair<Ref<Connection>, size_t>> holding;
  size_t all = 0;
  for (const Ref<Connection>& connection : connections) {
    if (connection->closed) continue;
    holding.emplace_back(connection, Held(*connection));
    all += holding.back().second;
  }
  std::stable_sort(holding.begin(), holding.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  for (const auto& [greediest, held] : holding) {
    if (all <= kMostReceivedOfAll) break;
    Log::Warning("Sandbox: dropped a client that held {} bytes of calls, with {} received from all", held, all);
    Drop(*greediest);
    greediest->frames.Reset();
    all -= held;
  }
  keptOfAll = all;
}

void Sandbox::WaitForActivity(TimeSpan longest) {
  // Calls left for the next turn do not wait, and slow work is looked at often.
  for (const Ref<Connection>& connection : connections) {
    if (connection->waitingFor) longest = std::min(longest, TimeSpan::FromMilliseconds(2));
    if (connection->closed) continue;
    if (!connection->waitingFor && !connection->heldUntil && !connection->inbox.empty()) return;
    if (connection->frames.HasUnreadBytes() && connection->inbox.size() >= kCallsPerTurn) return;
  }
  if (listener) listener->WaitForActivity(longest);
}

void Sandbox::WriteClientConfiguration(const std::string& folder, const std::string& maintenance) const {
  Json server;
  server.Set("name", "Sandbox").Set("url", "127.0.0.1").Set("port", port).Set("environment", "sandbox");
  server.Set("keyModulus", Base64::Encode(key.Modulus())).Set("keyExponent", Base64::Encode(key.Exponent()));
  server.Set("keyId", kKeyId);
  Json revision;
  revision.Set("revision", "default").Set("Servers", Json().Add(server));
  if (!maintenance.empty()) revision.Set("maintenance", maintenance);
  const std::string text = Json().Set("revisions", Json().Add(revision)).ToString(Json::Layout::Indented);
  Files::WriteText(Files::Join(folder, "ServerConfig.json"), text);
}

bool Sandbox::IsProven(std::string_view target) const {
  const std::optional<std::string> keyId = QueryValue(target, "key");
  const std::optional<std::string> value = QueryValue(target, "value");
  if (!keyId || (*keyId != std::to_string(kKeyId) && *keyId != std::to_string(kLanguageKeyId)) || !value) return false;
  try {
    const Bytes plain = key.Decrypt(Hex::Decode(*value));
    const std::string_view digits = AsText(plain);
    if (digits.size() != 16 || digits.find_first_not_of("0123456789ABCDEFabcdef") != digits.npos) return false;
    const auto ticks = static_cast<int64_t>(std::stoull(std::string(digits), nullptr, 16));
    const TimeSpan apart = TimeSpan::FromTicks(ticks) - TimeSpan::FromTicks(Clock::UtcNow().Ticks());
    return apart <= kProofTolerance && -apart <= kProofTolerance;
  } catch (const Error&) {
    return false;
  }
}

std::string Sandbox::ConnectionProof() const {
  const std::string ticks = fmt::format("{:016X}", Clock::UtcNow().Ticks());
  return fmt::format("?key={}&value={}", kKeyId, Hex::Encode(key.Encrypt(AsBytes(ticks))));
}

String Sandbox::Decrypt(const Ref<PlxEncryptedString>& text) const {
  if (!text || !text->text) return {};
  try {
    const Bytes plain = key.Decrypt(*text->text);
    return std::string(plain.begin(), plain.end());
  } catch (const Error&) {
    throw Refusal(PlxAC::INPUT);
  }
}

Ref<Connection> Sandbox::ConnectionOf(PlxOID player, ServiceClass kind) const {
  return connections.FindLast([&](const Ref<Connection>& each) {
    return !each->closed && each->kind == kind && each->login && !each->login->ended && each->login->player == player;
  });
}

void Sandbox::Push(PlxOID player, const Ref<PlxNotifyMsg>& push, ServiceClass kind) {
  // A client cannot skip a push that it does not know: it takes the connection for broken.
  const MessageHeader& header = push->Header();
  if (!MessageTables::FindNotify(header.svcClass, header.msgType))
    throw InvalidOperationError("A client knows no push of type {}", header.msgType);
  if (const Ref<Connection> connection = ConnectionOf(player, kind)) {
    pushes.emplace_back(connection, codec.EncodeFrame(*push));
  } else if (const auto away = userLogins.find(player); kind == ServiceClass::UserServer && away != userLogins.end()) {
    if (away->second->ended) {
      userLogins.erase(away);
    } else {
      waitingPushes.emplace_back(away->second, codec.EncodeFrame(*push));
    }
  }
}

void Sandbox::Transact(const std::function<void()>& change) {
  Atomically(change);
  ReleasePushes();
  Flush();
}

void Sandbox::Cut(PlxOID player) {
  for (const Ref<Connection>& connection : connections) {
    if (player && (!connection->login || connection->login->player != player)) continue;
    Drop(*connection);
  }
}

void Sandbox::SetReachable(bool reachable) {
  if (reachable && !listener) listener.emplace(port, Connection::kLongestFrame);
  if (reachable) return;
  listener.reset();
  Cut();
}

int Sandbox::PlannedRefusals() const {
  int refusals = 0;
  for (const auto& [call, count] : plannedRefusals) refusals += count;
  return refusals;
}

int Sandbox::PlannedRefusals(ServiceClass serviceClass, int type) const {
  const auto found = plannedRefusals.find({serviceClass, type});
  return found == plannedRefusals.end() ? 0 : found->second;
}

int Sandbox::CallCount(ServiceClass serviceClass, int type) const {
  const auto found = callCounts.find({serviceClass, type});
  return found == callCounts.end() ? 0 : found->second;
}

bool Sandbox::IsDelaying() const {
  return connections.Any([](const Ref<Connection>& each) { return each->heldUntil.has_value(); });
}

void Sandbox::Accept() {
  while (auto socket = listener ? listener->Accept() : nullptr) {
    if (!IsProven(socket->Target())) {
      Log::Warning("Sandbox: refused a connection without a valid proof");
      socket->Close(kPolicyViolation, "No valid connection proof");
    } else if (connections.Count() >= static_cast<int>(kMostConnections)) {
      Log::Warning("Sandbox: refused a connection beyond the {} that it takes", kMostConnections);
      socket->Close(kTryAgainLater, "Too many connections");
    } else {
      connections.Add(New<Connection>(std::move(socket), Clock::Monotonic()));
    }
  }
}

void Sandbox::Receive(Connection& connection) {
  if (connection.closed) return;
  // Asked first, so that no message slips in between the last one taken and the end.
  const bool ended = connection.socket->TakeEnding().has_value();
  // A peer that reads none of its answers is sent no more until it does, and what it sends waits on its side.
  const bool reading = ended || connection.socket->Unsent() <= kMostUnread;
  const size_t most = ended ? SIZE_MAX : kCallsPerTurn;
  try {
    while (reading && connection.inbox.size() < most) {
      if (const std::optional<ByteView> payload = connection.frames.Next(codec)) {
        connection.lastHeard = Clock::Monotonic();
        const auto request = codec.ReadMessage(*payload).As<PlxRequestMessage>();
        // A frame that holds no message asks for nothing.
        if (!request || !request->HasHeader()) continue;
        ++callCounts[{request->Header().svcClass, request->Header().msgType}];
        connection.inbox.push_back(request);
        continue;
      }
      const std::optional<Bytes> bytes = connection.socket->TakeMessage();
      if (!bytes) break;
      connection.frames.Append(*bytes);
    }
    if (connection.socket->Unsent() > kMostUnreadPushes) throw CommsError("It reads nothing of what it is sent");
  } catch (const Error& failure) {
    Log::Warning("Sandbox: dropped a client that sent a bad frame: {}", failure.what());
    Drop(connection);
  }
  // A peer that hangs up leaves unsent what others' calls queued for it earlier in the turn, as a dropped one does:
  // that is kept for the re-login too.
  if (ended && !connection.closed) KeepUnsentPushes(connection);
  connection.closed |= ended;
}

void Sandbox::HandleInbox(Connection& connection) {
  while (!connection.inbox.empty()) {
    if (const std::shared_ptr<SlowJob> job = connection.waitingFor) {
      if (!job->done) return;
      connection.slowResults[job->key] = std::move(job->result);
      connection.waitingFor.reset();
    }
    const Ref<PlxRequestMessage> request = connection.inbox.front();
    const std::optional<Mishap> mishap = connection.postponedMishap
                                             ? std::exchange(connection.postponedMishap, std::nullopt)
                                             : TakeMishap(connection, request->Header());
    if (connection.heldUntil) return;

    Bytes answer;
    try {
      answer = Answer(connection, *request, mishap);
    } catch (const Postponed&) {
      connection.postponedMishap = mishap;
      return;
    }
    connection.slowResults.clear();
    connection.inbox.pop_front();
    if (!request->Header().IsNotify()) Append(connection.outbox, answer);
    ReleasePushes();
    if (mishap && mishap->losesAnswer) return Drop(connection);
  }
}

std::optional<Mishap> Sandbox::TakeMishap(Connection& connection, const MessageHeader& header) {
  if (connection.heldUntil && Clock::Monotonic() < *connection.heldUntil) return std::nullopt;
  connection.heldUntil.reset();
  const auto found = std::find_if(mishaps.begin(), mishaps.end(), [&](const Mishap& each) {
    return each.serviceClass == header.svcClass && each.type == header.msgType;
  });
  if (found == mishaps.end()) return std::nullopt;
  if (found->delay) {
    connection.heldUntil = Clock::Monotonic() + *std::exchange(found->delay, std::nullopt);
    return std::nullopt;
  }
  const Mishap mishap = *found;
  mishaps.erase(found);
  return mishap;
}

Bytes Sandbox::Answer(Connection& connection, const PlxRequestMessage& request, const std::optional<Mishap>& mishap) {
  const MessageHeader& header = request.Header();
  const Ref<Login> login = header.IsNotify() ? nullptr : connection.login;
  if (login && !login->ended && login->answers.contains(header.requestId)) {
    // The client asks again because the first answer was lost, and the pushes that left with it were lost too.
    Login::Remembered& earlier = login->answers.at(header.requestId);
    Bytes again = earlier.answer;
    const Bytes pushes = std::exchange(earlier.pushes, {});
    Append(again, pushes);
    Append(connection.unsentPushes, pushes);
    connection.unsentAnswers.emplace_back(login, header.requestId);
    return again;
  }

  Bytes answer;
  try {
    if (mishap && mishap->refusal) {
      ++plannedRefusals[{header.svcClass, header.msgType}];
      throw Refusal(*mishap->refusal);
    }
    Atomically([&] { answer = CarryOut(connection, request); });
  } catch (const Refusal& refusal) {
    answer = Refuse(header, refusal.code);
  } catch (const Postponed&) {
    throw;
  } catch (...) {
    ReportCaughtFailure(fmt::format("the sandbox's handler of type {}", header.msgType));
    answer = Refuse(header, PlxAC::ERR);
  }
  if (login) {
    Login::Remembered& remembered = login->answers[header.requestId];
    remembered = {answer, {}};
    for (const auto& [receiver, frame] : pushes) {
      if (receiver.Get() == &connection) Append(remembered.pushes, frame);
    }
    if (login->answers.size() > kRememberedAnswers) login->answers.erase(login->answers.begin());
    connection.unsentAnswers.emplace_back(login, header.requestId);
  }
  if (connection.kind == ServiceClass::UserServer && connection.login && !connection.login->ended) {
    userLogins[connection.login->player] = connection.login;
    // A login that has come back on this connection hears what it missed, after the answer to its re-login; a
    // one-way message has no answer to carry it, nor does a connection that is gone, dropped or hung up, whose calls
    // are still carried out.
    if (header.IsNotify() || connection.closed) return answer;
    const Bytes missed = std::exchange(connection.login->waiting, {});
    Append(answer, missed);
    Append(connection.unsentPushes, missed);
  }
  return answer;
}

// Whatever the sandbox drops a connection for, what it had not sent goes with it, such as the pushes that other
// players' calls queued for it in the same turn, which no answer repeats: those are kept for the re-login.
void Sandbox::Drop(Connection& connection) {
  KeepUnsentPushes(connection);
  connection.socket->Abort();
  connection.closed = true;
}

// The pushes that a dropped connection had not sent yet tell of changes that the calls which the client makes before
// it asks again may change once more, such as a sale after a purchase: delivered with the answers when they are asked
// for again, they would tell the client of the coins as they were before the sale. So all of them, in the order they
// happened, follow the answer to the re-login, ahead of what those calls send, and the answers come again without them.
void Sandbox::KeepUnsentPushes(Connection& connection) {
  const Ref<Login> login = connection.login;
  if (connection.kind != ServiceClass::UserServer || !login || login->ended) return;
  for (const auto& [answered, requestId] : std::exchange(connection.unsentAnswers, {})) {
    if (const auto remembered = answered->answers.find(requestId); remembered != answered->answers.end())
      remembered->second.pushes.clear();
  }
  Bytes kept = std::exchange(connection.unsentPushes, {});
  Append(kept, login->waiting);
  login->waiting = std::move(kept);
}

Bytes Sandbox::CarryOut(Connection& connection, const PlxRequestMessage& request) {
  const MessageHeader& header = request.Header();
  const HandlerBase* handler = HandlerBase::Find(header.svcClass, header.msgType);
  if (!handler) {
    Log::Warning("Sandbox: no answer to type {} of class {}", header.msgType, static_cast<int>(header.svcClass));
    throw Refusal(PlxAC::NOT_IMPLEMENTED);
  }
  if (!connection.login) connection.kind = header.svcClass;
  const bool signedIn = connection.login && !connection.login->ended && connection.kind == header.svcClass;
  Require(signedIn || handler->access == Access::Anyone, connection.login ? PlxAC::SESSION : PlxAC::PERM);

  Call call{*this, connection, signedIn ? connection.login->player : PlxOID()};
  carrying = &connection;
  const Ref<PlxService::PlxResponse> body = [&] {
    try {
      auto result = handler->function(call, *Require(request.Body(), PlxAC::INPUT));
      carrying = nullptr;
      return result;
    } catch (...) {
      carrying = nullptr;
      throw;
    }
  }();
  return body ? codec.EncodeFrame(*New<PlxResponseMessage>(header.Answer(), body)) : Bytes();
}

std::string Sandbox::Slowly(const std::string& key, std::function<std::string()> work) {
  if (!carrying) return work();
  if (const auto found = carrying->slowResults.find(key); found != carrying->slowResults.end()) return found->second;
  const auto job = std::make_shared<SlowJob>();
  job->key = key;
  job->work = std::move(work);
  carrying->waitingFor = job;
  slowWork.Start(job);
  throw Postponed();
}

void Sandbox::CloseIfIdle(Connection& connection, TimeSpan now) {
  if (connection.closed || connection.waitingFor || !connection.inbox.empty()) return;
  std::string_view why;
  if (!connection.login) {
    if (now - connection.accepted > kTimeToSignIn) why = "did not sign in";
  } else if (now - connection.lastHeard > kLongestQuiet) {
    // A sync connection hears of nothing while its player stands still; its user connection speaks for it.
    const bool speaksForItself = connection.kind == ServiceClass::UserServer || connection.login->ended;
    if (speaksForItself || !ConnectionOf(connection.login->player, ServiceClass::UserServer)) why = "fell silent";
  }
  if (why.empty()) return;
  Log::Info("Sandbox: closed a connection that {}", why);
  KeepUnsentPushes(connection);
  connection.socket->Close(kPolicyViolation, std::string(why));
  connection.closed = true;
}

Bytes Sandbox::Refuse(const MessageHeader& request, int code) const {
  return codec.EncodeFrame(*New<PlxErrorMessage>(request.Answer(PlxResultCode::APP, code)));
}

void Sandbox::Atomically(const std::function<void()>& change) {
  saved.BeginCall();
  try {
    change();
    saved.Commit();
  } catch (...) {
    saved.RollBack();
    pushes.clear();
    waitingPushes.clear();
    throw;
  }
}

void Sandbox::ReleasePushes() {
  for (const auto& [connection, frame] : std::exchange(pushes, {})) {
    Append(connection->outbox, frame);
    Append(connection->unsentPushes, frame);
  }
  for (const auto& [login, frame] : std::exchange(waitingPushes, {})) Append(login->waiting, frame);
}

// An answer and the pushes that it caused leave as one message, so a client sees them in the same frame on every run.
void Sandbox::Flush() {
  for (const Ref<Connection>& connection : connections) {
    if (connection->closed) continue;
    if (!connection->outbox.empty()) connection->socket->Send(std::exchange(connection->outbox, {}));
    connection->unsentPushes.clear();
    connection->unsentAnswers.clear();
  }
}

}  // namespace pelluna::sandbox
