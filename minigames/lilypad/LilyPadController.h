#pragma once

#include <unordered_map>
#include <vector>

#include "minigames/frame/GameView.h"
#include "minigames/frame/IScoreData.h"
#include "minigames/lilypad/model/LilyPond.h"

namespace pelluna {
class AlphaGroup;
class AudioSource;
class Image;
class Label;
class Template;
}  // namespace pelluna

namespace pelluna::LilyPad {

class FollowFrog;

/// The lily-pad game's sound player: one source for each sound, set by the scene.
class LilyAudio : public Component {
 public:
  static void Describe(Type<LilyAudio>& type);
  void Update() override;

  void PlayMusic();
  /// Both loops fade to silence over two seconds and keep playing.
  void StopMusic();
  void PlayRandomFromList(const std::vector<Weak<AudioSource>>& list);
  void PadHit() { PlayRandomFromList(padHit); }
  static void PlaySound(const Weak<AudioSource>& source);
  void PlaySuperJump() { PlaySound(superJump); }
  void PlayGulp() { PlaySound(eatFly); }
  void PlayMulti() { PlaySound(swarmHit); }
  void PlayHazardHit() { PlaySound(hazardHit); }
  void PlaySplash() { PlaySound(splash); }
  void PlayShrink() { PlaySound(shrink); }
  void PlayBonus() { PlaySound(bonusHit); }
  void PlayReady() { PlaySound(ready); }
  void PlayGo() { PlaySound(go); }
  void PlayPowerJump() { PlaySound(powerJump); }
  /// Starts a fade of `source` toward `targetVolume`, one step a frame.
  void FadeSound(float targetVolume, const Weak<AudioSource>& source, float fadeTime);

  Weak<AudioSource> ambient, music, superJump, shrink, eatFly, splash, hazardHit, bonusHit, swarmHit, ready, go,
      powerJump;
  std::vector<Weak<AudioSource>> padHit;
  Random random{7};

 private:
  struct Fade {
    Weak<AudioSource> source;
    float target = 0, time = 1;
  };
  std::vector<Fade> fades;
};

/// The bars of a counted effect in the HUD, with their label.
class LilyFillBarIndicator : public Component {
 public:
  static void Describe(Type<LilyFillBarIndicator>& type);
  void SetText(const std::string& value);
  void FillFull();
  void SetFill(int count);
  /// Whether the indicator shows.
  bool Shown() const;

  std::vector<Weak<Image>> fillBarsList;
  Weak<Label> text;
  Weak<AlphaGroup> canvasGroup;
};

/// The lily-pad game's view: it shows the rows of `pond` as pads, starts the frog after "go", counts its landings
/// and pickups through the model, keeps the reeds going ahead of it and reports the game when it has sunk. Its tuning
/// values are its own fields, which the scene may replace.
class LilyPadController : public GameView, public IScoreData, public LilyTuning {
 public:
  static void Describe(Type<LilyPadController>& type);
  void Initialize(const Ref<GameStartUpData>& data) override;
  void OnCreate() override;
  void OnDestroy() override;
  void Update() override;

  void StartGame(bool isFinished);
  void ShowReady();
  void ShowGo();

  /// The frog landed on a pad.
  void HitPad();
  /// A pickup was taken: "coin", "bullseye", "bounce", "multi" or "shrink".
  void TriggerHit(const std::string& triggerType);
  /// The pad that the frog's next hop aims at.
  Weak<SceneObject> AcquireTarget();
  void SkipRow();
  void ReedCheck();
  void removeReeds(const Weak<SceneObject>& reeds);
  /// A pad that reached the wall behind the camera leaves play.
  void RemovePad(const Weak<SceneObject>& pad);
  bool IsActivePad(const Weak<SceneObject>& pad) const;

  void LilyGameOver();
  /// The quit button.
  void ExitGame();
  void StopGame() { pond.isGameOver = true; }

  int GetScore(PlxOID) const override;
  int GetLevel() const override { return pond.distance; }
  int GetExit() const override { return pond.ExitCode(); }
  int GetDifficulty() const override { return 0; }

  LilyPond& Model() { return pond; }
  /// The pad shown for the model's pad `id`, if it is still in the pond.
  Weak<SceneObject> PadObject(int id) const;
  /// Where a good player points to land the next hop on the aimed pad, away from its spike.
  float AimX() const;
  const Weak<SceneObject>& FrogObject() const { return frog; }
  bool readyToStart = false;
  bool isFrogStarted = false;

 private:
  void ShowRows();
  void ShowCounters();
  void ShowShrink();
  void ShowMultiplier();
  void TweenPads(float scale);
  Ref<Template> TemplateOf(Pad pad) const;

  LilyPond pond;
  Weak<SceneObject> camera, ready, go, instructions, frogSpawnPoint, shrinkPanel, multiText;
  Weak<Label> distanceText, scoreText, multiLabel, cashText, shrinkText;
  Weak<LilyFillBarIndicator> scoreMultiplierUI, shrinkPadUI;
  Weak<LilyAudio> audio;
  Ref<Template> frogTemplate, emptyPad, bullseyePad, coinPad, spikePad, coinSpikePad, growthPad, multiPad, shrinkPad;

  std::unordered_map<int, Weak<SceneObject>> pads;
  std::vector<Weak<SceneObject>> tileReeds;
  Weak<SceneObject> frog;
  size_t rowsShown = 0;
  int shownScaleChanges = 0;
  bool reported = false;
};

}  // namespace pelluna::LilyPad
