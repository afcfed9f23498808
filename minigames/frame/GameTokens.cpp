/*
 * Counts the player's game tokens from the inventory that the session's dock service returns.
 */
#include "minigames/frame/GameTokens.h"

#include "client/services/items/DockServices.h"
#include "client/session/SessionContext.h"
#include "protocol/components/BaseController.h"
#include "protocol/model/items/PlxPlayerItem.h"

namespace pelluna {

Promise<int> GameTokens::Count() {
  int count = 0;
  const auto dock = BaseController::GetSessionContext()->GetService<DockServices>();
  // Tokens may lie in several stacks: stacks of 3 and 2 give 5, and no stack gives 0.
  for (const auto& stack : co_await dock->GetInventoryByItemId(kItem)) count += stack->quantity;
  co_return count;
}

}  // namespace pelluna
