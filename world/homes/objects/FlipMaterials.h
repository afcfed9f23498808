#pragma once

#include "core/collections/List.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace pelluna {

/// Holds materials for others to use.
class FlipMaterials : public Component {
 public:
  static void Describe(Type<FlipMaterials>& type);

  List<Ref<Material>> materials;
};

}  // namespace pelluna
