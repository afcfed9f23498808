/*
 * Simulates the candy run: jumps, eating, strikes, bonuses, lives, the camera and the world built
 * ahead of the hero. StartGame resets the run and lays the first piece; Tick then moves it on
 * through Step and Frame. Step holds the hero's physics, timers and contacts, while Frame moves
 * items, culls those left behind and builds new pieces. Both work on `worldItems`, the hero and
 * the camera, and report changes through optional callbacks. EndGame empties the world and halts
 * the run until the next StartGame.
 */
#include "minigames/candyrunner/model/CandyRun.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/diagnostics/Log.h"
#include "minigames/candyrunner/model/Draws.h"

namespace pelluna::SweetDash {

namespace {

const std::vector<std::string> kCandyPictures{"Candy1", "Candy2", "Candy3", "CandyStar"};
const std::vector<std::string> kEatCandy{"SoundEat",  "SoundEat",  "SoundEat",  "SoundEat",  "SoundEat",
                                         "SoundEat1", "SoundEat2", "SoundEat3", "SoundEat4", "SoundEat5"};
const std::vector<std::string> kEatWithMask{"SoundMaskEat0", "SoundMaskEat1", "SoundMaskEat2", "SoundMaskEat3",
                                            "SoundMaskEat4"};
const std::vector<std::string> kEatStar{"SoundStar1", "SoundStar2", "SoundStar3"};
// Must stay ascending: Step scans from the last entry down and announces the first value that the
// combo reaches.
constexpr int kWordValues[4] = {5, 10, 30, 40};

/// Variant 1 with odds 0.5, 2 with 0.35 and 3 with 0.15.
int Variant(Random& random) {
  const float r1 = random.Value(), r2 = random.Value();
  return r1 > 0.5f ? 1 : r2 > 0.3f ? 2 : 3;
}

// The type "ground" gives Platform; Ground is the fallback for every unlisted type, so a mistyped
// name becomes floor without a message.
Kind KindOf(const std::string& type) {
  if (type == "sign") return Kind::Sign;
  if (type == "mouse") return Kind::Mouse;
  if (type == "bird") return Kind::Bird;
  if (type == "spike") return Kind::Spike;
  if (type == "ground") return Kind::Platform;
  if (type == "bonus") return Kind::Bonus;
  if (type == "candy") return Kind::Candy;
  if (type == "sand") return Kind::Sand;
  if (type == "springboard") return Kind::Springboard;
  return Kind::Ground;
}

}  // namespace

// Eases `size` and `startY` toward the values for `heroSpeed`, 0 giving the minimum and 1 the
// maximum. The rate is capped at 1, so a long frame lands on the target instead of passing it.
void CameraRig::Step(float heroSpeed, Vector2 hero, float dt) {
  const float rate = std::min(1.0f, 10 * dt);
  size += (minSize + heroSpeed * (maxSize - minSize) - size) * rate;
  startY += (minY + heroSpeed * (maxY - minY) - startY) * rate;
  // Above `heroMaxY` the offset is negative and lifts the camera by the excess: with a limit of 5
  // and the hero at 7, y becomes startY + 2.
  yOffset = hero.y > heroMaxY ? heroMaxY - hero.y : 0;
  float y = startY - yOffset;
  if (boomTimer > 0) {
    boomTimer = std::max(0.0f, boomTimer - dt);
    y -= boomTimer;
  }
  position = {hero.x + xOffset, y};
}

// Keeps the address of `resources`, so that object has to outlive the run.
CandyRun::CandyRun(const Resources& resources, Tuning constant)
    : constant(std::move(constant)), resources(&resources) {}

void CandyRun::Sound(const std::string& name) {
  if (onSound) onSound(name);
}
void CandyRun::Music(const std::string& name) {
  if (onMusic) onMusic(name);
}
void CandyRun::Stop(const std::string& name, bool continueOnSoundEnable) {
  if (onStop) onStop(name, continueOnSoundEnable);
}

// ClearWorld comes first so that `onRemoved` hears of the old items before new ones are placed.
// The run keeps its own chains because the shuffle here and GetLevelId reorder them.
void CandyRun::StartGame() {
  ClearWorld();
  chainSet = resources->chainSet;
  gameOver = false;
  gameEndSent = false;
  quitGame = false;
  generatedBackgroundId = currentBackgroundId = constant.FIRST_BACKGROUND_ID;
  generatedBackgroundX = constant.CHANGE_BACKGROUND_DISTANCE * (1 + 0.5f * random.Value());
  life = 3;
  Reanimate();
  helpShown = true;
  points = 0;
  reactedAt = 0;
  reactedToHungry = false;
  groundX = hero.x - 10;
  signX = constant.DISTANCE_SIGN_REPLAY * 500;
  chainIndex = 0;
  for (LevelSet& set : chainSet) {
    const int n = static_cast<int>(set.chains.size());
    if (n <= 1) continue;
    for (int i = 0; i < n; ++i) std::swap(set.chains[i], set.chains[random.Range(0, n)]);
  }
  AddChainElements(GetLevelId(), 4);
  // A step of one second makes the camera's rate 1, so it starts on its target rather than gliding
  // in.
  camera.Step(GetSpeed(), hero, 1);
}

// Serves both a new game and a lost life, so it leaves position, points, `life` and the world
// alone. The second of invulnerability runs down only after the first jump, since Step does not
// count it in IDLE.
void CandyRun::Reanimate() {
  speed = {0, 0};
  state = IDLE;
  doubleJump = false;
  dead = false;
  happy = true;
  jump = false;
  run = false;
  invulnerability = 1;
  activeJump = false;
  dinoBonus = false;
  dinoTimer = 0;
  magnetBonus = false;
  magnetTimer = 0;
  Stop("SoundMagnitActive");
  timeAfterEat = 0;
  maxEatCount = 0;
  fps = 30;
  footTimer = 0;
}

void CandyRun::Press() { JumpStart(); }
void CandyRun::Release() { activeJump = false; }

// Starts a jump, or one more in the air. A held press, a used double jump or a bumped head blocks
// it. A hero who ran off a ledge is still in RUN, so his first press there is a plain jump.
void CandyRun::JumpStart() {
  if (wasHeadHit || activeJump || doubleJump || state == DEAD || gameEndSent) return;
  if (state == IDLE) {
    speed.x = (constant.MIN_HERO_X_SPEED + constant.MAX_HERO_X_SPEED) * 0.6f;
    helpShown = false;
  }
  activeJump = true;
  speed.y = constant.JUMP_SPEED;
  jumpTimer = 0;
  jump = true;
  run = false;
  // The sound and `doubleJump` both read the old state, so `state` has to change last. With
  // `isGod` the double jump is not marked as used, and air jumps have no limit.
  Sound(state == JUMP ? "SoundDubbleJump" : "SoundJump");
  doubleJump = state == JUMP && !constant.isGod;
  state = JUMP;
}

// Scales the speed to 0 to 1 for the camera: with limits of 4 and 12, a speed of 6 gives 0.25.
// IDLE has a fixed 0.6 although the hero stands still.
float CandyRun::GetSpeed() const {
  if (state == IDLE) return 0.6f;
  if (speed.x < constant.MIN_HERO_X_SPEED) return 0;
  return std::clamp((speed.x - constant.MIN_HERO_X_SPEED) / (constant.MAX_HERO_X_SPEED - constant.MIN_HERO_X_SPEED),
                    0.0f, 1.0f);
}

float CandyRun::TimeAddSpeed() const {
  const float d = hero.x * constant._1_DISTANCE_RATIO;
  if (d > constant.DIFFICULTY_THRESHOLD)
    return constant.TIME_ADD_SPEED -
           (d - constant.DIFFICULTY_THRESHOLD) / constant.DIFFICULTY_DISTANCE * Tuning::WorldScale();
  return constant.TIME_ADD_SPEED;
}

void CandyRun::Tick(float dt) {
  Step(dt);
  Frame(dt);
}

// Finds the highest ground top at or below `from` within `length`. A start exactly on a top counts
// as a hit at distance 0.
CandyRun::RayHit CandyRun::RayDown(Vector2 from, float length, const Item* skip) const {
  RayHit best{nullptr, 0};
  for (const auto& item : worldItems) {
    if (item.get() == skip || !item->IsGround() || item->half.x <= 0) continue;
    if (from.x < item->Left() || from.x > item->Right()) continue;
    // A ray misses a box that it starts in.
    if (from.y >= item->Bottom() && from.y <= item->Top() && from.y != item->Top()) continue;
    const float distance = from.y - item->Top();
    if (distance < 0 || distance > length) continue;
    if (!best.item || item->Top() > best.y) best = {item.get(), item->Top()};
  }
  return best;
}

CandyRun::RayHit CandyRun::RayUp(Vector2 from, float length) const {
  RayHit best{nullptr, 0};
  for (const auto& item : worldItems) {
    if (!item->IsGround() || item->half.x <= 0) continue;
    if (from.x < item->Left() || from.x > item->Right()) continue;
    const float distance = item->Bottom() - from.y;
    if (distance < 0 || distance > length) continue;
    if (!best.item || item->Bottom() < best.y) best = {item.get(), item->Bottom()};
  }
  return best;
}

// `dx` may be negative, so the span is sorted first. Enemies block as well as ground, but a box
// whose width holds the start strictly inside does not; `skip` keeps a mouse from finding itself.
bool CandyRun::AnyHorizontal(Vector2 from, float dx, const Item* skip) const {
  const float a = std::min(from.x, from.x + dx), b = std::max(from.x, from.x + dx);
  for (const auto& item : worldItems) {
    if (item.get() == skip || !(item->IsGround() || item->IsEnemy()) || item->half.x <= 0) continue;
    if (from.y < item->Bottom() || from.y > item->Top()) continue;
    if (item->Right() >= a && item->Left() <= b && !(from.x > item->Left() && from.x < item->Right())) return true;
  }
  return false;
}

bool CandyRun::OverlapsGround(Vector2 centre, Vector2 half) const {
  for (const auto& item : worldItems)
    if (item->IsGround() && item->half.x > 0 && std::abs(item->position.x - centre.x) <= item->half.x + half.x &&
        std::abs(item->position.y - centre.y) <= item->half.y + half.y)
      return true;
  return false;
}

// The order counts: timers and speed first, then the foot and head rays from the old position,
// then the move, and last contacts and camera at the new one.
void CandyRun::Step(float dt) {
  if (gameEndSent) return;
  const Vector2 from = hero;
  if (speed.y > constant.MAX_HERO_Y_SPEED) speed.y -= dt * constant.GRAVITY;
  if (activeJump && jumpTimer < constant.ADD_JUMP_TIME) {
    jumpTimer += dt;
    speed.y += dt * constant.ADD_SPEED_JUMP;
  }
  if (state != IDLE) {
    if (invulnerability > 0) invulnerability -= dt;
    // Too little speed is what kills. The dead hero then slides to a halt, from 3.5 in half a
    // second, and the life is taken further down once he has stopped on ground.
    if (speed.x < constant.MIN_HERO_X_SPEED) {
      if (state != DEAD) {
        state = DEAD;
        jump = run = false;
        dead = true;
        Stop("SoundBreathing");
        Sound("SoundDeath");
        if (onPet) onPet(Ouch);
      }
      speed.x = std::max(0.0f, speed.x - 7 * dt);
    } else {
      if (!constant.isGod) speed.x += dt * TimeAddSpeed();
      // Limits 0.15 either side of HUNGRY_SPEED keep the breathing from flickering: at 5, hunger
      // begins below 4.85 and ends above 5.15. `reactedToHungry` holds the pet to one reaction
      // until the speed recovers or a new game starts.
      if (happy && constant.HUNGRY_SPEED > speed.x + 0.15f) {
        happy = false;
        Music("SoundBreathing");
        if (!reactedToHungry && onPet) onPet(OhNo);
        reactedToHungry = true;
      } else if (!happy && constant.HUNGRY_SPEED < speed.x - 0.15f) {
        happy = true;
        Stop("SoundBreathing");
        reactedToHungry = false;
      }
    }
  }
  if (dinoTimer > 0) {
    dinoTimer -= dt;
    if (dinoTimer <= 0) {
      dinoBonus = false;
      invulnerability = constant.DINO_INVULNERABILITY_AFTER_END;
      helmetAlpha = helmetScale = 1;
    } else if (dinoTimer <= 2) {
      // In the last two seconds the helmet dims for one tenth of a second in every four: a timer
      // of 1.75 gives 17, 17 % 4 is 1 and alpha is 0.75; 1.65 gives 16 and alpha 1.
      helmetAlpha = static_cast<int>(dinoTimer * 10) % 4 == 1 ? 0.75f : 1;
      helmetScale = 1 + 0.04f * std::sin(dinoTimer * 4 * std::numbers::pi_v<float>);
    }
  }
  if (magnetTimer > 0) {
    magnetTimer -= dt;
    if (magnetTimer <= 0) {
      magnetBonus = false;
      Stop("SoundMagnitActive");
    }
  }
  // The combo closes 0.2 seconds after the last bite, and the highest value reached wins: a count
  // of 12 matches 10, index 1, while 30 matches index 2 and also plays "SoundCombo". Below 5 there
  // is no word.
  if (timeAfterEat > 0) {
    timeAfterEat -= dt;
    if (timeAfterEat <= 0) {
      for (int i = 3; i >= 0; --i)
        if (maxEatCount >= kWordValues[i]) {
          if (onWord) onWord(i);
          if (i >= 2) Sound("SoundCombo");
          break;
        }
      maxEatCount = 0;
    }
  }
  if (eatSoundTimer > 0) eatSoundTimer -= dt;
  if (footTimer > 0) footTimer -= fps * dt;

  bool footHit = false;
  // The foot ray starts 1.25 above the hero's origin and ends at it, so a top up to 1.25 higher
  // still lifts him.
  const Vector2 footFrom{hero.x + 0.3f, hero.y + 1.25f}, headFrom{hero.x + 0.4f, hero.y + 1.5f};
  if (const RayHit foot = footRay ? footRay(footFrom, 1.25f) : RayDown(footFrom, 1.25f); foot.item) {
    footHit = true;
    // Landing counts only on the way down: while he rises, the ground just left is still within
    // the ray and must not cancel the jump.
    if (speed.y < 0) {
      if (dinoBonus) camera.Boom();
      doubleJump = false;
      if (state == JUMP) {
        state = RUN;
        jump = false;
        run = true;
      }
      speed.y = 0;
    }
    wasFootHit = true;
    if (!wasHeadHit) hero.y += (foot.y - hero.y) * std::min(1.0f, 30 * dt);
    wasHeadHit = false;
    PlayFootSound(false);
    // EndGame empties `worldItems`, so the step must stop there. With lives left the hero returns
    // to IDLE on the spot and waits for a press.
    if (state == DEAD && speed.x <= 0) {
      speed = {0, 0};
      --life;
      if (life <= 0) {
        Stop("SoundBreathing");
        if (!gameEndSent) EndGame();
        return;
      }
      Reanimate();
    }
  }
  // A ceiling counts only with no ground under the feet. It eases him to 2.81 below it, and
  // `wasHeadHit` blocks jumps until the next foot hit.
  if (const RayHit head = headRay ? headRay(headFrom, 1) : RayUp(headFrom, 1); head.item && !footHit) {
    speed.y = 0;
    hero.y += (head.y - 2.81f - hero.y) * std::min(1.0f, 30 * dt);
    wasHeadHit = true;
  }
  wasFootHit = false;
  hero = hero + speed * dt;
  if (magnetBonus) {
    const Vector2 centre{hero.x, hero.y + 1};
    const float r = constant.EAT_MAGNET_DISTANCE_2;
    // Measures from the magnet's centre to the nearest point of the candy's box, not to its
    // middle. `flying` is not cleared when the magnet ends, so a caught candy keeps coming.
    for (const auto& item : worldItems) {
      if (item->kind != Kind::Candy || item->eaten || item->flying) continue;
      const float dx = std::max(std::abs(item->position.x - centre.x) - item->half.x, 0.0f);
      const float dy = std::max(std::abs(item->position.y - centre.y) - item->half.y, 0.0f);
      if (dx * dx + dy * dy <= r * r) item->flying = true;
    }
  }
  for (const auto& item : worldItems)
    if (item->kind == Kind::Mouse) MouseStep(*item);
  Contacts(from);
  camera.Step(GetSpeed(), hero, dt);
}

void CandyRun::Contacts(Vector2 from) {
  // The hero moves by his transform, so his trigger sweeps the whole way of the step: what it passed through is
  // entered even when he is past it by the step's end.
  const float left = std::min(from.x, hero.x) + kTriggerCentre.x - kTriggerHalf.x;
  const float right = std::max(from.x, hero.x) + kTriggerCentre.x + kTriggerHalf.x;
  const float bottom = std::min(from.y, hero.y) + kTriggerCentre.y - kTriggerHalf.y;
  const float top = std::max(from.y, hero.y) + kTriggerCentre.y + kTriggerHalf.y;
  if (triggerSweep) {
    for (Item* item : triggerSweep({(left + right) / 2, (bottom + top) / 2}, {(right - left) / 2, (top - bottom) / 2}))
      Touch(*item);
    return;
  }
  // Collected first and touched afterwards, so the callbacks behind Touch do not run while
  // `worldItems` is being walked.
  std::vector<Item*> entered;
  for (const auto& item : worldItems) {
    if (item->touched || !item->shown || item->kind == Kind::Ground || item->kind == Kind::Platform) continue;
    if (item->Right() < left || item->Left() > right || item->Top() < bottom || item->Bottom() > top) continue;
    entered.push_back(item.get());
  }
  for (Item* item : entered) Touch(*item);
}

// An item acts once: `touched` is set before Hit and stays set even when Hit ignores the item, as
// it does for a dead hero.
void CandyRun::Touch(Item& item) {
  if (item.touched || !item.shown || item.IsGround()) return;
  item.touched = true;
  Hit(item);
}

void CandyRun::Hit(Item& item) {
  if (state == IDLE || state == DEAD || gameEndSent) return;
  switch (item.kind) {
    case Kind::Candy:
      // The world lets the hero eat it.
      if (!item.eaten) {
        item.eaten = true;
        Eat(item);
        item.shown = false;
        if (onBurst) onBurst(item.position, item.spriteIndex + 1);
      }
      return;
    case Kind::Spike:
    case Kind::Bird:
    case Kind::Mouse:
      if (dinoBonus) {
        if (onKickCloud) onKickCloud(item.position + Vector2{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)});
        points += item.killPoints;
        item.isHit = item.killed = true;
        item.walks = false;
        Sound(item.killSound);
      } else {
        item.isHit = true;
        // A strike takes no life itself: it adds ENEMY_ADD_SPEED, and Step kills the hero if that
        // leaves him under MIN_HERO_X_SPEED. The second of invulnerability keeps the next enemy
        // from striking at once.
        if (invulnerability <= 0) {
          Sound("SoundStrike");
          damage = true;
          invulnerability = 1;
          if (!constant.isGod) speed.x += constant.ENEMY_ADD_SPEED;
        }
      }
      break;
    case Kind::Springboard:
      doubleJump = false;
      jump = true;
      run = false;
      state = JUMP;
      speed.y = constant.SPRINGBOARD_JUMP_SPEED;
      break;
    case Kind::Bonus: {
      const int type = item.bonusType;
      item.shown = false;
      EnableBonus(type);
      break;
    }
    case Kind::Sand:
      speed.x += constant.SAND_ADD_SPEED;
      PlayFootSound(true);
      break;
    default: break;
  }
}

