/*
 * Starts and stops sounds by name as its object shows: OnEnable stops after it plays, so a name
 * set in both fields is started and then stopped.
 */
#include "minigames/common/ScreenSound.h"

#include "minigames/common/SoundSheduler.h"

namespace pelluna {

PELLUNA_COMPONENT(ScreenSound);

void ScreenSound::Describe(Type<ScreenSound>& type) {
  type.Field("soundSheduler", &ScreenSound::soundSheduler).Required();
  type.Field("plays", &ScreenSound::plays).Field("stops", &ScreenSound::stops);
}

void ScreenSound::OnEnable() {
  if (plays) soundSheduler->PlaySound(plays);
  if (stops) soundSheduler->StopSound(stops);
}

void ScreenSound::Start() {
  if (stops) soundSheduler->StopSound(stops);
}

}  // namespace pelluna
