#pragma once

#include <gtest/gtest.h>

#include "core/text/Text.h"
#include "tools/driver/JourneyStep.h"
#include "tools/driver/SandboxRun.h"

namespace pelluna {

/// A test that plays the real client against a sandbox, and looks inside between the steps.
class Playing : public testing::Test {
 protected:
  /// Journey steps, separated by semicolons.
  void Play(std::string_view steps) {
    for (const String& step : Text::Split(steps, ';')) JourneyStep::Run(driver, step);
  }
  sandbox::Sandbox& Sandbox() { return SandboxRun::Of(driver).Server(); }

  Driver driver{{.name = "account"}};
};

}  // namespace pelluna
