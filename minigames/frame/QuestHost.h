#pragma once

#include <optional>

#include "minigames/frame/GameHost.h"

namespace pelluna {

class GameStartUpData;
class GameView;

/// Hosts a game in the client: its quest takes the report and knows the plays, the end screens offer a replay, and
/// the game's exit leads back to the seat. Every play has a host of its own.
class QuestHost final : public GameHost {
 public:
  QuestHost(Ref<GameStartUpData> startUpData, const Weak<GameView>& view);

  int CashForPoints(int points) override;
  Promise<Awards> Report(Ref<IScoreData> score) override;
  void ShowEndScreen(Ref<GameEndStateObject> endState) override;
  void ReportFailed() override;
  bool IsMultiplayer() const override;

  int PlaysLeft() const override;
  bool IsTokenPlay() const override;
  Promise<int> Tokens() override;
  void Replay() override;

  void ReturnToWorld() override;

  bool Switch(const String& name) const override;
  void SetSwitch(const String& name, bool on) override;

  int64_t Seed() override;
  Ref<PlxPlayerAvatar> Pet() const override;
  Promise<List<Ref<PlxPlayerAvatar>>> Pets() override;
  Promise<String> Configuration() override;

 private:
  Ref<GameStartUpData> startUpData;
  Weak<GameView> view;
  std::optional<int64_t> seed;
};

}  // namespace pelluna
