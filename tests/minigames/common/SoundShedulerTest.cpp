#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "minigames/common/SoundSheduler.h"
#include "tests/engine/scene/support/Frames.h"
#include "tools/content/TestContent.h"

namespace pelluna {

namespace {

TEST(SoundSheduler, OneFadeRunsAtATime) {
  TestContent content;
  const auto root = content.Instantiate("{/A: {AudioSource: Sounds/Coin}, /B: {AudioSource: Sounds/Pop}}");
  const auto sounds = root->AddComponent<SoundSheduler>();
  EXPECT_FALSE(sounds->PlaySound("coin"));
  const auto coin = sounds->PlayMusic("Coin", 0);
  const auto pop = sounds->PlayMusic("Pop", 1);
  std::string finished;

  sounds->LerpVolume(coin, 0, 0.5f, 1, {kNoOwner, [&] { finished += "replaced "; }});
  sounds->LerpVolume(coin, 0, 1, 1, {kNoOwner, [&] { finished += "coin "; }});
  sounds->LerpVolume(pop, 1, 0, 1, {kNoOwner, [&] { finished += "dropped "; }});
  RunSeconds(1.5f);
  EXPECT_EQ(coin->Volume(), 1);
  EXPECT_EQ(pop->Volume(), 1);

  sounds->LerpVolume(pop, 1, 0, 1, {kNoOwner, [&] { finished += "stopped "; }});
  sounds->StopSound("Pop");
  RunSeconds(1.5f);
  EXPECT_EQ(finished, "coin ");
  EXPECT_TRUE(coin->IsPlaying());
  EXPECT_FALSE(pop->IsPlaying());
}

}  // namespace

}  // namespace pelluna
