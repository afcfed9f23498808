#include "world/characters/npcs/AudioList.h"

#include "engine/audio/AudioSource.h"

namespace pelluna {

PELLUNA_COMPONENT(AudioList);

float AudioList::PlayTrack(const String& name) {
  float length = 0;
  for (const Weak<SceneObject>& line : Object()->Children()) {
    if (line->Name() != name) continue;
    const auto source = line->GetComponent<AudioSource>();
    // A line stays switched on after it has been said, so saying it again starts it over.
    if (line->IsActiveSelf() && source) source->Play();
    line->SetActive(true);
    if (source && source->Clip()) length = source->Clip()->Length();
  }
  return length;
}

void AudioList::AllOff() {
  for (const Weak<SceneObject>& line : Object()->Children()) line->SetActive(false);
}

}  // namespace pelluna
