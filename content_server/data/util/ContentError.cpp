/*
 * Turns caught errors into text for users and logs, following the chain of inner errors that
 * ContentError holds.
 */
#include "content_server/data/util/ContentError.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace pelluna::cms {

std::string MessageOf(const std::exception_ptr& failure) {
  try {
    // The pointer must not be null.
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    return error.what();
  }
}

std::string ClassNameOf(const std::type_info& type) {
  // The demangled name is allocated with malloc, hence free as the deleter.
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         &std::free);
  return name ? name.get() : type.name();
}

std::string FullTextOf(const std::exception& error) {
  // Through the reference, typeid gives the class actually thrown, not std::exception.
  std::string text = fmt::format("{}: {}", ClassNameOf(typeid(error)), error.what());
  const auto* outer = dynamic_cast<const ContentError*>(&error);
  if (!outer || !outer->Inner()) return text;
  try {
    std::rethrow_exception(outer->Inner());
  } catch (const std::exception& inner) {
    return text + "\n ---> " + FullTextOf(inner);
  }
}

}  // namespace pelluna::cms
