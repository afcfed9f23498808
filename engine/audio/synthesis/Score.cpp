/*
 * Renders a list of notes into one channel by adding sine partials and filtered noise. Render
 * sizes the mix with FrameCount, has AddNote shape and add the notes one after another, then
 * applies the echo and scales the loudest sample. The notes draw noise from one shared generator,
 * so their order affects the result. The mix is treated as a ring: a sound that runs past its end
 * continues at its start.
 */
#include "engine/audio/synthesis/Score.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "core/math/Random.h"

namespace pelluna {
namespace {

using SampleList = AudioClip::SampleList;

constexpr float kRate = Score::kSampleRate;
constexpr float kPi = std::numbers::pi_v<float>;
/// Leaves room for several sounds at once.
constexpr float kPeak = 0.6f;
constexpr float kVibratoHertz = 5.5f;
constexpr float kDropDecay = 35;
/// Pitch is worked out once for this many samples.
constexpr size_t kBlock = 32;
/// Uneven, so that the repeats blur into a room.
constexpr std::array kEchoDelays = {0.083f, 0.149f, 0.227f, 0.331f, 0.457f};

size_t Frames(float seconds) { return static_cast<size_t>(std::lround(seconds * kRate)); }

/// `phase` covers one turn.
float Sine(uint32_t phase) {
  constexpr int kBits = 13;
  static const auto kTable = [] {
    std::array<float, 1 << kBits> table;
    for (size_t i = 0; i < table.size(); ++i) table[i] = std::sin(2 * kPi * static_cast<float>(i) / table.size());
    return table;
  }();
  // The top 13 bits pick one of 8192 entries, and a phase that overflows simply starts the next
  // turn. A quarter turn, 0x40000000, gives entry 2048, where the sine is 1.
  return kTable[phase >> (32 - kBits)];
}

float Frequency(const Score::Note& note, float time) {
  // Needs at least one pitch and a length above zero. Past the length, the place stays on the last
  // pitch, which holds through the release.
  const float place = std::min(time / note.length, 1.0f) * static_cast<float>(note.pitches.size() - 1);
  const auto index = static_cast<size_t>(place);
  const float from = note.pitches[index];
  const float to = note.pitches[std::min(index + 1, note.pitches.size() - 1)];
  const float semitones =
      note.vibrato * std::sin(2 * kPi * kVibratoHertz * time) + note.instrument->drop * std::exp(-kDropDecay * time);
  // Interpolates in octaves so that a glide sounds even: halfway from 220 to 440 Hz is 311 Hz, not
  // 330.
  return from * std::exp2(std::log2(to / from) * (place - static_cast<float>(index)) + semitones / 12);
}

float Envelope(const Score::Note& note, float time) {
  const float rise = std::min(time / note.attack, 1.0f);
  const float whole = note.length + note.instrument->release;
  // Without `fades` this stays at 1 until the length is over. It is squared below, so halfway
  // through the release a quarter of the volume is left.
  const float fall = std::clamp((whole - time) / (note.fades ? whole : note.instrument->release), 0.0f, 1.0f);
  return note.volume * rise * fall * fall;
}

/// The level of a partial from sample to sample.
class Decay {
 public:
  explicit Decay(const Instrument::Partial& partial) : level(partial.level), factor(std::exp(-partial.decay / kRate)) {}

  bool IsAudible() const { return level > 1e-4f; }
  float Next() { return level *= factor; }

