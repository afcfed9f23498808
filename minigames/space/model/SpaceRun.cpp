#include "minigames/space/model/SpaceRun.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pelluna::StarPlunder {
namespace {

constexpr float kDegrees = 57.295776f;

/// The distance of `point` from the segment from `a` to `b`.
float Distance(Vector2 a, Vector2 b, Vector2 point) {
  const Vector2 ab = b - a, ap = point - a;
  const float length = ab.x * ab.x + ab.y * ab.y;
  const float t = length > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / length, 0.0f, 1.0f) : 0;
  const Vector2 d = ap - ab * t;
  return std::sqrt(d.x * d.x + d.y * d.y);
}

Vector2 Turned(Vector2 v, float degrees) {
  const float r = degrees / kDegrees, cs = std::cos(r), sn = std::sin(r);
  return {v.x * cs - v.y * sn, v.x * sn + v.y * cs};
}

/// Where along the move from `a` to `b` (0 to 1) it enters the circle, if it starts outside and reaches it.
std::optional<float> Enters(Vector2 a, Vector2 b, Vector2 centre, float radius) {
  const Vector2 d = b - a, f = a - centre;
  const float c = f.x * f.x + f.y * f.y - radius * radius;
  if (c <= 0) return std::nullopt;
  const float aa = d.x * d.x + d.y * d.y;
  if (aa == 0) return std::nullopt;
  const float half = f.x * d.x + f.y * d.y;
  const float disc = half * half - aa * c;
  if (disc < 0) return std::nullopt;
  const float t = (-half - std::sqrt(disc)) / aa;
  if (t < 0 || t > 1) return std::nullopt;
  return t;
}

}  // namespace

SpaceRun::SpaceRun(ChainGenerator& generator) : generator(generator), constants(generator.constants()) {}

Vector2 SpaceRun::Muzzle(const GunSettings& gun) const {
  const float theta = gun.rotation() / kDegrees;
  const float x = gun.x() + constants.GUNPOINT_X * std::cos(theta) - constants.GUNPOINT_Y * std::sin(theta);
  const float y = gun.y() + constants.GUNPOINT_X * std::sin(theta) + constants.GUNPOINT_Y * std::cos(theta);
  return {x / kScale, -y / kScale};
}

void SpaceRun::StartGame(const ChainJsonDataNew* config, bool help) {
  // A game begun again after an end must be able to end again.
  gameEnded = false;
  quitGame = false;
  _speedBonus = 1;
  timeScale = 1;
  generator.Init(config);

  chains.clear();
  _show_help = help;
  inGame = true;
  flight = Flight::Standing;
  velocity = {};
  if (help)
    generator.helpChain(chains);
  else
    chains.push_back(generator.getFirstGravity());
  generator.generateNChain(10, chains);
  angles.clear();
  TurnNewPlanets(0);

  const Vector2 top = Center(0) + Vector2(0, Radius(0));
  current = 0;
  next = 1;
  heroAngleOnPlanet = 90;
  heroPosition = top;
  hasJamp = justShot = false;
  // He lands on top of the first planet as on any other, then it turns a little, and he with it: he stands where the
  // turn takes him from the first frame on, so that a tap before the planet has moved launches him from there.
  Play("Landing");
  if (onLand) onLand(0, top);
  angles[0] = -25;
  heroPosition = Center(0) + Turned({Radius(0), 0}, heroAngleOnPlanet + angles[0]);

  _speedGame = 0;
  _curCombo = _maxCombo = _countCombo = _countBottle = _score = _visualScore = 0;
  speedRotate = constants.PLANET_ROTATE_SPEED[0];
  _level_time = 0;
  _combo_timer = -1;
  Raise(onVisualScore);
  Raise(onCombo);
  if (onComboTime) onComboTime(0);
  Raise(onScore);
  Raise(onSpeed);
}

void SpaceRun::EndGame(bool quit) {
  // The close button still counts in the second between a fall and the report: the game is then reported as left.
  if (quit) quitGame = true;
  if (gameEnded) return;
  gameEnded = true;
  _speedBonus = 1;
  timeScale = 1;
  inGame = false;
  Raise(onEnd);
}

void SpaceRun::Tap() {
  if (!inGame) return;
  if (IsFly()) {
    if (flight == Flight::PlanetJump && !hasJamp) {
      velocity.y = constants.TWO_JAMP_Y / -kScale;
      hasJamp = true;
      Play("Jump");
      if (onTwoJump) onTwoJump();
    }
    return;
  }
  if (flight != Flight::Standing) return;  // a gun fires by itself
  Vector2 out = heroPosition - Center(current);
  const float length = std::sqrt(out.x * out.x + out.y * out.y);
  out = length > 0 ? Vector2(out.x / length, out.y / length) : Vector2(0, 1);
  velocity = out * (constants.JAMP_SPEED / kScale);
  flight = Flight::PlanetJump;
  flyDistance = 0;
  flySound = generator.random().Value() < 0.4f;
  Play("Jump");
  if (onLaunch) onLaunch();
}

