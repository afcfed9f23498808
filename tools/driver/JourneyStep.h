#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "tools/driver/Driver.h"
#include "tools/driver/StepWords.h"

namespace pelluna {

/// A command of journey scripts. Any file of the driver adds one by defining a constant:
///
///     const JourneyStep kOpen("open", "SCENE", [](Driver& driver, StepWords& words) {
///       driver.Open(words.Text());
///     });
///
/// A name may have several words; the longest one that a line begins with is taken.
class JourneyStep {
 public:
  using Action = std::function<void(Driver&, StepWords&)>;

  /// `arguments` is for the help text.
  JourneyStep(std::string name, std::string arguments, Action action);

  /// Runs one line, which may be blank or a comment.
  static void Run(Driver& driver, std::string_view line);
  /// A line for each step.
  static std::string Usages();
};

}  // namespace pelluna
