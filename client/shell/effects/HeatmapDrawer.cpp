/*
 * Packs the points' radiuses and intensities into vectors once, at Start, and hands them to the
 * material with the positions and their count.
 */
#include "client/shell/effects/HeatmapDrawer.h"

#include <vector>

#include "engine/render/Material.h"

namespace pelluna {

PELLUNA_COMPONENT(HeatmapDrawer);

void HeatmapDrawer::Describe(Type<HeatmapDrawer>& type) {
  using Self = HeatmapDrawer;
  type.Field("positions", &Self::positions).Field("radiuses", &Self::radiuses).Field("intensities", &Self::intensities);
  type.Field("material", &Self::material);
}

void HeatmapDrawer::Start() {
  std::vector<Vector4> properties;
  // The radius goes in x and the intensity in y. The number of positions sets the count, so the
  // other two lists need at least as many entries.
  for (int i = 0; i < positions.Count(); ++i) properties.push_back({radiuses[i], intensities[i], 0, 0});
  material->SetInt("_Points_Length", positions.Count());
  material->SetVectorArray("_Points", positions.ToVector());
  material->SetVectorArray("_Properties", properties);
}

}  // namespace pelluna
