#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/math/Random.h"
#include "core/math/Vector3.h"
#include "core/text/Enum.h"

namespace pelluna::Zoomjet {

/// The kinds of platform that the rows are built of; the scene gives each its template.
enum class PlatformKind { Normal, Break, LeftRight, UpDown, Obstacle, Storm, Balloon };
/// What a collectible gives: a stored boost, a boost at once or a double score.
PELLUNA_ENUM(Collectible, BoostFuel, BoostNow, DoubleScore);

/// One platform of the level as it is laid out, before the scene shows it.
struct PlatformPlan {
  PlatformKind kind = PlatformKind::Normal;
  /// Which of the balloon templates, for a balloon.
  int balloon = 0;
  int row = 0;
  float x = 0, y = 0;
  std::optional<Collectible> collectible;
};

/// The rocket jumper's tuning values, as the scene may replace them.
struct Tuning {
  float moonYOffset = 5;
  int levelSizeInRows = 200;
  int levelSizeDifficultySections = 3;
  int boostDuration = 3;
  float boostSpeed = 2;
  int bonusScoreDuration = 5;
  int defaultScoreMultiplier = 3;
  int bonusScoreMultiplier = 2;
  int maxBoostFuelAmount = 3;
  float rowHeight = 2.5f;
  int maxSpawnObjectPerRow = 3;
  float platformSpacingWidth = 1.75f;
  float rowStartingYOffset = 10;
  float deathFloor = 10;
  float launchCameraXRotation = 20;
  float cameraXRotation = 6;
  float startingCameraYOffset = 10;
  float waitForDeathEndScreen = 3;
  /// Carried for the scene's values; the climb reads neither.
  int CameraFollowSpeed = 10;
  int maxPlatformPerRow = 8;
};

/// The chances of each difficulty section, in percent points.
struct Chances {
  std::array<int, 3> ChanceForPlatform{80, 50, 30};
  std::array<int, 3> ChanceNormalPlatform{85, 55, 5};
  std::array<int, 3> ChanceBreakPlatform{15, 10, 15};
  std::array<int, 3> ChanceLeftRightPlatform{0, 10, 20};
  std::array<int, 3> ChanceUpDownPlatform{0, 10, 20};
  std::array<int, 3> ChanceObstaclePlatform{0, 5, 10};
  std::array<int, 3> ChanceStormPlatform{0, 5, 15};
  std::array<int, 3> ChanceBalloonPlatform{0, 5, 15};
  std::array<int, 3> ChanceClickBoost{2, 1, 0};
  std::array<int, 3> ChanceRocketBooster{1, 1, 0};
  std::array<int, 3> ChanceBonusPoints{1, 2, 1};
};

/// Lays out the rows of platforms and their collectibles, from the chances of each section.
class LevelBuilder {
 public:
  /// Draws before a row gives up on one more platform that finds no free place.
  static constexpr int kMostDraws = 64;

  LevelBuilder(const Tuning& tuning, Random& random) : tuning(tuning), random(random) {}

  /// Every platform of the level, row by row; `boardWidth` is the width that the camera shows.
  std::vector<PlatformPlan> SpawnRows(float boardWidth, int balloonKinds);
  /// A platform kind for a section, or none; a balloon also draws which of `balloonKinds` it is.
  std::optional<PlatformPlan> AddPlatform(int difficulty, int balloonKinds = 1);
  /// A free x in a row whose platforms stand at `used`, at least twice the spacing from each; none when
  /// `kMostDraws` draws find none, as on a board too narrow for another.
  std::optional<float> GetAvaiableXPosition(const std::vector<float>& used, float boardWidth);
  std::optional<Collectible> AddCollectible(int difficulty);

  Chances chances;

 private:
  const Tuning& tuning;
  Random& random;
};

/// The rules of one climb: the launch, the height points and collectibles, the stored boosts, the double score, the
/// camera's climb and the end by a fall or at the moon. The view reports the rocket's place and the pointer here.
class Climb {
 public:
  enum class State { Waiting, Playing, Lost, Won };
  static constexpr int LOSE_GAME = 1, QUIT_GAME = 2, WIN_GAME = 3;
  /// Below this local height the camera follows the rocket down as well, so the game cannot be lost there.
  static constexpr float kLaunchZone = 50;

  explicit Climb(Tuning tuning = {}) : tuning(tuning) {}

  /// The start: nothing stored, nothing scored, the rocket at `rocketWorld` with the camera above it.
  void Start(Vector3 rocketWorld, Vector3 rocketLocal);

  /// A press at game time `now`; true when it launches the rocket, which the view boosts.
  bool PointerDown(float now, Vector3 rocketWorld);
  /// A release at game time `now`; true when a quick tap spends a stored boost.
  bool PointerUp(float now);
  /// A collectible's pick-up, ignored while the rocket boosts; true when the view should boost it at once.
  bool CollectibleCollected(Collectible type, bool boosting);
  void AddScore(int value);
  /// Lets game time pass for the double score.
  void Advance(float seconds);

