#pragma once

#include <deque>
#include <map>
#include <memory>

#include "core/time/TimeSpan.h"
#include "protocol/codec/FrameDecoder.h"
#include "protocol/session/PlxRequestMessage.h"
#include "protocol/transport/WebSocket.h"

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
  explicit Connection(std::unique_ptr<WebSocket> socket) : socket(std::move(socket)) {}

  std::unique_ptr<WebSocket> socket;
  ServiceClass kind = ServiceClass::UserServer;
  /// None until a handler has signed the client in.
  Ref<Login> login;

  FrameDecoder frames;
  std::deque<Ref<PlxRequestMessage>> inbox;
  /// The first of the inbox is being delayed until this monotonic time.
  std::optional<TimeSpan> heldUntil;
  Bytes outbox;
  bool closed = false;
};

}  // namespace pelluna::sandbox
