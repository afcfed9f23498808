#pragma once

#include <deque>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "core/time/TimeSpan.h"
#include "protocol/codec/FrameDecoder.h"
#include "protocol/model/PlxOID.h"
#include "protocol/session/PlxRequestMessage.h"
#include "protocol/transport/WebSocket.h"
#include "sandbox/server/Mishap.h"
#include "sandbox/server/SlowWork.h"

namespace pelluna::sandbox {

/// One sign-in of a player. It outlasts its connections, since a client that lost one comes back on another.
struct Login : Counted {
  PlxOID id;
  PlxOID player;
  /// Once set, its calls are refused as those of an expired session.
  bool ended = false;
  /// What a call sent back: its answer, and the pushes that followed it on the same connection.
  struct Remembered {
    Bytes answer;
    /// Delivered again with the first repeat only, so that no push is applied twice.
    Bytes pushes;
  };
  /// The latest answers by request id, so that a request that is sent again is not carried out again.
  std::map<int, Remembered> answers;
  /// Pushes to the user server that found no connection of this login. They follow the answer to its re-login, since
  /// they tell of saved changes that the client would otherwise miss until it signs in anew.
  Bytes waiting;
};

/// A client's connection. The same port takes both kinds; the first call shows which this one is.
struct Connection : Counted {
  Connection(std::unique_ptr<WebSocket> socket, TimeSpan now)
      : socket(std::move(socket)), frames(kLongestFrame), accepted(now), lastHeard(now) {}

  /// No call of a client comes near; a picture that it uploads is well below.
  static constexpr uint32_t kLongestFrame = 4 << 20;

  std::unique_ptr<WebSocket> socket;
  ServiceClass kind = ServiceClass::UserServer;
  /// None until a handler has signed the client in.
  Ref<Login> login;

  FrameDecoder frames;
  std::deque<Ref<PlxRequestMessage>> inbox;
  /// The first of the inbox is being delayed until this monotonic time.
  std::optional<TimeSpan> heldUntil;
  Bytes outbox;
  /// Of the outbox: the pushes, in order, and the answers that a login remembers, so that what a connection loses
  /// unsent can be told again in the order it happened.
  Bytes unsentPushes;
  std::vector<std::pair<Ref<Login>, int>> unsentAnswers;
  bool closed = false;

  /// In monotonic time: when it came, and when its last frame did.
  TimeSpan accepted;
  TimeSpan lastHeard;
  /// The slow work that the first of the inbox waits for, and what that call's earlier slow work gave, by key.
  std::shared_ptr<SlowJob> waitingFor;
  std::map<std::string, std::string> slowResults;
  /// The mishap that was planned for the call that is put off.
  std::optional<Mishap> postponedMishap;
};

}  // namespace pelluna::sandbox
