#pragma once

#include "core/object/CallbackDelegate.h"
#include "core/object/Event.h"
#include "engine/scene/Component.h"

namespace pelluna {

/// Slides a panel in, keeps it for a while and slides it out again.
class TweenReference : public Component {
 public:
  using DoneCallback = CallbackDelegate<Weak<SceneObject>>;

  static void Describe(Type<TweenReference>& type);

  /// It stays for two seconds plus `waitingTime`, and calls back when it has left.
  void AnimateIn(const DoneCallback& callback = {}, float delay = 0, float waitingTime = 0);
  /// It leaves at the next whole second, and for good.
  void AnimateOut() { stopping = true; }
  /// Replaces the handlers of OnDisplayed; calls back at once when it is on the screen already.
  void SetOnDisplayed(const CallbackDelegate<>& callback);

  Event<> OnDisplayed;
  // Local heights.
  float startPos = 0;
  float endPos = -210;

 private:
  Routine Animate(DoneCallback callback, float delay, float waitingTime);

  bool stopping = false;
  bool displayed = false;
};

}  // namespace pelluna
