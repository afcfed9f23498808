#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/math/Random.h"
#include "core/math/Vector2.h"
#include "minigames/candyrunner/model/Resources.h"
#include "minigames/candyrunner/model/Tuning.h"

namespace pelluna::SweetDash {

/// The kinds of placed object, by the behaviour class that a picture kind's `type` names.
enum class Kind { Ground, Platform, Sand, Springboard, Candy, Bonus, Spike, Bird, Mouse, Sign };

/// One placed object of the world. Positions are centres in world units, x running and y up.
struct Item {
  int id = 0;
  Kind kind = Kind::Ground;
  std::string picture;
  Vector2 position;
  Vector2 half;     // half the size of its contact box
  float angle = 0;  // degrees about z
  bool shown = true;
  bool touched = false;  // has entered the hero's trigger
  int spriteIndex = 0;   // index of its picture in its kind's list
  // Candies and stars.
  bool eaten = false, big = false, flying = false;
  // Bonuses: 1 magnet, 2 dino helmet.
  int bonusType = 2;
  // Enemies.
  bool isHit = false, killed = false;
  int killPoints = 0;
  std::string killSound = "SoundBrushKick";
  float soundTimer = 0;
  bool walks = false, towardLeft = true;
  // Signs.
  int distance = -1;

  bool IsGround() const { return kind == Kind::Ground || kind == Kind::Platform; }
  bool IsEnemy() const { return kind == Kind::Spike || kind == Kind::Bird || kind == Kind::Mouse; }
  float Left() const { return position.x - half.x; }
  float Right() const { return position.x + half.x; }
  float Top() const { return position.y + half.y; }
  float Bottom() const { return position.y - half.y; }
};

/// The camera's follow, zoom and shake, from the hero's speed and height.
struct CameraRig {
  float xOffset = 6, heroMaxY = 6, startY = 6.5f;
  float minY = 6.5f, maxY = 7.6f, minSize = 7.5f, maxSize = 8.6f;
  float size = 7.5f, yOffset = 0, boomTimer = 0;
  float aspect = 16.0f / 9;
  Vector2 position;

  void Step(float heroSpeed, Vector2 hero, float dt);
  void Boom() { boomTimer = 0.3f; }
  float Left() const { return position.x - Width() / 2; }
  float Width() const { return 2 * size * aspect; }
  float Bottom() const { return position.y - size; }
  float Height() const { return 2 * size; }
};

/// One game of the candy runner without the scene: the world built ahead of the hero from level pieces, the hero's
/// run, jumps, eating, bonuses and lives, the objects' own moves and the camera. The scene shows this state, feeds it
/// presses and frame times, and hears of what happens through the callbacks.
class CandyRun {
 public:
  enum State { IDLE = 0, RUN = 1, JUMP = 2, DEAD = 3 };
  enum Bonus { MAGNET = 1, DINO = 2 };
  enum Accent { Excited = 6, OhNo = 11, Ouch = 12, Positive = -1 };

  CandyRun(const Resources& resources = Resources::BuiltIn(), Tuning constant = {});

  // Told to the scene; each may stay empty.
  std::function<void(const std::string&)> onSound, onMusic;
  std::function<void(const std::string&, bool)> onStop;
  std::function<void(const Item&)> onAdded;
  std::function<void(int)> onRemoved;
  std::function<void(int)> onWord;                   // praise word 0 to 3
  std::function<void(const std::string&)> onBanner;  // "Dino" or "Magneto"
  std::function<void(Vector2, int)> onBurst;         // where a candy was eaten, and its burst
  std::function<void(Vector2)> onKickCloud;
  std::function<void(int)> onPet;
  std::function<void(const std::string&)> onBackground;
  std::function<void()> onEnd;

  /// The pieces that later runs are built of; they must outlive the run.
  void Use(const Resources& pieces) { resources = &pieces; }
  const Resources& Pieces() const { return *resources; }

  /// A new run: three lives, no points, the hero standing at the start with ground and the first piece ahead.
  void StartGame();
  void Press();
  void Release();
  /// One frame: a physics step of `dt`, then the frame's own moves and the building of the world.
  void Tick(float dt);
  /// Ends the run once: the world is cleared and the end is told.
  void EndGame(bool quit = false);

