#include "engine/audio/Microphone.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/system/Files.h"
#include "core/system/TemporaryFolder.h"
#include "tests/engine/scene/support/Frames.h"

namespace pelluna {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;

/// Samples that tell their own place: the nth is n / 10000.
AudioClip::SampleList Ramp(int count) {
  AudioClip::SampleList samples(static_cast<size_t>(count));
  for (int index = 0; index < count; ++index) samples[static_cast<size_t>(index)] = static_cast<float>(index) / 10000;
  return samples;
}

/// A mono WAV file of 16-bit samples.
Bytes WavOf(const std::vector<int16_t>& samples, int sampleRate) {
  Bytes file;
  const auto add = [&](uint32_t value, int size) {
    // Lowest byte first, as WAV wants: 16384 (0x4000) in two bytes goes out as 00 40.
    for (int byte = 0; byte < size; ++byte) file.push_back(static_cast<uint8_t>(value >> (8 * byte)));
  };
  const auto tag = [&](const char* text) { file.insert(file.end(), text, text + 4); };
  const auto dataSize = static_cast<uint32_t>(samples.size() * 2);
  // The RIFF size leaves out its own tag and size field, so it is the 44-byte header less 8, plus
  // the data. The comma operators run left to right, which keeps the fields in file order.
  tag("RIFF"), add(36 + dataSize, 4), tag("WAVE"), tag("fmt "), add(16, 4), add(1, 2), add(1, 2);
  add(static_cast<uint32_t>(sampleRate), 4), add(static_cast<uint32_t>(sampleRate * 2), 4), add(2, 2), add(16, 2);
  tag("data"), add(dataSize, 4);
  for (const int16_t sample : samples) add(static_cast<uint16_t>(sample), 2);
  return file;
}

class MicrophoneTest : public ::testing::Test {
 protected:
  void SetUp() override { Microphone::UseStandIn(AudioClip::FromSamples(Ramp(2000), 8000), "Ramp"); }
};

TEST_F(MicrophoneTest, TheStandInIsRecordedAtTheRateOfTheFrameClockAndThenIsSilent) {
  EXPECT_THAT(Microphone::Devices(), ElementsAre("Ramp"));
  const Ref<AudioClip> clip = Microphone::Start("", false, 1, 4800);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->GetShape().frames, 4800);
  EXPECT_EQ(clip->GetShape().channels, 1);
  EXPECT_TRUE(Microphone::IsRecording("Ramp"));
  EXPECT_EQ(Microphone::Position(""), 0);

  // Each frame records 4800 / 60 = 80 samples, so three frames give 240.
  RunFrames(3);
  EXPECT_EQ(Microphone::Position(""), 240);
  // The ramp at 8000 Hz, heard at 4800: each sample lies 5/3 of the ramp's apart.
  const AudioClip::SampleList heard = clip->ReadSamples(0, 240);
  for (const int index : {0, 3, 239}) EXPECT_FLOAT_EQ(heard[static_cast<size_t>(index)], index * 5.0f / 3 / 10000);
  EXPECT_THAT(clip->ReadSamples(240, 100), Each(0.0f));

  // The ramp lasts 0.25 s; after it, silence.
  EXPECT_TRUE(RunUntil([] { return !Microphone::IsRecording(""); }));
  // Without looping, recording stops when the clip is full, not when the source runs out: 4800
  // samples at 80 a frame take 60 frames.
  EXPECT_EQ(Time::FrameCount(), 60);
  EXPECT_EQ(Microphone::Position(""), 0);
  // Sample 1199 lies at 1199 * 5 / 3 = 1998.333 of the ramp, between its last two values.
  EXPECT_FLOAT_EQ(clip->ReadSamples(1199, 1)[0], 1998.333f / 10000);
  EXPECT_THAT(clip->ReadSamples(1201, 3599), Each(0.0f));
  // A read that runs past the end is cut short: only 4790 to 4799 exist.
  EXPECT_EQ(clip->ReadSamples(4790, 100).size(), 10u);
}

TEST_F(MicrophoneTest, ALoopGoesOnFromTheStartAndEndingKeepsTheClip) {
  const Ref<AudioClip> clip = Microphone::Start("Ramp", true, 1, 960);
  RunFrames(70);
  EXPECT_TRUE(Microphone::IsRecording("Ramp"));
  // 16 samples a frame make 1120 in 70 frames, which is 160 into the second pass. The ramp filled
  // only the first 240, so the second pass has overwritten 0 to 159 with silence, while 160 still
  // holds the first pass.
  EXPECT_EQ(Microphone::Position("Ramp"), 160);
  EXPECT_THAT(clip->ReadSamples(0, 160), Each(0.0f));
  EXPECT_FLOAT_EQ(clip->ReadSamples(160, 1)[0], 160 * 8000.0f / 960 / 10000);

  Microphone::End("Ramp");
  EXPECT_FALSE(Microphone::IsRecording("Ramp"));
  EXPECT_EQ(Microphone::Position("Ramp"), 0);
  RunFrames(5);
  EXPECT_FLOAT_EQ(clip->ReadSamples(160, 1)[0], 160 * 8000.0f / 960 / 10000);
  EXPECT_FALSE(Microphone::Start("Nobody's", false, 1, 960));
}

TEST_F(MicrophoneTest, NothingIsRecordedWithoutLeave) {
  Microphone::SetPermitted(false);
  std::optional<bool> answer;
  Microphone::RequestPermission().Done(kNoOwner, [&](bool allowed) { answer = allowed; });
  // This asks whether there is an answer yet; the comparison after the frame also fails on an
  // empty optional, so it proves that the answer came and was no.
  EXPECT_FALSE(answer);
  RunFrames();
  EXPECT_EQ(answer, false);
  EXPECT_FALSE(Microphone::HasPermission());
  EXPECT_FALSE(Microphone::Start("", false, 10, 16000));
  EXPECT_FALSE(Microphone::IsRecording(""));
}

TEST_F(MicrophoneTest, TheEnvironmentCanNameASoundFileToStandIn) {
  // Drops the ramp that SetUp installed, which would otherwise be the device listed.
  World::Reset();
  const TemporaryFolder folder;
  const std::string path = folder.PathOf("hello.wav");
  Files::WriteBytes(path, WavOf({0, 16384, -32768, 8192}, 100));
  setenv("PELLUNA_MICROPHONE", path.c_str(), 1);
  EXPECT_THAT(Microphone::Devices(), ElementsAre("hello.wav"));
  // The file was taken up when the devices were listed, so the recording below works without the
  // variable.
  unsetenv("PELLUNA_MICROPHONE");
  const Ref<AudioClip> clip = Microphone::Start("", false, 1, 100);
  // Three frames at 100 Hz cover five samples: the file's four and one of silence. The sixth has
  // not been reached.
  RunFrames(3);
  EXPECT_THAT(clip->ReadSamples(0, 6), ElementsAre(0.0f, 0.5f, -1.0f, 0.25f, 0.0f, 0.0f));
}

}  // namespace
}  // namespace pelluna
