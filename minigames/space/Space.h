#pragma once

#include <optional>
#include <unordered_map>

#include "engine/assets/TextAsset.h"
#include "minigames/common/FollowCamera.h"
#include "minigames/common/SoundSheduler.h"
#include "minigames/frame/GameView.h"
#include "minigames/frame/IScoreData.h"
#include "minigames/space/model/SpaceRun.h"

namespace pelluna {
class ScreenSwitcher;
class Template;
}  // namespace pelluna

namespace pelluna::StarPlunder {

class BackgroundController;
class Bottle;
class Effects;
class Factory;
class Gravity;
class IngameScreen;
class Item;

/// The space hop's view: it shows the route, the hero and the score of `run`, feeds it taps and frame times, frames
/// the hop with the camera and reports the game when the hero falls or the player quits.
class Space : public GameView, public IScoreData {
 public:
  static void Describe(Type<Space>& type);
  Space();
  void Initialize(const Ref<GameStartUpData>& data) override;
  void OnCreate() override;
  void OnDestroy() override;
  void Update() override;

  void StartGame();
  /// The close button.
  void Quit();
  /// The hero's circle started to touch the collider of `item`, first at `at`.
  void Collision(const Weak<Item>& item, Vector2 at);

  int GetScore(PlxOID) const override;
  int GetLevel() const override { return run.Level(); }
  int GetExit() const override { return run.Exit(); }
  int GetDifficulty() const override { return 0; }

  /// Where the camera stands to frame the view rectangle `rect` of a chain, in level pixels, with its shift.
  Vector3 Framed(const Rect& rect) const;

  const SpaceRun& Run() const { return run; }
  SpaceRun& Run() { return run; }
  SoundSheduler* Sounds() const { return soundSheduler.Get(); }

 private:
  void LoadDone(bool);
  void Configured(const String& text);
  /// The quest's configuration, else the scene's fallback; none when neither can be read.
  const ChainJsonDataNew* Route();
  void Sync();
  /// Stands the hero where the run has him, turned as he flies, stands or sits.
  void PlaceHero();
  void FrameCamera();
  /// The sideways shift of the view: `offset` of the screen's width, measured across the plane of the route for a
  /// camera `distance` in front of it.
  float Shift(float distance) const;
  void ShowHit(const SpaceRun::Hit& hit);
  void ShowCombo(const SpaceRun::Combo& combo);
  void KeepInView(const Weak<SceneObject>& label) const;
  void Effect(const char* name, Vector2 at, float rotation);
  /// Turns chain `index` into the items of the route.
  void addChain(int index);
  /// Takes every item of the route out of the scene.
  void clean();
  Weak<Gravity> GravityAt(int index) const;

  /// The quest's configuration of the route; none when it has none, its download failed or it cannot be read.
  std::optional<ChainJsonDataNew> configuration;
  /// The route that the scene gives for a game without the quest's configuration, read on first use.
  Ref<TextAsset> fallbackJson;
  std::optional<ChainJsonDataNew> fallback;
  bool fallbackRead = false;
  ChainGenerator generator;
  SpaceRun run{generator};
  FollowCamera follow;
  /// Shifts the view sideways by this share of the screen's width in the world, so that the hero stands further in.
  float offset = -0.153645f;

  /// The floating label of a combo.
  Ref<Template> comboEffect;
  Weak<Factory> factory;
  Weak<SceneObject> hero, container, camera, comboEffectContainer;
  Weak<SoundSheduler> soundSheduler;
  Weak<ScreenSwitcher> uiController;
  Weak<IngameScreen> ingameScreen;
  Weak<BackgroundController> background;
  Weak<Effects> effects;

  /// The gravity items made so far, by the index of their chain; entries of chains not yet made are empty.
  std::vector<Weak<Gravity>> gravity_planets;
  /// The items still in play: gravity items and the bottles not taken.
  std::vector<Weak<Item>> gravitys;
  std::unordered_map<const BottleSettings*, Weak<Bottle>> bottles;
  bool reported = false;
  int games = 0;  // starts so far, so that a start's delayed sounds know their own game
};

}  // namespace pelluna::StarPlunder
