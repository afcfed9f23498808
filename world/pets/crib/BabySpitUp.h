#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

class ParticleSystem;
class Renderer;

/// On the spit-up effect: once the drops have fallen, the splat they leave shows until it is washed away.
class BabySpitUp : public Component {
 public:
  static void Describe(Type<BabySpitUp>& type);

  void OnCreate() override;

  Weak<ParticleSystem> particles;
  Weak<SceneObject> splat;
  Weak<Renderer> splatRenderer;

 private:
  void OnParticlesStopped();
};

}  // namespace pelluna
