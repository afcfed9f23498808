#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/math/Vector2.h"
#include "minigames/space/model/ChainGenerator.h"

namespace pelluna::StarPlunder {

/// One game of the space hop, without the scene: the route, the hero's flight, contacts, score, combo and speed. World
/// positions are level pixels / 50 with y pointing up. The scene shows this state and feeds it taps and frame times.
class SpaceRun {
 public:
  static constexpr float IGNORE_DISTANCE = 0.6f;  // path below which only bottles count
  static constexpr float SOUND_DISTANCE = 0.8f;   // path after which the flight voice may play
  static constexpr float SLOW_TIME_RATE = 0.8f;
  static constexpr float SLOW_BOTTLE_HIT = 0.8f;
  static constexpr float HERO_RADIUS = 0.25f;
  /// From entering a gun to its shot, as long as the gun's shot animation runs.
  static constexpr float GUN_SHOT_DELAY = 0.45f;
  static constexpr float kScale = 50;

  enum class Flight { Standing, Seated, PlanetJump, GunShot };

  /// A collected bottle, for the scene's labels and effects.
  struct Hit {
    std::shared_ptr<BottleSettings> bottle;
    int points = 0;  // shown: base points x (speed level + 1)
  };
  /// A combo, with where its label floats.
  struct Combo {
    Vector2 labelAt;
    int combo = 0, sum = 0;
    bool mega = false;
  };

  explicit SpaceRun(ChainGenerator& generator);

  /// `config` may be null: the generator then uses its built-in configuration.
  void StartGame(const ChainJsonDataNew* config, bool help);
  void Tap();
  /// One frame of `realSeconds`; the run scales it by its own time scale.
  void Tick(float realSeconds);
  /// Ends the game once; `quit` when the player closed it.
  void EndGame(bool quit = false);
  /// The hero touched a bottle, or the gravity item of chain `index` at `at`. Only a flying hero collects, and a
  /// gravity item counts only once he has flown clear of the one he left.
  void Collision(const std::shared_ptr<BottleSettings>& bottle);
  void Collision(int index, Vector2 at);

  // Read by the scene.
  const ChainList& items() const { return chains; }
  bool InGame() const { return inGame; }
  bool GameEnded() const { return gameEnded; }
  int Score() const { return _score; }
  int VisualScore() const { return _visualScore; }
  int ComboCount() const { return _curCombo; }
  int MaxCombo() const { return _maxCombo; }
  int CountCombo() const { return _countCombo; }
  int CountBottle() const { return _countBottle; }
  int SpeedGame() const { return _speedGame; }
  float ComboTimer() const { return _combo_timer; }
  float TimeScale() const { return timeScale; }
  float SpeedBonus() const { return _speedBonus; }
  float LevelTime() const { return _level_time; }
  bool ShowHelp() const { return _show_help; }
  int Exit() const { return quitGame ? 2 : 1; }
  int Level() const { return 0; }
  float SpeedRotate() const { return speedRotate; }

  Flight HeroFlight() const { return flight; }
  bool IsFly() const { return flight == Flight::PlanetJump || flight == Flight::GunShot; }
  Vector2 HeroPosition() const { return heroPosition; }
  Vector2 HeroVelocity() const { return velocity; }
  float FlyDistance() const { return flyDistance; }
  int CurrentIndex() const { return current; }
  /// The item's world centre and, for planets, its turn in degrees about z.
  static Vector2 World(const Settings& item) { return {item.x() / kScale, -item.y() / kScale}; }
  float PlanetAngle(int index) const { return index < static_cast<int>(angles.size()) ? angles[index] : 0; }
  /// How fast the planet of chain `index` turns now: its own speed by the speed level's factor.
  float PlanetSpeed(int index) const;
  /// The world point that a gun shoots its hero from.
  Vector2 Muzzle(const GunSettings& gun) const;
  const ChainGenerator& Generator() const { return generator; }

  /// Where a jump from the planet that the hero stands on would take him if it began `delay` seconds from now: the
  /// item that he would land on first, if any; how near his path, carried on through it, would pass the next item's
  /// centre, as a share of the distance at which he lands there; and by how much of their reach the path keeps inside
  /// the worst placed of the bottles on the way to the next item before it lands, positive when it takes them all (for
  /// a way without bottles, how centred the landing is). None while he does not stand on a planet.
  struct Aim {
    std::optional<int> landsOn;
    float nearNext = 0;
    float bottleMargin = 0;
  };
  std::optional<Aim> AimOfJump(float delay = 0) const;

  /// Whether the run finds the hero's contacts itself, by sweeping his circle against the items. The scene turns this
  /// off and feeds `Collision` from its 2D physics instead; the headless runs keep it.
  bool findsContacts = true;

  // Raised as the game goes; each may be left empty.
  std::function<void()> onVisualScore, onCombo, onScore, onSpeed, onEnd, onEndHelp;
  std::function<void(float)> onComboTime;
  std::function<void(const std::string&)> onSound;
  std::function<void(const Hit&)> onBottle;
  std::function<void(const Combo&)> onComboLabel;
  /// A landing on the item of chain `index`, first touched at `at`, for the scene's effects.
  std::function<void(int index, Vector2 at)> onLand;
  std::function<void()> onLaunch;
  /// The second jump of a flight from a planet.
  std::function<void()> onTwoJump;

 private:
  void Play(const std::string& sound) {
    if (onSound) onSound(sound);
  }
  void Raise(const std::function<void()>& event) {
    if (event) event();
  }
  void Move(float dt);
  void FlySound();
  void Land(int index, Vector2 at);
  void HitBottle(const std::shared_ptr<BottleSettings>& bottle);
  void SetSpeed(int level);
  void ResetSpeed();
  float TimeToNextCombo() const;
  int Points(const BottleSettings& bottle) const;
  void GrowRoute();
  /// Gives each planet from chain `from` on its starting turn: up to `TWO_PI` degrees, from the seeded generator.
  void TurnNewPlanets(size_t from);
  Vector2 Center(int index) const { return World(*chains[index]->gravity); }
  float Radius(int index) const { return chains[index]->gravity->radius() / kScale; }
  bool IsGun(int index) const { return chains[index]->gravity->type() == Settings::GUN; }

  ChainGenerator& generator;
  const Tuning& constants;
  ChainList chains;
  std::vector<float> angles;  // planet turns, by chain index

  bool inGame = false, quitGame = false, gameEnded = false, _show_help = false;
  float slow_time = 0, timeScale = 1, _speedBonus = 1, _timeIncreasePercentage = 0.0001f;
  int _countBottle = 0, _maxCombo = 0, _countCombo = 0, _curCombo = 0, _score = 0, _visualScore = 0;
  float _changeTimeScore = 0;
  int _addVisualScore = 1;
  float _level_time = 0, _combo_timer = 0;
  int _speedGame = 0;
  float speedRotate = 1;
  std::vector<float> deltaVisualScore{0.04f, 0.03f, 0.02f, 0.01f};

  Flight flight = Flight::Standing;
  Vector2 heroPosition, velocity;
  float heroAngleOnPlanet = 0;  // degrees about the planet's centre, in the planet's own frame
  int current = 0, next = 1;
  float flyDistance = 0, seatedFor = 0;
  bool hasJamp = false, flySound = false, justShot = false;
};

}  // namespace pelluna::StarPlunder
