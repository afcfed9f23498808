/*
 * Lays out a climbing level, then works out frame by frame what happens to the rocket, its
 * platforms and the backdrop, leaving the caller to apply the returned values to the scene. Layout
 * draws a kind, then a free x, then a collectible for each attempt in a row. During play a press
 * launches the rocket, and the per-frame update scores new record heights, moves the camera and
 * only then tests for a loss or a win. The record that it reports has the shape that the scroller
 * takes to slide and recycle its segments.
 */
#include "minigames/rocket/model/Climb.h"

#include <algorithm>
#include <cmath>

namespace pelluna::Zoomjet {

// The level.

std::vector<PlatformPlan> LevelBuilder::SpawnRows(float boardWidth, int balloonKinds) {
  std::vector<PlatformPlan> level;
  const int rows = tuning.levelSizeInRows;
  for (int i = 0; i < rows; ++i) {
    // With 200 rows and 3 sections, row 66 gives 0.99 and section 0, row 67 gives 1.005 and
    // section 1. The clamp keeps the index inside the three-entry chance arrays however many
    // sections are tuned.
    const int d = std::clamp(static_cast<int>(std::floor(static_cast<float>(i) / static_cast<float>(rows) *
                                                         static_cast<float>(tuning.levelSizeDifficultySections))),
                             0, 2);
    const int attempts = static_cast<int>(std::floor(static_cast<float>(chances.ChanceForPlatform[d]) / 100.0f *
                                                     static_cast<float>(tuning.maxSpawnObjectPerRow)));
    std::vector<float> used;
    for (int attempt = 0; attempt < attempts; ++attempt) {
      std::optional<PlatformPlan> plan = AddPlatform(d, balloonKinds);
      if (!plan) continue;
      const std::optional<float> x = GetAvaiableXPosition(used, boardWidth);
      // A board too narrow for one more platform in this row goes on without it.
      if (!x) continue;
      used.push_back(*x);
      plan->row = i;
      plan->x = *x;
      plan->y = tuning.rowHeight * static_cast<float>(i) + tuning.rowStartingYOffset;
      plan->collectible = AddCollectible(d);
      level.push_back(*plan);
    }
  }
  return level;
}

// One draw walks through the chances as bands, and each failed band is subtracted before the next
// test, so their order matters. In section 1 a draw of 22 drops to 12, then 2, which is under 5
// and gives an obstacle. A draw beyond the sum of the chances gives no platform.
std::optional<PlatformPlan> LevelBuilder::AddPlatform(int d, int balloonKinds) {
  int r = random.Range(0, 100);
  const auto make = [](PlatformKind kind) { return std::optional<PlatformPlan>(PlatformPlan{kind}); };
  if (r <= chances.ChanceLeftRightPlatform[d]) return make(PlatformKind::LeftRight);
  r -= chances.ChanceLeftRightPlatform[d];
  if (r <= chances.ChanceUpDownPlatform[d]) return make(PlatformKind::UpDown);
  r -= chances.ChanceUpDownPlatform[d];
  if (r < chances.ChanceObstaclePlatform[d]) return make(PlatformKind::Obstacle);
  r -= chances.ChanceObstaclePlatform[d];
  if (r < chances.ChanceBalloonPlatform[d]) {
    std::optional<PlatformPlan> balloon = make(PlatformKind::Balloon);
    balloon->balloon = random.Range(0, std::max(balloonKinds, 1));
    return balloon;
  }
  r -= chances.ChanceBalloonPlatform[d];
  if (r < chances.ChanceStormPlatform[d]) return make(PlatformKind::Storm);
  r -= chances.ChanceStormPlatform[d];
  if (r < chances.ChanceBreakPlatform[d]) return make(PlatformKind::Break);
  r -= chances.ChanceBreakPlatform[d];
  if (r < chances.ChanceNormalPlatform[d]) return make(PlatformKind::Normal);
  return std::nullopt;
}

std::optional<float> LevelBuilder::GetAvaiableXPosition(const std::vector<float>& used, float boardWidth) {
  const float s = tuning.platformSpacingWidth;
  for (int draw = 0; draw < kMostDraws; ++draw) {
    const float x = random.Range(-s, boardWidth - s);
    // With a spacing of 1.75, a platform at 2 shuts out -1.5 to 5.5, both ends included.
    if (std::ranges::none_of(used, [&](float f) { return f - 2 * s <= x && x <= f + 2 * s; })) return x;
  }
  return std::nullopt;
}

std::optional<Collectible> LevelBuilder::AddCollectible(int d) {
  if (random.Range(0, 100) <= chances.ChanceClickBoost[d]) return Collectible::BoostFuel;
  if (random.Range(0, 100) <= chances.ChanceRocketBooster[d]) return Collectible::BoostNow;
  if (random.Range(0, 100) <= chances.ChanceBonusPoints[d]) return Collectible::DoubleScore;
  return std::nullopt;
}

// The climb.

void Climb::Start(Vector3 rocketWorld, Vector3 rocketLocal) {
  state = State::Waiting;
  hasLaunched = false;
  score = 0;
  boostFuelAmount = 0;
  bonusScoreValue = 1;
  bonusLeft.reset();
  pitch = tuning.launchCameraXRotation;
  lift = tuning.startingCameraYOffset;
  // Points count the flight from where the rocket stands, not from the world's origin.
  lsp = rocketWorld;
  highest = rocketLocal;
  blend = 0;
}

bool Climb::PointerDown(float now, Vector3 rocketWorld) {
  startClickTime = now;
  if (state != State::Waiting || hasLaunched) return false;
  state = State::Playing;
  hasLaunched = true;
  lsp = rocketWorld;
  return true;
}

bool Climb::PointerUp(float now) {
  // A press held for half a second or longer is no tap and spends nothing.
  if (boostFuelAmount <= 0 || now - startClickTime >= 0.5f) return false;
  boostFuelAmount -= 1;
  return true;
}

bool Climb::CollectibleCollected(Collectible type, bool boosting) {
  if (boosting) return false;
  switch (type) {
    case Collectible::BoostFuel:
      if (boostFuelAmount + 1 <= static_cast<float>(tuning.maxBoostFuelAmount)) boostFuelAmount += 1;
      return false;
    case Collectible::DoubleScore:
      // A second pick-up restarts the time; neither the seconds nor the factor add up.
      bonusLeft = static_cast<float>(tuning.bonusScoreDuration);
      bonusScoreValue = tuning.bonusScoreMultiplier;
      return false;
    case Collectible::BoostNow: return true;
  }
  return false;
}

void Climb::AddScore(int value) { score += value * bonusScoreValue; }

void Climb::Advance(float seconds) {
  if (!bonusLeft) return;
  *bonusLeft -= seconds;
  if (*bonusLeft >= 0) return;
  bonusLeft.reset();
  bonusScoreValue = 1;
}

void Climb::UpdateScore(Vector3 rocketWorld) {
  // A move under 2 units leaves lsp alone, so small steps add up until they count. At 2.7 units d
  // is 2, worth 2 * 3 = 6 points, or 12 with the bonus; the 0.7 is dropped as lsp moves on.
  const int d = static_cast<int>(Vector3::Distance(rocketWorld, lsp));
  if (d < 2) return;
  score += d * tuning.defaultScoreMultiplier * bonusScoreValue;
  lsp = rocketWorld;
}

Climb::Frame Climb::Update(Vector3 world, Vector3 local, float cameraY, float topHeight, float moonHeight) {
  Frame frame;
  if (state == State::Playing && local.y > highest.y) {
    UpdateScore(world);
    frame.previousRecord = highest.y;
    frame.climbed = local.y - highest.y;
    blend = std::min(blend + 0.00025f, 2.0f);
    highest = local;
  }
  // Above the launch zone the camera only rises, so a falling rocket leaves its height unchanged.
  if (local.y > kLaunchZone && world.y > cameraY) {
    frame.cameraY = std::min(world.y, moonHeight);
  } else if (state != State::Playing) {
    return frame;
  } else if (local.y < kLaunchZone) {
    // These steps are per frame, not per second: the pitch takes 280 frames from 20 to 6.
    pitch = std::max(pitch - 0.05f, tuning.cameraXRotation);
    lift = std::max(lift - 0.02f, 0.0f);
    frame.cameraPitch = pitch;
    frame.cameraY = world.y + lift;
  }
  if (state != State::Playing) return frame;
  // Uses the camera height set just above, if any. In the launch zone that is world.y + lift, and
  // with lift at most 10 and deathFloor 10 the test cannot pass.
  if (world.y < frame.cameraY.value_or(cameraY) - tuning.deathFloor) {
    state = State::Lost;
    frame.lost = true;
  } else if (world.y >= topHeight) {
    state = State::Won;
    frame.won = true;
  }
  return frame;
}

std::string Climb::BoostText() const {
  return "Boosts: " + std::to_string(static_cast<int>(boostFuelAmount)) + "/" +
         std::to_string(tuning.maxBoostFuelAmount);
}

// The rocket.

int Steering::MoveDirection(float rocketX, std::optional<Vector3> target) {
  if (!target || target->SqrMagnitude() < 1e-10f) return 0;
  const float gap = rocketX - target->x;
  if (gap > 0.5f) return -1;
  if (gap < -0.5f) return 1;
  return 0;
}

Vector3 Steering::Steer(Vector3 v, int dir, float frameTime) {
  // At 0.02 s, t is 0.1 and a resting rocket gains 0.5 across; the cap stops a frame over 0.2 s
  // from overshooting.
  const float t = std::clamp(frameTime * 5, 0.0f, 1.0f);
  return {v.x + (5 * static_cast<float>(dir) - v.x) * t, v.y, v.z * (1 - t)};
}

float Steering::Clamp(float x, float s, float w) {
  if (x < -s) return -s;
  if (x > w - s) return w - s;
  return x;
}

void Boost::Begin(int seconds) {
  running = true;
  progress = 0;
  // At least 1, since Step divides by it.
  duration = std::max(seconds, 1);
}

float Boost::Step(float vy, float frameTime) {
  if (!running) return vy;
  vy += (20 - vy) * std::clamp(frameTime, 0.0f, 1.0f);
  progress += frameTime / static_cast<float>(duration);
  if (progress > 1) running = false;
  return vy;
}

// Platforms and collectibles.

PlatformRules::Effect PlatformRules::Contact(bool above, bool falling, Vector3 normal) {
  Effect effect;
  if (above && falling) {
    ++bounceCount;
    if (isObstacle) {
      effect.impulse = normal * force;
      effect.trigger = effect.impulse->x > 0 ? "Right" : "Left";
    } else {
      effect.impulse = Vector3{0, force, 0};
      effect.trigger = "Start";
    }
    effect.bounced = true;
    effect.landed = true;
  } else if (isBalloon) {
    ++bounceCount;
    effect.impulse = normal * force;
    effect.trigger = "Start";
    effect.bounced = true;
  } else if (isStorm) {
    ++bounceCount;
    effect.velocityFactor = force;
    effect.trigger = "Start";
  }
  // Contacts other than a fall from above count only for balloons and storms. The contact that
  // reaches the limit still keeps its impulse, and the expiry is reported once.
  if (!expired && bounceCount >= (isOneBounce ? 1 : 3)) {
    expired = true;
    isMoving = false;
    effect.expires = true;
  }
  return effect;
}

Vector3 PlatformRules::Move(Vector3 at, Vector3 start, float frameTime) {
  const Vector3 axis = isHorizontal ? Vector3{1, 0, 0} : Vector3{0, 1, 0};
  Vector3 next = at + axis * (distance * std::clamp(frameTime, 0.0f, 1.0f));
  // The sign of distance is the direction, its size both the speed per second and the reach. With
  // 2, the platform swings between start - 2 and start + 2, and snapping to the end keeps it from
  // drifting past.
  if (Vector3::Distance(next, start) > std::abs(distance)) {
    next = start + axis * distance;
    distance = -distance;
  }
  return next;
}

bool CollectibleRules::Take(bool boosting) {
  if (taken || boosting) return false;
  taken = true;
  return true;
}

// The background.

void Scroller::Build(int cloudKinds, int starKinds, float emptyY) {
  clouds = std::max(cloudKinds, 1);
  stars = std::max(starKinds, 1);
  stack = {{Segment::Empty, 0, emptyY}};
  Stack(Segment::CloudEntry, 0);
  while (static_cast<int>(stack.size()) < scrollingObjectListLength) Stack(Segment::Cloud, random.Range(0, clouds));
}

void Scroller::Stack(Segment segment, int variant) {
  // Heights follow from the last entry, so the stack must stay ordered from bottom to top.
  const float y = stack.empty() ? 0 : stack.back().y + static_cast<float>(cloudSegmentSizeY);
  stack.push_back({segment, variant, y});
}

bool Scroller::PlayerMoved(float yVal, float previousY) {
  playerY = previousY;
  for (Placed& each : stack) each.y -= scrollRatio / 10 * yVal;
  if (stack.empty() || stack.front().y >= static_cast<float>(removeAtY)) return false;
  RemoveAndAdd();
  return true;
}

void Scroller::RemoveAndAdd() {
  if (!stack.empty()) stack.erase(stack.begin());
  // The scenery goes one way: clouds, cloud exit, star entry, then stars. With a game height of
  // 1200 and 0.2, the exit is stacked once the stored height passes 240.
  if (starEntryNext) {
    Stack(Segment::StarEntry, 0);
    starEntryNext = false;
    inSpace = true;
  } else if (inSpace) {
    Stack(Segment::Star, random.Range(0, stars));
  } else if (playerY > cloudEndPercentage * static_cast<float>(gameHeight)) {
    Stack(Segment::CloudExit, 0);
    starEntryNext = true;
  } else {
    Stack(Segment::Cloud, random.Range(0, clouds));
  }
}

}  // namespace pelluna::Zoomjet
