#pragma once

#include <optional>

#include "core/time/TimeSpan.h"
#include "protocol/session/ServiceClass.h"

namespace pelluna::sandbox {

/// Something that a test makes go wrong with the next call of one type.
struct Mishap {
  ServiceClass serviceClass = ServiceClass::UserServer;
  int type = 0;

  /// Waits that long first. Later calls on the same connection wait behind it.
  std::optional<TimeSpan> delay;
  /// Answers with this application code without carrying the call out.
  std::optional<int> refusal;
  /// Carries the call out, and then drops the connection instead of answering.
  bool losesAnswer = false;
};

}  // namespace pelluna::sandbox
