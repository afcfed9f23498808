/*
 * Finds which cues a stretch of playing time passes and delivers each as an operation call on
 * scene objects. CollectCues only copies cues, so that callers can write the pose before they use
 * Call.
 */
#include "engine/animation/Cue.h"

#include <algorithm>
#include <cmath>

#include "core/diagnostics/Log.h"
#include "engine/scene/Component.h"

namespace pelluna {
namespace {

/// A jump over more loops than this calls the cues of the last ones only.
constexpr double kMostLoops = 8;

bool CallOn(const SceneObject& object, const Cue& cue) {
  const Argument constant = Argument::Literal(cue.constant);
  bool received = false;
  // Goes through a copy, since an operation may add or remove components. All components that are
  // still there get the call, even after one has received it.
  for (const Ref<Component>& component : std::vector(object.ComponentList())) {
    if (!component->IsDestroyed())
      received |= component->CallOperation(cue.operation, {&constant, cue.constant ? 1u : 0u});
  }
  return received;
}

}  // namespace

void Cue::Call(const Weak<SceneObject>& root) const {
  const Weak<SceneObject> animated = root ? FindAnimated(root, origin) : nullptr;
  if (!animated) return;
  // A cue with a path tries that object alone and never climbs to its parents.
  if (path) {
    const Weak<SceneObject> target = FindAnimated(animated, path);
    if (target && CallOn(*target, *this)) return;
  } else {
    for (Weak<SceneObject> object = animated; object; object = object->Parent()) {
      if (CallOn(*object, *this)) return;
    }
  }
  Log::Warning("Nobody receives '{}' from the animation of '{}'", operation, animated->Path());
}

void CollectCues(const std::vector<Cue>& cues, double from, double to, double period, std::vector<Cue>& due) {
  if (cues.empty()) return;
  const double lastLoop = period > 0 ? std::floor(to / period) + 1 : 0;
  // Limits long jumps: from 0 to 100 with period 1, only loops 93 to 101 are searched.
  const double firstLoop = period > 0 ? std::max({std::floor(from / period) - 1, lastLoop - kMostLoops, 0.0}) : 0;
  for (double loop = firstLoop; loop <= lastLoop; ++loop) {
    for (const Cue& cue : cues) {
      const double time = loop * period + cue.time;
      // The start is left out and the end included, so stretches that meet at a cue's time call it
      // once.
      if (!Time::HasReached(from, time) && Time::HasReached(to, time)) due.push_back(cue);
    }
  }
}

Weak<SceneObject> FindAnimated(const Weak<SceneObject>& origin, std::string_view path) {
  if (Weak<SceneObject> found = origin->FindChild(path)) return found;
  const size_t slash = path.find('/');
  // For "Arm/Hand", finds Arm at any depth and then Hand at that path below it; without a slash
  // the first find is the answer.
  const Weak<SceneObject> first = origin->FindDescendant(path.substr(0, slash));
  return first && slash != std::string_view::npos ? first->FindChild(path.substr(slash + 1)) : first;
}

}  // namespace pelluna
