#pragma once

#include <vector>

#include "core/math/Random.h"
#include "core/text/Enum.h"

namespace pelluna::LilyPad {

/// The kinds of pad that a row may hold; the scene gives each its template.
PELLUNA_ENUM(Pad, Empty, Bullseye, Coin, Spike, CoinSpike, Growth, Multi, Shrink);

/// One pad of a row before it is spawned: where it stands across the pond and what it is.
struct Placement {
  float x = 0;
  Pad pad = Pad::Empty;
  bool operator==(const Placement&) const = default;
};
using Row = std::vector<Placement>;
/// Rows in the order they are spawned, one hop apart.
using Block = std::vector<Row>;

/// The lily-pad game's tuning values and the pads that its random rows draw from; the scene may replace them, and
/// those here are the ones to play with.
struct LilyTuning {
  std::vector<Pad> simplePlatformList{Pad::Empty, Pad::Coin};
  std::vector<Pad> hazardPlatformList{Pad::Spike, Pad::CoinSpike};
  std::vector<Pad> bonusPlatformList{Pad::Bullseye, Pad::Multi, Pad::Shrink, Pad::Growth};

  float leftEdge = -0.63f;
  float rightEdge = 0.63f;
  float leftRowCenterBounds = -0.358f;
  float rightRowCenterBounds = 0.358f;
  float padScale = 0.25f;
  float forwardSpeed = 2;
  float hopAngle = 45;
  float hopTime = 0.75f;
  int maxMulti = 5;
  int padHitScore = 1;
  int coinScore = 10;
  int bullseyeScore = 5;
  int bounceScore = 3;
  int shrinkScore = 20;
  int shrinkJumpNumber = 6;
  int scoreMultiplierJumpCount = 11;
  int multiExpireTime = 5;
  float scaleIncrement = 0.05f;
};

/// The tuning values with the scripted blocks of rows. Draws are made in the order written, from the generator handed
/// in.
struct LilyConst : LilyTuning {
  enum class PlatformCatagory { SIMPLE = 0, HAZARD = 1, BONUS = 2 };

  LilyConst() = default;
  explicit LilyConst(const LilyTuning& tuning) : LilyTuning(tuning) {}

  bool seq1complete = false, seq2complete = false, seq3complete = false, seq4complete = false;

  /// Five single plain pads in the middle.
  Block IntroSeq();
  /// Thirty rows: mirrored plain pairs that thin out to single pads, with bullseyes and three growth pads.
  Block IntroSeq2(Random& random);
  /// Twenty rows that bring in the spikes, never two hazards in consecutive single rows.
  Block IntroSeq3(Random& random);
  /// Twenty rows that bring in the multiplier and shrink pads, alternating when they stand alone.
  Block IntroSeq4(Random& random);
  /// Five fixed rows slipped in now and then later in the game.
  Block EasySeq1() const;
  void ResetSeqeucenceAccess();
};

}  // namespace pelluna::LilyPad
