#include "engine/video/VideoPlayer.h"

#include <gtest/gtest.h>

#include <thread>

#include "core/async/PendingWork.h"
#include "core/system/Files.h"
#include "core/system/TemporaryFolder.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/HttpRequest.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/video/SampleVideo.h"
#include "tests/engine/scene/support/Frames.h"
#include "tools/content/TestContent.h"

namespace pelluna {
namespace {

class Video : public testing::Test {
 protected:
  void Make(const std::string& fields) {
    player = content.Instantiate("{MeshRenderer: {}, VideoPlayer: " + fields + "}")->GetComponent<VideoPlayer>();
    player->Ended.Add(kNoOwner, [this] { ++ends; });
    player->Failed.Add(kNoOwner, [this] { ++failures; });
  }

  void PlayFile(ByteView file) {
    Files::WriteBytes(folder.PathOf("video"), file);
    player->SetAddress(HttpRequest::FileAddress(folder.PathOf("video")));
    player->Play();
    FinishLoading();
  }

  static void FinishLoading() {
    while (PendingWork::Count() > 0) {
      World::Step(0);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  /// Which of red, green and blue is strongest on the screen, counted from its bottom left.
  char ColourAt(int x, int y) const {
    const Color32 pixel = player->GetComponent<Renderer>()->SharedMaterial()->GetTexture()->ReadPixels().At(x, y);
    return pixel.r > pixel.g ? 'r' : pixel.g > pixel.b ? 'g' : 'b';
  }

  TestContent content;
  TemporaryFolder folder;
  Weak<VideoPlayer> player;
  int ends = 0;
  int failures = 0;
};

TEST_F(Video, ShowsEachPictureAtItsTimeWithSoundAndEnds) {
  Make("{}");
  PlayFile(MakeSampleVideo());
  EXPECT_EQ(ColourAt(40, 50), 'r');
  EXPECT_EQ(ColourAt(300, 10), 'g');
  EXPECT_EQ(ColourAt(130, 150), 'b');

  RunSeconds(1.5f);
  EXPECT_EQ(ColourAt(130, 150), 'r');
  const auto speaker = player->GetComponent<AudioSource>();
  EXPECT_NEAR(speaker->Position(), 1.5f, 0.02f);
  EXPECT_NEAR(speaker->Clip()->Length(), 4, 0.02f);

  RunSeconds(2.45f);
  EXPECT_TRUE(player->IsPlaying());
  RunSeconds(0.1f);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(ends, 1);
}

TEST_F(Video, LoopsUntilItIsDisabled) {
  Make("{address: 'sample:', loop: true, playOnEnable: true}");
  FinishLoading();
  RunSeconds(5.55f);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(ColourAt(130, 150), 'r');
  player->SetEnabled(false);
  EXPECT_FALSE(player->GetComponent<AudioSource>()->IsPlaying());

  player->SetEnabled(true);
  DestroyNow(player->Object());
  EXPECT_EQ(PendingWork::Count(), 0);
}

TEST_F(Video, WhatCannotBePlayedFails) {
  Make("{address: 'file:///no/such/video', playOnEnable: true}");
  FinishLoading();
  Bytes sample = MakeSampleVideo();
  Files::WriteBytes(folder.PathOf("private.mkv"), sample);
  PlayFile(AsBytes("ffconcat version 1.0\nfile private.mkv\n"));
  PlayFile({});
  PlayFile(ByteView(sample).first(300));
  EXPECT_EQ(failures, 4);

  for (size_t i = 2000; i < sample.size(); i += 97) sample[i] ^= 0x55;
  PlayFile(sample);
  EXPECT_TRUE(RunUntil([&] { return !player->IsPlaying(); }, 100));
}

}  // namespace
}  // namespace pelluna
