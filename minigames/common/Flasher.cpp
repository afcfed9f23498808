/*
 * Start puts the two objects in opposite states, and each time the interval runs out Update
 * inverts both, which is what keeps them alternating.
 */
#include "minigames/common/Flasher.h"

namespace pelluna {

PELLUNA_COMPONENT(Flasher);

void Flasher::Describe(Type<Flasher>& type) {
  type.Field("first", &Flasher::first).Field("second", &Flasher::second).Field("interval", &Flasher::interval);
  type.Required("first");
}

void Flasher::Start() {
  time = interval;
  first->SetActive(true);
  if (second) second->SetActive(false);
}

void Flasher::Update() {
  if (time > 0) {
    time -= Time::Delta();
    return;
  }
  time = interval;
  first->SetActive(!first->IsActiveSelf());
  if (second) second->SetActive(!second->IsActiveSelf());
}

}  // namespace pelluna
