/*
 * Times the score effect of a cleared card and keeps count of the position groups that have been
 * emptied. An effect starts through ClearRowEffect, is aged by Tick, and hands over to the oldest
 * waiting one when its time is up; LabelScale reads the same clock. ClearedGroups is separate
 * state, asked through a callback which positions still carry a card.
 */
#include "minigames/solitaire/model/ClearRow.h"

#include <algorithm>

namespace pelluna::Solitaire {
namespace {

constexpr float kGrow = 0.1f, kShrinkAt = 0.4f, kShrink = 0.1f, kEnd = 0.6f, kScale = 0.8f;

}  // namespace

ClearRow::Burst ClearRow::BurstFor(int score) {
  if (score >= 76) return {"score_large", 60, Color::White(), 80, true};
  if (score >= 56) return {"score_small", 40, Color(1, 0.92156863f, 0.015686275f, 1), 40, false};
  return {nullptr, 15, Color::White(), 15, false};
}

void ClearRow::ClearRowEffect(int score, int position, bool skipQueue) {
  if (inEffectLoop && !skipQueue) {
    effectsQueue.push_back({score, position});
    return;
  }
  inEffectLoop = true;
  time = 0;
  current = {score, position};
  if (onStart) onStart(current);
}

void ClearRow::Tick(float seconds) {
  if (!inEffectLoop) return;
  time += seconds;
  // The time past the end is dropped, so one tick starts at most one waiting effect.
  if (time < kEnd) return;
  if (!effectsQueue.empty()) {
    const EffectPosition next = effectsQueue.front();
    effectsQueue.erase(effectsQueue.begin());
    // `inEffectLoop` is still true here; without the skip the effect would go back into the queue
    // and never show.
    ClearRowEffect(next.score, next.position, true);
    return;
  }
  // Cleared before `onIdle`, so an effect asked for in that callback shows at once.
  inEffectLoop = false;
  if (onIdle) onIdle();
}

// Grows and shrinks linearly: 0.4 at 0.05 s, 0.8 from 0.1 s, 0.4 again at 0.45 s, and 0 from 0.5 s
// until the effect ends at 0.6 s.
float ClearRow::LabelScale() const {
  if (!inEffectLoop) return 0;
  if (time < kGrow) return kScale * time / kGrow;
  if (time < kShrinkAt) return kScale;
  if (time < kShrinkAt + kShrink) return kScale - kScale * (time - kShrinkAt) / kShrink;
  return 0;
}

ClearedGroups ClearedGroups::ThreePeaks() {
  // Positions as the layout numbers them: peak tops 0-2, then rows of 6, 9 and 10.
  std::vector<Group> groups;
  // Peak 1 holds positions 1, 5, 6, 12, 13 and 14; no position belongs to two groups.
  for (int peak = 0; peak < 3; ++peak)
    groups.push_back({{peak, 3 + 2 * peak, 4 + 2 * peak, 9 + 3 * peak, 10 + 3 * peak, 11 + 3 * peak}});
  Group bottom;
  for (int position = 18; position < 28; ++position) bottom.positions.push_back(position);
  groups.push_back(bottom);
  return ClearedGroups(groups);
}

int ClearedGroups::GetScorePosition(const std::function<bool(int)>& carriesCard) {
  for (size_t index = 0; index < groups.size(); ++index) {
    Group& group = groups[index];
    // A marked group is passed over, so two groups emptied together take two calls.
    if (group.clear || std::any_of(group.positions.begin(), group.positions.end(), carriesCard)) continue;
    group.clear = true;
    return static_cast<int>(index);
  }
  return -1;
}

void ClearedGroups::ResetScore() {
  for (Group& group : groups) group.clear = false;
}

int ClearedGroups::GetScore() const {
  return kScore * static_cast<int>(std::count_if(groups.begin(), groups.end(), [](const Group& g) { return g.clear; }));
}

}  // namespace pelluna::Solitaire