// A bonus picked up while it runs restarts its clock rather than adding to it, but the dino's
// speed gain is applied again each time.
void CandyRun::EnableBonus(int type) {
  if (type == MAGNET) {
    magnetBonus = true;
    magnetTimer = constant.MAGNET_TIME;
    if (onBanner) onBanner("Magneto");
    Sound("SoundMagnit");
    Music("SoundMagnitActive");
  } else if (type == DINO) {
    if (!dinoBonus) helmetAlpha = helmetScale = 1;
    dinoBonus = true;
    speed.x += constant.DINO_ADD_SPEED;
    dinoTimer = constant.DINO_TIME;
    if (onBanner) onBanner("Dino");
    if (onPet) onPet(Excited);
    Sound("SoundMask");
  }
}

// Each bite restarts the 0.2 second combo window that Step closes. A star counts as 5, so one
// alone earns the first word. The speed is capped after the gain.
void CandyRun::Eat(Item& candy) {
  // The look's clock runs on from the first bite: a bite while it shows does not start it again.
  eat = true;
  maxEatCount += candy.big ? 5 : 1;
  timeAfterEat = 0.2f;
  speed.x += candy.big ? Tuning::STAR_ADD_SPEED() : Tuning::CAND_ADD_SPEED();
  speed.x = std::min(speed.x, constant.MAX_HERO_X_SPEED);
  if (candy.big) {
    Sound(random.Pick(kEatStar));
  } else if (eatSoundTimer <= 0) {
    Sound(random.Pick(dinoBonus ? kEatWithMask : kEatCandy));
    eatSoundTimer = 0.15f;
  }
  float m = 1;
  const int d = static_cast<int>(hero.x * constant._1_DISTANCE_RATIO);
  if (d > constant.DIFFICULTY_THRESHOLD) m = 1 + 0.1f * std::ceil((d - constant.DIFFICULTY_THRESHOLD) / 4000);
  points += static_cast<int>(m * (constant.GENERAL_POINT_MODIFIER *
                                  static_cast<float>(candy.big ? constant.STAR_POINTS : constant.CANDY_POINTS)));
  // One reaction per full 2000 points: going from 1900 to 2050 raises s from 0 to 1. Passing
  // several at once still gives one.
  const int s = points / 2000;
  if (s > reactedAt) {
    if (onPet) onPet(Positive);
    reactedAt = s;
  }
}

