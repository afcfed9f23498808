#pragma once

#include "core/time/TimeSpan.h"
#include "protocol/session/PlxMessage.h"
#include "protocol/session/PlxService.h"

namespace pelluna {

/// A request with its body.
class PlxRequestMessage : public PlxMessage {
 public:
  static constexpr TimeSpan DefaultTimeout = TimeSpan::FromSeconds(2);
  static constexpr TimeSpan MaxTimeout = TimeSpan::FromSeconds(120);

  /// Takes the process's next request id.
  PlxRequestMessage(ServiceClass serviceClass, int messageType, Ref<PlxService::PlxRequest> body,
                    TimeSpan timeout = DefaultTimeout, bool discardable = false);
  /// Wraps a ready header. A message that is to be read is given an empty body of the right class.
  PlxRequestMessage(MessageHeader header, Ref<PlxService::PlxRequest> body);

  const Ref<PlxService::PlxRequest>& Body() const { return body; }
  /// The body when it is a T, else none.
  template <class T>
  Ref<T> BodyAs() const {
    return body.As<T>();
  }
  /// Carried, but not enforced: a request waits for its answer for as long as that takes.
  TimeSpan Timeout() const { return timeout; }

  void Fields(Wire& wire) override;

 private:
  Ref<PlxService::PlxRequest> body;
  TimeSpan timeout = DefaultTimeout;
};

}  // namespace pelluna
