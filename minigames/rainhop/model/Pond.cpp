/*
 * Runs the game behind the view: Frame advances the clock and, during play, steps the frog, moves
 * the logs and bees, works the rain and water, and then tests for drowning, checkpoints and the
 * finish. Contacts end in Land, which sets what the frog stands on; a hop or a vanished support
 * undoes that through Leave. Levels change and restart by delayed calls that Frame runs at its
 * end, with HidePlay taking the pond down and ShowPlay building it again. The frog's pointers
 * refer into pieces, so they must be dropped before the pieces are.
 */
#include "minigames/rainhop/model/Pond.h"

#include <fmt/format.h>
#include <cmath>

namespace pelluna::RainHop {

namespace {

// Finds the part anywhere in the name, so "flower2" counts as "flower"; a new kind whose name
// contains "log" would get the log rules too.
bool Has(const std::string& name, const char* part) { return name.find(part) != std::string::npos; }

/// Where a tree's three mushrooms grow, from the tree's foot.
constexpr Point kMushrooms[3] = {{-0.8f, 1.2f}, {0.8f, 2.0f}, {0, 2.8f}};

/// Which mushrooms each tree kind shows.
constexpr std::array<std::array<bool, 3>, 7> kTrees{{{true, true, true},
                                                     {true, true, false},
                                                     {true, false, true},
                                                     {false, true, true},
                                                     {true, false, false},
                                                     {false, true, false},
                                                     {false, false, true}}};

}  // namespace

Pond::Pond() = default;

// Each piece has its own allocation, so references to it, such as frog.standing or a mushroom's
// tree, stay valid when pieces grows. A running loop over pieces does not, so Frame adds bees only
// after Pieces has returned.
Piece& Pond::Add(Piece::Kind kind, std::string name, float x, float y, float halfWidth, bool movable) {
  auto piece = std::make_unique<Piece>();
  piece->kind = kind;
  piece->name = std::move(name);
  piece->x = x;
  piece->y = y;
  piece->halfWidth = halfWidth;
  piece->movable = movable;
  pieces.push_back(std::move(piece));
  return *pieces.back();
}

// Appends to pieces and scorepointsPosX without emptying them, so HidePlay must have run since the
// last build. The positions collected here and the points behind scorepoints share one index.
void Pond::CreateCurrentLevel(int levelID) {
  if (levelID < 0 || levelID > 9) return;
  const Layout& layout = Levels()[levelID];
  scorepoints = &layout.scorePoints;
  size_t k = 0;
  for (size_t i = 0; i < layout.objects.size(); ++i) {
    const std::string& s = layout.objects[i];
    const float x = 2 * layout.distance[i];
    if (i == 0 && frog.active) frog.position = {x, 0.2f};
    if (Has(s, "tree")) {
      Piece& tree = Add(Piece::Tree, s, x, 0.5f, 0, false);
      // Reads the digit after the four letters of "tree". The tree6 at distance 8.6 shows only its
      // third mushroom, at x 17.2 and y 0.5 + 2.8 = 3.3. A number outside the table leaves all
      // three on, the default of Piece.
      const int kind = std::atoi(s.c_str() + 4);
      if (kind >= 0 && kind <= 6) tree.mushrooms = kTrees[kind];
      for (int slot = 0; slot < 3; ++slot) {
        if (!tree.mushrooms[slot]) continue;
        Piece& mushroom =
            Add(Piece::Mushroom, "mushroom", x + kMushrooms[slot].x, 0.5f + kMushrooms[slot].y, 0.55f, false);
        mushroom.tree = &tree;
        mushroom.slot = slot;
      }
    } else if (s == "scoreCheckpoint") {
      scorepointsPosX.push_back(x);
      Add(Piece::Checkpoint, s, x, 0, 0, false);
    } else if (s == "lily") {
      Add(Piece::Lily, s, x, 0, 0.9f, true);
    } else if (s == "rock") {
      Add(Piece::Rock, s, x, 0, 0.8f, false);
    } else if (s == "finishLine") {
      Add(Piece::Finish, "finish", x, 0.9f, 2, false);
    } else if (s.starts_with("flower")) {
      Add(Piece::Flower, s, x, -0.7f, 0.45f, false);
    } else if (s == "log") {
      Piece& log = Add(Piece::Log, s, x, 0, 1.5f, true);
      const float p = k < layout.logs.size() ? layout.logs[k] : 0;
      // The speed is half the travel per second, so one way takes 2 s whatever the number: 360
      // gives 7.2 units at 3.6 a second. Only the first number of the pair is read here, and k
      // steps over both.
      log.moveDistance = 2 * p / 100;
      log.moveSpeed = p / 100;
      log.startPos = x;
      k += 2;
    }
  }
  if (onLevelBuilt) onLevelBuilt();
}

void Pond::LoadWeather() {
  const int id = constants.levelID;
  rainCheck = constants.RANDOM_RAIN_CHECK[id];
  rainFreq = constants.RAIN_FREQ[id];
  waterCover = constants.WATER_COVER[id];
  rainTimeOut = constants.WATER_RISE[id] + constants.WATER_STAY[id] + 4.5f;
}

void Pond::Activate() {
  isRain = false;
  isCanRain = true;
  nextBeeTimer = 0;
  if (constants.levelID > 0) LoadWeather();
  nextBeeTime = 2 * constants.BEE_SPAWN[constants.levelID];
  // The frog comes back with its flags cleared.
  frog =
      Frog{.position = frog.position, .active = true, .fillamount = frog.fillamount, .lastElement = frog.lastElement};
}

void Pond::ShowPlay() {
  if (!std::exchange(started, true)) {
    constants.levelID = 0;
    LoadWeather();
  }
  // Must come before CreateCurrentLevel, which puts the frog at the first object only if it is
  // already active.
  Activate();
  playing = true;
  CreateCurrentLevel(constants.levelID);
  if (onPlay) onPlay(true);
}

void Pond::HidePlay() {
  // The play loop's delayed calls end with it; those of the game's flow go on.
  std::erase_if(pending, [](const Pending& each) {
    return each.call == Call::StartDarkness || each.call == Call::GameOverLevel;
  });
  scorepointsPosX.clear();
  scorepoints = nullptr;
  isRain = false;
  waterCoverY = 0;
  frog.active = false;
  frog.onLily = false;
  frog.standing = nullptr;
  frog.log = nullptr;
  rainStarted = false;
  rainWait = 4.5f;
  skyShown = false;
  finishTimer = 0;
  pieces.clear();
  playing = false;
  if (onPlay) onPlay(false);
}

void Pond::StartGame() {
  ShowPlay();
  constants.lives = 5;
  livesShown = constants.lives;
  bonusTime = constants.BONUSES[constants.levelID];
  bonusFill = 1;
  firstGame = false;
  darkOn = false;
  darkTime = 0;
}

void Pond::StartGameAgain() {
  darkOn = false;
  darkTime = 0;
  score = 0;
  ShowPlay();
  constants.lives = 5;
  livesShown = constants.lives;
  bonusTime = constants.BONUSES[constants.levelID];
}

void Pond::ChangeLevel() {
  After(3, Call::Darkness);
  After(4, Call::ChangeLevelPart1);
}

void Pond::FinishMessege() {
  // The cast drops the fraction: 12.7 s left give 25 points. A time that ran out can end slightly
  // below 0, which in frames shorter than half a second still truncates to 0.
  const int bonus = static_cast<int>(bonusTime * 2);
  if (onFinishMessage) onFinishMessage(fmt::format("Great Job! \r\n  Time bonus: {} points", bonus));
  score += bonus;
  vedoVuru = score / 75;
}

void Pond::GameOverLevel() {
  GameOver();
  if (onStopAllSounds) onStopAllSounds();
}

void Pond::GameOver() {
  gameOver = true;
  // A level change or a restart that was on its way would bring the play back under the end screen.
  pending.clear();
  if (onGameOver) onGameOver();
  bonusFill = 1;
  currentScorepoint = 0;
  constants.levelID = 0;
  vedoVuru = 0;
  if (playing) HidePlay();
}

void Pond::Run(Call call) {
  switch (call) {
    case Call::Darkness: darkOn = true; break;
    case Call::ChangeLevelPart1:
      if (constants.levelID > 8) {
        // The tenth level is won: the pond goes and the dark stays until the player closes the game, which reports it.
        HidePlay();
        break;
      }
      if (onStopAllSounds) onStopAllSounds();
      constants.levelID += 1;
      HidePlay();
      After(0.2f, Call::ChangeLevelPart2);
      break;
    case Call::ChangeLevelPart2:
      if (constants.levelID > 9) break;
      darkOn = false;
      darkTime = 0;
      ShowPlay();
      // Reset for a new level only. RestartLevelEnd leaves it alone, so checkpoints passed before
      // a drowning do not pay twice.
      currentScorepoint = 0;
      bonusTime = constants.BONUSES[constants.levelID];
      bonusFill = 1;
      break;
    case Call::RestartLevelBegin:
      if (onStopAllSounds) onStopAllSounds();
      HidePlay();
      After(0.2f, Call::RestartLevelEnd);
      break;
    case Call::RestartLevelEnd: {
      darkOn = false;
      darkTime = 0;
      ShowPlay();
      livesShown = constants.lives;
      const Point at = lastElementPosition;
      // Replaces the start place that ShowPlay has just set. A rock or pad is kept with y 0, so
      // the frog returns at 0.2, its feet 0.105 below the top, which PhysicsStep still takes as a
      // landing. A mushroom at 1.7 gives 2.7, and the frog falls onto it.
      frog.position = {at.x, at.y + (at.y < 1 ? 0.2f : 1)};
      break;
    }
    case Call::StartDarkness: darkOn = true; break;
    case Call::GameOverLevel: GameOverLevel(); break;
  }
}

void Pond::SimpleJump() {
  frog.onLily = false;
  frog.canJump = false;
  frog.jumping = true;
  Leave();
  // Over the mass of 4.5 this is a speed of about 2.55 along and 3.64 up. Under the pond's own
  // gravity the frog rises some 0.9 units and is back at its first height after about 1 s, roughly
  // 2.5 units further on.
  Push({11.469246f, 16.384638f});
  frog.state = FrogState::JumpSmall;
  Play("sound_small_jump");
}

void Pond::Jump(Point aim) {
  frog.onLily = false;
  float f = frog.fillamount;
  if (f <= 0.25f) {
    frog.fillamount = 0.25f;
    SimpleJump();
    return;
  }
  if (f > 0.9f) f = frog.fillamount = 0.9f;
  // Weaker hops get a larger factor. At the default jumpForce, power 0.5 gives 0.5 * 50 * 1.3 =
  // 32.5, a speed of about 7.2, and the cap of 0.9 gives 45, a speed of 10.
  const float k = f <= 0.55f ? 1.3f : f < 0.7f ? 1.22f : 1;
  const float s = f * jumpForce * k;
  float dx = aim.x - frog.position.x, dy = aim.y - frog.position.y;
  const float length = std::sqrt(dx * dx + dy * dy);
  // An aim on the frog itself has no direction, and dividing by a zero length would put NaN into
  // its velocity and position.
  if (length > 1e-5f) {
    dx /= length;
    dy /= length;
  } else {
    dx = dy = 0;
  }
  Leave();
  Push({s * dx, s * dy});
  if (frog.fillamount < 0.4f) {
    frog.state = FrogState::JumpSmall;
    Play("sound_small_jump");
  } else {
    frog.state = FrogState::JumpLong;
    Play("sound_big_jump");
  }
  frog.canJump = false;
  frog.jumping = true;
}

void Pond::Push(Point impulse) {
  frog.velocity = {impulse.x / kMass, impulse.y / kMass};
  if (onImpulse) onImpulse(impulse);
}

void Pond::Leave() {
  Piece* piece = std::exchange(frog.standing, nullptr);
  if (!piece) return;
  const std::string& n = piece->name;
  if (Has(n, "log")) {
    frog.log = nullptr;
    frog.onLog = false;
  }
  if (Has(n, "lily") || Has(n, "rock") || Has(n, "mushroom")) frog.timeLastElement = 1.5f;
  // Stops the drain in Pieces but gives no health back, so several stays on one pad or log add up.
  piece->transparent = false;
}

void Pond::Land(Piece& piece) {
  const std::string& n = piece.name;
  frog.velocity = {};
  frog.position.y = piece.y + kFeet;
  frog.standing = &piece;
  frog.lastElement = n;
  if (Has(n, "log")) {
    frog.onLog = true;
    frog.log = &piece;
    frog.state = FrogState::Idle;
  }
  if (Has(n, "lily")) frog.onLily = true;
  // The finish floor is not in this list, so canJump stays false there, as the hop left it.
  if (Has(n, "lily") || Has(n, "rock") || Has(n, "mushroom") || Has(n, "log")) {
    frog.state = FrogState::Idle;
    frog.timeLastElement = 1.5f;
    frog.canJump = true;
    frog.jumping = false;
  }
  if (Has(n, "finish")) frog.onFinish = true;
  // A frog may hop on again before its first steps on the top, so where it comes back to is kept from the landing.
  if (Has(n, "lily") || Has(n, "rock") || Has(n, "mushroom")) Remember(piece);
  if (frog.sounds) {
    if (Has(n, "rock")) Play("lands_on_rock");
    if (Has(n, "lily")) Play("alt_player_lands_on_lilly");
    if (Has(n, "mushroom")) Play("player_lands_on_mushroom");
  }
  if (Has(n, "finish")) frog.state = FrogState::Finish;
  if (piece.kind == Piece::Lily || piece.kind == Piece::Log) {
    piece.transparent = true;
    piece.touched = true;
  }
  if (piece.kind == Piece::Finish) finishTimer = 1;
}

void Pond::Remember(const Piece& piece) {
  // Water may have lifted the pad by now, but a restart begins with the water at 0, so a pad is
  // kept with y 0 and not its present height.
  lastElementPosition = Has(piece.name, "lily") ? Point{piece.x, 0} : Point{piece.x, piece.y};
}

void Pond::PhysicsStep() {
  if (!frog.active) return;
  Piece* on = frog.standing;
  // Pieces runs after the physics steps, so a pad that sank or a mushroom that broke in the last
  // frame is noticed here. Leaving first lets the frog begin to fall in this same step.
  if (on && (on->gone || on->stage >= 3)) {
    Leave();
    on = nullptr;
  }
  if (on) {
    const std::string& n = on->name;
    const bool high = Has(n, "rock") || Has(n, "mushroom") || Has(n, "lily");
    if (high) {
      if (frog.timeLastElement > 0)
        frog.timeLastElement = -kStep;
      else
        Remember(*on);
    }
    if (!on->movable) frog.position.y = on->y + kFeet;
  } else if (movesFrog) {
    const Point from = frog.position;
    frog.velocity.y -= kGravity * kStep;
    frog.position.x += frog.velocity.x * kStep;
    frog.position.y += frog.velocity.y * kStep;
    if (frog.velocity.y <= 0 && findsContacts) {
      for (const auto& piece : pieces) {
        if (!Stands(*piece) || std::abs(frog.position.x - piece->x) > piece->halfWidth) continue;
        const float feet = frog.position.y - kFeet, before = from.y - kFeet;
        // The feet must now be at or under the top and, before the step, no more than 0.5 under
        // it. The margin catches a frog that starts slightly low, while one well below the top
        // drops on past it.
        if (feet <= piece->y && before >= piece->y - 0.5f) {
          Land(*piece);
          break;
        }
      }
    }
  }
  if (!findsContacts) return;
  // Flowers knock the frog down; bees only sting.
  bool inFlower = false;
  for (const auto& piece : pieces) {
    if (piece->gone) continue;
    const float dx = std::abs(frog.position.x - piece->x);
    if (piece->kind == Piece::Flower && dx < piece->halfWidth && frog.position.y > piece->y &&
        frog.position.y < piece->y + 2.2f) {
      inFlower = true;
      // Knocks on entry only; without the flag each step inside the flower would push the frog
      // down again.
      if (!frog.inFlower) HitFlower();
    }
    if (piece->kind == Piece::Bee) Sting(*piece, dx < 0.5f && std::abs(frog.position.y - piece->y) < 0.5f);
  }
  frog.inFlower = inFlower;
}

bool Pond::Stands(const Piece& piece) {
  const bool stand = piece.kind == Piece::Rock || piece.kind == Piece::Lily || piece.kind == Piece::Log ||
                     piece.kind == Piece::Finish || (piece.kind == Piece::Mushroom && piece.stage < 3);
  return stand && !piece.gone;
}

void Pond::HitFlower() {
  Leave();
  Push({0, -1});
  frog.state = FrogState::Fall;
  Play("sound_hit_flower");
}

void Pond::Sting(Piece& bee, bool inside) {
  if (inside && !bee.stinging) Play("bee_stun");
  bee.stinging = inside;
}

void Pond::Touch(Piece& piece) {
  // Lasting contacts are reported too, so those that come while the frog already stands, or still
  // rises from a hop, are dropped.
  if (frog.active && !frog.standing && frog.velocity.y <= 0 && Stands(piece)) Land(piece);
}

void Pond::Trigger(Piece& piece, bool entered) {
  if (!frog.active || piece.gone) return;
  if (piece.kind == Piece::Bee) Sting(piece, entered);
  if (piece.kind != Piece::Flower) return;
  if (entered && !frog.inFlower) HitFlower();
  frog.inFlower = entered;
}

void Pond::Pieces(float dt) {
  const int id = constants.levelID;
  for (const auto& piece : pieces) {
    Piece& p = *piece;
    if (p.gone) continue;
    if (p.kind == Piece::Log) {
      if (p.x >= p.startPos + p.moveDistance && p.forwardMove)
        p.forwardMove = false;
      else if (p.x <= p.startPos)
        p.forwardMove = true;
      p.x += p.forwardMove ? p.moveSpeed * dt : -p.moveSpeed * dt;
    }
    if ((p.kind == Piece::Lily || p.kind == Piece::Log) && p.transparent) {
      // Health runs from 1 to 0, so the rate is one over the seconds a piece can carry the frog:
      // 15 s in all for a log.
      const float rate =
          p.kind == Piece::Lily ? 1 / (constants.LILY_SINK_TIME[id] + constants.LILI_SINK_TIME_ADD) : 1.0f / 15;
      p.health -= rate * dt;
      if (p.health < 0) p.gone = true;
    }
    if (p.kind == Piece::Mushroom && p.stage < 3 && frog.standing == &p) {
      // Three stages share the break time: with a time of 6 each lasts 2 s of standing. At stage 3
      // Stands refuses the mushroom and the next physics step drops the frog.
      p.health -= 3 * (1 / constants.MUSHROOM_BREAK_TIME[id]) * dt;
      if (p.health < 0) {
        p.health = 1;
        ++p.stage;
        Play("mushroom_break_twig_snap");
      }
    }
    if (p.kind == Piece::Bee) p.x -= 2.5f * dt;
  }
}

void Pond::ShowRain(bool start) {
  rainWait = 4.5f;
  if (start) {
    rainStarted = skyShown = true;
    Play(random.Value() > 0.5f ? "darkening_rainclouds" : "rain_downpour");
  } else {
    // A dark sky starts to clear, and a clear one stays clear.
    rainStarted = false;
    Play("sky_returns_birds_and_chime");
  }
}

void Pond::StartRain() {
  ShowRain(true);
  isRain = true;
  perRainTimer = constants.PRE_RAIN_TIMER;
}

void Pond::StopRain() {
  ShowRain(false);
  isRain = false;
  // Holds back the rain that the rock branch of Weather starts, until a timed rain or a new play
  // sets the flag again.
  isCanRain = false;
  perRainTimer = 4.5f;
  rainFreq = constants.RANDOM_RAIN_CHECK[constants.levelID];
}

void Pond::Lift() {
  // A frog in mid-hop is left out, since setting its height to the water would cut its arc short.
  if ((frog.onLily || frog.onLog) && !frog.onFinish && !frog.jumping) frog.position.y = waterCoverY + kFeet;
  for (const auto& piece : pieces)
    if (piece->movable) piece->y = waterCoverY;
}

void Pond::Weather(float dt) {
  const int id = constants.levelID;
  if (!isRain && isCanRain && constants.RAIN_STONE_CHANCE[id] == 0 && Has(frog.lastElement, "rock")) {
    const float before = timerInactivity;
    timerInactivity -= 1;
    if (before < 0 && rainTimerInactivity < rainTimeInactivity) {
      rainTimerInactivity += dt;
      if (rainTimerInactivity >= rainTimeInactivity) {
        rainTimerInactivity = 0;
        isCanRain = true;
        rainTimer = 0;
        StartRain();
      }
    }
  }
  if (!DarkSky()) {
    // A rainCheck of 0 is not counted down and so cannot pass the test below: such a level gets no
    // timed rain.
    if (rainCheck != 0) rainCheck -= dt;
    if (rainCheck < 0) {
      rainCheck = constants.RANDOM_RAIN_CHECK[id];
      if (random.Value() * 100 <= rainFreq) {
        isCanRain = true;
        rainTimer = 0;
        StartRain();
      } else {
        rainFreq += constants.RAIN_MOD[id];
      }
    }
  }
  if (isRain) {
    perRainTimer -= dt;
    if (perRainTimer < 0 && waterCoverY < waterCover) {
      // Reaches the full cover after WATER_RISE seconds: a cover of 2 and a rise of 4 give 0.5 a
      // second. Lift has to follow each change of the water, or the pads, the logs and the frog on
      // them would stay behind.
      waterCoverY += waterCover * dt / constants.WATER_RISE[id];
      Lift();
    }
    if (rainTimer < rainTimeOut) {
      rainTimer += dt;
      if (rainTimer >= rainTimeOut) StopRain();
    }
  } else if (waterCoverY > 0) {
    waterCoverY = std::max(0.0f, waterCoverY - waterCover * dt / constants.WATER_LOWER[id]);
    Lift();
  }
}

void Pond::Frame(float seconds) {
  clock += seconds;
  if (playing) {
    // Runs whole steps and keeps the rest for the next frame: 0.05 s gives two steps of 0.02 and
    // carries over 0.01.
    for (physicsTime += seconds; physicsTime >= kStep; physicsTime -= kStep) PhysicsStep();
    // The frog.
    if (frog.active) {
      // Activate sets this timer back to 1 s, so the frog's landing right at the start of a play
      // makes no sound.
      if (!frog.sounds) {
        frog.soundsTimer -= seconds;
        frog.sounds = frog.soundsTimer < 0;
      }
      // Taken before Pieces moves the logs, so the frog trails its log by one frame.
      if (frog.onLog && frog.log) frog.position.x = frog.log->x;
    }
    Pieces(seconds);
    // Bees.
    if (nextBeeTimer < nextBeeTime) {
      nextBeeTimer += seconds;
      if (nextBeeTimer >= nextBeeTime) {
        nextBeeTimer = 0;
        // At 2.5 units a second the bee needs 6 s to reach the x of a frog that stays where it is.
        Add(Piece::Bee, "bee", frog.position.x + 15, 4 + 2 * random.Value(), 0.4f, false);
      }
    }
    // The rain's look: its drops begin after a wait, and the sky clears after it.
    if (rainStarted && rainWait > 0) rainWait -= seconds;
    if (!rainStarted && skyShown && (clarification -= seconds) <= 0) {
      skyShown = false;
      clarification = 3;
    }
    Weather(seconds);
    // Drowning.
    if (frog.active && frog.position.y < waterCoverY - 0.5f && !frog.finished) {
      constants.lives -= 1;
      frog.active = false;
      // A game starts with 5 lives and goes on at 0, so five drownings lead to a restart and the
      // sixth ends it.
      if (constants.lives < 0) {
        if (onLastLife) onLastLife();
        After(1.5f, Call::StartDarkness);
        After(2.5f, Call::GameOverLevel);
      } else {
        After(1.5f, Call::Darkness);
        After(2.5f, Call::RestartLevelBegin);
      }
      Play("game_over_tidal_wave");
      if (onSplash) onSplash(frog.position);
    }
    // Checkpoints, one a frame.
    if (scorepoints && currentScorepoint < static_cast<int>(scorepoints->size()) &&
        currentScorepoint < static_cast<int>(scorepointsPosX.size()) &&
        frog.position.x > scorepointsPosX[currentScorepoint] && frog.active) {
      const float value = (*scorepoints)[currentScorepoint];
      score += static_cast<int>(value);
      vedoVuru = score / 75;
      ++currentScorepoint;
      if (onCheckpoint) onCheckpoint(value);
    }
    // The finish floor reports a second after the frog touched it.
    if (finishTimer > 0) {
      finishTimer -= seconds;
      if (finishTimer <= 0) {
        // Ends the drowning test, so rising water takes no life in the 4 s before ChangeLevelPart1
        // hides the pond.
        frog.finished = true;
        ChangeLevel();
        FinishMessege();
      }
    }
  }
  // The time bonus.
  if (!gameOver && bonusFill > 0) {
    bonusTime -= seconds;
    // Reaching 0 also ends the countdown, through the test on bonusFill above.
    bonusFill = std::clamp(bonusTime / constants.BONUSES[constants.levelID], 0.0f, 1.0f);
  }
  if (darkOn) darkTime += seconds;
  // Delayed calls, in the order they fall due.
  for (bool ran = true; ran;) {
    ran = false;
    for (size_t i = 0; i < pending.size(); ++i) {
      if (pending[i].at > clock) continue;
      const Call call = pending[i].call;
      // Removed before Run, which may add calls or, through GameOver, clear the list. The index
      // means nothing after that, so the scan starts again from the front.
      pending.erase(pending.begin() + static_cast<long>(i));
      Run(call);
      ran = true;
      break;
    }
  }
}

}  // namespace pelluna::RainHop
