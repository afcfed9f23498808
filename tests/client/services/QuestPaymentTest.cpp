/*
 * Checks that paying to complete a quest is rejected when the server reports no success and yields
 * 0 when it does. The handler echoes completePurchase as its success flag, so the last argument of
 * PayToComplete alone decides the outcome.
 */
#include "client/services/quests/PlayerQuestServices.h"
#include "protocol/messages/commands/stores/PlxPurchaseQuestSvc.h"
#include "tests/client/support/ServiceFixture.h"

namespace pelluna {
namespace {

using QuestPayment = ServiceFixture;

TEST_F(QuestPayment, ADeclinedOneIsRejectedAndAFreeOneIsNot) {
  server->On<PlxPurchaseQuestSvc>(
      [](const auto& request, auto& answer) { answer.isSuccessful = request.completePurchase; });
  const auto services = New<PlayerQuestServices>();
  const auto quest = WithId<PlxPlayerQuest>(IdOf(ObjectTypes::PLAYER_QUEST, 1));
  EXPECT_TRUE(Rejects(services->PayToComplete(quest, {}, 1, false)));
  EXPECT_EQ(Await(services->PayToComplete(quest, {}, 1, true)), 0);
}

}  // namespace
}  // namespace pelluna
