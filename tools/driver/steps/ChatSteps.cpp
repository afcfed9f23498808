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

}  // namespace
}  // namespace pelluna
