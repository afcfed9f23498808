#include "engine/ui/layout/ClearPlace.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/scene/World.h"

namespace pelluna {
namespace {

std::vector<Rect> floating;
const bool kResets = World::AddReset([] { floating.clear(); });

/// Less than this of an overlap is a rounding of edges that meet.
constexpr float kTouch = 0.01f;

bool Overlap(const Rect& a, const Rect& b) {
  return std::min(a.XMax(), b.XMax()) - std::max(a.x, b.x) > kTouch &&
         std::min(a.YMax(), b.YMax()) - std::max(a.y, b.y) > kTouch;
}

/// What a search keeps between calls, so that placing every label of every frame allocates nothing once it has grown.
struct Scratch {
  std::vector<Rect> inside;
  std::vector<Rect> column;
  std::vector<float> xs;
  std::vector<float> ys;
};

/// Where the lower edge may go along one axis: where it is wanted, or against either side of something taken, kept
/// within the bounds; nearest first.
void Stops(float wanted, float extent, float low, float high, std::span<const Rect> taken, int axis,
           std::vector<float>& stops) {
  const auto kept = [&](float at) { return std::clamp(at, low, high - extent); };
  stops.assign(1, kept(wanted));
  for (const Rect& each : taken) {
    const float lower = axis == 0 ? each.x : each.y;
    const float upper = axis == 0 ? each.XMax() : each.YMax();
    stops.push_back(kept(lower - extent));
    stops.push_back(kept(upper));
  }
  std::ranges::sort(stops, [wanted](float a, float b) {
    const float da = std::abs(a - wanted), db = std::abs(b - wanted);
    return da != db ? da < db : a < b;
  });
  stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
}

}  // namespace

std::optional<Rect> ClearPlace::Nearest(const Rect& wanted, std::span<const Rect> taken, const Rect& bounds) {
  if (wanted.width > bounds.width || wanted.height > bounds.height) return std::nullopt;
  thread_local Scratch scratch;
  // What lies wholly outside the bounds touches no place inside them.
  std::vector<Rect>& inside = scratch.inside;
  inside.clear();
  for (const Rect& each : taken) {
    if (Overlap(each, bounds)) inside.push_back(each);
  }
  // Most often it is clear where it is wanted, kept within the bounds.
  const Rect kept(std::clamp(wanted.x, bounds.x, bounds.XMax() - wanted.width),
                  std::clamp(wanted.y, bounds.y, bounds.YMax() - wanted.height), wanted.width, wanted.height);
  if (std::ranges::none_of(inside, [&](const Rect& each) { return Overlap(kept, each); })) return kept;
  // A nearest clear place has each of its two axes either where it is wanted or against an edge of something taken
  // (or of the bounds), so only those need trying; and in a column, only what shares it can stand in the way.
  std::vector<float>& xs = scratch.xs;
  std::vector<float>& ys = scratch.ys;
  Stops(wanted.x, wanted.width, bounds.x, bounds.XMax(), inside, 0, xs);
  Stops(wanted.y, wanted.height, bounds.y, bounds.YMax(), inside, 1, ys);
  std::vector<Rect>& column = scratch.column;
  std::optional<Rect> best;
  float bestCost = std::numeric_limits<float>::infinity();
  for (const float x : xs) {
    const float dx = (x - wanted.x) * (x - wanted.x);
    if (dx >= bestCost) break;
    column.clear();
    for (const Rect& each : inside) {
      if (std::min(x + wanted.width, each.XMax()) - std::max(x, each.x) > kTouch) column.push_back(each);
    }
    for (const float y : ys) {
      const float cost = dx + (y - wanted.y) * (y - wanted.y);
      if (cost >= bestCost) break;
      const Rect place(x, y, wanted.width, wanted.height);
      if (std::ranges::none_of(column, [&](const Rect& each) { return Overlap(place, each); })) {
        best = place;
        bestCost = cost;
        break;
      }
    }
  }
  return best;
}

void ClearPlace::Begin() { floating.clear(); }

void ClearPlace::Take(const Rect& area) { floating.push_back(area); }

std::span<const Rect> ClearPlace::Taken() { return floating; }

}  // namespace pelluna
