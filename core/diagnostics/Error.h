#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>

namespace pelluna {

/// The base of every failure that Pelluna throws: `throw FormatError("'{}' is not a colour", text)`.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message) : std::runtime_error(message) {}
  explicit Error(const char* message) : std::runtime_error(message) {}

  template <class First, class... Rest>
  Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
      : std::runtime_error(fmt::vformat(format, fmt::make_format_args(first, rest...))) {}
};

/// The caller passed a value that the operation cannot take.
class ArgumentError : public Error {
 public:
  using Error::Error;
};

/// The object is not in a state in which the operation makes sense.
class InvalidOperationError : public Error {
 public:
  using Error::Error;
};

/// Text or bytes are not in the expected form.
class FormatError : public Error {
 public:
  using Error::Error;
};

/// An index, key or number lies outside what exists.
class OutOfRangeError : public Error {
 public:
  using Error::Error;
};

/// The class refuses this operation of its interface.
class NotImplementedError : public Error {
 public:
  using Error::Error;
  NotImplementedError() : Error("The operation is not implemented") {}
};

/// A file, socket or device failed.
class IoError : public Error {
 public:
  using Error::Error;
};

/// An empty Ref, Weak or callback was used.
class EmptyReferenceError : public Error {
 public:
  using Error::Error;
};

/// A Weak was used after its object had been destroyed.
class DestroyedObjectError : public EmptyReferenceError {
 public:
  using EmptyReferenceError::EmptyReferenceError;
};

}  // namespace pelluna
