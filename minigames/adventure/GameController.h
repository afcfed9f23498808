#pragma once

#include "minigames/adventure/model/Adventure.h"
#include "minigames/frame/GameView.h"
#include "minigames/frame/IScoreData.h"

namespace pelluna {
class Camera;
class SoundSheduler;
class Template;
}  // namespace pelluna

namespace pelluna::PinselAdventure {

class FollowTarget;
class GameUIController;
class InputController;
class LevelBuilder;
class PinselController;
class RainController;
class WaterLevel;
class WindController;

/// The platform adventure's view: it waits for the loading screen, takes the level list from the quest's
/// configuration, builds each level, chains the phases of a try through the screen's fades, and reports the end.
class GameController : public GameView, public IScoreData {
 public:
  static void Describe(Type<GameController>& type);
  void Initialize(const Ref<GameStartUpData>& data) override;
  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void LoadDone(bool);
  /// Starts the game, or the level reached, from the level list.
  void StartGame();
  void AddScore(int value);
  /// The character fell into the water.
  void InWater();
  /// The character stands at the temple.
  void FinishLevel();
  void NextLevel();
  void RestartLevel();
  void GameOver();
  /// The close button.
  void QuitGame();
  void EndGame(int exit);
  void OnScreenSizeChanged();

  int GetScore(PlxOID) const override;
  int GetLevel() const override { return run.Level(); }
  int GetExit() const override { return run.exit; }
  int GetDifficulty() const override { return 0; }

  int lives() const { return run.lives; }
  int score() const { return run.score; }
  int vedoVuru() const { return m_vedoVuru; }
  float time() const { return run.time; }
  int timeScoreBonus() const { return run.TimeScoreBonus(); }
  bool firstJump() const { return run.firstJump; }
  void SetFirstJump(bool value) { run.firstJump = value; }
  bool isGameLogicPaused() const { return run.isGameLogicPaused; }
  /// A draw of -1 to 1 from the game's generator.
  float randomRange() { return run.chance.Signed(); }
  Chance& chance() { return run.chance; }

  const Weak<PinselController>& player() const { return m_player; }
  const Weak<InputController>& input() const { return m_input; }
  const Weak<LevelBuilder>& level() const { return m_levelBuilder; }
  const Weak<SoundSheduler>& sound() const { return m_soundScheduler; }
  const Weak<GameUIController>& ui() const { return m_ui; }
  Weak<RainController> rain() const;
  Weak<WaterLevel> water() const;
  Weak<WindController> wind() const;
  const Adventure& Run() const { return run; }
  Adventure& Run() { return run; }
  void PlaySound(const std::string& name, float volume = 1);

 private:
  void SetUp();
  void BuildLevel();
  void AfterEnd();
  void ShowCash();

  Adventure run;
  Weak<LevelBuilder> m_levelBuilder;
  Ref<Template> m_playerPrefab;
  Weak<SoundSheduler> m_soundScheduler;
  Weak<Camera> m_camera;
  Weak<PinselController> m_player;
  Weak<InputController> m_input;
  Weak<GameUIController> m_ui;
  Weak<FollowTarget> m_camFollow;
  int m_vedoVuru = 0;
  Vector2 m_resolution;
  bool setUp = false;
  bool started = false;
  bool resumeWhenClear = false;
  bool reported = false;
};

}  // namespace pelluna::PinselAdventure