void CandyRun::PlayFootSound(bool sand) {
  if (footTimer > 0 || state != RUN) return;
  rightSound = !rightSound;
  const int n = 1 + Below(random, sand ? 2 : 4);
  Sound("SoundFoot" + std::string(rightSound ? "Right" : "Left") + std::to_string(n));
  footTimer = 5;
}

// Turns the mouse at a floor's edge, where no top lies within 0.2 of its y, or at a wall or
// another enemy. `towardLeft` probes at smaller x while Frame multiplies MOUSE_SPEED by +1 for it,
// so MOUSE_SPEED has to be negative for the two to agree.
void CandyRun::MouseStep(Item& mouse) {
  if (mouse.killed) return;
  const float s = mouse.towardLeft ? 1.0f : -1.0f;
  const bool edge = !RayDown({mouse.position.x - 0.5f * s, mouse.position.y + 0.2f}, 0.4f, &mouse).item;
  const bool wall = AnyHorizontal({mouse.position.x - s, mouse.position.y + 0.4f}, -s * mouse.half.x * 0.5f, &mouse);
  if (edge || wall) mouse.towardLeft = !mouse.towardLeft;
}

void CandyRun::Frame(float dt) {
  if (eat && (eatTimer += dt) > eatTime) eatTimer = 0, eat = false;
  if (damage && (damageTimer += dt) > damageTime) damageTimer = 0, damage = false;
  const Vector2 mouth = hero + kMouth;
  for (const auto& item : worldItems) {
    if (item->kind == Kind::Candy && item->flying && !item->eaten) {
      const Vector2 to = mouth - item->position;
      const float distance = std::sqrt(to.x * to.x + to.y * to.y);
      // The candy flies at 30 units per second without overshooting: 0.3 away at a step of 0.02,
      // the factor 0.6 / 0.3 is capped to 1. The test keeps a distance of 0 from the division.
      item->position = distance > 0 ? item->position + to * std::min(1.0f, 30 * dt / distance) : mouth;
    } else if (item->kind == Kind::Bird) {
      // A trampled bird flies on under its burst until it is culled.
      item->position.x += dt * constant.BIRD_SPEED;
      if (item->soundTimer > 0 && (item->soundTimer -= dt) <= 0) Sound("SoundBirdFly");
    } else if (item->kind == Kind::Mouse && item->walks) {
      item->position.x += dt * constant.MOUSE_SPEED * (item->towardLeft ? 1.0f : -1.0f);
    }
  }
  if (gameOver || gameEndSent) return;
  // Markers are added as `groundX` grows, so the front one is the nearest and testing it is
  // enough.
  if (!changeBackgroundMarkers.empty() && hero.x > changeBackgroundMarkers.front()) {
    changeBackgroundMarkers.erase(changeBackgroundMarkers.begin());
    currentBackgroundId = currentBackgroundId == constant.FIRST_BACKGROUND_ID ? constant.SECOND_BACKGROUND_ID
                                                                              : constant.FIRST_BACKGROUND_ID;
    if (onBackground) onBackground(currentBackgroundId);
  }
  const float L = camera.Left(), W = camera.Width();
  if (signX < W + hero.x) {
    // The sign's footprint is the collider of its template, wherever on the sign that lies.
    const Vector2 centre{signX + signColliderOffset.x, signColliderOffset.y}, half = signColliderSize * 0.5f;
    const bool ground = groundProbe ? groundProbe(centre, half) : OverlapsGround(centre, half);
    const std::string kind = ground ? "DistanceSign" : "DistanceSignSmall";
    Place(kind, signX, 0, false, 0, static_cast<int>(signX * constant._1_DISTANCE_RATIO));
    signX += constant.DISTANCE_SIGN_REPLAY * 500;
    Sound("SoundTable");
  }
  // Ids are collected before the erase because it destroys the items; `onRemoved` is called after
  // it, when the list is whole again.
  std::vector<int> gone;
  for (const auto& item : worldItems)
    if (item->position.x < L - 10) gone.push_back(item->id);
  if (!gone.empty()) {
    std::erase_if(worldItems, [&](const auto& item) { return item->position.x < L - 10; });
    if (onRemoved)
      for (int id : gone) onRemoved(id);
  }
  BuildAhead();
}

