#pragma once

#include <vector>

#include "core/math/Color.h"
#include "minigames/common/SoundSheduler.h"
#include "minigames/frame/GameView.h"
#include "minigames/frame/IScoreData.h"
#include "minigames/rocket/model/Climb.h"

namespace pelluna {
class AudioSource;
class Camera;
class Label;
class Template;
}  // namespace pelluna

namespace pelluna::Zoomjet {

class BGBuilder;
class ZoomyPlatform;
class ZoomyPlayer;

/// The rocket jumper's view: it lays out the level of `climb`'s rows, launches and boosts the rocket on the player's
/// taps, follows the climb with the camera and the background, and reports the game after a fall or the flight to
/// the moon. Its tuning values are its own fields, which the scene may replace.
class GameMain : public GameView, public IScoreData, public Tuning {
 public:
  static void Describe(Type<GameMain>& type);
  void Initialize(const Ref<GameStartUpData>& data) override;
  void Start() override;
  void Update() override;
  void PhysicsStep() override;
  /// The exit button: the game ends without its end screen, with what was climbed so far.
  void LeaveGame() override;

  void StartGame();
  /// Takes away everything under the level root.
  void ClearLastLevel();
  void UpdateBoostFuelAmount();
  /// A press and its release on the screen, from the screen's own catcher: what lies on top of it, such as a button,
  /// takes its presses for itself.
  void OnPointerDown();
  void OnPointerUp();
  void ApplyBoost();
  void CollectibleCollected(Collectible type);
  void AddScore(int value);
  /// The rocket touched a platform of `row`: those far below are taken away.
  void PlayerReachedRow(int row);
  /// The width of the board that the camera shows.
  float GetGameBoardWidth() const;
  float GetPlatformSpacingWidth() const { return climb.tuning.platformSpacingWidth; }
  float GetBoostSpeed() const { return climb.tuning.boostSpeed; }
  bool isGameStarted() const { return climb.Started(); }

  int GetScore(PlxOID) const override;
  int GetLevel() const override { return climb.Level(); }
  int GetExit() const override { return climb.Exit(); }
  int GetDifficulty() const override { return 0; }

  Climb& Model() { return climb; }
  const Weak<ZoomyPlayer>& Rocket() const { return rocket; }
  const std::vector<Weak<ZoomyPlatform>>& Platforms() const { return platforms; }
  Vector3 EndLevelPosition() const { return endLevelPosition; }
  Weak<SoundSheduler> soundSheduler;

 private:
  void SpawnPlayer();
  void SpawnRows();
  void UpdateTexts();
  void PlayMusicInGame(bool firstPlay);
  void StopMusic();
  void GameLost();
  void GameWon();
  void PlayEndSequence();
  void GameEnded();
  Ref<Template> TemplateOf(const PlatformPlan& plan) const;

  Climb climb;
  Random random{1};
  Weak<Label> scoreField, pibbcashField, boostFuelField;
  Weak<SceneObject> TapToLaunch, MultiplierIndicator, GameLevel, Background, PlayerStartingPoint;
  Weak<BGBuilder> parallaxLayer;
  Ref<Template> NormalPlatformPrefab, BreakPlatformPrefab, LeftRightPlatformPrefab, UpDownPlatformPrefab,
      ObstaclePlatformPrefab, StormCloudPlatformPrefab, boostFuelPrefab, boostNowPrefab, doubleScorePrefab,
      playerPrefab, MoonEndLevel;
  std::vector<Ref<Template>> BalloonPlatformPrefab;
  /// The sky's colour at the start and high up, blended as the rocket climbs.
  Color skyLow{0.75f, 0.9f, 1}, skyHigh{0.1f, 0.12f, 0.3f};

  Weak<Camera> gameCamera;
  Weak<ZoomyPlayer> rocket;
  std::vector<Weak<ZoomyPlatform>> platforms;
  Weak<SceneObject> moonEndLevel;
  Vector3 endLevelPosition;
  Vector3 backgroundStartingPostion;
  float topHeight = 0;
  Weak<AudioSource> music;
  String nameOfPlayingSound;
  bool reported = false;
};

}  // namespace pelluna::Zoomjet
