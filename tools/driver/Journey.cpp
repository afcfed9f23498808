/*
 * Plays a script against the driver, one line at a time, and turns a standard exception from a
 * step or from the finish into a false result. The error is printed first, then the evidence is
 * gathered, each part under its own guard.
 */
#include "tools/driver/Journey.h"

#include <chrono>
#include <cstdio>
#include <istream>

#include "core/diagnostics/Failure.h"
#include "core/system/Files.h"
#include "tools/driver/JourneyStep.h"
#include "tools/driver/SceneTree.h"

namespace pelluna {
namespace {

void LeaveEvidence(Driver& driver) {
  Guarded("describing the scene", [&] {
    std::string path = Files::Join(driver.OutputFolder(), "failure.txt");
    Files::WriteText(path, DescribeScene());
    fmt::print(stderr, "  on screen:  {}\n  scene tree: {}\n", DescribeVisibleTexts(), path);
  });
  Guarded("taking a screenshot", [&] { fmt::print(stderr, "  screenshot: {}\n", driver.Screenshot("failure")); });
}

}  // namespace

bool PlayJourney(Driver& driver, std::istream& script, std::string_view scriptName, bool timings) {
  // Files left by an earlier run would otherwise pass for evidence of this one, even when it
  // succeeds.
  for (const char* stale : {"failure.txt", "failure.png"}) {
    Files::Delete(Files::Join(driver.OutputFolder(), stale));
  }
  int number = 0;
  std::string line;
  try {
    while (std::getline(script, line)) {
      ++number;
      const auto start = std::chrono::steady_clock::now();
      JourneyStep::Run(driver, line);
      if (timings) {
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        fmt::print("{:8.3f} s  {}\n", took.count(), line);
      }
      std::fflush(stdout);
    }
    // Finish can throw as well; the report then shows this text beside the number of the last line
    // read.
    line = "(the end)";
    driver.Finish();
    return true;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}:{}: {}\n  failed:     {}\n", scriptName, number, line, error.what());
    LeaveEvidence(driver);
    return false;
  }
}

}  // namespace pelluna
