/*
 * Prints failed answers and builds the one that a session makes up itself when a request's answer
 * is lost.
 */
#include "protocol/session/PlxErrorMessage.h"

#include <fmt/core.h>

#include "protocol/session/PlxResultCode.h"

namespace pelluna {

std::string PlxErrorMessage::ToString() const {
  return fmt::format("ErrorMessage(header={})", HasHeader() ? Header().ToString() : "");
}

PlxTimeoutErrorMessage::PlxTimeoutErrorMessage(int requestId) : PlxErrorMessage(MessageHeader(requestId)) {
  // Any result code but 0 sends the message to the failure handler.
  Header().resultCode = PlxResultCode::TIMEOUT;
}

std::string PlxTimeoutErrorMessage::ToString() const { return fmt::format("Timeout(requestId={})", RequestId()); }

}  // namespace pelluna
