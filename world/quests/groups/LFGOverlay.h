#pragma once

#include "core/async/Promise.h"
#include "protocol/components/BaseController.h"
#include "world/quests/games/GameStartUpData.h"

namespace pelluna {

/// Shows while a two-player game looks for an opponent, and loads the game when one is found.
class LFGOverlay final : public BaseController {
 public:
  static void Describe(Type<LFGOverlay>& type);

  /// Joins the queue. `cancelled` runs when the player has left it again.
  void SetData(const Ref<GameStartUpData>& data, const CallbackDelegate<>& cancelled);
  Promise<> LeaveQueue();

  void OnEnable() override;
  void OnDestroy() override;

 private:
  Promise<> LoadGame();
  void PausePetRequests(bool paused);

  Ref<GameStartUpData> gameStartupData;
  CallbackDelegate<> onCancel;
};

}  // namespace pelluna