void SpaceRun::Tick(float realSeconds) {
  // This frame's game time is measured at the scale that was in force when it began, as the engine's is; what the
  // frame changes takes the next one.
  float dt = realSeconds * timeScale;
  // Slow motion eases the time scale down; outside it the game runs at its speed bonus.
  if (slow_time > 0) {
    slow_time -= realSeconds * timeScale + (1 - timeScale) * 0.016f;
    if (slow_time <= 0) {
      slow_time = 0;
      timeScale = _speedBonus;
    } else {
      timeScale = std::max(0.1f, timeScale * SLOW_TIME_RATE);
    }
  } else if (timeScale < _speedBonus) {
    timeScale = _speedBonus;
  }

  // A hero who has dropped well below his target has missed it, whether he jumped or was shot.
  if (inGame && IsFly() && velocity.y < 0 && Center(next).y - heroPosition.y > 10) {
    EndGame();
    return;
  }
  _level_time += dt;
  if (_visualScore != _score) {
    _changeTimeScore -= dt;
    if (_changeTimeScore <= 0) {
      _changeTimeScore = 0.025f;
      _visualScore = std::min(_score, _visualScore + _addVisualScore);
      Raise(onVisualScore);
    }
  }
  float comboDt = dt;
  if (slow_time > 0) {
    slow_time = std::max(0.0f, slow_time - dt);
    comboDt *= SLOW_TIME_RATE;
  }
  if (_curCombo >= 1 && _combo_timer > 0 && !IsFly()) {
    _combo_timer -= comboDt;
    if (_combo_timer <= 0) {
      if (_curCombo >= constants.COMBO_X2) ResetSpeed();
      _curCombo = 0;
      Raise(onCombo);
    }
  }
  // The world goes on after the end: the planets turn and a hero in flight flies on, with nothing to land on.
  Move(dt);
}

void SpaceRun::Move(float dt) {
  if (chains.empty()) return;
  const int first = std::max(0, current - 5), last = std::min(static_cast<int>(chains.size()) - 1, current + 5);
  for (int k = first; k <= last; ++k)
    if (!IsGun(k)) {
      const auto& planet = static_cast<const PlanetSettings&>(*chains[k]->gravity);
      angles[k] += planet.speed_rotation() * dt * speedRotate / -0.016f;
    }

  if (flight == Flight::Standing) {
    const Vector2 around = Turned({Radius(current), 0}, heroAngleOnPlanet + angles[current]);
    heroPosition = Center(current) + around;
    return;
  }
  if (flight == Flight::Seated) {
    seatedFor += dt;
    if (seatedFor < GUN_SHOT_DELAY) return;
    const auto& gun = static_cast<const GunSettings&>(*chains[current]->gravity);
    velocity = Turned({constants.GUN_SHOOT / kScale, 0}, -gun.rotation());
    heroPosition = Muzzle(gun);
    justShot = true;
    flight = Flight::GunShot;
    flyDistance = 0;
    flySound = generator.random().Value() < 0.1f;
    Play("GunShot");
    if (onLaunch) onLaunch();
    return;
  }

  velocity.y += dt * (constants.GRAVITY / -kScale);
  const Vector2 delta = velocity * dt;
  const Vector2 from = heroPosition, to = heroPosition + delta;
  const float flown = flyDistance + std::abs(delta.x) + std::abs(delta.y);

  // The move is swept, so that a fast hero cannot pass through a small bottle between two frames.
  if (!findsContacts || !inGame) {
    heroPosition = to;
    flyDistance = flown;
    FlySound();
    return;
  }
  std::optional<float> landAt;
  int landOn = -1;
  if (flown >= IGNORE_DISTANCE)
    for (int k = first; k <= last; ++k)
      if (auto t = Enters(from, to, Center(k), Radius(k) + HERO_RADIUS); t && (!landAt || *t < *landAt)) {
        landAt = t;
        landOn = k;
      }
  std::vector<std::pair<float, std::shared_ptr<BottleSettings>>> taken;
  for (int k = first; k <= last; ++k)
    for (const auto& bottle : chains[k]->bottles)
      if (!bottle->hit())
        if (auto t = Enters(from, to, World(*bottle), bottle->radius() / kScale + HERO_RADIUS);
            t && (!landAt || *t <= *landAt))
          taken.emplace_back(*t, bottle);
  std::sort(taken.begin(), taken.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [t, bottle] : taken) HitBottle(bottle);

  if (landAt) {
    const Vector2 at = from + delta * *landAt;
    flyDistance = flown;
    Land(landOn, at);
    return;
  }
  heroPosition = to;
  flyDistance = flown;
  FlySound();
}

