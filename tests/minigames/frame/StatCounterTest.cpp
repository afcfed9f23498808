#include <gtest/gtest.h>

#include <string>

#include "core/text/Format.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiRect.h"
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

TEST_F(StatCounter, AChangeWhileCountingStartsAgainFromWhereTheLastCountEnded) {
  Pay(300);
  driver.Advance(1);
  const int halfway = Shown();
  ASSERT_GT(halfway, start);
  ASSERT_LT(halfway, start + 300);

  // Spending while it still counts up: the unfinished count is dropped, and the new one runs from the value at which
  // the last finished count ended to the balance.
  Pay(-20);
  driver.Step();
  const int restarted = Shown();
  EXPECT_GE(restarted, start);
  EXPECT_LT(restarted, halfway);
  driver.Advance(3);
  EXPECT_EQ(Shown(), start + 280);
}

TEST_F(StatCounter, ANewCounterShowsTheBalanceBeforeItsFirstFrame) {
  // A panel is drawn once before its components start: its counter must not show a placeholder then.
  const auto panel = content.Instantiate("{from: Kit/Screen, /Coins: {from: UI/Controls/StatCounter, stat: MONEY}}");
  EXPECT_EQ(panel->FindChild("Coins/Text")->GetComponent<Label>()->Text().View(), Format::Grouped(start));
  Pay(25);
  driver.Advance(1);
  EXPECT_EQ(Shown(), start + 25);
  EXPECT_EQ(panel->FindChild("Coins/Text")->GetComponent<Label>()->Text().View(), Format::Grouped(start + 25));
}

TEST_F(StatCounter, AChangeLeavesTheCounterSlidingWithTheHud) {
  // The HUD slides its pieces in and out by tweens of their own objects, such as a counter that hides by itself.
  const auto coins = UiRect::Of(counter->FindChild("Coins"));
  const Vector2 home = coins->AnchoredPosition();
  const Vector2 away = home + Vector2{0, 200};
  coins->SetAnchoredPosition(away);
  Tween::Property(coins, &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition, home, 0.5f);
  driver.Step();
  Pay(25);
  driver.Advance(1);
  EXPECT_EQ(coins->AnchoredPosition(), home);
  EXPECT_EQ(Shown(), start + 25);
}

}  // namespace
}  // namespace pelluna
