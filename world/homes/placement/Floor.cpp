/*
 * Swaps the floor's mesh for that of a covering, first as a preview and then for good.
 * TemporaryReplace begins the preview, and RestoreOriginals or FinalizeReplacement ends it.
 */
#include "world/homes/placement/Floor.h"

#include "world/homes/property/HomePieces.h"

namespace pelluna {

PELLUNA_COMPONENT(Floor);

void Floor::Describe(Type<Floor>& type) {
  type.Field("fixedComponent", &Floor::fixedComponent);
  type.Field("floorContainer", &Floor::floorContainer).Field("rugsContainer", &Floor::rugsContainer);
}

void Floor::EnableComponents(bool active) {
  HomePieces::ShowOwnRenderer(fixedComponent, active);
  floorContainer->EnableComponents(active);
  rugsContainer->EnableComponents(active);
}

void Floor::TemporaryReplace(const Weak<IMeshReplacement>& original) {
  const auto covering = original.As<Floor>();
  // A replacement of another kind leaves the mesh as it is.
  if (!covering) return;
  HomePieces::ShowOwnRenderer(fixedComponent, false);
  temporaryReplacementFixedComponent = covering->fixedComponent;
  // Moving the mesh under this floor takes it out of the covering, which FloorController destroys
  // right after the preview is set up.
  temporaryReplacementFixedComponent->SetParent(Object(), Keep::Local);
}

void Floor::RestoreOriginals() {
  HomePieces::Discard(temporaryReplacementFixedComponent);
  HomePieces::ShowOwnRenderer(fixedComponent, true);
}

void Floor::FinalizeReplacement(bool active) {
  if (!temporaryReplacementFixedComponent) return;
  HomePieces::Discard(fixedComponent);
  std::swap(fixedComponent, temporaryReplacementFixedComponent);
  HomePieces::ShowOwnRenderer(fixedComponent, active);
}

}  // namespace pelluna
