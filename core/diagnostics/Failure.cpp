/*
 * Keeps one record for the whole process of the failures reported and the missing features already
 * announced. ReportCaughtFailure takes its message from the exception being handled and passes it
 * to ReportFailure, which logs the line and then stores it. One mutex guards the record.
 */
#include "core/diagnostics/Failure.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <set>

#include "core/diagnostics/Log.h"

namespace pelluna {
namespace {

struct Record {
  std::mutex mutex;
  int count = 0;
  std::string last;
  std::set<std::string, std::less<>> missingFeatures;
};

// Never deleted, so destructors of other statics can still report at exit.
Record& TheRecord() {
  static auto* record = new Record;
  return *record;
}

}  // namespace

void ReportCaughtFailure(std::string_view place) { ReportFailure(place, CaughtFailureMessage()); }

void ReportFailure(std::string_view place, std::string_view message) {
  const std::string line = fmt::format("Failure in {}: {}", place, message);
  // Logged before the lock is taken: a log listener may ask for the count, and this mutex is not
  // recursive.
  Log::Write(Log::Level::Error, line);
  std::lock_guard lock(TheRecord().mutex);
  ++TheRecord().count;
  TheRecord().last = line;
}

std::string CaughtFailureMessage() {
  try {
    // Rethrows the current exception to learn its type. With none being handled, this ends the
    // program.
    throw;
  } catch (const std::exception& failure) {
    return failure.what();
  } catch (...) {
    return "An unknown exception";
  }
}

int CaughtFailureCount() {
  std::lock_guard lock(TheRecord().mutex);
  return TheRecord().count;
}

std::string LastCaughtFailure() {
  std::lock_guard lock(TheRecord().mutex);
  return TheRecord().last;
}

void NotBuiltYet(std::string_view feature) {
  {
    std::lock_guard lock(TheRecord().mutex);
    // The set tells whether the name is new, and the inner block frees the mutex before logging.
    if (!TheRecord().missingFeatures.emplace(feature).second) return;
  }
  Log::Warning("Not built yet: {}", feature);
}

std::string ReadableTypeName(const std::type_info& type) {
  // The demangler allocates with malloc, hence free. If it fails, the raw name is used.
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  std::string name = demangled ? demangled.get() : type.name();
  for (const std::string_view noise : {"pelluna::", "(anonymous namespace)::"}) {
    // Removes every occurrence, so "pelluna::List<pelluna::Item>" becomes "List<Item>".
    for (size_t at; (at = name.find(noise)) != std::string::npos;) name.erase(at, noise.size());
  }
  return name;
}

}  // namespace pelluna
