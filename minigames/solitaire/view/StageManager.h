#pragma once

#include <vector>

#include "engine/assets/TextAsset.h"
#include "minigames/common/SoundSheduler.h"
#include "minigames/frame/GameView.h"
#include "minigames/frame/IScoreData.h"
#include "minigames/solitaire/model/CardMotion.h"
#include "minigames/solitaire/model/ClearRow.h"
#include "minigames/solitaire/model/ManagerLogic.h"

namespace pelluna {
class ArcadePet;
class Canvas;
class Control;
class Label;
class LevelHud;
class ParticleSystem;
class Sprite;
}  // namespace pelluna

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

  /// The player touched the table or a control: the hint's marker goes.
  void OnClickAnywhere();
  void Tap(int position);
  /// The stock: its top card goes onto the waste.
  void OnPressMoveCard();
  void OnUndoPressed();
  void OnHintsPressed();
  /// Deals the same cards again.
  void OnRestartPressed();
  void QuitGame();
  const Weak<class PopUpManager>& PopUps() const { return popUpManager; }
  /// The deal is still being laid out: the cards take no play, and a draw waits for the first waste card.
  bool Dealing() const { return wasteHeld; }
  /// Opens the new-game list, or closes it when it is open.
  void OnNewPressed();
  /// A new game: a random shuffle, or a winning deal; the run starts again unless the deal was won.
  void OnNewGamePressed(bool random);

  int GetScore(PlxOID) const override;
  int GetLevel() const override { return logic.Level(); }
  int GetExit() const override { return logic.ExitCode(); }
  int GetDifficulty() const override { return 0; }

  /// Paints a card object: its face, or its back, or hides it for no card.
  static void ShowCard(const Weak<SceneObject>& object, const Card* card, bool faceUp);

  ManagerLogic logic{*this, {}, 0};

 private:
  void OnDealt() override;
  void OnPlayed(int position, int points) override;
  void OnReturned(int position) override;
  void OnTurned(int position, bool faceUp) override;
  void OnDrawn() override;
  void OnDrawUndone() override;
  void OnRefused(int position) override;
  void OnShake(int position) override;
  void OnMissedMove(int position) override;
  void OnPetReaction(bool positive) override;
  void OnScorePopUp(int position, int points) override { clearRow.ClearRowEffect(points, position); }
  void OnCardDance(std::function<void()> done) override;
  void OnScoreChanged(int score) override;
  void OnLevelChanged(int level) override;
  void OnTimeShown(int seconds) override;
  void OnMovesChanged(int moves) override;
  void OnHintBlink(int position) override;
  void OnNextDealBanner() override;
  void OnGameOverText(const std::string& text) override;
  void OnExit() override;

  void ShowBoard();
  Weak<SceneObject> CardAt(int position) const;
  Weak<class CardItem> CardItemAt(int position) const;
  /// Where an object of the table lies in the flyer's parent.
  Vector3 PlaceOf(const Weak<SceneObject>& object) const;
  /// Shows a card gliding from one object of the table to another.
  void Glide(const Weak<SceneObject>& from, const Weak<SceneObject>& to, const Card* card, bool faceUp,
             SmoothMovementManager::Speed speed);
  void ShowScorePop(const ClearRow::EffectPosition& effect);

  void PlaySound(const char* name);
  void LoadDeals();
  /// Turns the stock's top card onto the waste, with its sounds.
  void DrawNow();
  /// Shows the deal's first waste card once the deal is laid out.
  void TurnFirstWasteCard();
  /// A tenth of a second later, shakes the last card of the peaks that fits `wasteCard`, with the hint's marker when
  /// `marked`.
  void ShakeHintCard(const Card& wasteCard, bool marked);

  Weak<SceneObject> board, waste, stock, gameOverText, nextRound, playArea, hint, flyer, scorePop;
  Weak<Label> scorePopText;
  /// The star bursts that can play at the same time.
  std::vector<Weak<ParticleSystem>> particleEffects;
  Ref<Sprite> bigStar, smallStar;
  Weak<ArcadePet> arcadePet;
  Weak<class DanceIniter> dance;
  Weak<class PopUpManager> popUpManager;
  Weak<class PopUpWindow> newGameList;
  bool playClicked = false, firstDeal = true;
  /// Shown for a while when the hint button finds nothing to play.
  std::vector<Weak<SceneObject>> noHintDetectedObjs;
  float noHintLeft = 0;
  ClearRow clearRow;
  CurveMove flight;
  float spin = 0;
  /// Smoothing times of the glides: deal, deck, move, undo, hint, and the rest.
  std::vector<float> speeds{0.05f, 0.05f, 0.05f, 0.06f, 0.08f, 0.05f, 0.05f, 0.05f, 0.05f};
  SmoothMovementManager movement{speeds};
  Weak<Label> timeText, stockCount;
  /// The level, the moves, and the score with its cash.
  Weak<LevelHud> hud;
  /// What the HUD shows over the table: its counters, banners, lists and the quit button. They go when the game ends.
  std::vector<Weak<SceneObject>> hudGameObjects;
  /// The table's backdrop, which the end screen takes at order 0.
  Weak<Canvas> backgroundCanvas;
  Weak<SoundSheduler> sounds;
  std::vector<Ref<TextAsset>> deals;
  Ref<TextAsset> oneCardDeals;
  /// The buttons of the game's actions, which take no press while a deal is laid out.
  std::vector<Weak<Control>> buttonsAction;
  /// Seconds that the hint marker and the banner still show, and that the deal still holds the buttons.
  float hintLeft = 0, bannerLeft = 0, dealLeft = 0;
  int hintPosition = -2;
  /// A played card settles for 0.2 s: meanwhile the cards take no tap (`cardMoving`) and a draw waits
  /// (`clickMoveCard` off), as it also does for 0.02 s after a draw. A draw asked for meanwhile (`drawingCard`) is
  /// made once, as soon as the table has settled; another request while it waits is ignored.
  bool cardMoving = false, clickMoveCard = true, drawingCard = false;
  /// The deal is being laid out: the waste shows no card yet, its first one still counts with the stock, the cards take
  /// no play, and a draw waits until the first waste card has turned over.
  bool wasteHeld = false;
  /// Counts the glides, so that a late step of one leaves the next alone.
  int glides = 0;
  /// Where the gliding card goes, which shows what lies under it until it lands.
  Weak<SceneObject> awaited;
};

}  // namespace pelluna::Solitaire
