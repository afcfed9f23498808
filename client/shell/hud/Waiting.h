#pragma once

#include "client/shell/hud/GUIElement.h"
#include "core/collections/List.h"
#include "protocol/components/BaseController.h"
#include "world/quests/framework/IQuestView.h"

namespace pelluna {

class Label;
class RawPicture;
struct RuledAssetSet;

/// The panel of a group quest while its players gather.
class Waiting : public BaseController, public IQuestView {
 public:
  static void Describe(Type<Waiting>& type);

  void Initialize(const Weak<QuestController>& controller, bool isNew) override;
  Weak<QuestController> GetQuestController() const override;

  /// Takes the limits from the quest's unlock awards and marks the player as busy. Without a time limit, it closes.
  void ShowRules(const List<Ref<RuledAssetSet>>& unlockAwards);
  void ShowJoined(int count);

  void OnDestroy() override;

 private:
  Weak<Label> minToPlay;
  Weak<Label> joinedText;
  Weak<Label> totalText;
  Weak<Label> waitingText;
  Weak<RawPicture> logo;
  int maxPlayers = 0;
  int minPlayersToPlay = 0;
  int joined = 0;
  PermissionSet hiddenVehicleButton;
};

}  // namespace pelluna
