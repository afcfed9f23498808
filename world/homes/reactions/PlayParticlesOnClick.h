#pragma once

#include "core/collections/List.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace pelluna {

class ParticleSystem;

/// Plays effects at a click and, when the longest has ended, hands the click to its parent.
class PlayParticlesOnClick : public Component, public PointerClickHandler {
 public:
  static void Describe(Type<PlayParticlesOnClick>& type);

  void OnPointerClick(const Ref<PointerEvent>& event) override;

 protected:
  virtual void Play(const Weak<ParticleSystem>& system);

 private:
  Routine NotifyParent(Ref<PointerEvent> event);

  List<Weak<ParticleSystem>> particles;
  bool notifyParent = true;
};

/// Plays and stops in turn, from one system to the next and from one click to the next.
class PlayParticlesOnOffClick : public PlayParticlesOnClick {
 public:
  static void Describe(Type<PlayParticlesOnOffClick>& type);

 protected:
  void Play(const Weak<ParticleSystem>& system) override;

 private:
  bool playStop = false;
};

}  // namespace pelluna
