#pragma once

#include "client/shell/nodes/NodeController.h"
#include "core/diagnostics/Failure.h"
#include "core/text/Enum.h"
#include "protocol/model/awards/PlxQuestAwardElement.h"

namespace pelluna {

/// The window that shows what the player has been awarded.
class AwardController : public NodeController {
 public:
  PELLUNA_ENUM(AwardDisplayType, Default, FamilyScore, Trophy, GameOver, PickItem, Challenge, FortuneTeller, BloomRush,
               ForcedDisplay, FarmersPlot, FrostRush = 11, Season, FarmersCompetition, Multiple, Trading, BakeBattle,
               NPCEvent);

  static Weak<AwardController> Instantiate(const List<Ref<PlxQuestAwardElement>>& elements, AwardDisplayType windowType,
                                           PlxOID playerQuestId = {}, const String& optionalText = {},
                                           const List<Ref<PlxAsset>>& background = {}, bool appendToQueue = true) {
    NotBuiltYet("award windows");
    return nullptr;
  }

  /// Runs when the player claims the awards.
  CallbackDelegate<> callbackDelegate;
};

}  // namespace pelluna
