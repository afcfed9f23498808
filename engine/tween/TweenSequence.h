#pragma once

#include "engine/tween/Tween.h"

namespace pelluna {

/// Tweens, pauses and calls played one after another. It starts by itself, so build it in one go:
///
///     TweenSequence(this).Append(Tween::MoveY(ball, 2, 0.4f)).Join(Tween::Scale(ball, big, 0.4f))
///         .AppendPause(1).AppendCall(this, &Game::OnLanded).Loop();
///
/// It is a tween itself, of which ease and ping-pong have no effect. A part that is cancelled is skipped.
class TweenSequence : public Tween {
 public:
  /// Refers to no sequence.
  TweenSequence() = default;
  TweenSequence(std::nullptr_t) {}
  explicit TweenSequence(Owner target);

  /// Starts when everything before it has ended. The part's settings must be made by now, and it must have an end.
  TweenSequence Append(const Tween& part) const;
  /// Starts together with the part that was appended last.
  TweenSequence Join(const Tween& part) const;
  TweenSequence AppendPause(float seconds) const;
  template <class Handler>
  TweenSequence AppendCall(Owner owner, Handler handler) const {
    return Append(Call(owner, 0, std::move(handler)));
  }
};

}  // namespace pelluna
