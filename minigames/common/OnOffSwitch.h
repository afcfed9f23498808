#pragma once

#include <vector>

#include "core/text/Enum.h"
#include "engine/scene/Component.h"

namespace pelluna {

class SoundSheduler;

/// A switch of a settings screen, which lasts as long as the scene: whether `target` is active, or a switch of the
/// sound scheduler that lets effects or the music start. It shows `on` or `off` to match. Bind a button to Flip.
class OnOffSwitch : public Component {
 public:
  PELLUNA_ENUM(Flips, Object, Effects, Music);

  static void Describe(Type<OnOffSwitch>& type);
  void OnEnable() override { ShowState(); }

  void Flip();
  bool IsOn() const;
  void ShowState();

 private:
  Flips flips = Flips::Object;
  Weak<SceneObject> target;
  Weak<SoundSheduler> soundSheduler;
  std::vector<Weak<SceneObject>> on;
  std::vector<Weak<SceneObject>> off;
};

}  // namespace pelluna