  /// What one frame of the rocket's flight changes: new record heights score and raise the backdrop, and the camera
  /// follows. `topHeight` is the topmost platform's local height, `moonHeight` caps the camera.
  struct Frame {
    /// The climb since the previous record, when there is a new one.
    std::optional<float> climbed;
    float previousRecord = 0;
    /// The camera's new world height and pitch, when it moves.
    std::optional<float> cameraY;
    std::optional<float> cameraPitch;
    bool lost = false, won = false;
  };
  Frame Update(Vector3 rocketWorld, Vector3 rocketLocal, float cameraY, float topHeight, float moonHeight);

  int Score() const { return score; }
  /// The record local height, whole units.
  int Level() const { return static_cast<int>(highest.y); }
  int Exit() const { return state == State::Won ? WIN_GAME : state == State::Lost ? LOSE_GAME : QUIT_GAME; }
  bool Started() const { return state == State::Playing; }
  State GetState() const { return state; }
  float BoostFuel() const { return boostFuelAmount; }
  int ScoreFactor() const { return bonusScoreValue; }
  bool DoubleScoreShown() const { return bonusLeft.has_value(); }
  std::string ScoreText() const { return "Score: " + std::to_string(score); }
  std::string BoostText() const;
  float Blend() const { return blend; }

  Tuning tuning;

 private:
  void UpdateScore(Vector3 rocketWorld);

  State state = State::Waiting;
  bool hasLaunched = false;
  int score = 0;
  int bonusScoreValue = 1;
  float boostFuelAmount = 0;
  std::optional<float> bonusLeft;
  float startClickTime = -1e9f;
  Vector3 lsp;
  Vector3 highest;
  float pitch = 20, lift = 10;
  float blend = 0;
};

/// The rocket's sideways steering from where the first finger holds.
namespace Steering {
/// -1 (left), 0 or 1 (right): a target within half a unit of the rocket, or none, keeps it straight.
int MoveDirection(float rocketX, std::optional<Vector3> target);
/// The velocity eased toward five units a second across, along `dir`, over one frame.
Vector3 Steer(Vector3 velocity, int dir, float frameTime);
/// The rocket kept on the board between -s and W - s.
float Clamp(float x, float spacing, float boardWidth);
}  // namespace Steering

/// A boost: the climb speed eases toward 20 units a second for `duration` seconds of game time.
class Boost {
 public:
  /// The velocity at the boost's start: the fall is replaced by a slow climb.
  static constexpr Vector3 kStart{0, 1, 0};
  void Begin(int duration);
  /// One frame; gives the new vertical speed, and ends the boost once its time is over.
  float Step(float verticalSpeed, float frameTime);
  bool Running() const { return running; }

 private:
  bool running = false;
  float progress = 0;
  int duration = 1;
};

/// What a platform does when the rocket enters it.
struct PlatformRules {
  bool isOneBounce = false;
  bool isStorm = false;
  bool isBalloon = false;
  bool isObstacle = false;
  bool isMoving = false;
  bool isHorizontal = true;
  float distance = 2;
  float force = 10;
  int bounceCount = 0;
  bool expired = false;

  struct Effect {
    /// The impulse given to the rocket, its velocity zeroed first.
    std::optional<Vector3> impulse;
    /// The storm's factor for the rocket's velocity.
    std::optional<float> velocityFactor;
    /// The animator trigger: "Start", "Left" or "Right".
    std::string trigger;
    bool bounced = false;
    /// A landing from above: the rocket squashes as it bounces.
    bool landed = false;
    bool expires = false;
  };
  /// A contact by a rocket that is not boosting, above the platform or not, falling or not, with the ray's normal.
  Effect Contact(bool above, bool falling, Vector3 hitNormal);

  /// One frame of a mover: the new local position, from `at` and the centre of its travel.
  Vector3 Move(Vector3 at, Vector3 start, float frameTime);
};

/// A collectible is taken once: the first contact of a rocket that is not boosting.
struct CollectibleRules {
  bool taken = false;
  bool Take(bool boosting);
};

/// The cloud and star layer behind the climb: a stack of segments that slides down and recycles its bottom one.
class Scroller {
 public:
  enum class Segment { Empty, CloudEntry, Cloud, CloudExit, StarEntry, Star };
  struct Placed {
    Segment segment;
    int variant = 0;
    float y = 0;
  };

  Scroller(Random& random) : random(random) {}
  /// The empty tile at `emptyY`, the cloud entry and clouds up to the stack's length; `clouds` and `stars` are the
  /// numbers of variants.
  void Build(int clouds, int stars, float emptyY = 0);
  /// A new record: the climb since the last one and the last record height. True when a segment was recycled.
  bool PlayerMoved(float yVal, float previousY);
  /// Takes the bottom segment away and stacks the next one of the scenery on top.
  void RemoveAndAdd();

  float scrollRatio = 0;
  int scrollingObjectListLength = 3;
  int removeAtY = -60;
  int gameHeight = 1200;
  float cloudEndPercentage = 0.2f;
  int cloudSegmentSizeY = 20;
  std::vector<Placed> stack;
  bool starEntryNext = false, inSpace = false;

 private:
  void Stack(Segment segment, int variant);
  Random& random;
  int clouds = 1, stars = 1;
  float playerY = 0;
};

}  // namespace pelluna::Zoomjet
