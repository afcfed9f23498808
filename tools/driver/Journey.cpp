#include "tools/driver/Journey.h"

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

bool PlayJourney(Driver& driver, std::istream& script, std::string_view scriptName) {
  for (const char* stale : {"failure.txt", "failure.png"}) {
    Files::Delete(Files::Join(driver.OutputFolder(), stale));
  }
  int number = 0;
  std::string line;
  try {
    while (std::getline(script, line)) {
      ++number;
      JourneyStep::Run(driver, line);
      std::fflush(stdout);
    }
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
