#pragma once

#include "client/shell/nodes/NodeController.h"
#include "core/diagnostics/Failure.h"
#include "core/text/Enum.h"
#include "protocol/model/awards/PlxQuestAwardElement.h"

namespace pelluna {

struct RuleData;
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

  /// A window in which one of the objects is chosen.
  static Promise<Weak<AwardController>> Instantiate(const List<Ref<RuleData>>& choices, AwardDisplayType windowType) {
    NotBuiltYet("award windows");
    return Promise<Weak<AwardController>>::Resolved(nullptr);
  }

  /// Runs when the player has chosen.
  CallbackDelegate<Ref<RuleData>> selectionDelegate;
  /// Runs when the player claims the awards.
  CallbackDelegate<> callbackDelegate;
};

}  // namespace pelluna
