/*
 * Collects pieces of the scene and hands them to the navigation mesh, which drops them when the
 * surface is disabled.
 */
#include "engine/navigation/NavSurface.h"

#include "engine/navigation/internal/NavMesh.h"

namespace pelluna {

using navigation::NavMesh;

PELLUNA_COMPONENT(NavSurface);

void NavSurface::Describe(Type<NavSurface>& type) {
  using Self = NavSurface;
  type.Field("collect", &Self::collect).Field("geometry", &Self::geometry).Field("layers", &Self::layers);
  type.Operation("Build", &Self::Build);
}

void NavSurface::Build() {
  // Set even while disabled: the build then waits for OnEnable, which collects the objects as they
  // are by that time.
  built = true;
  if (IsActiveAndEnabled()) NavMesh::Get().SetSurface(*this, navigation::CollectPieces(*this));
}

void NavSurface::OnEnable() {
  // Rebuilds what OnDisable removed. A surface never built is left to Start.
  if (built) Build();
}

void NavSurface::Start() {
  if (!built) Build();
}

void NavSurface::OnDisable() { NavMesh::Get().RemoveSurface(*this); }

}  // namespace pelluna