  struct RayHit {
    Item* item;
    float y;
  };
  /// Where the hero's foot and head rays look for ground, from a point and for a length, and what the box that his
  /// trigger swept in a step (its centre and half size) overlaps. Left empty, the run looks along its own items; the
  /// scene asks its 2D physics.
  std::function<RayHit(Vector2, float)> footRay, headRay;
  std::function<std::vector<Item*>(Vector2, Vector2)> triggerSweep;
  /// Whether ground lies in a box (its centre and half size) where a distance sign is to stand; left empty, the run
  /// looks along its own items.
  std::function<bool(Vector2, Vector2)> groundProbe;
  /// The collider of the sign's template, its size and offset: the footprint in which a distance sign looks for the
  /// ground under it. The scene sets them from its template.
  Vector2 signColliderSize{1, 1}, signColliderOffset;
  /// The hero's trigger entered the item: it is touched once, and hit.
  void Touch(Item& item);

  // The hero's side, also used by the tests.
  void Step(float dt);
  void Frame(float dt);
  void Hit(Item& item);
  void EnableBonus(int type);

  float GetSpeed() const;
  int GetLives() const { return life; }
  int GetPoints() const { return points; }
  int HeroDistance() const { return static_cast<int>(hero.x * constant._1_DISTANCE_RATIO); }
  float TimeAddSpeed() const;
  int GetExit() const { return quitGame ? 2 : 1; }
  bool Ended() const { return gameEndSent; }

  const std::vector<std::unique_ptr<Item>>& Items() const { return worldItems; }
  std::vector<std::unique_ptr<Item>>& Items() { return worldItems; }
  /// Places one object of the picture kind `key` as the world does, for the scene and the tests; a sign shows
  /// `distance` in metres, or none when it is negative.
  Item* Place(const std::string& key, float x, float y, bool boundsOffset, float rotation = 0, int distance = -1);
  /// Places the level piece `id` with its origin at `shift`.
  void AddChainElements(const std::string& id, float shift);
  std::string GetLevelId();
  /// Builds ahead to the right edge of the screen; stops for the frame when a piece cannot carry the ground on.
  void BuildAhead();

  Random random;
  Tuning constant;
  CameraRig camera;

  // The hero.
  Vector2 hero;   // the point between his feet
  Vector2 speed;  // units a second
  int state = IDLE;
  int life = 3, points = 0;
  bool activeJump = false, doubleJump = false;
  float jumpTimer = 0, invulnerability = 0;
  bool dinoBonus = false, magnetBonus = false;
  float dinoTimer = 0, magnetTimer = 0;
  float eatTimer = 0, damageTimer = 0;
  static constexpr float eatTime = 0.2f, damageTime = 0.25f;
  float fps = 30, footTimer = 0;
  bool rightSound = false;
  int maxEatCount = 0;
  float timeAfterEat = 0, eatSoundTimer = 0;
  bool wasHeadHit = false, wasFootHit = false;
  bool reactedToHungry = false;
  int reactedAt = 0;
  bool gameEndSent = false, quitGame = false;
  bool helpShown = false;
  // The hero's animation flags.
  bool run = false, jump = false, dead = false, happy = false, eat = false, damage = false;
  // The dino helmet's look while it runs out.
  float helmetAlpha = 1, helmetScale = 1;

  // The world.
  std::string currentBackgroundId, generatedBackgroundId;
  float generatedBackgroundX = 0, groundX = 0, signX = 0;
  std::vector<float> changeBackgroundMarkers;
  std::vector<LevelSet> chainSet;
  int chainIndex = 0;
  bool gameOver = false;
  std::string spikeSuffix = "1", platformPrefix = "Bg1";

  static constexpr Vector2 kTriggerCentre{0.4f, 1.3f}, kTriggerHalf{0.55f, 1.2f}, kMouth{0.9f, 1.7f};

 private:
  void Reanimate();
  void JumpStart();
  void Eat(Item& candy);
  void PlayFootSound(bool sand);
  void ClearWorld();
  void AddGround(const std::string& key);
  void Contacts(Vector2 from);
  void MouseStep(Item& mouse);
  void Sound(const std::string& name);
  void Music(const std::string& name);
  void Stop(const std::string& name, bool continueOnSoundEnable = false);
  RayHit RayDown(Vector2 from, float length, const Item* skip = nullptr) const;
  RayHit RayUp(Vector2 from, float length) const;
  bool AnyHorizontal(Vector2 from, float dx, const Item* skip) const;
  bool OverlapsGround(Vector2 centre, Vector2 half) const;

  const Resources* resources;
  std::vector<std::unique_ptr<Item>> worldItems;
  int nextId = 1;
};

}  // namespace pelluna::SweetDash
