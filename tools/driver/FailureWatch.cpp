/*
 * Collects the error lines that begin as a failure report does, from whatever thread logs them,
 * and holds them until Check sets them against the expectations.
 */
#include "tools/driver/FailureWatch.h"

#include <algorithm>
#include <utility>

#include "tools/driver/JourneyError.h"

namespace pelluna {
namespace {

/// How ReportFailure begins its line.
constexpr std::string_view kReportStart = "Failure in ";

}  // namespace

FailureWatch::FailureWatch()
    : listener([this](Log::Level level, std::string_view line) {
        if (level != Log::Level::Error || !line.starts_with(kReportStart)) return;
        std::lock_guard lock(mutex);
        reports.emplace_back(line);
      }) {}

void FailureWatch::Check() {
  std::lock_guard lock(mutex);
  // Taking the whole list empties it, so a throw also drops the reports after the unexpected one.
  // Each match uses up its expectation: two like failures need two.
  for (const std::string& report : std::exchange(reports, {})) {
    auto match = std::find_if(expected.begin(), expected.end(),
                              [&](const std::string& part) { return report.find(part) != report.npos; });
    if (match == expected.end()) throw JourneyError("the game caught a failure. {}", report);
    expected.erase(match);
  }
}

void FailureWatch::CheckFinally() {
  Check();
  if (!expected.empty()) throw JourneyError("the expected failure \"{}\" did not happen", expected[0]);
}

}  // namespace pelluna
