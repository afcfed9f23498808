#include <gtest/gtest.h>

#include <cstdlib>

#include "core/object/Counted.h"
#include "core/text/Parse.h"
#include "tools/driver/Driver.h"
#include "tools/driver/JourneyStep.h"

namespace pelluna {
namespace {

/// PELLUNA_LIVE_ROUNDS=50 asks for more.
constexpr int kRounds = 8;
/// Caches fill and pools grow in the first rounds; from then on a round must leave nothing behind. The counts after
/// each round stand still from the first round on, within one or two objects, so three rounds of warming up and five
/// that are counted catch a leak of 21 objects a round, where twelve rounds with five of warming up and twice the
/// slack caught one of 29.
constexpr int kWarmUpRounds = 3;
/// Objects that come and go with timers, sounds and pending answers at the moment of counting.
constexpr int64_t kSlack = 100;

int Rounds() {
  const char* asked = std::getenv("PELLUNA_LIVE_ROUNDS");
  return asked ? Parse::Int(asked) : kRounds;
}

TEST(LiveObjectsTest, LoginTravelAndLogoutLeaveNothingBehind) {
  Driver driver({.name = "live-objects"});
  const auto run = [&](const char* line) { JourneyStep::Run(driver, line); };
  run("patience 30");
  std::vector<int64_t> counts;
  for (int round = 0; round < Rounds(); ++round) {
    for (const char* line :
         {"start as ada", "tap \"Map\"", "tap \"Town Square\"", "see scene Town", "arrive", "log out", "advance 2"}) {
      run(line);
    }
    counts.push_back(Counted::LiveCount());
  }
  std::string all;
  for (const int64_t count : counts) all += fmt::format(" {}", count);
  ASSERT_GT(counts.size(), static_cast<size_t>(kWarmUpRounds)) << all;
  EXPECT_LE(counts.back(), counts[kWarmUpRounds - 1] + kSlack) << "live objects after each round:" << all;
  testing::Test::RecordProperty("liveObjects", all);
  driver.Finish();
}

}  // namespace
}  // namespace pelluna
