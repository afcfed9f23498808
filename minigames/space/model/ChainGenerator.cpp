/*
 * Builds the route item by item, each a planet or a gun with the bottles on the way to it and the
 * camera rectangle for that stretch. Init fills one table per parameter, indexed by
 * currentVariant; getFirstGravity or helpChain then starts a route, and generateNChain extends it.
 * For each new item calc_path simulates the flight from the last one into the shared cache arrays,
 * a sample of that flight becomes the landing point, and set_bottle strews bottles over the
 * samples before it. The cache holds one flight at a time, so all of this must finish before the
 * next calc_path.
 */
#include "minigames/space/model/ChainGenerator.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/diagnostics/Log.h"

namespace pelluna::StarPlunder {
namespace {

const std::vector<std::string> PLANET_COLOR_BEGIN{"Earth1", "Earth2", "Earth3", "Earth4", "Earth5", "Earth6"};
const std::vector<std::string> PLANET_COLOR_END{"Earth1", "Earth2", "Earth3", "Earth4", "Earth5", "Earth6", "Earth7"};
const std::vector<std::string> BOTTLE_COLOR{"Bottle1", "Bottle2", "Bottle3"};

// Uses floor because a plain cast cuts towards zero: -0.5 would become 0 and pass for a variant,
// where Problem counts it as -1.
std::vector<int> Floors(const std::vector<float>& list) {
  std::vector<int> out;
  for (float entry : list) out.push_back(static_cast<int>(std::floor(entry)));
  return out;
}

}  // namespace

PlanetSettings::PlanetSettings(std::string movie_id, float x, float y, float speed_rotation, float radius,
                               const Tuning& constants)
    : GravitySetting(PLANET, std::move(movie_id), x, y), _speed_rotation(constants.PI_180 * speed_rotation) {
  // A radius of zero or less becomes the smallest one, and any other is held between the two
  // limits. The scale follows from the held radius: 2 for the largest planet, 1 for one of half
  // that radius.
  _radius = radius <= 0 ? constants.minPlanetRadius
                        : std::clamp(radius, constants.minPlanetRadius, constants.maxPlanetRadius);
  _scale = 2 * _radius / constants.maxPlanetRadius;
  _hero_place_scale = 1.1f * _scale;
}

// The tables stay empty until Init runs. All draws come from this one generator, so the same seed,
// constants, configuration and order of calls give the same route, and an added or moved draw
// changes what follows it.
ChainGenerator::ChainGenerator(Tuning constants, int64_t seed) : consts(std::move(constants)), rng(seed) {}

// Returns whether the given configuration is in use; null, or one with a problem, gives false and
// the built-in table instead. Deinit has to come first, because the tables are filled by push_back
// and a second Init would otherwise add its variants behind the old ones.
bool ChainGenerator::Init(const ChainJsonDataNew* json) {
  Deinit();
  bool used = false;
  if (json) {
    const std::string problem = json->Problem();
    if (problem.empty()) {
      data = *json;
      used = true;
    } else {
      Log::Warning("The route's configuration cannot be used ({}); the built-in one is", problem);
    }
  }
  if (!used) data = ChainJsonDataNew::BuiltIn();
  // The lists of all items are joined into one that currentLevel runs through: [0, 0, 1] and [2,
  // 3] become 0, 0, 1, 2, 3.
  for (const auto& item : data.levels.item)
    for (int number : Floors(item.level)) levelList.push_back(number);
  endLight = Floors(data.levels.end.ligth);
  endHard = Floors(data.levels.end.hard);
  // Each table gets one entry per variant, so currentVariant indexes all of them alike. A Sequence
  // takes a draw when it is built, which makes the order of these calls part of what a seed
  // yields.
  for (const auto& variant : data.variant) {
    // Probabilities outside [0, 1] mean never or always, so clamping them keeps what they say.
    auto p = [](float value) { return std::clamp(value, 0.0f, 1.0f); };
    GUN_AFTER_PLANET_PROBABLY.push_back(p(variant.gun_after_planet));
    GUN_AFTER_GUN_PROBABLY.push_back(p(variant.gun_after_gun));
    PLANET_BOSS_PROBABLY.push_back(p(variant.planet_boss));
    GUN_BOSS_PROBABLY.push_back(p(variant.gun_boss));
    SECOND_BOSS_PROBABLY.push_back(p(variant.second_boss));
    NUM_BOTTLE_FROM_PLANET.push_back(JsonToRandValue(variant.num_bottle_from_planet, rng));
    JAMP_ROTATE_FROM_PLANET.push_back(JsonToRandValue(variant.jamp_rotate_from_planet, rng));
    FLY_DISTANCE_FROM_PLANET.push_back(JsonToRandValue(variant.fly_distance_from_planet, rng));
    PLANET_RADIUS.push_back(JsonToRandValue(variant.planet_radius, rng));
    LAND_ROTATION.push_back(JsonToRandValue(variant.land_rotation, rng));
    PLANET_ROTATION.push_back(JsonToRandValue(variant.planet_rotation, rng));
    REVERSE_ROTATION_PROBABLY.push_back(p(variant.reverse_rotation));
  }
  return used;
}

// Empties the tables only. The place in the level list and the state of rng stay as they are.
void ChainGenerator::Deinit() {
  levelList.clear();
  endLight.clear();
  endHard.clear();
  for (auto* list : {&GUN_AFTER_PLANET_PROBABLY, &GUN_AFTER_GUN_PROBABLY, &PLANET_BOSS_PROBABLY, &GUN_BOSS_PROBABLY,
                     &SECOND_BOSS_PROBABLY, &REVERSE_ROTATION_PROBABLY})
    list->clear();
  for (auto* table : {&NUM_BOTTLE_FROM_PLANET, &JAMP_ROTATE_FROM_PLANET, &FLY_DISTANCE_FROM_PLANET, &PLANET_RADIUS,
                      &LAND_ROTATION, &PLANET_ROTATION})
    table->clear();
}

// Needs the tables from Init, as the spin is drawn for the current variant.
std::shared_ptr<ChainSetting> ChainGenerator::getFirstGravity() {
  // Counted down by generateNChain once per item, so the first new item keeps START_VARIANT and
  // the second switches. currentLevel starts at 1, so that switch reads levelList[1].
  nextUpLevel = 2;
  currentVariant = START_VARIANT;
  currentLevel = 1;
  auto chain = std::make_shared<ChainSetting>();
  // Each draw has a statement of its own, because C++ does not fix the order in which the
  // arguments of a call are evaluated, and the same seed could then give different planets.
  const std::string color = planetColor(0);
  const float spin = getRotatePlanet();
  const float radius = V(PLANET_RADIUS);
  chain->gravity = std::make_shared<PlanetSettings>(color, 0, 0, spin, radius, consts);
  chain->gravity->index = 0;
  calcBounds(*chain);
  chain->generateId = std::to_string(currentVariant);
  return chain;
}

// Makes a route of five planets with fixed ranges instead of the variant tables. The list must be
// empty on entry: the loop takes list[k] for the planet added last and casts it to PlanetSettings.
void ChainGenerator::helpChain(ChainList& list) {
  // Level 0 makes set_bottle choose its spread-out layout whatever it draws. The value is put to 1
  // at the end, so that later items follow the level list.
  currentLevel = 0;
  auto first = std::make_shared<ChainSetting>();
  const std::string color = planetColor(0);
  const float spin = 60 + 10 * rng.Value();
  first->gravity = std::make_shared<PlanetSettings>(color, 0, 0, spin, 100, consts);
  calcBounds(*first);
  list.push_back(first);
  for (int k = 0; k < 4; ++k)
    list.push_back(generateHelpPlanetChain(static_cast<const PlanetSettings&>(*list[k]->gravity)));
  for (size_t k = 0; k < list.size(); ++k) list[k]->gravity->index = static_cast<int>(k);
  nextUpLevel = 2;
  currentVariant = START_VARIANT;
  currentLevel = 1;
}

// Does nothing for an empty list, since each item is built from the one before it.
void ChainGenerator::generateNChain(int wanted, ChainList& list) {
  if (wanted < 1 || list.empty()) return;
  int n = static_cast<int>(list.size());
  for (int made = 0; made < wanted; ++made) {
    // Each variant serves two items. With levelList 0, 0, 1 after a fresh start, the first item
    // keeps START_VARIANT, the second and third use levelList[1], and the fourth and fifth
    // levelList[2].
    if (nextUpLevel >= 1 && --nextUpLevel == 0) {
      if (currentLevel < static_cast<int>(levelList.size())) {
        currentVariant = levelList[currentLevel];
        currentLevel += 1;
      } else {
        // Past the end of the level list the two pools alternate. Once a change has set the
        // counter, the hard pool gives three variants, hence six items, and the light pool two
        // variants, hence four items.
        endNextUpLevel -= 1;
        if (endNextUpLevel <= 0) {
          endHardChain = !endHardChain;
          endNextUpLevel = endHardChain ? 3 : 2;
        }
        const auto& pool = endHardChain ? endHard : endLight;
        currentVariant = pool[PickIndex(rng, static_cast<int>(pool.size()))];
      }
      nextUpLevel = 2;
    }
    const ChainSetting& last = *list[n - 1];
    std::shared_ptr<ChainSetting> chain;
    // The type decides which cast is valid. A gun's successor also needs the whole last chain,
    // because it takes over the size of its camera.
    if (last.gravity->type() == Settings::GUN)
      chain = generateGunChain(static_cast<const GunSettings&>(*last.gravity), last);
    else
      chain = generatePlanetChain(static_cast<const PlanetSettings&>(*last.gravity));
    chain->generateId = std::to_string(currentVariant);
    // The index equals the item's position in the list.
    chain->gravity->index = n;
    list.push_back(chain);
    n += 1;
  }
}

// The jump leaves the planet's rim straight outwards, at an angle between -50 and -40 degrees.
// Sine is negative there and y grows downwards, so it goes up and to the right.
std::shared_ptr<ChainSetting> ChainGenerator::generateHelpPlanetChain(const PlanetSettings& planet) {
  const float radius = planet.radius();
  const float a = (-50 + 10 * rng.Value()) * consts.PI_180;
  count =
      calc_path(planet.x() + radius * std::cos(a), planet.y() + radius * std::sin(a), consts.JAMP_SPEED * std::cos(a),
                consts.JAMP_SPEED * std::sin(a), std::bind_front(&ChainGenerator::planetStopCalcPath, this));
  // Sample 0 has no sample before it to take a direction from, so the landing point is at least 1.
  const int e = std::max(1, get_planet_point(650 + 20 * rng.Value(), count));
  const float m = get_min_path_y(e);
  const float d = Direction(e) * consts.PI_180;
  const float nextRadius = radius - 15 + 30 * rng.Value();
  // The centre lies one radius beyond the landing sample along the flight, so the hero meets the
  // rim at that sample.
  const float x = cache_x[e] + nextRadius * std::cos(d), y = cache_y[e] + nextRadius * std::sin(d);
  auto chain = std::make_shared<ChainSetting>();
  const std::string color = planetColor(x);
  const float spin = 60 + 10 * rng.Value();
  chain->gravity = std::make_shared<PlanetSettings>(color, x, y, spin, nextRadius, consts);
  // Any draw below 1 gives five bottles, but the draw still moves the generator on.
  set_bottle(planet, *chain, static_cast<int>(rng.Value() + 5), false, e);
  chain->camera = PlanetCamera(planet, *chain->gravity, m, true);
  calcBounds(*chain);
  return chain;
}

// Like the help version, but angle, distance and radius come from the current variant, and the
// next item may be a gun.
std::shared_ptr<ChainSetting> ChainGenerator::generatePlanetChain(const PlanetSettings& planet) {
  const float radius = planet.radius();
  const float a = V(JAMP_ROTATE_FROM_PLANET) * consts.PI_180;
  count =
      calc_path(planet.x() + radius * std::cos(a), planet.y() + radius * std::sin(a), consts.JAMP_SPEED * std::cos(a),
                consts.JAMP_SPEED * std::sin(a), std::bind_front(&ChainGenerator::planetStopCalcPath, this));
  const int e = std::max(1, get_planet_point(V(FLY_DISTANCE_FROM_PLANET), count));
  const float m = get_min_path_y(e);
  const float d = Direction(e);
  // Turns the centre of the next item round the landing sample, so the hero lands off the middle
  // of the near side while the rim still touches the sample.
  const float land = (d + V(LAND_ROTATION)) * consts.PI_180;
  auto chain = std::make_shared<ChainSetting>();
  auto placeGun = [&] {
    const float x = cache_x[e] + GunSettings::RADIUS * std::cos(land);
    const float y = cache_y[e] + GunSettings::RADIUS * std::sin(land);
    chain->gravity = std::make_shared<GunSettings>(x, y, rotateAngleGun(planet));
  };
  if (rng.Value() < GUN_AFTER_PLANET_PROBABLY[currentVariant]) {
    placeGun();
  } else {
    float factor = 1;
    // Each try draws a new radius. One that leaves too small a gap between the two rims lowers the
    // factor by 0.02, so the second try takes 0.98 of its draw and the third 0.96. A radius of 0
    // is drawn again at the same factor. When the tries run out, a gun takes the place.
    for (int tries = 0; tries < kPlanetTries && !chain->gravity; ++tries) {
      const float rho = factor * V(PLANET_RADIUS);
      const float x = cache_x[e] + rho * std::cos(land), y = cache_y[e] + rho * std::sin(land);
      if (std::hypot(x - planet.x(), y - planet.y()) - radius - rho < consts.MIN_DISTANCE_PLANET_TO_PLANET) {
        factor -= 0.02f;
      } else if (rho != 0) {
        const std::string color = planetColor(x);
        const float spin = getRotatePlanet();
        chain->gravity = std::make_shared<PlanetSettings>(color, x, y, spin, rho, consts);
      }
    }
    if (!chain->gravity) placeGun();
  }
  const int bottles = randNumBottle(planet);
  const bool boss = rng.Value() < PLANET_BOSS_PROBABLY[currentVariant];
  set_bottle(planet, *chain, bottles, boss, e);
  chain->camera = PlanetCamera(planet, *chain->gravity, m, false);
  calcBounds(*chain);
  return chain;
}

// Here the next item is centred on the landing sample itself, not set one radius beyond it as
// after a planet.
std::shared_ptr<ChainSetting> ChainGenerator::generateGunChain(const GunSettings& gun, const ChainSetting& previous) {
  const float theta = gun.rotation() * consts.PI_180;
  const float cs = std::cos(theta), sn = std::sin(theta);
  // Turns the gun point's offset by the gun's rotation: at 90 degrees an offset of (X, Y) becomes
  // (-Y, X).
  const float mx = gun.x() + consts.GUNPOINT_X * cs - consts.GUNPOINT_Y * sn;
  const float my = gun.y() + consts.GUNPOINT_X * sn + consts.GUNPOINT_Y * cs;
  count = calc_path(mx, my, consts.GUN_SHOOT * cs, consts.GUN_SHOOT * sn,
                    std::bind_front(&ChainGenerator::gunStopCalcPath, this));
  int e = std::max(1, get_shoot_point(800 + 600 * rng.Value(), count));
  auto chain = std::make_shared<ChainSetting>();
  if (rng.Value() < GUN_AFTER_GUN_PROBABLY[currentVariant]) {
    chain->gravity = std::make_shared<GunSettings>(cache_x[e], cache_y[e], rotateAngleGun(gun));
  } else {
    const std::string color = planetColor(cache_x[e]);
    const float spin = getRotatePlanet();
    const float radius = V(PLANET_RADIUS);
    chain->gravity = std::make_shared<PlanetSettings>(color, cache_x[e], cache_y[e], spin, radius, consts);
  }
  // The flight ends at the item's centre, so this walks back by its radius to the rim; set_bottle
  // then measures its clearance from there.
  float s = 0;
  while (s < chain->gravity->radius() && e > 0) {
    s += cache_len[e];
    e -= 1;
  }
  const int bottles = randNumBottle(gun);
  const bool boss = rng.Value() < GUN_BOSS_PROBABLY[currentVariant];
  set_bottle(gun, *chain, bottles, boss, e);
  const float width = previous.camera.width, height = previous.camera.height;
  // A gun that points down puts the view lower, one that points up puts it higher, and one that
  // points level is centred. For side = 1 the sum comes to a top edge at half of the two zoom
  // spaces above the gun's upper rim, which leaves the rest of the height to the shot.
  const float side = gun.rotation() > 0 ? 1.0f : gun.rotation() < 0 ? -1.0f : 0.0f;
  chain->camera.x = gun.x() - GunSettings::RADIUS - (gun.rotation() == 90 ? 100 : 50);
  chain->camera.y =
      gun.y() - height / 2 + side * (height - ZOOM_SPACE_TOP - ZOOM_SPACE_BOTTOM - 2 * GunSettings::RADIUS) / 2;
  chain->camera.width = width;
  chain->camera.height = height;
  calcBounds(*chain);
  return chain;
}

// Steps the flight in slices of 0.01, moving by the old speed before gravity changes it.
// cache_len[i] is the length of the step into sample i and cache_dist[i] the length of the path up
// to it. Despite its name, stop returns true for the flight to go on. The result counts sample 0,
// so the last filled index is one less.
int ChainGenerator::calc_path(float x0, float y0, float vx, float vy, const StopCalcPathDelegate& stop) {
  cache_x[0] = x0;
  cache_y[0] = y0;
  cache_len[0] = 0;
  cache_dist[0] = 0;
  float x = x0, y = y0;
  int i = 0;
  // A flight that never ends (one launched upward slower than any fall) stops with the samples.
  while (i + 1 < cache_num_points && stop(i)) {
    const float stepX = 0.01f * vx, stepY = 0.01f * vy;
    x += stepX;
    y += stepY;
    cache_x[i + 1] = x;
    cache_y[i + 1] = y;
    cache_len[i + 1] = std::sqrt(stepX * stepX + stepY * stepY);
    cache_dist[i + 1] = cache_dist[i] + cache_len[i + 1];
    vy += 0.01f * consts.GRAVITY;
    i += 1;
  }
  count = i + 1;
  return count;
}

// Gives the first sample beyond the distance, or earlier one that has fallen more than two of the
// largest radii below the start. Gives 0 when there is none.
int ChainGenerator::get_planet_point(float distance, int n) const {
  n = std::min(n, cache_num_points);
  for (int i = 0; i < n; ++i)
    if (cache_dist[i] > distance || cache_y[i] > cache_y[0] + 2 * consts.maxPlanetRadius) return i;
  return 0;
}

int ChainGenerator::get_shoot_point(float distance, int n) const {
  n = std::min(n, cache_num_points);
  for (int i = 0; i < n; ++i)
    if (cache_dist[i] > distance) return i;
  return 0;
}

// The smallest y is the highest point on the screen, from which PlanetCamera takes its upper edge.
// Sample e itself is left out.
float ChainGenerator::get_min_path_y(int e) const {
  e = std::clamp(e, 0, cache_num_points);
  float lowest = cache_y[0];
  for (int i = 0; i < e; ++i) lowest = std::min(lowest, cache_y[i]);
  return lowest;
}

// Gives the heading of the step into sample k in degrees, so callers convert it before they use
// sine or cosine.
float ChainGenerator::Direction(int k) const {
  k = std::clamp(k, 1, cache_num_points - 1);
  return std::atan2(cache_y[k] - cache_y[k - 1], cache_x[k] - cache_x[k - 1]) * consts._180_PI;
}

Rect ChainGenerator::PlanetCamera(const PlanetSettings& from, const GravitySetting& next, float minY, bool help) const {
  const float left = from.x() - from.radius() - ZOOM_SPACE_LEFT;
  const float right = next.x() + next.radius() + ZOOM_SPACE_RIGHT;
  const float top = std::min({from.y() - from.radius(), next.y(), minY}) - ZOOM_SPACE_TOP - (help ? 300.0f : 0.0f);
  const float bottom = std::max(from.y() + from.radius(), next.y()) + ZOOM_SPACE_BOTTOM;
  const float width = static_cast<float>(consts.SCREEN_WIDTH), height = static_cast<float>(consts.SCREEN_HEIGHT);
  // The view is enlarged to fit but never shrunk below the screen size. On a screen 1000 wide, a
  // stretch of 2000 gives a zoom of 0.5 and a view 2000 wide, with the screen's proportions kept.
  const float zoom = std::min({1.0f, width / (right - left), height / (bottom - top)});
  return {left, (top + bottom - height / zoom) / 2, width / zoom, height / zoom};
}

void ChainGenerator::calcBounds(ChainSetting& chain) const {
  const GravitySetting& item = *chain.gravity;
  Rect rect(item.x() - item.radius(), item.y() - item.radius(), 2 * item.radius(), 2 * item.radius());
  for (const auto& bottle : chain.bottles) {
    const float r = bottle->radius();
    if (bottle->x() - r < rect.x) {
      // The width grows by as much as x moves, so the right edge stays: x 100 and width 200 with a
      // bottle reaching to 40 give width 260 and x 40, still ending at 300. The width has to be
      // changed first, as it needs the old x.
      rect.width += rect.x - (bottle->x() - r);
      rect.x = bottle->x() - r;
    }
    if (bottle->y() - r < rect.y) {
      rect.height += rect.y - (bottle->y() - r);
      rect.y = bottle->y() - r;
    } else if (bottle->y() + r > rect.YMax()) {
      rect.height += bottle->y() + r - rect.y;
    }
  }
  rect.width += 64;
  rect.height += 64;
  chain.bounds = rect;
}

// Holds the route near the middle height: an item left far below aims the gun up, one far above
// aims it down, and neither takes a draw. In between the four angles are equally likely.
float ChainGenerator::rotateAngleGun(const Settings& leaving) {
  if (leaving.y() > 600) return -45;
  if (leaving.y() < -600) return 45;
  const float r = rng.Value();
  return r < 0.25f ? -45 : r < 0.5f ? 0 : r < 0.75f ? 45 : 90;
}

// Both draws are taken whichever way the planet turns, so the reversal does not shift later
// numbers.
float ChainGenerator::getRotatePlanet() {
  const float p = REVERSE_ROTATION_PROBABLY[currentVariant];
  const float r = rng.Value();
  const float s = V(PLANET_ROTATION);
  return p > r ? -s : s;
}

// Earth7 can come up only from x = 50000 on.
std::string ChainGenerator::planetColor(float x) {
  const auto& colors = x < 50000 ? PLANET_COLOR_BEGIN : PLANET_COLOR_END;
  return colors[PickIndex(rng, static_cast<int>(colors.size()))];
}

std::string ChainGenerator::bottleColor() {
  return BOTTLE_COLOR[PickIndex(rng, static_cast<int>(BOTTLE_COLOR.size()))];
}

// The cast drops the fraction, so a range of 3 to 5.9 gives 3, 4 or 5 bottles. A result below 1
// makes set_bottle place no ordinary ones.
int ChainGenerator::randNumBottle(const GravitySetting& first) {
  // A flight holds no more bottles than it has samples; a larger downloaded count would not even fit an int.
  if (first.type() == Settings::PLANET)
    return static_cast<int>(std::clamp(V(NUM_BOTTLE_FROM_PLANET), -1.0f, static_cast<float>(cache_num_points)));
  return static_cast<int>(5 + 6 * rng.Value());
}

void ChainGenerator::set_bottle(const GravitySetting& first, ChainSetting& chain, int num, bool boss, int end) {
  // Every walk below stays inside the samples of this flight.
  const int last = Last();
  end = std::clamp(end, 0, last);
  auto place = [&](const std::string& picture, int k) {
    k = std::clamp(k, 0, last);
    auto bottle = std::make_shared<BottleSettings>(picture, cache_x[k], cache_y[k], Direction(k), consts);
    // The bottle is given the address of its chain, so the chain must not be moved or copied
    // afterwards.
    bottle->chain = &chain;
    chain.bottles.push_back(bottle);
  };
  // Walks back from `k` over `length`, subtracting the steps of k, k - 1, ...; gives the sample reached.
  auto clearBehind = [&](int k, float length) {
    do {
      length -= cache_len[k];
      k -= 1;
    } while (length > 0 && k + 1 > 0);
    return k + 1;
  };
  // Moves the caller's index by at least one sample and until the length is covered: with steps of
  // 10 a length of 25 takes three. At the last sample it stays put.
  auto advance = [&](int& i, float length) {
    float s = 0;
    do {
      if (i >= last) return;
      i += 1;
      s += cache_len[i];
    } while (s < length);
  };

  const float g =
      first.type() == Settings::GUN ? consts.MIN_DISTANCE_GUN_TO_BOTTLE : consts.MIN_DISTANCE_PLANET_TO_BOTTLE;
  int i = 0;
  if (g >= 0) {
    i = 1;
    while (i < last && cache_dist[i] <= g) ++i;
  }
  float s = 0;
  do {
    s += cache_len[end];
    end -= 1;
  } while (s < consts.MIN_DISTANCE_PLANET_TO_BOTTLE && end > 0);
  // The loop above steps back at least once, so a landing at sample 0 leaves -1 here; the reads
  // below clamp for that.
  int E = end;

  if (boss) {
    float b = consts.BOTTLE_BOSS_RADIUS * (2 + rng.Value());
    int k = E;
    do {
      b -= cache_len[std::max(k, 0)];
      k -= 1;
    } while (b > 0 && k > i);
    // The boss is left out when the walk back has met the start of the free stretch or the place
    // is too near the launch.
    if (k > i && cache_dist[k] > consts.BOTTLE_BOSS_RADIUS + consts.MIN_DISTANCE_PLANET_TO_BOTTLE) {
      const int q = k;
      place(consts.BOSS_BOTTLE_ID, q);
      const float clearance = consts.BOTTLE_BOSS_RADIUS + consts.MIN_DISTANCE_BOTTLE_TO_BOTTLE;
      E = clearBehind(q, clearance);
      // The draw comes before the test for room, so it is taken even where a second boss cannot
      // fit.
      if (rng.Value() < SECOND_BOSS_PROBABLY[currentVariant] &&
          cache_dist[E] - cache_dist[i] > 2 * consts.BOTTLE_BOSS_RADIUS) {
        float rest = consts.BOTTLE_BOSS_RADIUS;
        k = E;
        while (rest > 0 && k > 0) {
          rest -= cache_len[k];
          k -= 1;
        }
        place(consts.BOSS_BOTTLE_ID, k);
        E = clearBehind(k, clearance);
      }
    }
  }

  // The count is lowered until num bottles leave num + 1 gaps of at least the spacing: with span
  // 260, spacing 50 and 6 bottles, 260/7 and 260/6 are too small, and 260/5 = 52 leaves 4.
  const float span = cache_dist[std::max(E, 0)] - cache_dist[i];
  const float spacing = consts.MIN_DISTANCE_BOTTLE_TO_BOTTLE;
  while (num >= 1 && span / static_cast<float>(num + 1) < spacing) num -= 1;
  const double r = rng.Value();
  float gap = spacing;
  if (r < 0.4 || currentLevel == 0) {
    // Spreads the bottles with gaps of up to twice the spacing. With span 600, spacing 50 and 3
    // bottles the gap is 100 and h is 150, so the start moves by 50 and the bottles come at about
    // 150, 250 and 350.
    gap = std::min(2 * spacing, span / static_cast<float>(num + 1));
    float h = (span - gap * static_cast<float>(num)) / 2;
    while (h > gap && i < last) {
      i += 1;
      h -= cache_len[i];
    }
  } else if (r < 0.7 && currentLevel < static_cast<int>(levelList.size())) {
    gap = spacing;
  } else {
    // Packs the bottles at the far end: the same numbers give a rest of 400 and bottles at about
    // 450, 500 and 550. Once the level list is used up, this takes every draw from 0.4 up.
    const float rest = span - spacing * static_cast<float>(num + 1);
    if (rest > 0) advance(i, rest);
  }
  // The coin picture follows the boss flag, even when no boss bottle found room.
  const std::string picture = boss ? std::string("BottleCoin") : bottleColor();
  if (i < E && num >= 1) {
    for (int placed = 0; placed < num;) {
      if (gap > 0) advance(i, gap);
      place(picture, i);
      placed += 1;
      // Each advance may overshoot by part of a step, so the stretch can be used up before num
      // bottles are placed.
      if (i >= E || i >= last) break;
    }
  }
}

}  // namespace pelluna::StarPlunder
