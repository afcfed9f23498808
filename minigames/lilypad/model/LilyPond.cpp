/*
 * Holds the rules and state of the game without any scene objects: rows of pads, score,
 * multiplier, shrinking and the end of play. Each landing settles the running bonuses, scores, and
 * adds a row at the far end, so the pond keeps growing as the frog advances. Rows come from a
 * queued block while there is one and from random draws otherwise. The jump count in distance sets
 * the difficulty of those draws, and one seeded generator serves them all, so their order matters.
 */
#include "minigames/lilypad/model/LilyPond.h"

#include <algorithm>
#include <cstdio>

namespace pelluna::LilyPad {

// Seven significant digits without trailing zeros: 2 becomes "2" and 1.5 becomes "1.5".
std::string FormatNumber(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
  return text;
}

LilyPond::LilyPond(LilyConst constants, int64_t seed) : constants(std::move(constants)), rng(seed) {}

void LilyPond::StartGame() {
  constants.ResetSeqeucenceAccess();
  // SpawnRow measures from the last row, so one row must exist before the loop. This first pad is
  // not entered in activePadsList.
  padRows = {{SpawnedPad{nextId++, Pad::Empty, 0, kStartZ, false}}};
  activePadsList.clear();
  spawnQueue = GetSequence();
  for (int i = 0; i < kRowsAhead; ++i) SpawnRow();
}

// The order matters. Bonuses run down first, so the landing that uses up the multiplier scores at
// 1: with a count of 11, ten landings are multiplied and the eleventh is not. The distance goes up
// before SpawnRow, which reads it.
void LilyPond::HitPad() {
  if (scoreMultiplierDistance > 0) {
    --scoreMultiplierDistance;
    if (scoreMultiplierDistance == 0) ToggleScoreMultiplier(false);
  }
  if (numUntilShrinkOver > 0) {
    --numUntilShrinkOver;
    if (numUntilShrinkOver == 0) ResetPadScale();
  }
  ++distance;
  AddScore(constants.padHitScore);
  SpawnRow();
}

// Types without a branch, such as "spike", change nothing here.
void LilyPond::TriggerHit(std::string_view triggerType) {
  if (triggerType == "coin") {
    AddScore(constants.coinScore);
  } else if (triggerType == "bullseye") {
    AddScore(constants.bullseyeScore);
  } else if (triggerType == "bounce") {
    distance += 2;
    AddScore(constants.bounceScore);
  } else if (triggerType == "multi") {
    ToggleScoreMultiplier(true);
  } else if (triggerType == "shrink") {
    AddScore(constants.shrinkScore);
    ShrinkStart();
  }
}

// Steps to the next row but stays on the last one when there is no further row. Pads in a row
// share one z, so the first stands for the row's distance. Rows are not removed from padRows,
// which keeps index valid.
SpawnedPad LilyPond::AcquireTarget() {
  if (index + 1 < static_cast<int>(padRows.size())) ++index;
  return padRows[index].front();
}

// Passes a row without landing: no score, and the multiplier and shrink counts do not run down.
// The new row makes up for the one passed.
void LilyPond::SkipRow() {
  ++index;
  ++distance;
  SpawnRow();
}

// Runs the timed multiplier set by IncreaseAndStartMulti; without a pending expiry it does
// nothing. The multiplier from ToggleScoreMultiplier is counted in landings instead.
void LilyPond::Advance(float seconds) {
  if (!multiExpiry) return;
  *multiExpiry -= seconds;
  if (*multiExpiry > 0) return;
  multiExpiry.reset();
  scoreMultiplier = 1;
  multiShown = false;
}

void LilyPond::ToggleScoreMultiplier(bool isOn) {
  if (isOn) {
    // Each pickup adds one, up to maxMulti, and restarts the landing count; switching off drops
    // straight to 1.
    scoreMultiplier = std::min(scoreMultiplier + 1, static_cast<float>(constants.maxMulti));
    multiShown = true;
    scoreMultiplierDistance = constants.scoreMultiplierJumpCount;
  } else {
    scoreMultiplier = 1;
    multiShown = false;
  }
}

void LilyPond::IncreaseAndStartMulti() {
  scoreMultiplier = std::min(scoreMultiplier + 1, static_cast<float>(constants.maxMulti));
  multiShown = true;
  multiExpiry = static_cast<float>(constants.multiExpireTime);
}

void LilyPond::ShrinkStart() {
  numUntilShrinkOver = constants.shrinkJumpNumber;
  // Repeated pickups add up to three steps at most, 0.15 by default, and each restarts the count
  // of landings.
  scaleReduction = std::min(scaleReduction + constants.scaleIncrement, 3 * constants.scaleIncrement);
  shrinkPanelShown = true;
  ++padScaleChanges;
}

void LilyPond::ResetPadScale() {
  shrinkPanelShown = false;
  scaleReduction = 0;
  ++padScaleChanges;
}

void LilyPond::AddScore(int value) { score += static_cast<int>(scoreMultiplier * static_cast<float>(value)); }

std::string LilyPond::MultiplierLabel() const { return "x" + FormatNumber(scoreMultiplier); }

std::string LilyPond::ShrinkLabel() const {
  // With the defaults, one step is 0.05 / 0.25, shown as "-20%".
  return "-" + FormatNumber(scaleReduction / constants.padScale * 100) + "%";
}

void LilyPond::SpawnRow() {
  if (!spawnQueue) spawnQueue = GetSequence();
  Row row;
  if (spawnQueue && !spawnQueue->empty()) {
    row = std::move(spawnQueue->front());
    spawnQueue->erase(spawnQueue->begin());
    // An emptied queue is cleared so that the next call asks GetSequence for another block.
    if (spawnQueue->empty()) spawnQueue.reset();
  } else {
    if (GetNumPads() == 2) {
      float left = rng.Range(constants.leftEdge, constants.leftRowCenterBounds);
      row.push_back({left, GetPad()});
      float right = rng.Range(constants.rightRowCenterBounds, constants.rightEdge);
      row.push_back({right, GetPad()});
    } else {
      float x = rng.Range(constants.leftEdge, constants.rightEdge);
      row.push_back({x, GetPad()});
    }
  }
  // One hop beyond the last row: 2 * 0.75 = 1.5 with the defaults.
  float z = padRows.back().front().z + constants.forwardSpeed * constants.hopTime;
  std::vector<SpawnedPad> spawned;
  for (const Placement& placement : row) {
    SpawnedPad pad{nextId++, placement.pad, placement.x, z, false};
    // Only pads alone in their row may drift, including those from a queued block. The chance is
    // 0.055 at a distance of 101 and reaches its limit of 0.5 at 190.
    if (row.size() == 1 && distance > 100) {
      float chance = std::min(static_cast<float>(distance - 100) * 0.005f + 0.05f, 0.5f);
      pad.isMoving = rng.Value() < chance;
    }
    activePadsList.push_back(pad.id);
    spawned.push_back(pad);
  }
  padRows.push_back(std::move(spawned));
}

// Gives the four intro blocks in order, each once per reset of the flags. After that an empty
// result means a random row, and past a distance of 10 there is a 2 in 100 chance of the easy
// block.
std::optional<Block> LilyPond::GetSequence() {
  if (!constants.seq1complete) return constants.IntroSeq();
  if (!constants.seq2complete) return constants.IntroSeq2(rng);
  if (!constants.seq3complete) return constants.IntroSeq3(rng);
  if (!constants.seq4complete) return constants.IntroSeq4(rng);
  if (distance > 10 && rng.Value() < 0.02f) return constants.EasySeq1();
  return std::nullopt;
}

int LilyPond::GetNumPads() {
  // Drawn before the distance is checked, so each call uses one draw even when the answer is
  // fixed.
  int r = rng.Range(0, 100);
  if (distance < 11) return 2;
  if (distance <= 20) return r < 50 ? 1 : 2;
  if (distance <= 30) return r < 70 ? 1 : 2;
  return r < 80 ? 1 : 2;
}

Pad LilyPond::GetPad() {
  int r = rng.Range(0, 100);
  auto from = [this](const std::vector<Pad>& list) {
    // An empty list gives a plain pad, since there is nothing to index.
    return list.empty() ? Pad::Empty : list[rng.Range(0, static_cast<int>(list.size()))];
  };
  if (distance <= 10) return Pad::Empty;
  if (distance <= 20) return from(constants.simplePlatformList);
  if (distance <= 30) return r <= 74 ? from(constants.simplePlatformList) : from(constants.hazardPlatformList);
  // Beyond 30 jumps the split is 70 simple, 20 hazard and 10 bonus in 100.
  if (r <= 69) return from(constants.simplePlatformList);
  if (r <= 89) return from(constants.hazardPlatformList);
  return from(constants.bonusPlatformList);
}

// Drops the id from the active list only; the pad stays in padRows, and an unknown id changes
// nothing.
void LilyPond::RemovePad(int id) { std::erase(activePadsList, id); }

void LilyPond::LilyGameOver() {
  // The game ends once: a fall after a quit does not turn the quit into a loss.
  if (ended) return;
  gameLost = true;
  isGameOver = true;
  ended = true;
}

// Leaves gameLost and isGameOver as they are, so quitting is not recorded as a loss.
void LilyPond::ExitGame() { ended = true; }

}  // namespace pelluna::LilyPad
