#pragma once

#include "protocol/session/PlxMessage.h"
#include "protocol/session/PlxService.h"

namespace pelluna {

/// A successful answer with its body. Only a server's codec writes one.
class PlxResponseMessage : public PlxMessage {
 public:
  /// A message that is to be read is given an empty body of the right class.
  PlxResponseMessage(MessageHeader header, Ref<PlxService::PlxResponse> body)
      : PlxMessage(std::move(header)), body(std::move(body)) {}

  const Ref<PlxService::PlxResponse>& Body() const { return body; }
  void SetBody(Ref<PlxService::PlxResponse> value) { body = std::move(value); }
  /// The body when it is a T, else none.
  template <class T>
  Ref<T> BodyAs() const {
    return body.As<T>();
  }

  /// Whole milliseconds from queuing the request to delivering this answer.
  int ExecutionTime() const { return executionTime; }
  void SetExecutionTime(int milliseconds) { executionTime = milliseconds; }

  void Fields(Wire& wire) override;
  std::string ToString() const override;

 private:
  Ref<PlxService::PlxResponse> body;
  int executionTime = 0;
};

}  // namespace pelluna
