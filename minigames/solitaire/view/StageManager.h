#pragma once

#include <vector>

#include "engine/assets/TextAsset.h"
#include "minigames/common/SoundSheduler.h"
#include "minigames/frame/GameView.h"
#include "minigames/frame/IScoreData.h"
#include "minigames/solitaire/model/ManagerLogic.h"

namespace pelluna {
class Label;
}

namespace pelluna::Solitaire {

/// The three-peaks game's view: it shows the run of `logic`, turns taps on the cards, the stock and the buttons into
/// its plays, and reports the run when it ends.
class StageManager : public GameView, public IScoreData, private ManagerEvents {
 public:
  static void Describe(Type<StageManager>& type);
  void Initialize(const Ref<GameStartUpData>& data) override;
  void OnCreate() override;
  void Start() override;
  void Update() override;

  void Tap(int position);
  void DrawCard();
  void UndoMove();
  void ShowHint();
  /// Deals the same cards again.
  void RestartDeal();
  void QuitGame();

  int GetScore(PlxOID) const override { return logic.Score(); }
  int GetLevel() const override { return logic.Level(); }
  int GetExit() const override { return logic.ExitCode(); }
  int GetDifficulty() const override { return 0; }

  ManagerLogic logic{*this, {}, 0};

 private:
  void OnDealt() override { ShowBoard(); }
  void OnPlayed(int position, int points) override;
  void OnReturned(int) override { ShowBoard(); }
  void OnTurned(int, bool) override { ShowBoard(); }
  void OnDrawn() override;
  void OnDrawUndone() override { ShowBoard(); }
  void OnRefused(int position) override;
  void OnScoreChanged(int score) override;
  void OnLevelChanged(int level) override;
  void OnTimeShown(int seconds) override;
  void OnMovesChanged(int moves) override;
  void OnHintBlink(int position) override;
  void OnNextDealBanner() override;
  void OnGameOverText(const std::string& text) override;
  void OnExit() override;

  void ShowBoard();
  void ShowCard(const Weak<SceneObject>& object, const Card* card, bool faceUp);
  void PlaySound(const char* name);
  void LoadDeals();

  Weak<SceneObject> board, waste, stock, gameOverText, nextRound, playArea, hint;
  Weak<Label> levelText, timeText, scoreText, movesText, cashText, stockCount;
  Weak<SoundSheduler> sounds;
  std::vector<Ref<TextAsset>> deals;
  /// Seconds that the hint marker and the banner still show.
  float hintLeft = 0, bannerLeft = 0;
  int hintPosition = -2;
};

}  // namespace pelluna::Solitaire
