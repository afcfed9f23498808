#pragma once

#include "core/diagnostics/Error.h"

namespace pelluna {

/// A step of a journey did not come out as it should.
class JourneyError : public Error {
 public:
  using Error::Error;
};

}  // namespace pelluna
