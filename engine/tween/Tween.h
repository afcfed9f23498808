#pragma once

#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/async/Promise.h"
#include "core/math/Color.h"
#include "core/math/Vector2.h"
#include "core/math/Vector3.h"
#include "core/object/CallbackDelegate.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace pelluna {

class Curve;
class RunningTween;

enum class PathShape { Straight, Smooth };

/// A change over time, and the handle to it. It starts by itself, and its settings are chained on:
///
///     Tween::Scale(card, Vector3::One(), 0.3f).SetEase(Ease::OutBack).OnComplete(this, &Shop::OnCardShown);
///
/// It takes its start value when its delay is over. It goes on while its target is inactive, and ends without a
/// call when the target is destroyed. See docs/scenes.md.
class Tween {
 public:
  static constexpr int kForever = -1;

  /// Refers to no tween. Cancelling it does nothing.
  Tween() = default;
  Tween(std::nullptr_t) {}

  static Tween Move(const Weak<SceneObject>& object, Vector3 to, float seconds);
  static Tween MoveX(const Weak<SceneObject>& object, float to, float seconds);
  static Tween MoveY(const Weak<SceneObject>& object, float to, float seconds);
  static Tween MoveZ(const Weak<SceneObject>& object, float to, float seconds);
  static Tween MoveLocal(const Weak<SceneObject>& object, Vector3 to, float seconds);
  static Tween MoveLocalX(const Weak<SceneObject>& object, float to, float seconds);
  static Tween MoveLocalY(const Weak<SceneObject>& object, float to, float seconds);
  static Tween MoveLocalZ(const Weak<SceneObject>& object, float to, float seconds);
  /// From the first of the world points through all the others, at constant speed.
  static Tween MoveAlong(const Weak<SceneObject>& object, const std::vector<Vector3>& points, float seconds,
                         PathShape shape = PathShape::Smooth);

  /// To these Euler angles, each the shorter way round.
  static Tween Rotate(const Weak<SceneObject>& object, Vector3 toDegrees, float seconds);
  static Tween RotateLocal(const Weak<SceneObject>& object, Vector3 toDegrees, float seconds);
  /// By any angle, also of several turns.
  static Tween RotateBy(const Weak<SceneObject>& object, Vector3 axis, float degrees, float seconds,
                        Axes axes = Axes::Own);

  static Tween Scale(const Weak<SceneObject>& object, Vector3 to, float seconds);
  static Tween ScaleX(const Weak<SceneObject>& object, float to, float seconds);
  static Tween ScaleY(const Weak<SceneObject>& object, float to, float seconds);
  static Tween ScaleZ(const Weak<SceneObject>& object, float to, float seconds);

  /// Hands each value to a method of `owner` or a lambda. The owner is the target.
  template <class Handler>
  static Tween Value(Owner owner, float from, float to, float seconds, Handler onValue) {
    return Blend<float>(owner, from, to, seconds, {owner, std::move(onValue)});
  }
  template <class V, class Handler>
    requires std::is_class_v<V>
  static Tween Value(Owner owner, V from, V to, float seconds, Handler onValue) {
    return Blend<V>(owner, from, to, seconds, {owner, std::move(onValue)});
  }

  /// Any number, vector or colour with a getter and a setter, of a component or an asset:
  /// `Tween::Property(source, &AudioSource::Volume, &AudioSource::SetVolume, 0, 0.5f)`.
  template <class Pointer, class R, class G, class S, class P>
  static Tween Property(const Pointer& target, R (G::*get)() const, void (S::*set)(P), std::remove_cvref_t<R> to,
                        float seconds) {
    auto* const subject = &*target;
    return Custom(target, seconds, [=]() -> Step {
      return [=, from = (subject->*get)()](float amount) { (subject->*set)(Mix(from, to, amount)); };
    });
  }

