#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/math/Random.h"
#include "minigames/rainhop/model/Constants.h"
#include "minigames/rainhop/model/Levels.h"

namespace pelluna::RainHop {

struct Point {
  float x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

enum class FrogState { Idle, JumpSmall, JumpLong, Fall, Finish };

/// One object of the pond. Rocks, pads, logs, mushrooms and the finish floor have a top at `y` that the frog stands
/// on; flowers and bees are triggers.
struct Piece {
  enum Kind { Rock, Lily, Log, Flower, Tree, Mushroom, Checkpoint, Finish, Bee };
  Kind kind = Rock;
  /// What it is called in the scene ("lily", "flower2", "tree3", ...); the frog's rules test its name.
  std::string name;
  float x = 0, y = 0;
  float halfWidth = 0;
  /// The water lifts it.
  bool movable = false;
  bool gone = false;
  /// Pads and logs: the frog stands on it, its life left (also its alpha), and whether it was ever touched.
  bool transparent = false;
  float health = 1;
  bool touched = false;
  // Logs.
  float startPos = 0, moveDistance = 0, moveSpeed = 0;
  bool forwardMove = true;
  // Mushrooms: 0 whole, 1 cracked, 2 breaking, 3 broken; and for a tree, which of its three are shown.
  int stage = 0;
  std::array<bool, 3> mushrooms{true, true, true};
  Piece* tree = nullptr;
  int slot = 0;
  // Bees: the frog is inside its trigger.
  bool stinging = false;
};

/// The frog's body and what it stands on.
struct Frog {
  Point position;
  Point velocity;
  bool active = false;
  bool jumping = false;
  bool canJump = false;
  bool onLily = false, onLog = false, onFinish = false;
  bool finished = false;
  bool sounds = false;
  float soundsTimer = 1;
  float timeLastElement = 1.5f;
  float fillamount = 0;
  FrogState state = FrogState::Idle;
  Piece* standing = nullptr;
  Piece* log = nullptr;
  /// The latest contact of any kind.
  std::string lastElement;
  bool inFlower = false;
};

/// The rain-hop game: a frog hops along a pond of ten levels while rain raises the water. Time passes only through
/// `Frame`, the body moves in steps of `kStep`, and every draw comes from `random`. The view shows `pieces`, the frog
/// and the water, and hears of the rest through the callbacks.
class Pond {
 public:
  static constexpr float kStep = 0.02f;
  /// The frog's body: its mass and the gravity that pulls it.
  static constexpr float kMass = 4.5f;
  static constexpr float kGravity = 7.36f;
  /// The frog stands this far above the top it is on.
  static constexpr float kFeet = 0.3049997f;
  /// A charged hop's strength at full power.
  float jumpForce = 50;

  Pond();

  // The game's flow.
  void StartGame();
  void StartGameAgain();
  /// The close button: ends the game and reports it at once.
  void GameOverLevel();
  /// One frame of `seconds`.
  void Frame(float seconds);

  // Contacts.
  /// Whether the pond finds what the frog lands on and passes through itself, from the pieces' tops and areas. The
  /// scene turns this off and feeds `Touch` and `Trigger` from its 2D physics instead; the headless runs keep it.
  bool findsContacts = true;
  /// The frog's feet touch the solid top of `piece`, in a contact that begins or lasts: a falling frog lands.
  void Touch(Piece& piece);
  /// Whether the pond moves the airborne frog itself. The scene turns this off: its dynamic body flies the frog, and
  /// the view copies where it is into `frog` before each frame.
  bool movesFrog = true;
  /// The frog's feet entered or left the area of a flower or a bee.
  void Trigger(Piece& piece, bool entered);

  // Input.
  /// A charged hop toward `aim` with the power in `frog.fillamount`.
  void Jump(Point aim);
  void SimpleJump();

