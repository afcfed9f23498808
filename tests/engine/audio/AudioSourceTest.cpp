/*
 * Checks how long sources play, counted in frames, and how loud they are, measured on rendered
 * samples. Timing tests need no output: they run frames until the source reports silence. Level
 * tests first open an output for rendering and compare Level with an earlier reading, so the exact
 * loudness of the mix does not matter. The last test runs in a process of its own to see what
 * happens without a sound device.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "tests/engine/scene/support/Frames.h"
#include "tools/content/TestContent.h"

namespace pelluna {
namespace {

/// A quiet 500 Hz tone.
Ref<AudioClip> Tone(float seconds) {
  AudioClip::SampleList samples(static_cast<size_t>(seconds * 8000));
  // Sixteen samples make one cycle, and 8000 / 16 = 500 Hz. The factor is a sixteenth of a full
  // turn.
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.2f * std::sin(static_cast<float>(i % 16) * 0.3926991f);
  return AudioClip::FromSamples(std::move(samples), 8000);
}

Weak<AudioSource> SourceOf(float seconds) {
  const Weak<AudioSource> source = Spawn<AudioSource>();
  source->SetClip(Tone(seconds));
  return source;
}

int FramesUntilSilent(const Weak<AudioSource>& source) {
  const int start = Time::FrameCount();
  EXPECT_TRUE(RunUntil([&] { return !source->IsPlaying(); }));
  return Time::FrameCount() - start;
}

/// The level of the output once a frame has passed changes on and the mixer has eased into them.
float Level() {
  RunFrames();
  // These samples are thrown away, as they may still hold the mixer's move from the old level to
  // the new.
  AudioOutput::Render(2400);
  const std::vector<float> samples = AudioOutput::Render(4800);
  double sum = 0;
  // The result is the root of the mean square, so halving the volume halves it.
  for (const float sample : samples) sum += sample * sample;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

TEST(AudioSource, EndsOnTimeWithoutAnOutputAndAtAnyTimeScale) {
  // Sounds run on real time, so they must end on time even while game time stands still.
  Time::SetScale(0);
  const auto source = SourceOf(1);
  source->Play();
  EXPECT_EQ(FramesUntilSilent(source), 60);

  source->SetPitch(2);
  source->PlayDelayed(0.25f);
  // 0.25 s of delay are 15 frames, and one second at double pitch takes 30. The delay is not
  // shortened by the pitch.
  EXPECT_EQ(FramesUntilSilent(source), 15 + 30);

  source->SetPosition(0.5f);
  source->Play();
  source->Pause();
  RunSeconds(2);
  source->Resume();
  // Half a second of the clip was left, which double pitch plays in 15 frames. The two seconds of
  // pause use up none of it.
  EXPECT_EQ(FramesUntilSilent(source), 15);

  source->Play();
  source->PlayOneShot(Tone(2));
  // The one-shot keeps the source playing after its own clip is done, and double pitch brings its
  // two seconds down to 60 frames.
  EXPECT_EQ(FramesUntilSilent(source), 60);
}

TEST(AudioSource, ALoopLastsUntilItIsSwitchedOffOrDisabled) {
  TestContent content;
  const auto object =
      content.Instantiate("AudioSource: {clip: {pitch: 440, length: 1, loop: true}, loop: true, playOnEnable: true}");
  const auto source = object->GetComponent<AudioSource>();
  RunSeconds(2.5f);
  source->SetLoop(false);
  // After 2.5 s the one-second loop is halfway through a round, and that round is played to its
  // end.
  EXPECT_EQ(FramesUntilSilent(source), 30);

  object->SetActive(false);
  // Play has no effect while the object is inactive. The sound starts on activation because of
  // playOnEnable.
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
  object->SetActive(true);
  EXPECT_TRUE(source->IsPlaying());
  source->SetClip(nullptr);
  EXPECT_FALSE(source->IsPlaying());
}

TEST(AudioSource, RenderedSamplesFollowTheMixer) {
  ASSERT_TRUE(AudioOutput::OpenForRendering());
  const auto source = SourceOf(1);
  source->SetLoop(true);
  source->SetGroup("Music");
  source->Play();
  const float full = Level();
  ASSERT_GT(full, 0.05f);

  AudioMixer::SetDecibels("SFX", -80);
  AudioMixer::SetDecibels("Music", -20);
  // -20 dB is a factor of 10^(-20/20) = 0.1. The change to SFX must not reach a source in Music.
  EXPECT_NEAR(Level() / full, 0.1f, 0.002f);
  AudioMixer::SetDecibels("Master", 14);
  // Decibels add up along the way: -20 + 14 = -6, a factor of 0.501.
  EXPECT_NEAR(Level() / full, 0.501f, 0.01f);
  AudioMixer::SetDecibels("Music", -80);
  // -80 dB has to mean full silence. As a plain factor, with 14 dB from Master, it would leave far
  // more than this limit.
  EXPECT_LT(Level(), 1e-6f);

  source->SetGroup(nullptr);
  source->SetVolume(0.5f);
  AudioMixer::SetListenerVolume(0.5f);
  // Source and listener volume multiply to 0.25. Master still stands at 14 dB, so a source without
  // a group does not pass through it.
  EXPECT_NEAR(Level() / full, 0.25f, 0.005f);
  DestroyNow(source->Object());
  EXPECT_LT(Level(), 1e-6f);
}

TEST(AudioSource, FadesWithItsDistanceFromTheListener) {
  ASSERT_TRUE(AudioOutput::OpenForRendering());
  TestContent content;
  content.Instantiate("AudioSource: {clip: {pitch: 500, length: 5, hold: true}, range: 10, playOnEnable: true}");
  const float full = Level();
  Spawn<AudioListener>()->Object()->SetPosition({0, 0, 7.5f});
  // The level falls in a straight line with distance: 1 - 7.5 / 10 = 0.25. The full level was
  // taken before there was a listener.
  EXPECT_NEAR(Level() / full, 0.25f, 0.005f);
}

TEST(AudioSource, ASoundShorterThanAFrameIsStillHeard) {
  ASSERT_TRUE(AudioOutput::OpenForRendering());
  const auto source = SourceOf(0.2f);
  source->Play();
  // This one frame is longer than the clip, so the source has ended by the time its sound is first
  // rendered.
  World::Step(0.3f);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_GT(Level(), 0.05f);
}

TEST(AudioSource, OutlivesItsOutput) {
  ASSERT_TRUE(AudioOutput::OpenForRendering());
  const auto source = SourceOf(1);
  source->Play();
  RunFrames(30);
  AudioOutput::Close();
  // Half a second had played when the output closed, and the source goes on counting the other 30
  // frames without it.
  EXPECT_EQ(FramesUntilSilent(source), 30);
  ASSERT_TRUE(AudioOutput::OpenForRendering());
  source->Play();
  EXPECT_GT(Level(), 0.05f);
}

TEST(AudioOutputDeathTest, NoDeviceIsALineInTheLog) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // The library reads its drivers once a process.
  const auto playWithoutDrivers = [] {
    // Names a driver that does not exist, and has to be set before the library first looks for its
    // drivers.
    setenv("ALSOFT_DRIVERS", "none-such", 1);
    const bool opened = AudioOutput::OpenDevice();
    const auto source = SourceOf(1);
    source->Play();
    // Exit code 0 needs both a failed opening and a source that still ended after its 60 frames.
    // Leaving through _Exit skips the clean-up of the child process.
    std::_Exit(!opened && FramesUntilSilent(source) == 60 ? 0 : 1);
  };
  EXPECT_EXIT(playWithoutDrivers(), testing::ExitedWithCode(0), "No sound device");
}

}  // namespace
}  // namespace pelluna