void CandyRun::BuildAhead() {
  const float right = camera.Left() + camera.Width();
  while (groundX < right) {
    const float before = groundX;
    AddChainElements(GetLevelId(), groundX);
    // A piece that places nothing right of the ground's end would build for ever: try again next frame.
    if (groundX <= before) break;
  }
}

// `chainIndex` moves forward as the hero passes each set's distance, so the sets have to be sorted
// by it.
std::string CandyRun::GetLevelId() {
  if (chainSet.empty()) return {};
  const float d = hero.x * constant._1_DISTANCE_RATIO;
  while (chainIndex + 1 < static_cast<int>(chainSet.size()) && d > chainSet[chainIndex + 1].distance) ++chainIndex;
  std::vector<std::string>& list = chainSet[chainIndex].chains;
  const int n = static_cast<int>(list.size());
  if (n == 0) return {};
  std::string id = list.front();
  if (n <= 1) return id;
  list.erase(list.begin());
  // The used piece goes back into the rear half: with A B C D, k is 2 or 3, giving B C A D or B C
  // D A, so at least two others come before A again.
  const int k = static_cast<int>(n * 0.5f + n * 0.5f * random.Value());
  if (k < n - 1)
    list.insert(list.begin() + k, id);
  else
    list.push_back(id);
  return id;
}

