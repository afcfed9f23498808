// Steps for a second real client in the same journey.

#include "tools/driver/GuestClient.h"
#include "tools/driver/JourneyStep.h"

namespace pelluna {
namespace {

const JourneyStep kAs("as", "CLIENT: STEP", [](Driver& driver, StepWords& words) {
  std::string name = words.Text();
  // A lone `:` is refused, since at least one character must come before the colon; `ann:` passes
  // and becomes `ann`.
  if (!name.ends_with(':') || name.size() < 2) throw JourneyError("expected \"as NAME: STEP\"");
  name.pop_back();
  const std::string step = words.Rest();
  if (step.empty()) throw JourneyError("as {}: which step?", name);
  // The rest of the line is a whole step in itself, which that client runs instead of this driver.
  driver.Extension<GuestClient::All>().Named(name).Run(step);
});

const JourneyStep kLose("lose client", "NAME", [](Driver& driver, StepWords& words) {
  const std::string name = words.Text();
  auto& guests = driver.Extension<GuestClient::All>().guests;
  // An unknown name fails the step here, before the iterator is used.
  const auto guest = guests.find(name);
  if (guest == guests.end()) throw JourneyError("there is no client {}", name);
  guest->second->Lose();
});

}  // namespace
}  // namespace pelluna
