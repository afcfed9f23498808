/*
 * Plays whole videos through a VideoPlayer and checks them by the colour of single pixels, the
 * audio position and counts of the Ended and Failed events. Make comes first, as it creates the
 * player that the helpers use. Loading goes on over several steps, so tests mostly call
 * FinishLoading before they look at the result, then RunSeconds to move playback on. Recipes are
 * also tested without a player, by encoding them and by making assets from faulty ones.
 */
#include "engine/video/VideoPlayer.h"

#include <gtest/gtest.h>

#include <thread>

#include "core/async/PendingWork.h"
#include "core/system/Files.h"
#include "core/system/TemporaryFolder.h"
#include "engine/assets/ContentError.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/HttpRequest.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/video/SampleVideo.h"
#include "engine/video/VideoRecipe.h"
#include "tests/engine/scene/support/Frames.h"
#include "tools/content/TestContent.h"

namespace pelluna {
namespace {

class Video : public testing::Test {
 protected:
  // A test may call this again: `player` then means the newest one, while both counters run on
  // across all the players made.
  void Make(const std::string& fields) {
    player = content.Instantiate("{MeshRenderer: {}, VideoPlayer: " + fields + "}")->GetComponent<VideoPlayer>();
    player->Ended.Add(kNoOwner, [this] { ++ends; });
    player->Failed.Add(kNoOwner, [this] { ++failures; });
  }

  // Each call writes over the same file, so a test that needs a second file beside it must choose
  // another name.
  void PlayFile(ByteView file) {
    Files::WriteBytes(folder.PathOf("video"), file);
    player->SetAddress(HttpRequest::FileAddress(folder.PathOf("video")));
    player->Play();
    FinishLoading();
  }

  static void FinishLoading() {
    while (PendingWork::Count() > 0) {
      // A step of zero seconds lets loading go forward without using up playing time, so a later
      // RunSeconds still counts from the start of the video.
      World::Step(0);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  /// Which of red, green and blue is strongest on the screen, counted from its bottom left.
  char ColourAt(int x, int y) const {
    const Color32 pixel = player->GetComponent<Renderer>()->SharedMaterial()->GetTexture()->ReadPixels().At(x, y);
    // For example 0x2040e0 is 32, 64, 224: red is not above green and green is not above blue, so
    // the answer is 'b'. Equal channels fail both comparisons too, so white also reads as 'b'.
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
  // The same point was blue at the start, so red here shows that the picture has changed and not
  // merely stayed up.
  EXPECT_EQ(ColourAt(130, 150), 'r');
  const auto speaker = player->GetComponent<AudioSource>();
  EXPECT_NEAR(speaker->Position(), 1.5f, 0.02f);
  EXPECT_NEAR(speaker->Clip()->Length(), 4, 0.02f);

  // This reaches 1.5 + 2.45 = 3.95 seconds, just short of the 4 second length; the next 0.1 goes
  // past it.
  RunSeconds(2.45f);
  EXPECT_TRUE(player->IsPlaying());
  RunSeconds(0.1f);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(ends, 1);
}

TEST_F(Video, LoopsUntilItIsDisabled) {
  Make("{address: 'sample:', loop: true, playOnEnable: true}");
  FinishLoading();
  // The sample is 4 seconds long, so this is 1.55 seconds into the second round. Ended has been
  // raised once by the wrap, and the point is red as it is at 1.5 seconds in the first round.
  RunSeconds(5.55f);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(ColourAt(130, 150), 'r');
  player->SetEnabled(false);
  EXPECT_FALSE(player->GetComponent<AudioSource>()->IsPlaying());

  // Enabling starts playback again through playOnEnable, and the object is destroyed with no wait
  // for loading. The count must be 0 at once, so destroying a player may not leave work behind.
  player->SetEnabled(true);
  DestroyNow(player->Object());
  EXPECT_EQ(PendingWork::Count(), 0);
}

// A built-in recipe: a red picture that a blue actor walks across, then a green one, to a tune.
TEST_F(Video, MakesABuiltInRecipeIntoAVideoAsItPlays) {
  const auto plain = [](const char* colour) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="36">)"
                       R"(<rect width="64" height="36" fill="{}"/></svg>)",
                       colour);
  };
  content.Add("resources/Videos/Red.svg", plain("#e02020"));
  content.Add("resources/Videos/Green.svg", plain("#20c020"));
  content.Add("resources/Videos/Blue.svg", plain("#2040e0"));
  content.Add("resources/Videos/Tune.sound.yaml", "{instrument: bell, notes: C5 E5 G5, tempo: 300}");
  content.Add("resources/Videos/Walk.video.yaml", R"(
size: [64, 36]
frameRate: 20
music: Videos/Tune
shots:
  - {picture: Videos/Red, seconds: 1, actor: Videos/Blue, from: [0.25, 0.9], to: [0.75, 0.9], actorHeight: 0.5}
  - {picture: Videos/Green, seconds: 1, zoom: [1, 2]}
)");
  Make("{address: 'builtin:videos/walk'}");
  player->Play();
  FinishLoading();
  // The picture is still white at time 0, and ColourAt gives 'b' for white; this is not the blue
  // of the actor.
  EXPECT_EQ(ColourAt(32, 18), 'b') << "each shot comes up out of white";