  /// For whatever has `Alpha` and `SetAlpha`, or else `GetColor` and `SetColor`.
  template <class Pointer>
  static Tween Fade(const Pointer& target, float toAlpha, float seconds) {
    auto* const subject = &*target;
    return Custom(target, seconds, [=]() -> Step {
      if constexpr (requires { subject->SetAlpha(subject->Alpha()); }) {
        return [=, from = subject->Alpha()](float amount) { subject->SetAlpha(Mix(from, toAlpha, amount)); };
      } else {
        return [=, from = subject->GetColor().a](float amount) {
          subject->SetColor(subject->GetColor().WithAlpha(Mix(from, toAlpha, amount)));
        };
      }
    });
  }

  /// For whatever has `GetColor` and `SetColor`.
  template <class Pointer>
  static Tween Tint(const Pointer& target, Color to, float seconds) {
    auto* const subject = &*target;
    return Custom(target, seconds, [=]() -> Step {
      return [=, from = subject->GetColor()](float amount) { subject->SetColor(Mix(from, to, amount)); };
    });
  }

  /// Changes nothing: a timer that can be cancelled like any tween of `owner`.
  template <class Handler>
  static Tween Call(Owner owner, float delay, Handler handler) {
    return Custom(owner, delay, nullptr).OnComplete(owner, std::move(handler));
  }

  /// Applies an eased amount: 0 at the start, 1 at the goal, and beyond either for some eases.
  using Step = std::function<void(float amount)>;
  /// The general form. `begin` runs once, after the delay. Neither it nor its step runs once the target is gone.
  static Tween Custom(Owner target, float seconds, std::function<Step()> begin);

  /// The tweens whose target is this object or one of its components.
  static void Cancel(const Weak<SceneObject>& object);
  static void CancelNamed(std::string_view name);
  static void CancelAll();
  static bool IsTweening(const Weak<SceneObject>& object);

  Tween SetEase(Ease ease) const;
  /// The curve is read from time 0 to 1.
  Tween SetEase(const Curve& curve) const;
  Tween SetDelay(float seconds) const;
  /// Plays `count` times in all, each from the start.
  Tween Loop(int count = kForever) const;
  /// Plays there and back `count` times.
  Tween PingPong(int count = kForever) const;
  Tween Unscaled() const;
  Tween SetName(std::string_view name) const;
  /// Makes the tween one of this object's for Cancel, in place of its target's object. It also ends with it.
  Tween SetObject(const Weak<SceneObject>& object) const;

  template <class Handler>
  Tween OnStart(Owner owner, Handler handler) const {
    return OnStart({owner, std::move(handler)});
  }
  /// After every change.
  template <class Handler>
  Tween OnUpdate(Owner owner, Handler handler) const {
    return OnUpdate({owner, std::move(handler)});
  }
  /// After the last loop. Not after Cancel.
  template <class Handler>
  Tween OnComplete(Owner owner, Handler handler) const {
    return OnComplete({owner, std::move(handler)});
  }
  Tween OnStart(CallbackDelegate<> callback) const;
  Tween OnUpdate(CallbackDelegate<> callback) const;
  Tween OnComplete(CallbackDelegate<> callback) const;

  /// Whether the handle was set. It stays so after the tween has ended.
  explicit operator bool() const { return static_cast<bool>(running); }
  /// True while it is delayed, playing or paused.
  bool IsActive() const;
  /// Leaves the value where it is.
  void Cancel() const;
  void Pause() const;
  void Resume() const;
  /// Jumps to the end and makes the calls. An endless tween ends its current loop.
  void Complete() const;

  /// Resolves on completion; rejected if the tween ends in any other way.
  Promise<> Finished() const;
  /// In a routine: waits until the tween has ended, in whatever way.
  Wait operator co_await() const;

  /// Exactly `from` at 0 and exactly `to` at 1.
  template <class V>
  static V Mix(const V& from, const V& to, float amount) {
    return amount == 1 ? to : from + (to - from) * amount;
  }

 protected:
  explicit Tween(Ref<RunningTween> running) : running(std::move(running)) {}

  Ref<RunningTween> running;

 private:
  friend class TweenSequence;

  template <class V>
  static Tween Blend(Owner owner, V from, V to, float seconds, CallbackDelegate<V> onValue) {
    return Custom(owner, seconds, [from, to, onValue = onValue.Weakly()]() -> Step {
      return [=](float amount) { onValue(Mix(from, to, amount)); };
    });
  }
};

}  // namespace pelluna
