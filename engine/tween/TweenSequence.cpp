/*
 * Builds one running sequence through a handle: the methods are const and return a copy of that
 * handle, so chained calls all add parts to the same sequence.
 */
#include "engine/tween/TweenSequence.h"

#include "engine/tween/RunningTween.h"

namespace pelluna {

TweenSequence::TweenSequence(Owner target) : Tween(Custom(target, 0, nullptr)) {}

TweenSequence TweenSequence::Append(const Tween& part) const {
  running->AddPart(part.running, false);
  return *this;
}

TweenSequence TweenSequence::Join(const Tween& part) const {
  running->AddPart(part.running, true);
  return *this;
}

TweenSequence TweenSequence::AppendPause(float seconds) const { return Append(Custom(kNoOwner, seconds, nullptr)); }

}  // namespace pelluna
