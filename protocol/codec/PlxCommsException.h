#pragma once

#include <exception>

#include "core/diagnostics/Error.h"

namespace pelluna {

/// A failure of the protocol layer other than a lost connection.
class PlxCommsException : public Error {
 public:
  using Error::Error;

  /// The failure that was being handled when this one was made, if any.
  std::exception_ptr Inner() const { return inner; }

 private:
  std::exception_ptr inner = std::current_exception();
};

/// A transport has lost its connection, or could not make one.
class PlxDisconnectException : public Error {
 public:
  using Error::Error;
};

/// The protocol layer's standard form of a failure: "Error: " and the text.
template <class... Args>
PlxCommsException CommsError(fmt::format_string<Args...> format, Args&&... args) {
  return PlxCommsException("Error: {}", fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace pelluna
