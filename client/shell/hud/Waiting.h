#pragma once

#include "client/shell/hud/GUIElement.h"
#include "client/shell/nodes/IQuestView.h"
#include "core/async/Promise.h"
#include "core/collections/List.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

class Label;
class MultiplayerQuestController;
class RawPicture;
struct RuledAssetSet;

/// The panel of a group quest while its players gather.
class Waiting : public BaseController, public IQuestView {
 public:
  static void Describe(Type<Waiting>& type);

  /// Shows the quest's picture and counts, and asks for its limits. Without a quest, it closes.
  void Initialize(const Weak<QuestController>& controller, bool isNew) override;
  Weak<QuestController> GetQuestController() const override;

  /// Takes the limits from the quest's unlock awards and marks the player as busy. Without a time limit, it closes.
  void ShowRules(const List<Ref<RuledAssetSet>>& unlockAwards);
  void ShowJoined(int count);

  void OnDestroy() override;

 private:
  Promise<> LoadRules(Weak<QuestController> quest);
  void RefreshCounts();

  Weak<Label> minToPlay;
  Weak<Label> joinedText;
  Weak<Label> totalText;
  Weak<Label> waitingText;
  Weak<RawPicture> logo;
  /// None for a quest that players do not share.
  Weak<MultiplayerQuestController> controller;
  int maxPlayers = 0;
  int minPlayersToPlay = 0;
  int joined = 0;
  PermissionSet hiddenVehicleButton;
};

}  // namespace pelluna
