#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace pelluna {

/// Logs and counts the exception that is being handled. Call it inside a catch block only.
void ReportCaughtFailure(std::string_view place);

/// Logs and counts a fault in the program that was noticed without an exception.
void ReportFailure(std::string_view place, std::string_view message);

/// The message of the exception that is being handled.
std::string CaughtFailureMessage();

/// How many failures were reported since the program began. Tests and journeys fail on one that they did not expect.
int CaughtFailureCount();
std::string LastCaughtFailure();

/// Runs one callback on behalf of a loop that must go on. Returns false when it failed.
template <class Function>
bool Guarded(std::string_view place, Function&& function) {
  try {
    function();
    return true;
  } catch (...) {
    ReportCaughtFailure(place);
    return false;
  }
}

/// Marks the one place that calls into a feature which does not exist yet. Logs once a feature.
void NotBuiltYet(std::string_view feature);

/// A class's name as it is written in code, without "pelluna::".
std::string ReadableTypeName(const std::type_info& type);

}  // namespace pelluna
