/*
 * Registers how sound assets are made. A sound file is decoded as it is, while a YAML value
 * becomes either a variation of another sound, if it has "from", or a synthesised recipe.
 */
#include <cmath>

#include "engine/assets/AssetKind.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/synthesis/SoundRecipe.h"

namespace pelluna {
namespace {

/// Another sound under a new name, perhaps faster or quieter.
Ref<AudioClip> ReadVariation(const ContentValue& value, AssetContext& context) {
  value.AllowKeys({"from", "speed", "volume"});
  const Ref<AudioClip> original = context.Load<AudioClip>(value["from"]);
  const float speed = value.Get("speed", 1.0f);
  // Written as a negation so that NaN fails too.
  if (!(speed >= 0.25f && speed <= 4)) value["speed"].Fail("expected a number from 0.25 to 4");

  AudioClip::Shape shape = original->GetShape();
  // Only the rate changes, not the samples: 44100 at speed 2 becomes 88200, which plays in half
  // the time and an octave higher.
  shape.sampleRate = static_cast<int>(std::lround(static_cast<float>(shape.sampleRate) * speed));
  // The function holds the original, and scales a fresh reading of its samples whenever it runs.
  return New<AudioClip>(shape, [original, volume = value.Get("volume", 1.0f)] {
    AudioClip::SampleList samples = original->ReadSamples();
    for (float& sample : samples) sample *= volume;
    return samples;
  });
}

Ref<Asset> ReadSound(const ContentValue& value, AssetContext& context) {
  return value.Find("from") ? ReadVariation(value, context) : ReadSoundRecipe(value).ToClip();
}

Ref<Asset> DecodeSound(const Bytes& file, std::string_view, AssetContext&) { return AudioClip::Decode(file); }

const AssetKindRegistration kSounds({.name = "sound",
                                     .type = typeid(AudioClip),
                                     .extensions = {".sound.yaml", ".wav", ".ogg", ".mp3"},
                                     .fromValue = &ReadSound,
                                     .fromBytes = &DecodeSound});

}  // namespace
}  // namespace pelluna