Item* CandyRun::Place(const std::string& key, float x, float y, bool boundsOffset, float rotation, int distance) {
  const auto found = resources->itemSettings.find(key);
  if (found == resources->itemSettings.end()) {
    Log::Error("no picture kind {}", key);
    return nullptr;
  }
  const ItemSettings& s = found->second;
  auto item = std::make_unique<Item>();
  item->id = nextId++;
  item->kind = KindOf(s.type);
  item->picture = s.movieId;
  if (item->kind == Kind::Platform) item->picture = platformPrefix + s.movieId;
  if (item->kind == Kind::Spike) item->picture = s.movieId + spikeSuffix;
  if (item->kind == Kind::Springboard) item->picture = s.movieId + std::to_string(1 + Below(random, 4));
  if (item->kind == Kind::Sign && s.type == "sign" && key != "DistanceSign" && key != "DistanceSignSmall")
    item->picture = "HelpDoubleJump";
  if (!s.movieId.empty()) item->half = {s.w / 2, s.h / 2};
  // With the offset, x and y name the top-left corner: a ground 4 wide and 2 high at (2, 0) gets
  // its centre at (4, -1) and its top at y 0.
  const bool offset = boundsOffset && !item->IsEnemy() && item->kind != Kind::Sign;
  item->position = offset ? Vector2{x + item->half.x, y - item->half.y} : Vector2{x, y};
  const float a = rotation * 57.29578f;
  if (item->kind == Kind::Platform && a != 0) {
    // Turned about its top-left corner.
    const Vector2 corner{item->position.x - item->half.x, item->position.y + item->half.y};
    const Vector2 arm = item->position - corner;
    const float r = -a / 57.29578f;
    // A positive rotation turns clockwise: for half sizes (2, 1) the arm is (2, -1), and a quarter
    // turn makes it (-1, -2).
    item->position =
        corner + Vector2{arm.x * std::cos(r) - arm.y * std::sin(r), arm.x * std::sin(r) + arm.y * std::cos(r)};
  }
  item->angle = -a;
  if (item->kind == Kind::Sign) item->distance = distance;
  switch (item->kind) {
    case Kind::Springboard: item->position.y += 0.6f; break;
    case Kind::Candy: {
      const auto at = std::find(kCandyPictures.begin(), kCandyPictures.end(), item->picture);
      item->spriteIndex = at == kCandyPictures.end() ? 0 : static_cast<int>(at - kCandyPictures.begin());
      item->big = item->picture.size() > 5 && item->picture.substr(5).find("Star") != std::string::npos;
      break;
    }
    case Kind::Bonus:
      if (item->picture == "BonusMagneto")
        item->bonusType = MAGNET;
      else if (item->picture == "BonusDino")
        item->bonusType = DINO;
      else
        Log::Error("unknow bonus type");
      break;
    // Suffixes "1" to "3" become indices 0 to 2. `stoi` throws on text without a number, so
    // AddChainElements sets the suffix before it places spikes.
    case Kind::Spike: item->spriteIndex = std::max(0, std::stoi(spikeSuffix) - 1); break;
    case Kind::Bird:
      item->killPoints = constant.BIRD_POINTS;
      item->killSound = "SoundBirdKick";
      item->soundTimer = 0.3f * random.Value();
      break;
    case Kind::Mouse: {
      const float r1 = random.Value(), r2 = random.Value();
      item->walks = r1 > 0.3f;
      item->towardLeft = r2 > 0.3f;
      item->killPoints = constant.MOUSE_POINTS;
      item->killSound = "SoundRatKick";
      break;
    }
    default: break;
  }
  // The list owns the item through a pointer, so this address survives the list's growth and holds
  // until the item is culled or the world cleared.
  Item* placed = item.get();
  worldItems.push_back(std::move(item));
  if (onAdded) onAdded(*placed);
  return placed;
}

