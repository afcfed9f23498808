#include "tools/driver/JourneyStep.h"
#include "world/quests/requests/PetRequestUIMapper.h"

namespace pelluna {
namespace {

/// The wait before the next pet request, or a baby's, is cut to that many seconds, as a cut-scene's end does.
void ComesIn(Driver& driver, StepWords& words, bool baby) {
  const float seconds = words.Number();
  Weak<PetRequestUIMapper> mapper;
  driver.WaitUntil(
      [&] {
        mapper = PetRequestUIMapper::GetPetRequestUIMapper(baby);
        return mapper && mapper->CollectionController();
      },
      baby ? "the babies' requests" : "the pets' requests");
  mapper->RefreshImmediate(seconds);
}

const JourneyStep kComesIn("pet request comes in", "SECONDS",
                           [](Driver& driver, StepWords& words) { ComesIn(driver, words, false); });
const JourneyStep kBabyComesIn("baby request comes in", "SECONDS",
                               [](Driver& driver, StepWords& words) { ComesIn(driver, words, true); });

}  // namespace
}  // namespace pelluna
