#include "client/account/tutorial/AdoptionTutorial.h"
#include "client/session/SessionContext.h"
#include "tests/client/account/Playing.h"

namespace pelluna {
namespace {

class TutorialTest : public Playing {
 protected:
  int DerivedState(AdoptionTutorial& tutorial) {
    const Promise<int> state = tutorial.GetState();
    driver.WaitUntil([&] { return !state.IsPending(); }, "the state is known");
    return state.Value();
  }
};

TEST_F(TutorialTest, DerivesItsStateFromThePlayersDataAndActsOnEachChangeOnce) {
  Play("start as ada");
  const auto tutorial = BaseController::GetSessionContext()->Object()->AddComponent<AdoptionTutorial>();
  // Her home has rooms, and she has neither of the items that mark the first request.
  EXPECT_EQ(DerivedState(*tutorial), AdoptionTutorial::HasARoom);

  int changes = 0;
  tutorial->OnStateChanged.Add(tutorial, [&] { ++changes; });
  tutorial->SetCurrentState(AdoptionTutorial::HasFinishedArcade);
  tutorial->SetCurrentState(AdoptionTutorial::HasFinishedArcade);
  Play("see scene Town");
  EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace pelluna
