#pragma once

#include "core/collections/List.h"
#include "core/math/Vector4.h"
#include "engine/scene/Component.h"

namespace pelluna {

class Material;

/// Hands a heat map's points to its material.
class HeatmapDrawer : public Component {
 public:
  static void Describe(Type<HeatmapDrawer>& type);

  void Start() override;

 private:
  List<Vector4> positions;
  List<float> radiuses;
  List<float> intensities;
  Ref<Material> material;
};

}  // namespace pelluna
