#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/math/Color.h"

namespace pelluna::Solitaire {

/// The points of a cleared card shown where it lay: a burst of stars and a "+points" label that grows in 0.1 s, stays,
/// and shrinks 0.4 s after it began. Effects that come while one shows wait their turn, oldest first; each takes 0.6 s.
class ClearRow {
 public:
  struct EffectPosition {
    int score = 0;
    int position = 0;
  };
  /// The burst of one score: its sound (none for the small one), particle size, colour and radial speed, and whether
  /// it uses the big star.
  struct Burst {
    const char* sound;
    float startSize;
    Color color;
    float radialSpeed;
    bool bigStar;
  };
  static Burst BurstFor(int score);
  /// The label's text.
  static std::string LabelFor(int score) { return "+" + std::to_string(score); }

  /// Shows the effect, or queues it while another shows.
  void ClearRowEffect(int score, int position, bool skipQueue = false);
  void Tick(float seconds);
  /// Drops the effects still waiting, as a new deal lays other cards where theirs lay; the one showing runs out.
  void ClearQueue() { effectsQueue.clear(); }
  /// The label's scale now: 0 while nothing shows.
  float LabelScale() const;
  bool InEffectLoop() const { return inEffectLoop; }
  const EffectPosition& Current() const { return current; }

  /// Called as each effect begins.
  std::function<void(const EffectPosition&)> onStart;
  /// Called as the last effect of the queue ends.
  std::function<void()> onIdle;

 private:
  bool inEffectLoop = false;
  float time = 0;
  EffectPosition current;
  std::vector<EffectPosition> effectsQueue;
};

/// Sets of positions, such as one peak, that count as cleared once all their cards have gone: at most one group is
/// marked a clear, the first in list order, and each marked group is worth 500.
class ClearedGroups {
 public:
  static constexpr int kScore = 500;
  struct Group {
    std::vector<int> positions;
    bool clear = false;
  };
  explicit ClearedGroups(std::vector<Group> groups) : groups(std::move(groups)) {}
  /// The three peaks of the game's layout, then its bottom row.
  static ClearedGroups ThreePeaks();

  /// Marks the first group not yet marked whose positions are all empty, and gives its index, or -1.
  int GetScorePosition(const std::function<bool(int)>& carriesCard);
  void ResetScore();
  int GetScore() const;

  std::vector<Group> groups;
};

}  // namespace pelluna::Solitaire