  // What the view shows.
  Constants constants;
  Frog frog;
  std::vector<std::unique_ptr<Piece>> pieces;
  std::vector<float> scorepointsPosX;
  const std::vector<float>* scorepoints = nullptr;
  int currentScorepoint = 0;
  int score = 0;
  int vedoVuru = 0;
  /// The lives counter: the lives of a new game, and after a drowning those left once the frog is back.
  int livesShown = 5;
  float bonusTime = 0;
  /// The time-bonus bar: the bonus left over the level's full bonus.
  float bonusFill = 0;
  bool gameOver = false;
  bool firstGame = true;
  bool playing = false;
  Point lastElementPosition;
  float waterCoverY = 0;
  /// The rain's look: started, and the seconds before its drops begin.
  bool rainStarted = false;
  float rainWait = 4.5f;
  /// The dark sky is up: from the start of a rain until it has cleared.
  bool DarkSky() const { return skyShown; }
  /// The overlay of a level change or a restart is fading in.
  bool darkOn = false;
  float darkTime = 0;

  // Weather.
  bool isRain = false, isCanRain = true;
  float timerInactivity = 0, rainTimerInactivity = 0, rainTimeInactivity = 0.35f;
  float rainTimer = 0, perRainTimer = 4.5f, rainCheck = 0, rainFreq = 0, rainTimeOut = 0, waterCover = 0;
  float nextBeeTimer = 0, nextBeeTime = 0;
  Random random;

  /// A hop or a flower's knock: the frog's body is stopped and given this impulse.
  std::function<void(Point impulse)> onImpulse;
  std::function<void(const std::string&)> onSound;
  std::function<void(const std::string&)> onStopSound;
  std::function<void()> onStopAllSounds;
  /// The level was built anew; the view makes its objects.
  std::function<void()> onLevelBuilt;
  /// The play objects are hidden or shown again.
  std::function<void(bool)> onPlay;
  std::function<void(float value)> onCheckpoint;
  std::function<void(const std::string&)> onFinishMessage;
  std::function<void(Point)> onSplash;
  std::function<void()> onLastLife;
  /// The game is over: report it.
  std::function<void()> onGameOver;

  /// The rain's look and sound alone, which leave the water as it is.
  void ShowRain(bool start);
  void StartRain();
  void StopRain();
  void CreateCurrentLevel(int levelID);

 private:
  enum class Call {
    Darkness,
    StartDarkness,
    ChangeLevelPart1,
    ChangeLevelPart2,
    RestartLevelBegin,
    RestartLevelEnd,
    GameOverLevel
  };
  struct Pending {
    float at;
    Call call;
  };
  void After(float seconds, Call call) { pending.push_back({clock + seconds, call}); }
  void Run(Call call);
  void ChangeLevel();
  void FinishMessege();
  void GameOver();
  void ShowPlay();
  void HidePlay();
  void Activate();
  void LoadWeather();
  void Weather(float dt);
  void Lift();
  void PhysicsStep();
  void Land(Piece& piece);
  /// Keeps `piece` as where a drowned frog comes back to.
  void Remember(const Piece& piece);
  void Leave();
  static bool Stands(const Piece& piece);
  void HitFlower();
  void Sting(Piece& bee, bool inside);
  void Pieces(float dt);
  /// Stops the frog and gives it `impulse` (mass times the new velocity).
  void Push(Point impulse);
  void Play(const std::string& sound) {
    if (onSound) onSound(sound);
  }
  Piece& Add(Piece::Kind kind, std::string name, float x, float y, float halfWidth, bool movable);

  std::vector<Pending> pending;
  float clock = 0;
  float physicsTime = 0;
  /// The dark sky shows, and the seconds left of its clearing. A clearing that a new rain cuts short goes on from what
  /// it had left, also when the pond went meanwhile; only a sky that has cleared takes the full 3 s again.
  bool skyShown = false;
  float clarification = 3;
  float finishTimer = 0;
  bool started = false;
};

}  // namespace pelluna::RainHop
