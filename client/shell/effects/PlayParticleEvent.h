#pragma once

#include "core/collections/List.h"
#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"

namespace pelluna {

/// The steps of a prize effect, for the events of its clip to call.
class PlayParticleEvent : public Component {
 public:
  static void Describe(Type<PlayParticleEvent>& type);

  void Play();
  void Play2X() { Show(0); }
  void Play3X() { Show(1); }
  void Play4X() { Show(2); }
  void Play5X() { Show(3); }
  void EnableFill() { Show(5); }
  void PlayEnd();

  BoundEvent<> onStartEvent;
  BoundEvent<> onFinishEvent;

 private:
  void Show(int index) { sceneObjects[index]->SetActive(true); }

  List<Weak<SceneObject>> sceneObjects;
};

}  // namespace pelluna
