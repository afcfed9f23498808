#include "tools/driver/JourneyStep.h"
#include "world/quests/requests/PetRequestUIMapper.h"

namespace pelluna {
namespace {

/// The wait before the next pet request, or a baby's, is cut to that many seconds, as a cut-scene's end does.
const JourneyStep kComesIn("pet request comes in", "SECONDS", [](Driver& driver, StepWords& words) {
  const float seconds = words.Number();
  Weak<PetRequestUIMapper> mapper;
  driver.WaitUntil(
      [&] {
        mapper = PetRequestUIMapper::GetPetRequestUIMapper(false);
        return mapper && mapper->CollectionController();
      },
      "the pets' requests");
  mapper->RefreshImmediate(seconds);
});

}  // namespace
}  // namespace pelluna
