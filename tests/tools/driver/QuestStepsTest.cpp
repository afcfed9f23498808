// A count of a quest's progress is waited for, as what a tap leads to takes its time.

#include <gtest/gtest.h>

#include "engine/scene/ComponentSearch.h"
#include "engine/scene/Time.h"
#include "protocol/model/quests/PlxQuest.h"
#include "tools/driver/JourneyError.h"
#include "tools/driver/JourneyStep.h"
#include "world/quests/framework/QuestController.h"

namespace pelluna {
namespace {

class QuestStepsTest : public testing::Test {
 protected:
  QuestStepsTest() {
    Play("patience 30");
    Play("sandbox adds world \"tests/journeys/quests/world\"");
    Play("start as ada");
    Play("quest is \"Apple Picking\" STARTED");
  }

  void Play(std::string_view step) { JourneyStep::Run(driver, step); }

  /// Reports a click on the quest once `seconds` have passed from now, as a walk that ends in one would.
  void ClickAfter(float seconds) {
    const float at = Time::Unscaled() + seconds;
    driver.OnFrame([at, sent = false]() mutable {
      if (sent || Time::Unscaled() < at) return;
      sent = true;
      for (const auto& quest : FindAllInScene<QuestController>(Inactive::Include)) {
        if (quest->questName == "Apple Picking" && quest->playerQuest && quest->IsEnabled())
          quest->SendQuestEvent("Do.Click", quest->quest->oid);
      }
    });
  }

  Driver driver{{.name = "quest-steps"}};
};

TEST_F(QuestStepsTest, ACountIsWaitedForAndOneNeverReachedFailsWithTheLastCount) {
  Play("quest counts \"Apple Picking\" \"Do.Click\" 0");
  const float start = Time::Unscaled();
  ClickAfter(3);
  Play("quest counts \"Apple Picking\" \"Do.Click\" 1");
  EXPECT_GE(Time::Unscaled() - start, 3.0f);
  EXPECT_LT(Time::Unscaled() - start, 4.0f);

  Play("patience 2");
  try {
    Play("quest counts \"Apple Picking\" \"Do.Click\" 2");
    ADD_FAILURE() << "a count that never comes passed";
  } catch (const JourneyError& error) {
    EXPECT_NE(std::string_view(error.what()).find("the count is 1"), std::string_view::npos) << error.what();
  }
}

}  // namespace
}  // namespace pelluna
