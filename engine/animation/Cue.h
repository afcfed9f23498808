#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace pelluna {

/// A call of an operation at a point in time: an event of a clip or a signal of a timeline.
struct Cue {
  float time = 0;
  /// Without one, the call goes to the nearest object that has the operation, from the animated object upward.
  String path;
  String operation;
  /// None for no argument.
  String constant;
  /// For the event of a clip in a timeline, the path of the object that the clip animates.
  String origin;

  /// Logs a warning if nobody receives it.
  void Call(const Weak<SceneObject>& root) const;
};

/// Appends to `due` the cues that playing forward from one time to another passes: those after `from` up to and
/// including `to`. A negative `from` includes the start. With a `period`, the cues repeat that often.
void CollectCues(const std::vector<Cue>& cues, double from, double to, double period, std::vector<Cue>& due);

/// The object that an animation means by `path`: the one at that path from `origin`, or else with the path's first
/// name at any depth.
Weak<SceneObject> FindAnimated(const Weak<SceneObject>& origin, std::string_view path);

}  // namespace pelluna
