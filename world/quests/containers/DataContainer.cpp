#include "world/quests/containers/DataContainer.h"

#include "core/diagnostics/Failure.h"

namespace pelluna {

PELLUNA_COMPONENT(DataContainer);
PELLUNA_COMPONENT(EmojiDockDataContainer);

void EmojiDockDataContainer::RemoveFromDock(const Ref<PlxPlayerQuestObject>&) { NotBuiltYet("the emoji dock"); }

}  // namespace pelluna
