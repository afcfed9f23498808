// The lily-pad HUD on the screens of a laptop and a tablet, measured by what each piece draws.

#include <gtest/gtest.h>

#include "engine/scene/ComponentSearch.h"
#include "engine/scene/Scenes.h"
#include "minigames/lilypad/LilyPadController.h"
#include "tests/minigames/support/FakeGameHost.h"
#include "tools/content/TestContent.h"
#include "tools/driver/Driver.h"
#include "tools/driver/JourneyStep.h"

namespace pelluna::LilyPad {
namespace {

class LilyPadHud : public testing::TestWithParam<const char*> {
 protected:
  LilyPadHud() {
    Scenes::LoadNow(sources.MakeTemplate("{from: /delivered/scenes/lilypad/LilyPad}"));
    driver.Step();
    game = FindInScene<LilyPadController>();
    host->Start(*game);
  }

  TestContent sources;
  Driver driver{{.name = std::string("lilypad-hud-") + testing::UnitTest::GetInstance()->current_test_info()->name(),
                 .frameSeconds = Driver::kSceneTestFrame}};
  const Ref<FakeGameHost> host = New<FakeGameHost>();
  Weak<LilyPadController> game;
};

// The multiplier hangs under the pet's portrait, with a gap between them however wide the screen is.
TEST_P(LilyPadHud, TheMultiplierKeepsClearOfThePortrait) {
  JourneyStep::Run(driver, std::string("resize ") + GetParam());
  for (int i = 0; i < 2; ++i) game->TriggerHit("multi");
  JourneyStep::Run(driver, "see \"x3\"");
  JourneyStep::Run(driver, "apart \"x3\" from PetPortrait/Picture");
  JourneyStep::Run(driver, "apart \"x3\" from MultiBars");
}

INSTANTIATE_TEST_SUITE_P(Screens, LilyPadHud, testing::Values("1280 720", "1024 768", "1600 720"));

}  // namespace
}  // namespace pelluna::LilyPad
