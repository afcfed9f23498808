#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/graphics/Label.h"
#include "minigames/frame/UIStat.h"
#include "protocol/model/players/PlxPlayer.h"
#include "sandbox/domains/players/Stats.h"
#include "tests/client/online/OnlineFixture.h"
#include "tools/content/TestContent.h"
#include "tools/driver/Driver.h"

namespace pelluna {
namespace {

class StatCounter : public OnlineFixture {
 protected:
  void SetUp() override {
    OnlineFixture::SetUp();
    counter = content.Instantiate("{from: Kit/Screen, /Coins: {from: UI/Controls/StatCounter, stat: MONEY}}");
    const auto stat = counter->FindInChildren<UIStat>();
    driver.WaitUntil([&] { return stat->GetStat() && stat->GetStat()->oid && Shown() == stat->GetStat()->level; },
                     "the starting coins");
    start = Shown();
  }

  void Pay(int change) {
    Change([&] { sandbox::AddToStat(server, ada->oid, IdOf(server, "stats", "Coins"), change); });
  }

  int Shown() const {
    std::string digits;
    for (char each : std::string(counter->FindChild("Coins/Text")->GetComponent<Label>()->Text().View()))
      if (each >= '0' && each <= '9') digits += each;
    return digits.empty() ? -1 : std::stoi(digits);
  }

  TestContent content;
  Weak<SceneObject> counter;
  int start = 0;
};

TEST_F(StatCounter, AChangeWhileCountingGoesOnFromWhatTheCounterReads) {
  Pay(300);
  driver.Advance(1);
  const int halfway = Shown();
  ASSERT_GT(halfway, start);
  ASSERT_LT(halfway, start + 300);

  // Spending while it still counts up: it never goes back below what it read, and ends at the balance.
  Pay(-20);
  int lowest = halfway;
  for (int frame = 0; frame < 60; ++frame) {
    driver.Step();
    lowest = std::min(lowest, Shown());
  }
  EXPECT_GE(lowest, halfway);
  driver.Advance(1);
  EXPECT_EQ(Shown(), start + 280);
}

}  // namespace
}  // namespace pelluna
