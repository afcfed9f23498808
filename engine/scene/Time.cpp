#include "engine/scene/Time.h"

#include "core/diagnostics/Error.h"
#include "core/math/Math.h"

namespace pelluna {

Time::State Time::state;

void Time::SetScale(float scale) {
  if (!(scale >= 0 && scale <= 100)) throw ArgumentError("The time scale cannot be {}", scale);
  state.scale = scale;
}

void Time::SetPhysicsDelta(float seconds) {
  if (!(seconds >= 1e-4f)) throw ArgumentError("The physics step cannot be {} s", seconds);
  state.physicsStep = seconds;
}

void Time::Advance(float realSeconds) {
  // A frame that takes no time, such as a journey runs while it waits for outside work, is no frame for what counts
  // them: how many of those run depends on how fast the work is done.
  if (realSeconds > 0) ++state.frame;
  state.real += realSeconds;
  state.unscaledDelta = Math::Clamp(realSeconds, 0, kLongestFrame);
  state.unscaled += state.unscaledDelta;
  state.delta = state.unscaledDelta * state.scale;
  state.scaled += state.delta;
}

}  // namespace pelluna
