// Steps for the chat's moderation.

#include "core/time/Clock.h"
#include "sandbox/domains/social/Moderation.h"
#include "tools/driver/JourneyStep.h"
#include "tools/driver/SandboxRun.h"

namespace pelluna {
namespace {

const JourneyStep kSilences("sandbox silences", "PLAYER for SECONDS", [](Driver& driver, StepWords& words) {
  SandboxRun& run = SandboxRun::Of(driver);
  const PlxOID player = run.PlayerId(words.Text());
  words.Expect("for");
  const float seconds = words.Number();
  run.Change([&] {
    sandbox::Moderate(run.Server(), player, sandbox::ModerationCode::Silence, "You have been silenced for a while.",
                      Clock::UtcNow() + TimeSpan::FromSeconds(seconds));
  });
});

// A warning that has run out, which the player reads once on signing in, until it is acknowledged.
const JourneyStep kWarns("sandbox warns", "PLAYER TEXT", [](Driver& driver, StepWords& words) {
  SandboxRun& run = SandboxRun::Of(driver);
  const PlxOID player = run.PlayerId(words.Text());
  const std::string message = words.Text();
  run.Change([&] {
    sandbox::Moderate(run.Server(), player, sandbox::ModerationCode::Warn, message,
                      Clock::UtcNow() - TimeSpan::FromHours(1));
  });
});

}  // namespace
}  // namespace pelluna