  // The actor's x is 0.25 + 0.4 * (0.75 - 0.25) = 0.45 of the width, and 0.45 * 64 is about pixel
  // 29.
  RunSeconds(0.4f);
  EXPECT_EQ(ColourAt(29, 12), 'b') << "the actor, 40 % of the way across";
  EXPECT_EQ(ColourAt(56, 30), 'r');
  EXPECT_EQ(ColourAt(8, 12), 'r') << "where the actor was";
  // The sound is as long as the shots together, 1 + 1 seconds.
  EXPECT_NEAR(player->GetComponent<AudioSource>()->Clip()->Length(), 2, 0.02f);

  RunSeconds(1);
  EXPECT_EQ(ColourAt(32, 18), 'g');
  // The total is now 0.4 + 1 + 0.65 = 2.05 seconds, just past the end.
  RunSeconds(0.65f);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(failures, 0);
}

// Videos are kept by what they were made from, so that a change to any of it makes another.
TEST(VideoRecipe, IsMadeAgainOnlyWhenItChanged) {
  const auto recipe = New<VideoRecipe>();
  recipe->width = 32;
  recipe->height = 18;
  recipe->shots.push_back({.picture = Picture(32, 18, {200, 20, 20, 255}), .seconds = 0.5f});
  const Bytes red = recipe->Encode();
  // Encoding the same recipe twice has to give the same bytes, or an unchanged recipe would look
  // like a new one.
  EXPECT_EQ(recipe->Encode(), red);

  const auto changes = std::to_array<std::pair<const char*, std::function<void(VideoRecipe::Shot&)>>>({
      {"a pixel", [](VideoRecipe::Shot& shot) { shot.picture.At(3, 4) = {20, 200, 20, 255}; }},
      {"the length", [](VideoRecipe::Shot& shot) { shot.seconds = 0.6f; }},
      {"the actor", [](VideoRecipe::Shot& shot) { shot.actor = Picture(2, 2, {20, 20, 200, 255}); }},
  });
  for (const auto& [what, change] : changes) {
    // Each change is made to a fresh copy, so it is compared with `red` on its own and not on top
    // of the changes before it. The last check of the test shows that the copies share no shots
    // with the original.
    const auto other = New<VideoRecipe>(*recipe);
    change(other->shots[0]);
    EXPECT_NE(other->Encode(), red) << what;
  }
  EXPECT_EQ(recipe->Encode(), red);
}

TEST_F(Video, RecipesOutOfBoundsAreRefused) {
  content.Add("resources/Videos/Red.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)");
  // Each recipe has one fault: no shots, a size of 15 by 16, a zoom from 0.5, a start point at 2,
  // and a picture that was not added. Red.svg exists so that the middle three cannot fail for want
  // of a picture.
  for (const char* recipe : {"{shots: []}", "{size: [15, 16], shots: [{picture: Videos/Red}]}",
                             "{shots: [{picture: Videos/Red, zoom: [0.5, 1]}]}",
                             "{shots: [{picture: Videos/Red, from: [0, 2]}]}", "{shots: [{picture: Videos/None}]}"}) {
    EXPECT_THROW(content.MakeAsset<VideoRecipe>(recipe), ContentError) << recipe;
  }
}

TEST_F(Video, AnAddressFromOutsideNeverNamesAFile) {
  // What a server sends may name a built-in video, but not a file of this machine, however it is written.
  Make("{}");
  Files::WriteBytes(folder.PathOf("video"), MakeSampleVideo());
  // This file holds a playable video and is played at the end of the test through SetAddress, so
  // its refusal here depends on where the address came from and not on its content.
  const String file = HttpRequest::FileAddress(folder.PathOf("video"));
  for (const String& address : {file, String("FILE://" + folder.PathOf("video")), String("builtin:UI/no/video")}) {
    player->SetOutsideAddress(address);
    player->Play();
    FinishLoading();
    EXPECT_FALSE(player->IsPlaying()) << address.Str();
  }
  EXPECT_EQ(failures, 3);

  player->SetOutsideAddress(VideoPlayer::kSampleAddress);
  player->Play();
  FinishLoading();
  EXPECT_TRUE(player->IsPlaying());
  // The content's own address may still be a file.
  player->SetAddress(file);
  player->Play();
  FinishLoading();
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_EQ(failures, 3);
}

TEST_F(Video, WhatCannotBePlayedFails) {
  // A built-in video is looked up in the index of built-in content only, however its path is written.
  for (const char* address : {"builtin:no/such/video", "builtin:../../../etc/passwd"}) {
    Make(fmt::format("{{address: '{}'}}", address));
    player->Play();
    // The failure is expected from Play itself, with no loading to wait for.
    EXPECT_EQ(failures, 1) << address;
    failures = 0;
  }
  Make("{address: 'file:///no/such/video', playOnEnable: true}");
  FinishLoading();
  Bytes sample = MakeSampleVideo();
  Files::WriteBytes(folder.PathOf("private.mkv"), sample);
  // The text is an FFmpeg playlist naming a playable video in the same folder. It must fail all
  // the same: a video file may not lead the player to other files.
  PlayFile(AsBytes("ffconcat version 1.0\nfile private.mkv\n"));
  PlayFile({});
  PlayFile(ByteView(sample).first(300));
  // One failure each for the missing file, the playlist, the empty file and the one cut off after
  // 300 bytes.
  EXPECT_EQ(failures, 4);

  // The first 2000 bytes stay whole and the damage is spread over the rest. Whether the player
  // then ends or fails is left open; it only has to stop and not hang.
  for (size_t i = 2000; i < sample.size(); i += 97) sample[i] ^= 0x55;
  PlayFile(sample);
  EXPECT_TRUE(RunUntil([&] { return !player->IsPlaying(); }, 100));
}

}  // namespace
}  // namespace pelluna
