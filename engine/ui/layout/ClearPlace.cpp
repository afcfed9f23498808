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

/// Where the lower edge may go along one axis: where it is wanted, or against either side of something taken, kept
/// within the bounds; nearest first.
std::vector<float> Stops(float wanted, float extent, float low, float high, std::span<const Rect> taken, int axis) {
  const auto kept = [&](float at) { return std::clamp(at, low, high - extent); };
  std::vector<float> stops{kept(wanted)};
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
  return stops;
}

}  // namespace

std::optional<Rect> ClearPlace::Nearest(const Rect& wanted, std::span<const Rect> taken, const Rect& bounds) {
  if (wanted.width > bounds.width || wanted.height > bounds.height) return std::nullopt;
  // What lies wholly outside the bounds touches no place inside them.
  std::vector<Rect> inside;
  for (const Rect& each : taken) {
    if (Overlap(each, bounds)) inside.push_back(each);
  }
  // Most often it is clear where it is wanted, kept within the bounds.
  const Rect kept(std::clamp(wanted.x, bounds.x, bounds.XMax() - wanted.width),
                  std::clamp(wanted.y, bounds.y, bounds.YMax() - wanted.height), wanted.width, wanted.height);
  if (std::ranges::none_of(inside, [&](const Rect& each) { return Overlap(kept, each); })) return kept;
  // A nearest clear place has each of its two axes either where it is wanted or against an edge of something taken
  // (or of the bounds), so only those need trying; and in a column, only what shares it can stand in the way.
  const std::vector<float> xs = Stops(wanted.x, wanted.width, bounds.x, bounds.XMax(), inside, 0);
  const std::vector<float> ys = Stops(wanted.y, wanted.height, bounds.y, bounds.YMax(), inside, 1);
  std::vector<Rect> column;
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
