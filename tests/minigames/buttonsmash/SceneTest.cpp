// The button-smash scene as the frame hosts it, with no arcade, quest or session behind it.

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/Scenes.h"
#include "minigames/buttonsmash/ButtonGameController.h"
#include "minigames/common/SoundSheduler.h"
#include "tests/engine/scene/support/Frames.h"
#include "tools/content/TestContent.h"

namespace pelluna::ButtonSmash {
namespace {

// Neither the presses, the levels nor the race make a sound, so the scene carries no sound player and no clips.
TEST(ButtonSmashScene, CarriesNoSoundsThatNothingPlays) {
  TestContent sources;
  Scenes::LoadNow(sources.MakeTemplate("{from: /delivered/scenes/buttonsmash/ButtonSmash}"));
  RunFrames(1);
  ASSERT_TRUE(FindInScene<ButtonGameController>());
  EXPECT_TRUE(FindAllInScene<SoundSheduler>(Inactive::Include).empty());
  for (const auto& each : FindAllInScene<AudioSource>(Inactive::Include))
    ADD_FAILURE() << "a source of sound at " << each->Object()->Path().Str();
}

}  // namespace
}  // namespace pelluna::ButtonSmash
