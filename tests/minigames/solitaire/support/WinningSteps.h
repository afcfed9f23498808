/*
 * Searches a peaks deal depth first, playing and undoing moves on one shared board, and returns
 * the first winning path found, or an empty one when none wins.
 */
#pragma once

#include <unordered_set>
#include <vector>

#include "minigames/solitaire/model/Peaks.h"

namespace pelluna::Solitaire {

/// The steps that win a deal: a position to play, or -1 for a draw.
inline std::vector<int> WinningSteps(const std::vector<Card>& cards) {
  PeaksEvents quiet;
  Peaks peaks(quiet, Layout::ThreePeaks());
  peaks.Deal(cards);
  std::unordered_set<uint64_t> seen;
  std::vector<int> path;
  const auto search = [&](auto& self) -> bool {
    if (peaks.Complete()) return true;
    // Packs stock size, 28 occupancy bits and the top waste id into one number; ids below 64 keep
    // positions distinct. A repeated position has already failed.
    uint64_t key = peaks.Stock().size();
    for (int p = 0; p < 28; ++p) key = key << 1 | (peaks.At(p) ? 1 : 0);
    if (!seen.insert(key * 64 + static_cast<uint64_t>(peaks.Waste().back().id)).second) return false;
    for (int p = 27; p >= 0; --p) {
      if (!peaks.CanPlay(p)) continue;
      peaks.Play(p);
      path.push_back(p);
      if (self(self)) return true;
      path.pop_back();
      peaks.Undo();
    }
    if (!peaks.Draw()) return false;
    path.push_back(-1);
    if (self(self)) return true;
    path.pop_back();
    peaks.Undo();
    return false;
  };
  search(search);
  return path;
}

}  // namespace pelluna::Solitaire
