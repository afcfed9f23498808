#pragma once

#include <functional>

#include "core/diagnostics/Error.h"
#include "protocol/messages/PlxUserAC.h"
#include "sandbox/Sandbox.h"
#include "sandbox/store/Records.h"

namespace pelluna::sandbox {

/// Thrown by a handler to answer with an application code. Whatever the handler changed or pushed is undone.
struct Refusal : Error {
  explicit Refusal(int code) : Error("The sandbox refused with code {}", code), code(code) {}

  int code;
};

/// Refuses the call unless the value tests true, and passes it on.
template <class T>
T Require(T value, int code) {
  if (!value) throw Refusal(code);
  return value;
}

/// The call that is being handled.
struct Call {
  Sandbox& sandbox;
  Connection& connection;
  /// None before sign-in.
  PlxOID player;

  Catalogue& GetCatalogue() const { return sandbox.GetCatalogue(); }
  /// A saved state of the caller's.
  template <class State>
  State& My() const {
    return sandbox.Saved().Of<State>(player);
  }
};

enum class Access { SignedIn, Anyone };

/// What a Handler is apart from its message.
struct HandlerBase {
  /// Gives the answer's body; none for a one-way message.
  using Function = std::function<Ref<PlxService::PlxResponse>(Call&, PlxService::PlxRequest&)>;

  HandlerBase(ServiceClass serviceClass, int type, Access access, Function function);
  static const HandlerBase* Find(ServiceClass serviceClass, int type);

  const Access access;
  const Function function;
};

/// Making one registers the sandbox's answer to a call:
///
///     const Handler<PlxGetSlotsSvc> kGetSlots([](Call& call, auto& request, auto& answer) {
///       answer.slots = call.GetCatalogue().All(kSlots);
///     });
template <class Service>
struct Handler : HandlerBase {
  using Request = typename Service::PlxRequest;
  using Response = typename Service::PlxResponse;

  explicit Handler(void (*handle)(Call&, Request&, Response&), Access access = Access::SignedIn)
      : HandlerBase(Service::kClass, Service::kType, access, [handle](Call& call, PlxService::PlxRequest& request) {
          const auto answer = New<Response>();
          handle(call, dynamic_cast<Request&>(request), *answer);
          return answer;
        }) {}
};

/// The same for a one-way message to the sync server.
template <class Notify>
struct NotifyHandler : HandlerBase {
  using Request = typename Notify::PlxRequest;

  explicit NotifyHandler(void (*handle)(Call&, Request&))
      : HandlerBase(ServiceClass::SyncServer, Notify::kType, Access::SignedIn,
                    [handle](Call& call, PlxService::PlxRequest& request) {
                      handle(call, dynamic_cast<Request&>(request));
                      return nullptr;
                    }) {}
};

/// Making one registers a function that runs at some point of the sandbox's life, with the same commit as a call.
template <class Tag, class... Args>
struct Hook {
  using Function = void (*)(Sandbox&, Args...);

  explicit Hook(Function function) { Functions().push_back(function); }

  static void Run(Sandbox& sandbox, Args... args) {
    for (const Function function : Functions()) function(sandbox, args...);
  }

 private:
  static std::vector<Function>& Functions() {
    static std::vector<Function> functions;
    return functions;
  }
};

using OnStart = Hook<struct StartTag>;
using OnDisconnect = Hook<struct DisconnectTag, Connection&>;
/// Runs when a player signs out, or signs in anew while an earlier sign-in lasts, inside the call that does it. The
/// flag is set for a player who signs out, and not for one whose earlier sign-in gives way to the new.
using OnSignOut = Hook<struct SignOutTag, PlxOID, bool>;
/// Runs at every poll, outside any call, for what comes due with time alone; it commits what it changes itself
/// (Sandbox::Transact), and only when something is due, since most polls find nothing to do.
using OnTick = Hook<struct TickTag>;

}  // namespace pelluna::sandbox
