/*
 * Makes sounds from recipes and encoded files and checks them by measuring their samples. Hertz
 * reads the pitch of a stretch of a clip, which shows whether the right note sounds at the right
 * time. Encode turns a clip into the bytes of a real sound file, so that decoding can be tested
 * without stored files. Other tests compare the first and last samples to find clicks, or expect
 * an error from a faulty recipe.
 */
#include "engine/audio/AudioClip.h"

#include <gmock/gmock.h>
#include <sndfile.h>

#include <cmath>

#include "core/system/Files.h"
#include "core/system/TemporaryFolder.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/Resources.h"
#include "tools/content/TestContent.h"

namespace pelluna {
namespace {

/// The pitch of a plain tone between two moments.
float Hertz(const Ref<AudioClip>& clip, float from, float to) {
  // Counts upward crossings of zero, one per cycle: 220 of them in half a second make 440 Hz. The
  // result moves in steps of 1 / (to - from), so short stretches need a wider tolerance. The
  // stretch must end before the clip's last sample, or at() throws.
  const AudioClip::SampleList samples = clip->ReadSamples();
  const auto rate = static_cast<float>(clip->GetShape().sampleRate);
  int rises = 0;
  for (auto i = static_cast<size_t>(from * rate); i < static_cast<size_t>(to * rate); ++i) {
    rises += samples.at(i) <= 0 && samples.at(i + 1) > 0;
  }
  return static_cast<float>(rises) / (to - from);
}

Bytes Encode(const Ref<AudioClip>& clip, int format) {
  const TemporaryFolder folder;
  // One channel is assumed, so the clip must be mono for the frame count to match its samples.
  SF_INFO info{.samplerate = clip->GetShape().sampleRate, .channels = 1, .format = format};
  SNDFILE* const file = sf_open(folder.PathOf("sound").c_str(), SFM_WRITE, &info);
  sf_writef_float(file, clip->ReadSamples().data(), clip->GetShape().frames);
  // Closing completes the file, so it must come before the bytes are read. The folder lives until
  // the function returns.
  sf_close(file);
  return Files::ReadBytes(folder.PathOf("sound"));
}

class Sound : public testing::Test {
 protected:
  Ref<AudioClip> Make(const std::string& recipe) { return content.MakeAsset<AudioClip>(recipe); }

  TestContent content;
};

TEST_F(Sound, FilesAreDecodedFromBytes) {
  const auto tone = Make("{pitch: A4, length: 1, hold: true}");
  for (const int format : {SF_FORMAT_WAV | SF_FORMAT_PCM_16, SF_FORMAT_OGG | SF_FORMAT_VORBIS,
                           SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III}) {
    SCOPED_TRACE(format);
    Bytes file = Encode(tone, format);
    // Each pass replaces the file, so the one left for the load below is the MPEG version, which
    // suits its name.
    content.Add("resources/Tone.mp3", ToText(file));
    const auto clip = AudioClip::Decode(file);
    EXPECT_NEAR(clip->Length(), tone->Length(), 0.08f);
    EXPECT_NEAR(Hertz(clip, 0.25f, 0.75f), 440, 3);

    // A file cut short may be refused or decoded in part, but a clip that does come back must be
    // readable.
    file.resize(file.size() - 200);
    if (const auto cut = AudioClip::TryDecode(file)) cut->ReadSamples();
  }
  EXPECT_NEAR(Resources::Load<AudioClip>("tone")->Length(), tone->Length(), 0.08f);
  EXPECT_FALSE(AudioClip::TryDecode({}));
  EXPECT_FALSE(AudioClip::TryDecode(Bytes(5000, 'x')));
}

TEST_F(Sound, ARecipePlaysItsNotesInTime) {
  const auto tune = Make("{instrument: sine, tempo: 60, step: 1, notes: 'C4 - | F#5:2', transpose: 12}");
  // At tempo 60 a step of 1 lasts a second. An octave up, C4 becomes 523 Hz, the dash is a second
  // of silence, and F#5 sounds from 2 to 4 at 1480 Hz.
  EXPECT_NEAR(Hertz(tune, 0.2f, 0.7f), 523, 3);
  EXPECT_EQ(Hertz(tune, 1.1f, 1.9f), 0);
  EXPECT_NEAR(Hertz(tune, 3, 3.5f), 1480, 3);
  EXPECT_EQ(tune->Length(), 4);

  const auto faster = Make("{from: {pitch: [200, 800], length: 2}, speed: 2}");
  // Double speed halves the length and doubles the glide to 400 up to 1600 Hz. It rises by equal
  // ratios, so the middle is 800 and not 1000.
  EXPECT_NEAR(Hertz(faster, 0.4f, 0.6f), 800, 10);
}

TEST_F(Sound, InALoopAShortTrackRepeatsAndThereIsNoSeam) {
  const auto loop = Make(
      "{loop: true, tempo: 60, tracks: [{instrument: pad, notes: 'A2:8'}, {instrument: sine, notes: 'A5 -', volume: "
      "1.5}]}");
  EXPECT_EQ(loop->Length(), 4);
  // The sine track lasts one second, half note and half rest. Its fourth round starts at 3, so the
  // note is heard from 3 to 3.5.
  EXPECT_NEAR(Hertz(loop, 3.1f, 3.4f), 880, 5);
  const AudioClip::SampleList samples = Make("{loop: true, echo: 1, instrument: pad, notes: A2}")->ReadSamples();
  // The end must meet the beginning even with an echo, or the loop would click each time round.
  EXPECT_NEAR(samples.front(), samples.back(), 0.03f);
}

TEST_F(Sound, FaultyRecipesAreRefused) {
  for (const char* recipe :
       {"{notes: H4}", "{notes: 'C4:0'}", "{notes: C4+}", "{pitch: []}", "{pitch: 0}", "{length: 1}",
        "{pitch: 440, instrument: kazoo}", "{pitch: 440, lenght: 1}", "{notes: 'C4:256', repeat: 256}"}) {
    EXPECT_THROW(Make(recipe), ContentError) << recipe;
  }
}

TEST_F(Sound, TheStockSoundsNeitherClipNorClick) {
  const auto effects = Resources::LoadAll<AudioClip>("Sounds");
  // Without this the loop below would pass with nothing to check.
  ASSERT_FALSE(effects.empty());
  for (const Ref<AudioClip>& effect : effects) {
    const AudioClip::SampleList samples = effect->ReadSamples();
    EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](float sample) { return std::abs(sample) < 1; }));
    EXPECT_NEAR(samples.front(), samples.back(), 0.02f) << effect->Name().Str();
  }
}

}  // namespace
}  // namespace pelluna
