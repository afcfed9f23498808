#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/math/Color.h"
#include "core/math/Random.h"
#include "engine/scene/Component.h"
#include "minigames/common/ButtonComponent.h"
#include "minigames/common/ScreenFade.h"

namespace pelluna {
class ArcadePet;
class Image;
class Label;
class OneShown;
}  // namespace pelluna

namespace pelluna::StarPlunder {

class Space;
struct Tuning;

/// The full-screen fade that darkens the game before it is left.
class OverlayAnimator : public ScreenFade {
 public:
  static void Describe(Type<OverlayAnimator>& type);
  /// `onComplete` is called once the screen is dark.
  void FadeIn(CallbackDelegate<> onComplete) { StartBlackout(std::move(onComplete)); }
};

/// The first screen: Play, the instructions and the way back to the arcade.
class StartScreen : public Component {
 public:
  static void Describe(Type<StartScreen>& type);

  void ShowStartButtonsMenu();
  void ShowInstructionsMenu();
  void ShowStartButtons();
  /// Darkens the screen and then leaves the game for the arcade.
  void Arcade();

 private:
  Weak<SceneObject> startButtonsMenu, startButtons, instructionsMenu;
  Weak<Space> space;
  Weak<OverlayAnimator> overlay;
};

/// Opens the instructions of the start screen.
class InstructionButton : public ButtonComponent {
 public:
  static void Describe(Type<InstructionButton>& type);
  void OnClick() override;

 private:
  Weak<StartScreen> startScreen;
};

/// Leads from the instructions back to the start screen's buttons.
class BackButton : public ButtonComponent {
 public:
  static void Describe(Type<BackButton>& type);
  void OnClick() override;

 private:
  Weak<StartScreen> startScreen;
};

/// The score, the currency it is worth and the speed icons at the top of the game.
class TopPanel : public Component {
 public:
  static void Describe(Type<TopPanel>& type);

  void SetScore(int value);
  String Money() const;
  void SetMoney(const String& value);
  /// Shows speed x`speed`, 1 to 4.
  void ShowXSpeed(int speed);
  int ShownSpeed() const { return shownSpeed; }

 private:
  Weak<Label> score, money;
  /// By speed, from x1.
  Weak<OneShown> speedIcons;
  /// The score's colour by speed, from x1.
  std::vector<Color> textColors;
  int shownSpeed = 1;
};

/// The running combo and a circle that fills over the time left to keep it.
class ComboPanel : public Component {
 public:
  static void Describe(Type<ComboPanel>& type);
  void Update() override;

  void SetCombo(int combo);
  void SetTime(float time);

 private:
  Weak<Label> comboText;
  Weak<Image> comboCircle;
  int _combo = 0;
  float _time = 0, _timer = 0;
};

/// The hint of the guided start. Once hidden it is not shown on later starts.
class Help : public Component {
 public:
  static void Describe(Type<Help>& type);

  void Update() override;

  void Show();
  void Hide();
  void Disable();

 private:
  /// Fades out over the second between its hiding and its disabling.
  void SetAlpha(float alpha);

  Weak<SceneObject> pcHelp, mobileHelp;
  float hiding = -1;
};

/// The banner of a medal reached by the score.
class MedalEffect : public Component {
 public:
  static void Describe(Type<MedalEffect>& type);

  void ShowMedal(const String& medal);
  void RemoveEffect();
  void Disable();
  bool IsShowing() const { return showing; }

 private:
  /// Each named as its medal.
  std::vector<Weak<SceneObject>> medals;
  Weak<Label> medalText;
  bool showing = false;
};

/// Floats up from where it was made: a label over the route.
class FloatingText : public Component {
 public:
  static void Describe(Type<FloatingText>& type);
  void Update() override;

 protected:
  /// World units a second.
  float rise = 0.8f;
};

/// The label of a combo over the route.
class ComboEffect : public FloatingText {
 public:
  static void Describe(Type<ComboEffect>& type);
  void SetCombo(int combo, int score, bool megaChain);

 private:
  Weak<Label> combo, score;
  /// Shown for a mega chain.
  Weak<SceneObject> mega;
};

/// The points of a bottle, over it, in the colour of the speed level.
class ScoreEffect : public FloatingText {
 public:
  static void Describe(Type<ScoreEffect>& type);
  void SetScore(int score, int speed);

 private:
  Weak<Label> txt;
  std::vector<Color> colors;
};

/// The banner of a new speed: it drops in, sounds once it rests, and tells when it has gone.
class SpeedXEffect : public Component {
 public:
  static void Describe(Type<SpeedXEffect>& type);
  void Update() override;

  void SetEffect(int x);
  void AnimationEnd();
  void SoundEffect();

  std::function<void()> effectEnd, soundEffect;

 private:
  Weak<Label> text;
  /// By speed, from x2 at the second entry.
  std::vector<Color> colors;
  /// When its sound comes and when it has gone, from its start.
  float soundAt = 0.65f, endAt = 1.6f;
  float time = -1;
  bool sounded = false;
};

/// Short effects over the route, each a hidden child object known by its name: a copy shows for a second.
class Effects : public Component {
 public:
  static void Describe(Type<Effects>& type);
  void addEffect(const String& name, Vector3 position, float rotation);

 private:
  std::vector<Weak<SceneObject>> effects;
};

/// The frame rate, smoothed and written once a second.
class FPSDisplay : public Component {
 public:
  static void Describe(Type<FPSDisplay>& type);
  void Update() override;
  /// One frame of `seconds` of game time that took `unscaledSeconds`.
  void Step(float seconds, float unscaledSeconds);
  /// The text for a frame time: the rate in whole frames a second.
  static std::string TextFor(float frameSeconds);

 private:
  Weak<Label> text;
  /// The smoothed frame time.
  float deltaTime = 0;
  float timer = 0;
};

/// The screen of play: it turns the game's changes into the panels, the banners, the sounds and the pet's reactions.
class IngameScreen : public Component {
 public:
  static void Describe(Type<IngameScreen>& type);
  void OnCreate() override;

  /// The medal that a shown score reaches on its way from `previous` to `shown`: the highest one passed, or none.
  static String MedalFor(int previous, int shown, const Tuning& constants);

  void ChangeVisualScoreListener();
  void ChangeComboListener();
  void ChangeComboTimerListener(float time);
  void ChangeSpeedXListener();
  void EndHelpListener() { HideHelp(); }
  void ShowHelp();
  void HideHelp();
  void UpdatePibi();
  void DisableTextEffects();
  /// The game has ended: the hint goes, the music fades, the hero cries out and the pet is dismayed; the end screen
  /// comes a second later.
  void EndGameListener();
  /// The end screen, with its sound and tune; the side panel goes.
  void EndGame();

 private:
  void SpeedChangeAnimationEnd();
  void SpeedUpSound();

  Weak<Space> space;
  Weak<Help> help;
  Weak<TopPanel> topPanel;
  Weak<MedalEffect> medalEffect;
  Weak<ComboPanel> comboPanel;
  Weak<SpeedXEffect> speedXEffect;
  Weak<SceneObject> sidePanel;
  /// Praise banners, each named as its word.
  std::vector<Weak<SceneObject>> speedXTextEffects;
  std::vector<std::vector<String>> textEffectsNames{{"cool", "great", "nice"}, {"awesome"}, {"epic"}};
  int _score = 0;
  Weak<ArcadePet> arcadePet;
  /// Draws the praise, apart from the route's own generator.
  Random praise{20260};
};

}  // namespace pelluna::StarPlunder
