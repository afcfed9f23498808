#pragma once

#include <exception>
#include <string>
#include <typeinfo>

#include "core/diagnostics/Error.h"

namespace pelluna::cms {

/// A failure of the data layer: a text for the user, and perhaps the error that caused it.
class ContentError : public Error {
 public:
  explicit ContentError(const std::string& message, std::exception_ptr inner = nullptr)
      : Error(message), inner(std::move(inner)) {}

  const std::exception_ptr& Inner() const { return inner; }

 private:
  std::exception_ptr inner;
};

std::string MessageOf(const std::exception_ptr& failure);
std::string ClassNameOf(const std::type_info& type);

/// The kind and message of an error and of those inside it.
std::string FullTextOf(const std::exception& error);

}  // namespace pelluna::cms
