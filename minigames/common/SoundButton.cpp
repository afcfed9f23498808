/*
 * Turns a click into a change of the switch that `flips` selects, then picks the sprite from the
 * state as read back afterwards.
 */
#include "minigames/common/SoundButton.h"

#include "core/diagnostics/Log.h"
#include "engine/ui/graphics/Image.h"
#include "minigames/common/SoundSheduler.h"

namespace pelluna {

PELLUNA_COMPONENT(SoundButton);

void SoundButton::Describe(Type<SoundButton>& type) {
  type.Field("flips", &SoundButton::flips).Field("image", &SoundButton::image);
  type.Field("onSprite", &SoundButton::onSprite).Field("offSprite", &SoundButton::offSprite);
  type.Operation("OnClick", &SoundButton::OnClick);
}

void SoundButton::OnClick() {
  const Weak<SoundSheduler> sounds = FindInScene<SoundSheduler>();
  // Read once before anything changes, so both calls for Both get the same value. There it comes
  // from the sounds switch alone: with sounds on and music off, one click leaves both off.
  const bool on = !IsOn();
  if (flips == Flips::Master) {
    Log::Info("Sound button");
    if (on) {
      sounds->HearAll();
    } else {
      sounds->music = false;
    }
  } else {
    if (flips != Flips::Music) sounds->SetSoundsState(on);
    if (flips != Flips::Sounds) sounds->SetMusicState(on);
  }
  ShowState();
}

bool SoundButton::IsOn() const {
  switch (flips) {
    case Flips::Master: return FindInScene<SoundSheduler>()->IsHeard();
    case Flips::Music: return SoundSheduler::MusicEnabled();
    default: return SoundSheduler::SoundsEnabled();
  }
}

void SoundButton::ShowState() { image->SetSprite(IsOn() ? onSprite : offSprite); }

}  // namespace pelluna
