// Where the award window stands among the HUD's pieces, as a player sees it at home.

#include <utility>

#include <gtest/gtest.h>

#include "engine/scene/Component.h"
#include "tools/driver/Driver.h"
#include "tools/driver/JourneyStep.h"
#include "world/items/awards/AwardController.h"

namespace pelluna {
namespace {

// A window with a line under its awards is taller than one without: its ribbon still keeps below the counters'
// second row, so that the coins stay in view beside the prize, on a wide screen and on a squarer one.
TEST(AwardWindowLayout, ALineUnderTheAwardsKeepsTheRibbonBelowTheCounters) {
  Driver driver({.name = "award-window-note"});
  const auto run = [&](std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) JourneyStep::Run(driver, line);
  };
  run({"patience 30", "start as ada", "sandbox awards ada \"Apple\" 3 AwardForceDisplay", "advance 19",
       "see \"A Gift for You!\""});
  const Weak<AwardController> window = FindInScene<AwardController>();
  ASSERT_TRUE(window);
  window->SetOptionalText("Two more apples wait for you in the garden.");
  for (const auto& [size, picture] :
       {std::pair{"resize 1280 720", "screenshot note-wide"}, std::pair{"resize 1024 768", "screenshot note-4by3"}}) {
    SCOPED_TRACE(size);
    run({size, "advance 1", "see \"Two more apples wait for you in the garden.\"", "see \"500\" in TopBar",
         "apart \"A Gift for You!\" from TopBar/Family", "apart \"A Gift for You!\" from CareHearts", picture});
  }
  driver.Finish();
}

}  // namespace
}  // namespace pelluna
