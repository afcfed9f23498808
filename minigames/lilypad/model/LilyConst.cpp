/*
 * Builds the scripted blocks of rows that open a game, plus a fixed easy block for later. Each
 * intro method sets its own completion flag as it returns, and LilyPond reads those flags to pick
 * the next block. The random blocks depend on the order of their draws, so moving, adding or
 * skipping a draw changes every later row for the same seed.
 */
#include "minigames/lilypad/model/LilyConst.h"

#include <algorithm>

namespace pelluna::LilyPad {

Block LilyConst::IntroSeq() {
  Block block(5, Row{{0, Pad::Empty}});
  seq1complete = true;
  return block;
}

Block LilyConst::IntroSeq2(Random& random) {
  Block block;
  for (int k = 0; k < 30; ++k) {
    Pad pad = Pad::Empty;
    float chance = 0;
    if (k >= 7) {
      pad = random.Value() > 0.7f ? Pad::Bullseye : Pad::Empty;
      // The chance of a single pad climbs from 0.3 at row 7 to 1 at row 14; before row 7 it stays
      // 0 and the rows are plain pairs.
      chance = std::min(0.1f * static_cast<float>(k - 4), 1.0f);
    }
    // The three growth rows ignore the pad drawn above, but that draw has still been made.
    if (k == 15 || k == 20 || k == 25) {
      block.push_back({{-random.Range(leftEdge, rightEdge), Pad::Growth}});
    } else if (random.Value() < chance) {
      block.push_back({{-random.Range(leftEdge, rightEdge), pad}});
    } else {
      float x = random.Range(rightRowCenterBounds, rightEdge);
      block.push_back({{x, pad}, {-x, pad}});
    }
  }
  seq2complete = true;
  return block;
}

Block LilyConst::IntroSeq3(Random& random) {
  Block block;
  float hazardChance = 0;
  for (int k = 0; k < 20; ++k) {
    // Both candidates are drawn for every row, even though at most one is used.
    Pad hazard = random.Value() > 0.5f ? Pad::CoinSpike : Pad::Spike;
    Pad plain = random.Value() > 0.5f ? Pad::Coin : Pad::Empty;
    if (random.Value() < 0.7f) {
      float v = random.Value();
      float x = -random.Range(leftEdge, rightEdge);
      if (v < hazardChance) {
        block.push_back({{x, hazard}});
        hazardChance = 0;
      } else {
        block.push_back({{x, plain}});
        // Each plain single row adds 0.2, so after two of them the next single row has a 0.4
        // chance of a hazard. A hazard sets it back to 0; pairs leave it unchanged.
        hazardChance += 0.2f;
      }
    } else {
      float x = random.Range(rightRowCenterBounds, rightEdge);
      block.push_back({{-x, plain}, {x, plain}});
    }
  }
  seq3complete = true;
  return block;
}

Block LilyConst::IntroSeq4(Random& random) {
  Block block;
  float specialChance = 0;
  bool hasLast = false;
  Pad last = Pad::Multi;
  for (int k = 0; k < 20; ++k) {
    Pad special = random.Value() > 0.5f ? Pad::Shrink : Pad::Multi;
    Pad plain = random.Value() > 0.5f ? Pad::Coin : Pad::Empty;
    float u = random.Value();
    float v = random.Value();
    if (u >= 0.7f) {
      // In a pair, v decides which side gets the special pad; in a single row the same draw is
      // tested against specialChance.
      bool specialFirst = v > 0.5f;
      float first = -random.Range(rightRowCenterBounds, rightEdge);
      float second = random.Range(rightRowCenterBounds, rightEdge);
      block.push_back({{first, specialFirst ? special : plain}, {second, specialFirst ? plain : special}});
    } else if (v < specialChance) {
      // The first lone special pad is random and later ones swap: after Shrink comes Multi, then
      // Shrink again. Specials in pairs are not remembered.
      Pad pad = hasLast ? (last == Pad::Shrink ? Pad::Multi : Pad::Shrink) : special;
      block.push_back({{-random.Range(leftEdge, rightEdge), pad}});
      specialChance = 0;
      last = pad;
      hasLast = true;
    } else {
      block.push_back({{-random.Range(leftEdge, rightEdge), plain}});
      specialChance += 0.2f;
    }
  }
  seq4complete = true;
  return block;
}

// Sets no flag, so the block can be handed out any number of times.
Block LilyConst::EasySeq1() const {
  return {
      {{leftRowCenterBounds, Pad::Empty}, {rightRowCenterBounds, Pad::Empty}},
      {{-0.65f, Pad::Growth}, {0.65f, Pad::Shrink}},
      {{-0.5f, Pad::Spike}, {0.5f, Pad::Coin}},
      {{0, Pad::CoinSpike}},
      {{0, Pad::CoinSpike}},
  };
}

void LilyConst::ResetSeqeucenceAccess() { seq1complete = seq2complete = seq3complete = seq4complete = false; }

}  // namespace pelluna::LilyPad
