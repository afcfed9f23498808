#pragma once

#include "protocol/session/PlxMessage.h"

namespace pelluna {

/// An answer whose result code is not 0. It has no body.
class PlxErrorMessage : public PlxMessage {
 public:
  using PlxMessage::PlxMessage;

  std::string ToString() const override;
};

/// The error that stands for an answer that did not come in time.
class PlxTimeoutErrorMessage : public PlxErrorMessage {
 public:
  explicit PlxTimeoutErrorMessage(int requestId);

  std::string ToString() const override;
};

}  // namespace pelluna
