/*
 * Lists a character's wire fields and announces changes of its script.
 */
#include "protocol/model/world/PlxNPC.h"

#include "protocol/codec/Wire.h"
#include "protocol/model/items/PlxPlayerItem.h"

namespace pelluna {

void PlxNPC::Fields(Wire& wire) {
  PlxRuleContainer::Fields(wire);
  wire(zoneId, spawnPoint, startQuestIds, relationshipPoints, friend_, ordinal, pnrCreatedDate, playerItem);
}

void PlxNPC::SetCurrentScript(Ref<PlxScript> script) {
  // Stored first, so a handler that calls CurrentScript gets the new script.
  currentScript = script;
  OnCurrentScriptChanged.Raise(script);
}

}  // namespace pelluna
