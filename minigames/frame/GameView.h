#pragma once

#include "core/async/Promise.h"
#include "minigames/frame/GameHost.h"
#include "protocol/components/BaseController.h"
#include "world/quests/games/IGameView.h"
#include "world/quests/games/IScoreData.h"

namespace pelluna {

struct GameEndStateObject;

/// The main component of a mini-game; see docs/adding-a-game.md. A game ends once: any later end is ignored.
class GameView : public BaseController, public IGameView, public IGameExit {
 public:
  // How a game ended.
  static constexpr int LOSE_GAME = GameExit::LOSE_GAME;
  static constexpr int QUIT_GAME = GameExit::QUIT_GAME;
  static constexpr int WIN_GAME = GameExit::WIN_GAME;
  static constexpr int OPPONENT_DISCONNECTED = GameExit::OPPONENT_DISCONNECTED;

  /// `LeaveGame`, for a scene's leave button: every game has one, whether or not it overrides the way out.
  static void Describe(Type<GameView>& type);

  /// The loader calls this when the scene is there. An override calls this one first. Unless the game has a host
  /// already, its quest hosts it.
  void Initialize(const Ref<GameStartUpData>& data) override;
  /// An override calls this one. However the game is left, the world's gravity, time and sound are as they were
  /// before the first game's view came (a replay shares that), once the last one goes.
  void OnDestroy() override;

  GameView();
  ~GameView() override;
  GameView(const GameView&) = delete;
  GameView& operator=(const GameView&) = delete;

  /// Lets another host run the game, as a game's tests do. Before Initialize.
  void HostWith(Ref<GameHost> other) { host = std::move(other); }
  /// What the game asks of the frame. Throws while it has none.
  GameHost& Host() const { return *host; }
  bool HasHost() const { return static_cast<bool>(host); }

  /// 0 until it is initialised.
  int CalculateCashForPoints(int score) const;
  /// Reports the game, and shows the end screen.
  void ShowGameOverScreen(const Ref<IScoreData>& data);
  /// Reports the game, and takes the player back to the world.
  Promise<Ref<GameEndStateObject>> GameOverWithoutScreen(Ref<IScoreData> data = nullptr);
  void LeaveGame() override { GameOverWithoutScreen(); }
  /// Whether the game has been reported, with or without an end screen.
  bool GameFinished() const { return gameFinished; }

  Ref<GameStartUpData> startUpData;

 protected:
  /// Shows the end screen of a play that was reported without one, as ShowGameOverScreen would have: once, and
  /// only if the game has not ended otherwise.
  void ShowEndScreenOf(Ref<GameEndStateObject> endState);

  /// Whether the pet's thoughts and the world's timed events rest during the game.
  bool allowDisableEvents = true;

 private:
  Promise<Ref<GameEndStateObject>> Report(Ref<IScoreData> data);
  void ShowEndScreen(Ref<GameEndStateObject> endState);
  void OnReportFailed();
  void EnableThoughts(bool enable);

  void LetGoOfWorld();

  Ref<GameHost> host;
  bool gameFinished = false;
  bool holdsWorld = false;
};

}  // namespace pelluna
