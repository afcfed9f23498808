#include "tools/driver/JourneyStep.h"

namespace pelluna {
namespace {

// Only the wall clock moves: frames and their timers do not run through the hours. Best taken at the login screen,
// so that nothing that was waiting sees the jump.
const JourneyStep kHoursPass("hours pass", "HOURS", [](Driver& driver, StepWords& words) {
  driver.CatchUpWith(Clock::UtcNow().AddHours(words.Number()));
  driver.Step();
});

}  // namespace
}  // namespace pelluna