 private:
  float level;
  float factor;
};

void AddPartial(SampleList& sound, const std::vector<float>& frequencies, const Instrument::Partial& partial) {
  Decay level(partial);
  uint32_t phase = 0;
  for (size_t block = 0; block < frequencies.size() && level.IsAudible(); ++block) {
    const float turns = frequencies[block] * partial.ratio / kRate;
    if (turns >= 0.45f) continue;  // It would fold back as a false tone.
    // Below 0.45 turns the step fits into 32 bits; 1000 Hz is 1/32 of a turn, or 2^27. The phase
    // carries on between blocks, so a change of pitch makes no click.
    const auto step = static_cast<uint32_t>(turns * 0x1p32f);
    for (size_t i = block * kBlock; i < (block + 1) * kBlock; ++i) sound[i] += level.Next() * Sine(phase += step);
  }
}

/// White noise through a state-variable band-pass filter that stays stable at any frequency.
void AddNoise(SampleList& sound, const std::vector<float>& frequencies, const Instrument::Partial& noise,
              Random& random) {
  constexpr float kDamping = 0.8f;
  Decay level(noise);
  float bandState = 0;
  float lowState = 0;
  for (size_t block = 0; block < frequencies.size() && level.IsAudible(); ++block) {
    // The tangent grows without bound towards half the sample rate, so the ratio stops at 0.4.
    const float tuning = std::tan(kPi * std::min(frequencies[block] * noise.ratio / kRate, 0.4f));
    const float evenLoudness = 0.7f / std::sqrt(tuning);
    for (size_t i = block * kBlock; i < (block + 1) * kBlock; ++i) {
      const float band =
          (bandState + tuning * (2 * random.Value() - 1 - lowState)) / (1 + tuning * (tuning + kDamping));
      bandState = 2 * band - bandState;
      lowState += 2 * tuning * band;
      sound[i] += level.Next() * band * evenLoudness;
    }
  }
}

void AddNote(SampleList& mix, const Score::Note& note, Random& random) {
  const size_t frames = Frames(note.length + note.instrument->release);
  // Rounded up, since partials and noise fill whole blocks: 100 frames take 4 blocks, or 128
  // samples.
  std::vector<float> frequencies((frames + kBlock - 1) / kBlock);
  for (size_t block = 0; block < frequencies.size(); ++block) {
    frequencies[block] = Frequency(note, static_cast<float>(block * kBlock) / kRate);
  }
  SampleList sound(frequencies.size() * kBlock);
  for (const Instrument::Partial& partial : note.instrument->partials) AddPartial(sound, frequencies, partial);
  AddNoise(sound, frequencies, note.instrument->noise, random);

  size_t at = Frames(note.start) % mix.size();
  for (size_t i = 0; i < frames; ++i) {
    mix[at] += sound[i] * Envelope(note, static_cast<float>(i) / kRate);
    if (++at == mix.size()) at = 0;
  }
}

void AddEcho(SampleList& mix, float amount) {
  SampleList delayed(mix.size());
  const SampleList dry = mix;
  for (const float delay : kEchoDelays) {
    // Every echo copies the dry sound, not the echoes before it: an amount of 0.5 gives levels of
    // 0.3, 0.18, 0.108 and so on.
    amount *= 0.6f;
    // The remainder keeps the shift inside a clip that is shorter than the delay.
    const auto shift = static_cast<ptrdiff_t>(Frames(delay) % dry.size());
    std::rotate_copy(dry.begin(), dry.end() - shift, dry.end(), delayed.begin());
    for (size_t i = 0; i < mix.size(); ++i) mix[i] += delayed[i] * amount;
  }
}

}  // namespace

int Score::FrameCount() const {
  float end = length;
  // A loop keeps its exact length, and AddNote wraps the tails round.
  if (!loops) {
    for (const Note& note : notes) end = std::max(end, note.start + note.length + note.instrument->release);
    if (echo > 0) end += kEchoDelays.back();
  }
  // At least one frame, because AddNote takes a remainder by the size of the mix.
  return std::max(1, static_cast<int>(Frames(end)));
}

SampleList Score::Render() const {
  SampleList mix(static_cast<size_t>(FrameCount()));
  Random random(1);
  for (const Note& note : notes) AddNote(mix, note, random);
  if (echo > 0) AddEcho(mix, echo);

  // Starts above zero so that a silent mix does not divide by zero.
  float peak = 1e-6f;
  for (const float sample : mix) peak = std::max(peak, std::abs(sample));
  for (float& sample : mix) sample *= kPeak * volume / peak;
  return mix;
}

Ref<AudioClip> Score::ToClip() const {
  // The callback owns a copy of the score, but its notes still point to their instruments, which
  // have to outlive it.
  return New<AudioClip>(AudioClip::Shape{kSampleRate, 1, FrameCount()}, [score = *this] { return score.Render(); });
}

}  // namespace pelluna
