#pragma once

#include <functional>

#include "minigames/adventure/AbsGameListener.h"

namespace pelluna {
class AlphaGroup;
class Image;
class Label;
class ScreenFade;
}  // namespace pelluna

namespace pelluna::PinselAdventure {

/// The adventure's screens: the side panel, the bonus slider, the wind gauge, the popups and the full-screen fade
/// through which the game view chains its phases.
class GameUIController : public AbsGameListener {
 public:
  static void Describe(Type<GameUIController>& type);
  void OnCreate() override;
  void OnDestroy() override;
  void Initialize(GameController& game) override;
  /// Readies the in-game screen for a try.
  void Reset() override;

  void ShowInGame();
  void ShowStart();
  void ShowInstructions();
  void HideScreens();
  void UpdateLives();
  void UpdateScore();
  void UpdateSlider(float value);
  void OnWindChanged(float value);
  void ShowCurrentLevelPopup();
  void ShowAddScorePopup(int value);
  void ShowFinishPopup();
  void ShowGameOverPopup();
  /// Covers the screen and calls `atBlack`; the fade uncovers it again by itself.
  void FadeOut(std::function<void()> atBlack);
  bool IsFading() const;

  /// The play time as minutes and seconds.
  static std::string TimerText(float seconds);
  static std::string FinishText(int bonus);

 private:
  Routine FadeImage(float delay, bool fadeIn, Weak<AlphaGroup> target, float duration, bool hideAfter);
  Routine PlayTime();
  void Show(const Weak<AlphaGroup>& group, float alpha);

  std::vector<Weak<SceneObject>> m_screens;
  Weak<Image> m_bonusSlider;
  Weak<AlphaGroup> m_gameOverGroup;
  Weak<Label> m_finishText;
  Weak<AlphaGroup> m_finishGroup;
  Weak<Label> m_levelText;
  Weak<AlphaGroup> m_levelGroup;
  Weak<Label> m_livesCount;
  Weak<Label> m_scorePointText;
  Weak<AlphaGroup> m_scorePointGroup;
  Weak<Image> m_windGauge;
  Weak<Label> m_leftLevelText, m_leftScoreText, m_leftTimerText, m_leftVedoVuruText;
  Weak<ScreenFade> m_fade;
  std::vector<Weak<SceneObject>> m_debugElements;
  RoutineHandle m_scoreRoutine;
  std::function<void()> atBlack;
};

}  // namespace pelluna::PinselAdventure
