#pragma once

#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/graphics/Graphic.h"

namespace pelluna {

/// Draws the particles of the system on its object as quads of the interface, so that an effect shows inside a canvas,
/// in its order and under its masks. It steps the system itself, in unscaled time, and the system draws nothing.
class UIParticleSystem final : public Graphic {
 public:
  static constexpr int kMaxParticles = 14000;

  UIParticleSystem() : Graphic(Color::White(), false) {}
  static void Describe(Type<UIParticleSystem>& type);

  void OnEnable() override;
  void Update() override;
  void LateUpdate() override;

  /// Steps late in the frame, after what moved the object; otherwise in the update.
  bool fixedTime = true;

 private:
  void SetUp();
  void Step();
  void Build(UiMesh& mesh, const Rect& area) const override;

  Weak<ParticleSystem> system;
};

}  // namespace pelluna
