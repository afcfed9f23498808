// What the other players in the room say of their presses, heard by the game as the real client runs it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/diagnostics/Log.h"
#include "protocol/bus/NotificationService.h"
#include "protocol/messages/world/pushes/PlxPlayerActionNotify.h"
#include "protocol/model/world/PlxActionState.h"
#include "tools/driver/Driver.h"
#include "tools/driver/JourneyStep.h"
#include "tools/driver/SandboxRun.h"

namespace pelluna::ButtonSmash {
namespace {

// Another player's room text is read and logged as it came; the player's own, echoed back, is not, nor a text that
// does not read as one.
TEST(ButtonSmashRoom, LogsWhatAnotherPlayerSaysAndNotWhatThePlayerSaidThemselves) {
  Driver driver({.name = std::string("buttonsmash-") + testing::UnitTest::GetInstance()->current_test_info()->name()});
  for (const char* step : {"start as ada", "play \"Button Smash\"", "see \"3\" in PressesLeft"})
    JourneyStep::Run(driver, step);
  const PlxOID ada = SandboxRun::Of(driver).PlayerId("ada"), ben = SandboxRun::Of(driver).PlayerId("ben");

  std::vector<std::string> heard;
  const Log::Listener log([&](Log::Level, std::string_view line) {
    if (line.find("received ") != std::string_view::npos) heard.emplace_back(line.substr(line.find("received ")));
  });
  struct Said {
    PlxOID player;
    const char* text;
  };
  for (const Said& said : {Said{ada, "{ \"clicks\":\"1\"}"}, Said{ben, "{ \"clicks\":\"2\"}"}, Said{ben, "clicks"}}) {
    const auto action = New<PlxActionState>();
    action->pid = said.player;
    action->parameters = said.text;
    NotificationService<Ref<PlxClientNotify>>::Notify(PlxPlayerActionNotify::kChannel,
                                                      New<PlxPlayerActionNotify>(action));
    driver.Advance(0.2f);
  }
  EXPECT_EQ(heard, std::vector<std::string>{"received { \"clicks\":\"2\"}"});
}

}  // namespace
}  // namespace pelluna::ButtonSmash