void CandyRun::AddGround(const std::string& key) {
  Item* ground = Place(key, groundX, 0, true);
  const float width = ground ? 2 * ground->half.x : 0;
  groundX += width;
}

// Places one piece and lays floor up to each object. `shift` is a copy, so the elements keep one
// origin while `groundX` grows; the variants are drawn once, so the piece's spikes share a look.
void CandyRun::AddChainElements(const std::string& id, float shift) {
  const auto found = resources->levelSettings.find(id);
  if (found == resources->levelSettings.end()) return;
  spikeSuffix = std::to_string(Variant(random));
  platformPrefix = "Bg" + std::to_string(Variant(random));
  for (const LevelItemSettings& e : found->second) {
    const std::string key = e.background ? generatedBackgroundId + e.id : e.id;
    const auto kind = resources->itemSettings.find(key);
    if (kind == resources->itemSettings.end()) {
      Log::Error("no picture kind {}", key);
      continue;
    }
    Item* placed = Place(key, e.position.x + shift, e.position.y, kind->second.type == "ground", e.rotation);
    if (!placed) continue;
    while (placed->position.x > groundX) {
      const float before = groundX;
      AddGround(generatedBackgroundId + "Ground");
      // Ground of no width would never reach the object.
      if (groundX <= before) break;
    }
    // The marker is where the changing ground begins; Frame switches the shown background when the
    // hero passes it. Elements placed from here on take the other id, before `currentBackgroundId`
    // follows.
    if (groundX > generatedBackgroundX) {
      changeBackgroundMarkers.push_back(groundX);
      generatedBackgroundX += constant.CHANGE_BACKGROUND_DISTANCE * (1 + 0.5f * random.Value());
      AddGround(generatedBackgroundId + "ChangeGround");
      generatedBackgroundId = generatedBackgroundId == constant.FIRST_BACKGROUND_ID ? constant.SECOND_BACKGROUND_ID
                                                                                    : constant.FIRST_BACKGROUND_ID;
    }
  }
}

// `onRemoved` is called while the list is walked, so its handler must not add or remove items.
void CandyRun::ClearWorld() {
  if (onRemoved)
    for (const auto& item : worldItems) onRemoved(item->id);
  worldItems.clear();
  changeBackgroundMarkers.clear();
}

// Reports the end once: the flag is set before `onEnd`, so a nested call from the handler returns
// at once. A quit after the end leaves `quitGame` as it was.
void CandyRun::EndGame(bool quit) {
  if (gameEndSent) return;
  if (quit) quitGame = true;
  ClearWorld();
  gameEndSent = true;
  Stop("SoundBreathing");
  if (onEnd) onEnd();
}

}  // namespace pelluna::SweetDash
