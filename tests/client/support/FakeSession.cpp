/*
 * Plays the server's part: a call is recorded at once and answered a frame later through the
 * handlers it came with. A timeout comes before a refusal, and a refusal before a script.
 */
#include "tests/client/support/FakeSession.h"

#include <gtest/gtest.h>

#include "core/async/Scheduler.h"
#include "protocol/session/PlxErrorMessage.h"
#include "protocol/session/PlxRequestMessage.h"
#include "protocol/session/PlxResponseMessage.h"
#include "protocol/session/PlxResultCode.h"
#include "protocol/session/PlxSession.h"

namespace pelluna {

PELLUNA_COMPONENT(FakeSession);

void FakeSession::ServiceCall(int messageType, ServiceClass serviceClass, const Ref<PlxService::PlxRequest>& request,
                              const PlxSession::CallResponseHandler& handler,
                              const PlxSession::CallErrorHandler& errorHandler, const ViewContext& viewContext) {
  sent.Add(request);
  const auto message = New<PlxRequestMessage>(serviceClass, messageType, request);
  // Copies what it needs, since ServiceCall has returned when it runs. The answer is chosen only
  // then, so a refusal set after sending, but before the next frame, still applies.
  const auto deliver = [=, this] {
    MessageHeader header = message->Header();
    // Erasing uses the timeout up, as extract does a refusal, while scripts stay for later calls.
    if (timeouts.erase(messageType)) {
      errorHandler(connection, New<PlxTimeoutErrorMessage>(header.requestId), message, viewContext);
    } else if (const auto refusal = refusals.extract(messageType)) {
      header.resultCode = PlxResultCode::APP;
      header.appCode = refusal.mapped();
      errorHandler(connection, New<PlxErrorMessage>(header), message, viewContext);
    } else if (scripts.contains(messageType)) {
      handler(connection, New<PlxResponseMessage>(header, scripts.at(messageType)(*request)), message, viewContext);
    } else {
      ADD_FAILURE() << "Unexpected call: " << request->ToString();
    }
  };
  Scheduler::NextFrame({this, deliver});
}

}  // namespace pelluna
