/*
 * Drives what the player sees around the route: menus, score and combo panels, banners, floating
 * labels and short effects. During play IngameScreen is the hub: its listeners read the run's
 * state through `space` and push it to the panels, keeping the score last shown to tell a medal
 * from a new start. The banners and the hint run on their own clocks, by Update or CallAfter, and
 * switch themselves off. References that are not required may be unset, and that part of the
 * display is then left out.
 */
#include "minigames/space/Screens.h"

#include <cmath>

#include "core/diagnostics/Log.h"
#include "engine/platform/StoredSettings.h"
#include "engine/scene/Time.h"
#include "engine/ui/canvas/AlphaGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "minigames/common/Banner.h"
#include "minigames/common/OneShown.h"
#include "minigames/common/ScreenFade.h"
#include "minigames/frame/ArcadePet.h"
#include "minigames/space/Space.h"

namespace pelluna::StarPlunder {

PELLUNA_COMPONENT(StartScreen);
PELLUNA_COMPONENT(TopPanel);
PELLUNA_COMPONENT(ComboPanel);
PELLUNA_COMPONENT(Help);
PELLUNA_COMPONENT(MedalEffect);
PELLUNA_COMPONENT(FloatingText);
PELLUNA_COMPONENT(ComboEffect);
PELLUNA_COMPONENT(ScoreEffect);
PELLUNA_COMPONENT(SpeedXEffect);
PELLUNA_COMPONENT(IngameScreen);
PELLUNA_COMPONENT(Effects);
PELLUNA_COMPONENT(FPSDisplay);
PELLUNA_COMPONENT(OverlayAnimator);
PELLUNA_COMPONENT(InstructionButton);
PELLUNA_COMPONENT(BackButton);

namespace {
// Skips an unset reference, so callers can pass optional scene objects without a test of their
// own.
void SetActive(const Weak<SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}
}  // namespace

// The frame rate.

void FPSDisplay::Describe(Type<FPSDisplay>& type) { type.Field("text", &FPSDisplay::text); }

// The wait between readings follows game time, but the measured frame is unscaled, so slowed play
// does not distort the rate.
void FPSDisplay::Update() { Step(Time::Delta(), Time::UnscaledDelta()); }

std::string FPSDisplay::TextFor(float frameSeconds) {
  // A frame of 0.02 seconds reads as 50 fps; zero or less reads as 0 instead of dividing by it.
  return fmt::format("{} fps", frameSeconds > 0 ? std::lround(1 / frameSeconds) : 0);
}

void FPSDisplay::Step(float seconds, float unscaledSeconds) {
  // The smoothing starts from the first frame's time, so that the first reading is not ten times the rate.
  if (deltaTime <= 0) deltaTime = unscaledSeconds;
  timer += seconds;
  // Goes on about once a second; the frames in between add to the timer but not to the average.
  if (timer <= 1) return;
  timer = 0;
  // Moves a tenth of the way to the current frame: from 0.020 with a frame of 0.030 it becomes
  // 0.021, shown as 48 fps.
  deltaTime += (unscaledSeconds - deltaTime) * 0.1f;
  const std::string shown = TextFor(deltaTime);
  if (text && text->Text() != shown) text->SetText(shown);
}

// The start screen.

void StartScreen::Describe(Type<StartScreen>& type) {
  using Self = StartScreen;
  type.Field("startButtonsMenu", &Self::startButtonsMenu).Field("startButtons", &Self::startButtons);
  type.Field("instructionsMenu", &Self::instructionsMenu).Field("space", &Self::space).Field("overlay", &Self::overlay);
  type.Operation("ShowStartButtonsMenu", &Self::ShowStartButtonsMenu);
  type.Operation("ShowInstructionsMenu", &Self::ShowInstructionsMenu);
  type.Operation("ShowStartButtons", &Self::ShowStartButtons).Operation("Arcade", &Self::Arcade);
  type.Required("space");
}

// The two menus are switched as a pair here and in ShowInstructionsMenu, so that one replaces the
// other.
void StartScreen::ShowStartButtonsMenu() {
  SetActive(startButtonsMenu, true);
  SetActive(instructionsMenu, false);
}

void StartScreen::ShowInstructionsMenu() {
  SetActive(startButtonsMenu, false);
  SetActive(instructionsMenu, true);
}

void StartScreen::ShowStartButtons() { SetActive(startButtons, true); }

void StartScreen::Arcade() {
  if (!space) return;
  // With no overlay to fade, the game is left at once.
  if (!overlay) return space->LeaveGame();
  overlay->FadeIn({this, [this] {
                     // Tested again, because the callback can run after the check above has gone
                     // stale.
                     if (space) space->LeaveGame();
                   }});
}

void OverlayAnimator::Describe(Type<OverlayAnimator>& type) {}

void InstructionButton::Describe(Type<InstructionButton>& type) {
  type.Field("startScreen", &InstructionButton::startScreen);
  type.Required("startScreen");
}

void InstructionButton::OnClick() {
  if (startScreen) startScreen->ShowInstructionsMenu();
}

void BackButton::Describe(Type<BackButton>& type) {
  type.Field("startScreen", &BackButton::startScreen);
  type.Required("startScreen");
}

void BackButton::OnClick() {
  if (startScreen) startScreen->ShowStartButtonsMenu();
}

// The top panel.

void TopPanel::Describe(Type<TopPanel>& type) {
  using Self = TopPanel;
  type.Field("score", &Self::score).Field("money", &Self::money).Field("speedIcons", &Self::speedIcons);
  type.Field("textColors", &Self::textColors);
  type.Required("score");
}

void TopPanel::SetScore(int value) {
  if (score) score->SetText(fmt::format("Score: {}", value));
}

// Without a money label this is empty, and SetMoney then does nothing either.
String TopPanel::Money() const { return money ? money->Text() : String(); }

void TopPanel::SetMoney(const String& value) {
  if (money) money->SetText(value);
}

void TopPanel::ShowXSpeed(int speed) {
  shownSpeed = speed;
  // Speeds count from 1 here, icons and colours from 0: speed 2 shows icon 1 and takes
  // textColors[1]. A speed past the end of the colours leaves the colour as it was.
  if (speedIcons) speedIcons->Show(speed - 1);
  if (score && speed >= 1 && speed <= static_cast<int>(textColors.size())) score->SetColor(textColors[speed - 1]);
}

// The combo panel.

void ComboPanel::Describe(Type<ComboPanel>& type) {
  type.Field("comboText", &ComboPanel::comboText).Field("comboCircle", &ComboPanel::comboCircle);
}

void ComboPanel::SetCombo(int combo) {
  _combo = combo;
  if (comboText) comboText->SetText(fmt::format("{} combo", combo));
  if (combo == 0) {
    // Sets the count to its end, which stops Update from filling the circle that is emptied here.
    _timer = _time;
    if (comboCircle) comboCircle->SetFill(0);
  }
}

void ComboPanel::SetTime(float time) {
  // The same time again leaves the running count alone; a different one starts it from zero.
  if (time == _time) return;
  _time = time;
  _timer = 0;
}

void ComboPanel::Update() {
  // Runs while a combo stands and its time is not up. With a time of 4 seconds, one second fills a
  // quarter of the circle, and the min keeps the last frame from passing full.
  if (!(_time > _timer) || _combo <= 0) return;
  _timer += Time::Delta();
  // A planet that does not turn gives an endless time, which never fills the circle.
  if (comboCircle) comboCircle->SetFill(std::isfinite(_time) ? std::min(1.0f, _timer / _time) : 0);
}

// The guided start's hint.

void Help::Describe(Type<Help>& type) {
  type.Field("pcHelp", &Help::pcHelp).Field("mobileHelp", &Help::mobileHelp);
  type.Operation("Disable", &Help::Disable);
}

void Help::Show() {
  // Drops a Disable still waiting from an earlier Hide, which would otherwise switch off the hint
  // just shown.
  CancelAllCalls();
  // A negative value means that no fade is running; Update then leaves the alpha alone.
  hiding = -1;
  SetAlpha(1);
  Object()->SetActive(true);
  SetActive(pcHelp, false);
  SetActive(mobileHelp, true);
}

void Help::Hide() {
  // Stored at once rather than after the fade, so it holds even if the fade is cut short.
  StoredSettings::SetInt("needHelp", 0);
  // From here it counts seconds, and the alpha is 1 minus that: 0.75 after a quarter of a second
  // and 0 after one, just when Disable is due.
  hiding = 0;
  CallAfter(1, &Help::Disable);
}

void Help::Update() {
  if (hiding < 0) return;
  hiding += Time::Delta();
  SetAlpha(std::max(0.0f, 1 - hiding));
}

// Also called directly when the game ends, with or without a fade running, so it resets the fade
// and the alpha itself.
void Help::Disable() {
  hiding = -1;
  Object()->SetActive(false);
  SetAlpha(1);
}

void Help::SetAlpha(float alpha) {
  if (const auto group = GetComponent<AlphaGroup>()) group->SetAlpha(alpha);
}

// The medal banner.

void MedalEffect::Describe(Type<MedalEffect>& type) {
  type.Field("medals", &MedalEffect::medals).Field("medalText", &MedalEffect::medalText);
  type.Operation("RemoveEffect", &MedalEffect::RemoveEffect).Operation("Disable", &MedalEffect::Disable);
}

void MedalEffect::ShowMedal(const String& medal) {
  // The calls of an earlier medal must go first. If one medal came at 0 seconds and the next at 3,
  // the first one's lift at 4 would take the second down after a single second.
  CancelAllCalls();
  // Medals are matched by object name, so the objects must bear the names that MedalFor returns,
  // such as "gold medal".
  for (const Weak<SceneObject>& each : medals) SetActive(each, each && each->Name() == medal);
  if (medalText) medalText->SetText(medal);
  Object()->SetActive(true);
  showing = true;
  if (const auto banner = GetComponent<Banner>()) banner->Drop();
  // The lift comes a second before the object is switched off, which leaves the banner time to
  // move away.
  CallAfter(4, &MedalEffect::RemoveEffect);
  CallAfter(5, &MedalEffect::Disable);
}

void MedalEffect::RemoveEffect() {
  // Both the timer and a new start can call this; the flag lets the banner lift once for each
  // showing.
  if (!std::exchange(showing, false)) return;
  if (const auto banner = GetComponent<Banner>()) banner->Lift();
}

void MedalEffect::Disable() {
  showing = false;
  Object()->SetActive(false);
}

// Labels over the route.

void FloatingText::Describe(Type<FloatingText>& type) { type.Field("rise", &FloatingText::rise); }

void FloatingText::Update() {
  Vector3 at = Object()->LocalPosition();
  // Scaled by the frame's time, so `rise` is a distance per second in the parent's space whatever
  // the frame rate.
  at.y += rise * Time::Delta();
  Object()->SetLocalPosition(at);
}

void ComboEffect::Describe(Type<ComboEffect>& type) {
  type.Field("combo", &ComboEffect::combo).Field("score", &ComboEffect::score).Field("mega", &ComboEffect::mega);
}

void ComboEffect::SetCombo(int value, int points, bool megaChain) {
  if (combo) combo->SetText(fmt::format("{} Combo", value));
  if (score) score->SetText(fmt::format("+{}", points));
  SetActive(mega, megaChain);
}

void ScoreEffect::Describe(Type<ScoreEffect>& type) {
  type.Field("txt", &ScoreEffect::txt).Field("colors", &ScoreEffect::colors);
}

void ScoreEffect::SetScore(int points, int speed) {
  if (!txt) return;
  txt->SetText(fmt::format("+{}", points));
  // The speed is used as the index itself, counting from 0, unlike SpeedXEffect::SetEffect and
  // TopPanel::ShowXSpeed, which count from 1.
  if (speed >= 0 && speed < static_cast<int>(colors.size())) txt->SetColor(colors[speed]);
}

// The speed-up banner.

void SpeedXEffect::Describe(Type<SpeedXEffect>& type) {
  using Self = SpeedXEffect;
  type.Field("text", &Self::text).Field("colors", &Self::colors);
  type.Field("soundAt", &Self::soundAt).Field("endAt", &Self::endAt);
  type.Operation("AnimationEnd", &Self::AnimationEnd).Operation("SoundEffect", &Self::SoundEffect);
}

// Starts the banner, or starts it over if it is running. Both callbacks should be set by the time
// they fall due; an unset one is skipped.
void SpeedXEffect::SetEffect(int x) {
  Object()->SetActive(true);
  if (text) {
    text->SetText(fmt::format("x{}", x));
    if (x >= 1 && x <= static_cast<int>(colors.size())) text->SetColor(colors[x - 1]);
  }
  if (const auto banner = GetComponent<Banner>()) banner->Drop();
  // Zero sets Update going; a negative time means that the banner is idle.
  time = 0;
  sounded = false;
}

void SpeedXEffect::Update() {
  if (time < 0) return;
  time += Time::Delta();
  if (!sounded && time >= soundAt) {
    sounded = true;
    SoundEffect();
  }
  if (time >= endAt) {
    // Set before the call, so that a callback that starts the banner again does not have its fresh
    // time overwritten.
    time = -1;
    AnimationEnd();
  }
}

void SpeedXEffect::AnimationEnd() {
  Object()->SetActive(false);
  // The callback is taken out before it is called: it runs once, and may itself set a new one
  // without losing it.
  if (const auto call = std::exchange(effectEnd, nullptr)) call();
}

void SpeedXEffect::SoundEffect() {
  if (const auto call = std::exchange(soundEffect, nullptr)) call();
}

// Effects over the route.

void Effects::Describe(Type<Effects>& type) { type.Field("effects", &Effects::effects); }

// The listed objects serve as models, found by name. The first match is copied under this object
// and the copy goes after a second; an unknown name is logged and shows nothing.
void Effects::addEffect(const String& name, Vector3 position, float rotation) {
  for (const Weak<SceneObject>& each : effects) {
    if (!each || each->Name() != name) continue;
    const Weak<SceneObject> copy = Instantiate(each, Object());
    // The position is in world space, while the rotation set next is relative to this object.
    copy->SetPosition(position);
    copy->SetLocalRotation(Quaternion::Euler(0, 0, rotation));
    // The model may be switched off in the scene, so the copy is switched on explicitly.
    copy->SetActive(true);
    Destroy(copy, 1);
    return;
  }
  Log::Error("Can't find effect {}", name);
}

// The screen of play.

void IngameScreen::Describe(Type<IngameScreen>& type) {
  using Self = IngameScreen;
  type.Field("space", &Self::space).Field("help", &Self::help).Field("topPanel", &Self::topPanel);
  type.Field("medalEffect", &Self::medalEffect).Field("comboPanel", &Self::comboPanel);
  type.Field("speedXEffect", &Self::speedXEffect).Field("sidePanel", &Self::sidePanel);
  type.Field("speedXTextEffects", &Self::speedXTextEffects);
  type.Operation("DisableTextEffects", &Self::DisableTextEffects);
  type.Required("space", "topPanel", "comboPanel");
}

void IngameScreen::OnCreate() { arcadePet = Object()->AddComponent<ArcadePet>(); }

// A medal is due when the score passes its threshold between two readings. The highest is tested
// first: with bronze at 100 and silver at 200, a jump from 90 to 250 gives silver alone. A falling
// score gives none, as it cannot start below a threshold and end at or above it.
String IngameScreen::MedalFor(int previous, int shown, const Tuning& constants) {
  if (previous < constants.SCORE_GOLD_MEDAL && constants.SCORE_GOLD_MEDAL <= shown) return "gold medal";
  if (previous < constants.SCORE_SILVER_MEDAL && constants.SCORE_SILVER_MEDAL <= shown) return "silver medal";
  if (previous < constants.SCORE_BRONZE_MEDAL && constants.SCORE_BRONZE_MEDAL <= shown) return "bronze medal";
  return {};
}

void IngameScreen::ChangeVisualScoreListener() {
  const int v = space->Run().VisualScore(), p = _score;
  // Has to be worked out against the old score, before _score is overwritten below.
  const String medal = MedalFor(p, v, space->Run().Generator().constants());
  // A new start puts the shown score back to 0, and takes any medal banner down.
  if (medal.IsEmpty() && v < p && medalEffect) medalEffect->RemoveEffect();
  if (!medal.IsEmpty()) {
    if (medalEffect) medalEffect->ShowMedal(medal);
    if (SoundSheduler* sounds = space->Sounds()) sounds->PlaySound("SoundMedalGame");
    if (arcadePet) arcadePet->PetPositiveReaction();
  }
  // Must precede UpdatePibi, which works out the cash from _score.
  _score = v;
  topPanel->SetScore(v);
  UpdatePibi();
}

void IngameScreen::UpdatePibi() {
  const String cash = fmt::format("{}", space->CalculateCashForPoints(_score));
  // The label is touched only when its text would change, though the score may change far more
  // often than the cash.
  if (topPanel->Money() != cash) topPanel->SetMoney(cash);
}

void IngameScreen::ChangeComboListener() { comboPanel->SetCombo(space->Run().ComboCount()); }

void IngameScreen::ChangeComboTimerListener(float time) { comboPanel->SetTime(time); }

void IngameScreen::ChangeSpeedXListener() {
  // The run counts speeds from 0 and the display from 1. Level 1 therefore shows "x2" and draws
  // its praise from textEffectsNames[0].
  const int s = space->Run().SpeedGame();
  if (s == 0) {
    // Level 0 is the plain speed, so the panel is set straight away, with no banner, sound or
    // praise.
    topPanel->ShowXSpeed(1);
    topPanel->SetScore(_score);
    UpdatePibi();
    return;
  }
  if (speedXEffect) {
    // The callbacks are in place before the banner starts; the panel's speed changes when the
    // banner ends, not now.
    speedXEffect->effectEnd = [this] { SpeedChangeAnimationEnd(); };
    speedXEffect->soundEffect = [this] { SpeedUpSound(); };
    speedXEffect->SetEffect(s + 1);
  } else {
    // With no banner to wait for, the panel changes at once.
    SpeedChangeAnimationEnd();
  }
  if (SoundSheduler* sounds = space->Sounds()) sounds->PlaySound("Soundx2Down");
  // Levels beyond the list, or with an empty list of names, get no praise; the test for empty also
  // keeps Next from being asked to pick out of nothing.
  if (s - 1 < static_cast<int>(textEffectsNames.size()) && !textEffectsNames[s - 1].empty()) {
    const auto& names = textEffectsNames[s - 1];
    const String& name = names[static_cast<size_t>(praise.Next(static_cast<int>(names.size())))];
    for (const Weak<SceneObject>& banner : speedXTextEffects)
      if (banner && banner->Name() == name) {
        banner->SetActive(true);
        if ((name == "epic" || name == "awesome") && arcadePet) arcadePet->PetPositiveReaction();
      }
  }
  CallAfter(3, &IngameScreen::DisableTextEffects);
}

// Reads the speed when the banner ends, so the panel shows the level of that moment, not the one
// the banner announced.
void IngameScreen::SpeedChangeAnimationEnd() { topPanel->ShowXSpeed(space->Run().SpeedGame() + 1); }

void IngameScreen::SpeedUpSound() {
  if (SoundSheduler* sounds = space->Sounds()) sounds->PlaySound("Soundx2Up");
}

void IngameScreen::DisableTextEffects() {
  // Clears the whole list, so nobody has to remember which banner was shown.
  for (const Weak<SceneObject>& banner : speedXTextEffects) SetActive(banner, false);
}

// The hint and the gameplay music stop immediately, while the score screen waits a second in
// EndGame, leaving room for the voice and the pet's reaction.
void IngameScreen::EndGameListener() {
  if (help) help->Disable();
  if (SoundSheduler* sounds = space->Sounds()) {
    sounds->StopSound("MusicGameplay", false);
    sounds->PlaySound("VoiceDeath");
  }
  if (arcadePet) arcadePet->PetAnimationAccent(AnimationAccent::OhNo);
  CallAfter(1, &IngameScreen::EndGame);
}

void IngameScreen::EndGame() {
  if (SoundSheduler* sounds = space->Sounds()) {
    sounds->PlaySound("Window");
    sounds->PlayMusic("MusicScore");
  }
  space->ShowGameOverScreen(space.Get());
  SetActive(sidePanel, false);
}

void IngameScreen::ShowHelp() {
  if (help) help->Show();
}

void IngameScreen::HideHelp() {
  if (help) help->Hide();
}

}  // namespace pelluna::StarPlunder
