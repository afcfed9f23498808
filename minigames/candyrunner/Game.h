#pragma once

#include <unordered_map>

#include "core/math/Color.h"
#include "engine/assets/TextAsset.h"
#include "minigames/candyrunner/model/CandyRun.h"
#include "minigames/candyrunner/model/Fon.h"
#include "minigames/common/SoundSheduler.h"
#include "minigames/frame/GameView.h"
#include "minigames/frame/IScoreData.h"

namespace pelluna {
class ArcadePet;
class Image;
class Label;
class Template;
}  // namespace pelluna

namespace pelluna::SweetDash {

/// The candy runner's view: it shows the world, the hero and the counters of `run`, feeds it presses and frame
/// times, frames the run with the camera and reports the game when the last life is gone or the player leaves.
class Game : public GameView, public IScoreData {
 public:
  static void Describe(Type<Game>& type);
  Game();
  void Initialize(const Ref<GameStartUpData>& data) override;
  void OnCreate() override;
  void OnDestroy() override;
  void PhysicsStep() override;
  void Update() override;

  void StartGame();
  /// The exit button.
  void Quit();
  void EndGame();

  int GetScore(PlxOID) const override;
  int GetLevel() const override { return run.HeroDistance(); }
  int GetExit() const override { return run.GetExit(); }
  int GetDifficulty() const override { return 0; }

  const CandyRun& Run() const { return run; }
  CandyRun& Run() { return run; }

 private:
  void LoadDone(bool);
  /// Reads the scene's tuning and its level resources; when a resource is missing or unreadable the game's own
  /// pieces are used.
  void WorldInit();
  void Show(const Item& item);
  void Sync();
  void ShowCounters();
  void ShowFon();
  void Tell(const String& text);
  const Ref<Template>* LookOf(const Item& item) const;
  /// The item that `object` shows, if any.
  Item* ItemOf(const SceneObject* object);
  /// The nearest ground that a ray from `from` along `direction` meets within `length`, by the 2D physics.
  CandyRun::RayHit Ray(Vector2 from, Vector2 direction, float length);
  void Forget(int id);

  CandyRun run;
  Ref<TextAsset> settings, levels, spawnPoints;
  Resources pieces;
  Fon fon;
  std::unordered_map<int, Weak<SceneObject>> fonObjects;
  Ref<Template> ground, secondGround, change, platform, candy, star, spike, bird, mouse, sand, springboard, magnet,
      dino, sign, burst;
  /// The dust that a trampled enemy leaves where it stood.
  Ref<Template> kickCloudPrefab;
  Weak<SceneObject> hero, helmet, magnetArms, magnetGlow, help, container, camera, menu, hud;
  Weak<Label> distance, score, cash, lives, praise;
  Weak<Image> speedBar;
  Color greenColor, yellowColor, redColor;
  Weak<SoundSheduler> soundSheduler;
  Weak<ArcadePet> arcadePet;
  Weak<SceneObject> background, pictures;
  Weak<SceneObject> layers[Fon::kLayers];
  Weak<SceneObject> sky, oldSky;

  std::unordered_map<int, Weak<SceneObject>> objects;
  std::unordered_map<const SceneObject*, int> ids;
  Random words;
  float praiseTime = 0;
  bool started = false, reported = false;
};

}  // namespace pelluna::SweetDash
