/*
 * Keeps no state of its own: Flip changes the setting or the object itself, and IsOn reads it back
 * from there. ShowState then sets both lists from that one answer.
 */
#include "minigames/common/OnOffSwitch.h"

#include "minigames/common/SoundSheduler.h"

namespace pelluna {

PELLUNA_COMPONENT(OnOffSwitch);

void OnOffSwitch::Describe(Type<OnOffSwitch>& type) {
  using Self = OnOffSwitch;
  type.Field("flips", &Self::flips).Field("target", &Self::target).Field("soundSheduler", &Self::soundSheduler);
  type.Field("on", &Self::on).Field("off", &Self::off).Operation("Flip", &Self::Flip);
}

bool OnOffSwitch::IsOn() const {
  switch (flips) {
    case Flips::Effects: return soundSheduler->soundSetting;
    case Flips::Music: return soundSheduler->musicSetting;
    case Flips::Object: break;
  }
  // Flips::Object leaves the switch above to end here.
  return target->IsActiveSelf();
}

void OnOffSwitch::Flip() {
  switch (flips) {
    case Flips::Effects: soundSheduler->soundSetting = !soundSheduler->soundSetting; break;
    case Flips::Music: soundSheduler->musicSetting = !soundSheduler->musicSetting; break;
    case Flips::Object: target->SetActive(!target->IsActiveSelf()); break;
  }
  // The display follows only a flip or an enable; a setting changed elsewhere shows after the next
  // ShowState.
  ShowState();
}

void OnOffSwitch::ShowState() {
  const bool state = IsOn();
  for (const Weak<SceneObject>& shown : on) shown->SetActive(state);
  for (const Weak<SceneObject>& shown : off) shown->SetActive(!state);
}

}  // namespace pelluna
