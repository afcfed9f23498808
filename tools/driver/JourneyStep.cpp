#include "tools/driver/JourneyStep.h"

#include <map>

namespace pelluna {
namespace {

struct Entry {
  std::string arguments;
  JourneyStep::Action action;
};

std::map<std::string, Entry>& Registry() {
  static std::map<std::string, Entry> registry;
  return registry;
}

}  // namespace

JourneyStep::JourneyStep(std::string name, std::string arguments, Action action) {
  Registry()[std::move(name)] = {std::move(arguments), std::move(action)};
}

void JourneyStep::Run(Driver& driver, std::string_view line) {
  StepWords words(line);
  if (words.AtEnd()) return;
  // Backwards, a name comes before those that it begins with.
  for (auto step = Registry().rbegin(); step != Registry().rend(); ++step) {
    if (!words.Accept(step->first)) continue;
    {
      // A step that measures where things show holds out for the HUD at rest for itself alone.
      const struct Hold {
        Driver& driver;
        ~Hold() { driver.HoldOutForHudAtRest(false); }
      } hold{driver};
      step->second.action(driver, words);
    }
    words.ExpectEnd();
    return driver.CheckFailures();
  }
  throw JourneyError("there is no step \"{}\"; pelluna-drive --help lists them", words.Text());
}

std::string JourneyStep::Usages() {
  std::string usages;
  for (const auto& [name, entry] : Registry()) usages += fmt::format("  {} {}\n", name, entry.arguments);
  return usages;
}

}  // namespace pelluna
