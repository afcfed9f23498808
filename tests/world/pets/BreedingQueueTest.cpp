#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/quests/PlxPlayerQuest.h"
#include "tests/client/online/OnlineFixture.h"
#include "world/pets/breeding/BreedingUiController.h"
#include "world/quests/groups/PartyQuestController.h"
#include "world/social/parties/QueueDetailsController.h"
#include "world/social/popins/PopInsController.h"

namespace pelluna {
namespace {

class BreedingQueue : public OnlineFixture {};

// Each time the party's line grows the player's own place is told again: the last pop-in that told it slides away, and
// the pop-ins behind it still come in their turn.
TEST_F(BreedingQueue, ThePlaceInLineToldAgainSlidesTheLastPopInAwayAndTheQueueGoesOn) {
  const auto popIns = SceneObject::Create("PopIns")->AddComponent<PopInsController>();
  driver.Step();
  const auto screenObject = SceneObject::Create("Screen");
  screenObject->SetActive(false);
  const auto screen = screenObject->AddComponent<BreedingUiController>();
  const auto partyObject = SceneObject::Create("Party");
  partyObject->SetActive(false);
  screen->queueingContext = partyObject->AddComponent<QueueDetailsController>();
  const auto instanceObject = SceneObject::Create("Instance");
  instanceObject->SetActive(false);
  const auto mine = instanceObject->AddComponent<PartyQuestController>();
  mine->playerQuest = New<PlxPlayerQuest>();
  mine->playerQuest->ownerId = ada->oid;

  screen->OnInstanceAdded(mine);
  ASSERT_EQ(popIns->Queued().Count(), 1);
  const Weak<SceneObject> first = popIns->Queued()[0];
  screen->OnInstanceAdded(mine);
  ASSERT_EQ(popIns->Queued().Count(), 2);
  // The first leaves at its check two seconds after it came, and the second has had its whole time four seconds later.
  driver.Advance(3);
  EXPECT_FALSE(first);
  driver.Advance(5);
  EXPECT_TRUE(popIns->Queued().IsEmpty());

  DestroyNow(screenObject);
  DestroyNow(partyObject);
  DestroyNow(instanceObject);
  DestroyNow(popIns->Object());
}

}  // namespace
}  // namespace pelluna
