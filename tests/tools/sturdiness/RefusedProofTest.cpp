#include <gtest/gtest.h>

#include <cstdlib>

#include "core/system/Files.h"
#include "core/text/Text.h"
#include "core/time/Clock.h"
#include "protocol/messages/commands/session/PlxLoginSvc.h"
#include "tools/driver/Driver.h"
#include "tools/driver/JourneyStep.h"
#include "tools/driver/SandboxRun.h"
#include "tools/driver/Target.h"

namespace pelluna {
namespace {

/// In simulated seconds: a sign-in that the sandbox refuses must end well before the client would give up on a
/// silent server.
constexpr double kLongestToFail = 30;

// A client whose proof on connecting the sandbox refuses, here because it names another key, fails to sign in within
// sight of the player, and soon, rather than waiting for ever: the login panel stays unusable under "Reconnecting...",
// and the sandbox hears none of its calls.
TEST(RefusedProofTest, ASignInWithAProofThatTheSandboxRefusesFailsInSight) {
  Driver driver({.name = "refused-proof"});
  SandboxRun& run = SandboxRun::Of(driver);
  const char* folder = std::getenv("PELLUNA_CONFIG_FOLDER");
  ASSERT_TRUE(folder);
  const std::string path = Files::Join(folder, "ServerConfig.json");
  const std::string written = Files::ReadText(path);
  const std::string ours = fmt::format("\"keyId\": {}", sandbox::Sandbox::kKeyId);
  ASSERT_NE(written.find(ours), written.npos) << written;
  Files::WriteText(path, Text::Replace(written, ours, fmt::format("\"keyId\": {}", sandbox::Sandbox::kKeyId + 1)));

  const double start = Clock::Monotonic().TotalSeconds();
  std::string failure;
  try {
    JourneyStep::Run(driver, "start as ada");
  } catch (const JourneyError& error) {
    failure = error.what();
  }
  const double spent = Clock::Monotonic().TotalSeconds() - start;
  EXPECT_NE(failure, "") << "signed in with a refused proof";
  EXPECT_LT(spent, kLongestToFail) << failure;
  EXPECT_FALSE(Target::Text("Reconnecting*").Sightings().empty()) << failure;
  EXPECT_EQ(run.Server().CallCount(PlxLoginSvc::kClass, PlxLoginSvc::kType), 0);
  driver.Screenshot("refused");
}

}  // namespace
}  // namespace pelluna
