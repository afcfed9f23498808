#pragma once

#include "core/math/Color.h"
#include "engine/scene/Component.h"

namespace pelluna {

class Material;

/// Draws outlines over the picture of the camera on its object, while it is enabled.
class OutlineEffect : public Component {
 public:
  static void Describe(Type<OutlineEffect>& type);

  void LateUpdate() override;
  void OnDisable() override;

 protected:
  virtual std::string_view ShaderName() const = 0;
  virtual void SetEdgeProperties(Material& material) const = 0;

 private:
  bool Attach();

  float thickness = 1;
  float sobelMix = 1;
  Color color = Color::Black();
  Ref<Material> effect;
};

/// Outlines where the depth jumps.
class SobelOutline : public OutlineEffect {
 public:
  static void Describe(Type<SobelOutline>& type);

 private:
  std::string_view ShaderName() const override { return "PostProcessing/SobelOutline"; }
  void SetEdgeProperties(Material& material) const override;

  float depthMultiplier = 1;
  float depthBias = 1;
  float depthBrightness = 1;
};

/// Outlines where surfaces turn.
class SobelOutlineNoDepth : public OutlineEffect {
 public:
  static void Describe(Type<SobelOutlineNoDepth>& type);

 private:
  std::string_view ShaderName() const override { return "PostProcessing/SobelOutlineNoDepth"; }
  void SetEdgeProperties(Material& material) const override;

  float normalMultiplier = 1;
  float normalBias = 1;
  float normalBrightness = 1;
};

}  // namespace pelluna