std::optional<SpaceRun::Aim> SpaceRun::AimOfJump(float delay) const {
  if (!inGame || flight != Flight::Standing || IsGun(current) || next >= static_cast<int>(chains.size()))
    return std::nullopt;
  const auto& planet = static_cast<const PlanetSettings&>(*chains[current]->gravity);
  const float turn = planet.speed_rotation() * delay * timeScale * speedRotate / -0.016f;
  const Vector2 centre = Center(current);
  Vector2 p = centre + Turned(heroPosition - centre, turn);
  Vector2 out = p - centre;
  const float length = std::sqrt(out.x * out.x + out.y * out.y);
  out = length > 0 ? Vector2(out.x / length, out.y / length) : Vector2(0, 1);
  Vector2 v = out * (constants.JAMP_SPEED / kScale);
  Aim aim;
  aim.nearNext = std::numeric_limits<float>::max();
  const int first = std::max(0, current - 5), last = std::min(static_cast<int>(chains.size()) - 1, current + 5);
  // The nearest that the flight comes to each bottle on the way to the next item, before it lands.
  std::vector<std::pair<const BottleSettings*, float>> bottles;
  for (const auto& bottle : chains[next]->bottles)
    if (!bottle->hit()) bottles.emplace_back(bottle.get(), std::numeric_limits<float>::max());
  const float h = timeScale / 60;
  float flown = 0;
  // The flight as the run steps it, frame by frame at 60 a second, until he has dropped well below his target; how
  // near it passes the next item's centre is measured through it, as if nothing stopped him.
  for (int step = 0; step < 1200 && !(v.y < 0 && Center(next).y - p.y > 10); ++step) {
    v.y += h * (constants.GRAVITY / -kScale);
    const Vector2 delta = v * h;
    const Vector2 from = p;
    p = p + delta;
    flown += std::abs(delta.x) + std::abs(delta.y);
    aim.nearNext = std::min(aim.nearNext, Distance(from, p, Center(next)) / (Radius(next) + HERO_RADIUS));
    if (aim.landsOn) continue;
    for (auto& [bottle, nearest] : bottles) nearest = std::min(nearest, Distance(from, p, World(*bottle)));
    if (flown < IGNORE_DISTANCE) continue;
    for (int k = first; k <= last && !aim.landsOn; ++k) {
      const Vector2 d = p - Center(k);
      const float reach = Radius(k) + HERO_RADIUS;
      if (d.x * d.x + d.y * d.y < reach * reach) aim.landsOn = k;
    }
  }
  aim.bottleMargin = 1 - aim.nearNext;
  if (!bottles.empty()) {
    aim.bottleMargin = 1;
    for (const auto& [bottle, nearest] : bottles)
      aim.bottleMargin = std::min(aim.bottleMargin, 1 - nearest / (bottle->radius() / kScale + HERO_RADIUS));
  }
  return aim;
}

void SpaceRun::FlySound() {
  if (flySound && flyDistance > SOUND_DISTANCE && generator.random().Range(0, 100) >= 34) {
    flySound = false;
    Play("VoiceInFly" + std::to_string(1 + static_cast<int>(generator.random().Value() * 2)));
  }
}

void SpaceRun::Collision(const std::shared_ptr<BottleSettings>& bottle) {
  if (inGame && IsFly() && !bottle->hit()) HitBottle(bottle);
}

void SpaceRun::Collision(int index, Vector2 at) {
  if (inGame && IsFly() && flyDistance >= IGNORE_DISTANCE && index >= 0 && index < static_cast<int>(chains.size()))
    Land(index, at);
}

void SpaceRun::Land(int index, Vector2 at) {
  ChainSetting& chain = *chains[index];
  if (IsGun(index)) {
    heroPosition = Center(index);
    flight = Flight::Seated;
    seatedFor = 0;
    Play("GunIn");
  } else {
    Vector2 out = at - Center(index);
    const float length = std::sqrt(out.x * out.x + out.y * out.y);
    out = length > 0 ? Vector2(out.x / length, out.y / length) : Vector2(0, 1);
    heroPosition = Center(index) + out * Radius(index);
    heroAngleOnPlanet = std::atan2(out.y, out.x) * kDegrees - angles[index];
    flight = Flight::Standing;
    Play("Landing");
  }
  hasJamp = false;
  current = index;
  next = index + 1;
  if (onLand) onLand(index, at);

  if (_show_help && index >= 4) {
    _show_help = false;
    Raise(onEndHelp);
  }
  bool breaks;
  if (!chain.discovered || justShot) {
    breaks = !justShot &&
             std::any_of(chain.bottles.begin(), chain.bottles.end(), [](const auto& bottle) { return !bottle->hit(); });
    if (!breaks && generator.random().Value() < 0.4f)
      Play("VoiceAllright" + std::to_string(1 + static_cast<int>(generator.random().Value() * 3)));
  } else {
    breaks = true;
  }
  justShot = false;
  if (breaks && _curCombo >= 1) {
    Play("VoiceLaugh");
    if (_curCombo >= constants.COMBO_X2) ResetSpeed();
    _curCombo = 0;
    Raise(onCombo);
  }
  chain.discovered = true;
  _combo_timer = TimeToNextCombo();
  if (onComboTime) onComboTime(_combo_timer);
  GrowRoute();
}

