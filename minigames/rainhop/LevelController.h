#pragma once

#include <unordered_map>

#include "minigames/common/Darkscreen.h"
#include "minigames/common/ScreenSwitcher.h"
#include "minigames/common/SoundSheduler.h"
#include "minigames/frame/GameView.h"
#include "minigames/frame/IScoreData.h"
#include "minigames/rainhop/model/Pond.h"

namespace pelluna {
class Image;
class Label;
class RigidBody2D;
class Template;
}  // namespace pelluna

namespace pelluna::RainHop {

/// The rain-hop game's view: it shows the pond of `pond`, the frog, the water, the rain and the counters, turns the
/// pointer and the keys into aimed and charged hops, and reports the game when the last life is lost or the player
/// closes it; after the tenth level the pond stays dark until then.
class LevelController : public GameView, public IScoreData {
 public:
  static void Describe(Type<LevelController>& type);
  void OnCreate() override;
  void OnDestroy() override;
  void Initialize(const Ref<GameStartUpData>& data) override;
  void Start() override;
  void Update() override;

  /// The start button: the first game, or a new one after the end.
  void StartGame();
  /// The close button: ends the game and reports it at once.
  void Close();
  /// While how to play shows from play, the pond waits: nothing rises, sinks or counts down, and no key hops.
  void SetPaused(bool on) { paused = on; }

  int GetScore(PlxOID) const override;
  int GetLevel() const override { return 0; }
  int GetExit() const override { return 0; }
  int GetDifficulty() const override { return 0; }

  /// The frog's feet touch the top on `object`, or entered or left its area.
  void Touch(const Weak<SceneObject>& object);
  void Trigger(const Weak<SceneObject>& object, bool entered);

  Pond& Model() { return pond; }
  /// The power of the hop being charged, 0 to 1.
  float Power() const { return fill; }

 private:
  void LoadDone(bool);
  void Build();
  void Sync();
  /// Takes where the frog's body has flown it into the pond's frog.
  void FollowBody();
  void Aim();
  void Charge(float dt);
  void Rain(float dt);
  void PlayMusic();
  /// The meadow and the water show while the pond is played, and go with it.
  void ShowLayers(bool on);
  void ShowCounters();
  /// The water splashes up where the frog fell in, and settles.
  void Splash(Point at);
  Weak<SceneObject> Make(const Piece& piece);
  /// Sizes the collider of a piece's object to the piece, at the object's `scale`.
  static void Fit(const Piece& piece, SceneObject& object, float scale);
  Piece* PieceOf(const SceneObject* object);

  Pond pond;
  Ref<Template> rock, lily, log, flower, tree, mushroom, finish, checkpoint, bee, raindrop, water, waterFront,
      background;
  Weak<SceneObject> frog, feet, arrow, arrowFill, container, camera, banner, popup, finishScreen, gameOverScreen,
      darkObject, splash;
  Weak<Darkscreen> sky;
  Weak<Image> dark, bonusPanel;
  Weak<Label> scoreText, levelText, livesText, cashText, bannerText, popupText, finishText;
  Weak<ScreenSwitcher> uiController;
  Weak<SoundSheduler> soundSheduler;
  /// Seconds that one fill of the power meter takes.
  float fullfillTime = 1.2f;
  /// A charged hop's strength at full power.
  float jumpForce = 50;

  std::unordered_map<const Piece*, Weak<SceneObject>> objects;
  std::vector<Weak<SceneObject>> meadow, waterBack, waterFrontTiles, drops;
  float angle = -15;
  float fill = 0, fullfillLeft = 0, opaque = 0;
  bool charging = false, upPos = false, downPos = false;
  /// Shift is held: the arrow shows the aim that the arrow keys turn.
  bool keyAim = false;
  float bannerTime = 0, popupAlpha = 0;
  /// How far a knocked frog has tumbled, in degrees.
  float tumble = 0;
  std::string music = "instrumental_loop_a";
  bool wasPlaying = false;
  bool reported = false;
  bool paused = false;
  /// The frog's dynamic body, on its feet.
  Weak<RigidBody2D> body;
  /// Where the frog was when the body last took it: a frog that the pond has moved since goes where the pond put it.
  Point synced;
};

}  // namespace pelluna::RainHop
