#pragma once

#include <memory>

#include "protocol/model/geometry/PlxPosition.h"
#include "protocol/session/PlxResponseMessage.h"
#include "sandbox/server/Handler.h"

namespace pelluna::sandbox {

/// A player for tests and journeys, who speaks the real protocol over real connections but has no client behind it.
/// Each call polls the sandbox until it is answered; a refused one throws Refusal.
class ScriptedPlayer {
 public:
  explicit ScriptedPlayer(Sandbox& sandbox);
  ~ScriptedPlayer();

  void SignIn(const std::string& userName, const std::string& password);
  /// Enters a zone or a home and stands there with the current pet: in the open, or in the home's first property.
  void Enter(PlxOID place, Ref<PlxPosition> at = nullptr);
  void MoveTo(Ref<PlxPosition> at);

  template <class Service, class... Values>
  Ref<typename Service::PlxResponse> Call(const Values&... values) {
    return Ask(New<PlxRequestMessage>(Service::kClass, Service::kType, New<typename Service::PlxRequest>(values...)))
        .template As<typename Service::PlxResponse>();
  }
  Ref<PlxService::PlxResponse> Ask(const Ref<PlxRequestMessage>& request);
  /// Sends a heartbeat, without waiting for its answer, after a minute without a call, as a client does, so that the
  /// sandbox does not take a player who stands about for one who has gone.
  void KeepAlive();
  /// Sends a one-way message, and returns when the sandbox has handled it.
  void Tell(const Ref<PlxNotifyMsg>& message);

  /// The pushes of a class that the sandbox has sent so far, oldest first. Taking them forgets them.
  template <class Push>
  List<Ref<typename Push::PlxRequest>> TakePushes() {
    return TakePushes(Push::kType).Select([](const Ref<PlxNotifyMsg>& push) { return push.As<Push>()->Body(); });
  }

  Ref<PlxEncryptedString> Encrypt(std::string_view text) const;
  PlxOID Id() const { return id; }
  PlxOID Pet() const { return pet; }

 private:
  struct Link;

  Link& LinkTo(ServiceClass server);
  List<Ref<PlxNotifyMsg>> TakePushes(int type);
  void CatchUp(ServiceClass server);

  Sandbox& sandbox;
  PlxBitProtocolCodec codec;
  std::unique_ptr<Link> user;
  std::unique_ptr<Link> sync;
  List<Ref<PlxNotifyMsg>> pushes;
  PlxOID id;
  PlxOID pet;
  TimeSpan lastCall;
};

}  // namespace pelluna::sandbox