void SpaceRun::GrowRoute() {
  if (static_cast<int>(chains.size()) < current + 10) {
    const size_t from = chains.size();
    generator.generateNChain(10, chains);
    TurnNewPlanets(from);
  }
}

void SpaceRun::TurnNewPlanets(size_t from) {
  angles.resize(chains.size(), 0);
  for (size_t k = from; k < chains.size(); ++k)
    angles[k] = IsGun(static_cast<int>(k)) ? 0 : constants.TWO_PI * generator.random().Value();
}

int SpaceRun::Points(const BottleSettings& bottle) const {
  if (bottle.movie_id() == constants.BOSS_BOTTLE_ID) return constants.SCORE_BOSS_BOTTLE_SHOOT;
  const auto found = constants.SCORE_BOTTLE_SHOOT.find(bottle.movie_id());
  return found == constants.SCORE_BOTTLE_SHOOT.end() ? 0 : found->second;
}

void SpaceRun::HitBottle(const std::shared_ptr<BottleSettings>& bottle) {
  bottle->shoot();
  const int points = Points(*bottle);
  if (onBottle) onBottle({bottle, points * (_speedGame + 1)});
  Play(bottle->boss() ? std::string("UfoExplosion")
                      : "SoundBottle" + std::to_string(1 + static_cast<int>(generator.random().Value() * 4)));
  if (bottle->movie_id() == constants.BOSS_BOTTLE_ID) slow_time = SLOW_BOTTLE_HIT;
  _score += points;
  _speedBonus += _timeIncreasePercentage * static_cast<float>(points);
  _countBottle += 1;

  const ChainSetting& chain = *bottle->chain;
  int n = 0, sum = 0;
  bool bossTaken = false, unhitBossBefore = false;
  for (const auto& each : chain.bottles) {
    if (each->hit()) {
      n += 1;
      sum += Points(*each);
    }
    if (each->boss()) {
      if (each->hit() && !unhitBossBefore) bossTaken = true;
      if (!each->hit()) {
        unhitBossBefore = true;
        bossTaken = false;
      }
    }
  }
  if (bossTaken || (n != 1 && n == static_cast<int>(chain.bottles.size()))) {
    const int before = _curCombo;
    const bool mega = n >= constants.SUPER_COMBO_COUNT_BOTTLE;
    _curCombo += n;
    _countCombo += n;
    // The label's offset is in design pixels, so it is scaled as the route is.
    if (onComboLabel) onComboLabel({World(*bottle) + Vector2(80 / kScale, -50 / kScale), _curCombo, sum, mega});
    Play(mega ? "SoundMegaChain" : "ComboAll");
    _maxCombo = std::max(_maxCombo, _curCombo);
    Raise(onCombo);
    _combo_timer = TimeToNextCombo();
    if (onComboTime) onComboTime(_combo_timer);
    _score += (mega ? 2 * sum : sum) * (_speedGame + 1);
    if (before < constants.COMBO_X4 && constants.COMBO_X4 <= _curCombo)
      SetSpeed(3);
    else if (before < constants.COMBO_X3 && constants.COMBO_X3 <= _curCombo)
      SetSpeed(2);
    else if (before < constants.COMBO_X2 && constants.COMBO_X2 <= _curCombo)
      SetSpeed(1);
  }
  _addVisualScore =
      static_cast<int>(std::ceil(deltaVisualScore[_speedGame] * static_cast<float>(_score - _visualScore)));
}

void SpaceRun::SetSpeed(int level) {
  _speedGame = level;
  Raise(onSpeed);
  speedRotate = constants.PLANET_ROTATE_SPEED[level];
}

void SpaceRun::ResetSpeed() { SetSpeed(0); }

float SpaceRun::PlanetSpeed(int index) const {
  if (IsGun(index)) return 0;
  const auto& planet = static_cast<const PlanetSettings&>(*chains.at(index)->gravity);
  return std::abs(planet.speed_rotation() * speedRotate);
}

float SpaceRun::TimeToNextCombo() const { return IsGun(current) ? 10 : 9.424778f / PlanetSpeed(current); }

}  // namespace pelluna::StarPlunder
