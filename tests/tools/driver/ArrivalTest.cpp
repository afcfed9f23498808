// Arriving waits for a change of place that has been asked for and has not yet put up its loading screen, as when the
// server has still to say where the home is.

#include <gtest/gtest.h>

#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/shell/loaders/BaseLoader.h"
#include "client/shell/loaders/LoadingScreenManager.h"
#include "protocol/components/BaseController.h"
#include "tools/driver/JourneyStep.h"
#include "tools/driver/SandboxRun.h"

namespace pelluna {
namespace {

class ArrivalTest : public testing::Test {
 protected:
  ArrivalTest() {
    Play("patience 30");
    Play("start as ada");
  }

  void Play(std::string_view step) { JourneyStep::Run(driver, step); }

  /// Where the player is, the loaders still at work and whether a loading screen is up, with no frame run in between.
  static std::string Place(SandboxRun& run) {
    const Weak<SessionContext> session = BaseController::GetSessionContext();
    const PlxOID home = session->SessionMgr()->CurrentZoneInstanceId();
    const std::string owner = home == run.PlayerId("ada") ? "ada" : home == run.PlayerId("ben") ? "ben" : "elsewhere";
    return fmt::format("{}, {} loaders, {}", owner, session->Object()->GetComponents<BaseLoader>().size(),
                       LoadingScreenManager::Current() ? "loading screen" : "no loading screen");
  }

  Driver driver{{.name = "arrival"}};
};

TEST_F(ArrivalTest, EndsInThePlaceAskedForWithTheLoadingScreenGone) {
  SandboxRun& run = SandboxRun::Of(driver);
  ASSERT_EQ(Place(run), "ada, 0 loaders, no loading screen");
  // The step adds a loader, and the HUD's button does so as it is pressed: neither has shown a loading screen yet.
  for (const auto& [travel, owner] : {std::pair("visit ben", "ben"), std::pair("tap \"Home\"", "ada")}) {
    Play(travel);
    Play("arrive");
    EXPECT_EQ(Place(run), fmt::format("{}, 0 loaders, no loading screen", owner)) << travel;
  }
}

}  // namespace
}  // namespace pelluna
