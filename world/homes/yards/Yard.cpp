/*
 * Trims a yard tile to the pieces its place calls for, then shows, hides and restyles what is
 * left. EnableTheYardPads, SetPathActive and the SetFence that takes a cell discard pieces; the
 * later methods test for those that are gone. EnableComponents switches the tile's own pieces,
 * while the pads on the seams are switched by EnableSharedComponents. A style swaps fences for
 * copies or sets one material on the grass patches, and restoring does the same with a plain yard
 * as the model.
 */
#include "world/homes/yards/Yard.h"

#include "engine/render/MeshRenderer.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "world/homes/property/HomePieces.h"
#include "world/homes/rooms/SharedObject.h"
#include "world/homes/yards/YardController.h"

namespace pelluna {
namespace {

using HomePieces::Discard;

// A piece that was trimmed away stays away, and one the style lacks is left as it was. The copy
// takes over place, parent, name and the piece's own active flag, so a fence hidden before stays
// hidden. The field is set to the copy at the end, so that later showing and restyling reach it.
void ReplaceFence(Weak<SceneObject>& piece, const Weak<SceneObject>& original) {
  if (!piece || !original) return;
  const auto copy = Instantiate(original, piece->Position(), piece->Rotation(), piece->Parent());
  copy->SetName(piece->Name());
  copy->SetActive(piece->IsActiveSelf());
  Discard(piece);
  piece = copy;
}

void EnableSurfacesOn(const Weak<SceneObject>& ground, bool active) {
  if (!ground) return;
  for (const auto& surface : ground->FindAllInChildren<PlacementContainer>()) surface->EnableComponents(active);
}

}  // namespace

PELLUNA_COMPONENT(Yard);

void Yard::Describe(Type<Yard>& type) {
  DescribeIn(type);
  type.Field("path", &Yard::path).Field("roadPiece", &Yard::roadPiece);
  type.Field("halfRoadLeft", &Yard::halfRoadLeft).Field("halfRoadRight", &Yard::halfRoadRight);
  type.Field("previousRowPad", &Yard::previousRowPad).Field("nextColumnPad", &Yard::nextColumnPad);
  type.Field("floor", &Yard::floor)
      .Field("halfFloorLeft", &Yard::halfFloorLeft)
      .Field("halfFloorRight", &Yard::halfFloorRight);
  type.Field("rugsContainer", &Yard::rugsContainer).Field("grassPatches", &Yard::grassPatches);
}

Weak<FloorController> Yard::GetFloorController() const {
  return floor ? floor->FindInChildren<YardController>() : nullptr;
}

std::vector<Weak<FloorController>> Yard::Surfaces() const {
  const auto surfaces = FindAllInChildren<YardController>();
  return {surfaces.begin(), surfaces.end()};
}

// The first surface with the ordinal wins. If there is none the result is null, which
// GetItemPosition turns into an empty position.
Weak<FloorController> Yard::FindRecipient(int containerType) const {
  for (const auto& surface : Surfaces()) {
    if (surface->GetOrdinal() == containerType) return surface;
  }
  return nullptr;
}

std::optional<Vector3> Yard::GetItemPosition(Item playerItem) {
  const auto surface = FindRecipient(playerItem->GetContainerOrdinal());
  return surface ? surface->GetObjectPosition(playerItem->oid) : std::nullopt;
}

void Yard::EnableTheYardPads(bool enablePreviousRow, bool enableNextColumn) {
  if (!enableNextColumn) Discard(nextColumnPad);
  if (!enablePreviousRow) Discard(previousRowPad);
}

void Yard::SetPathActive(bool isKept) {
  if (!isKept) Discard(path);
}

// Tests the cell against the four edges of the grid. At the first row and first column, on a
// larger grid, halfRoadRight, halfFloorRight and backLeftFence are kept, and the other roads,
// floors and fences go. A tile at the back between the sides keeps both halves of the back fence.
void Yard::SetFence(Cell cell, const PropertyGrid& grid) {
  const bool atFront = cell.row == grid.FirstRow();
  const bool atBack = cell.row == grid.LastRow();
  const bool atLeft = cell.column == grid.FirstColumn();
  const bool atRight = cell.column == grid.LastColumn();
  const auto keepIf = [](bool isKept, Weak<SceneObject>& piece) {
    if (!isKept) Discard(piece);
  };

  keepIf(atFront && atLeft, halfRoadRight);
  keepIf(atFront && atRight, halfRoadLeft);
  keepIf(atFront && !atLeft && !atRight, roadPiece);
  keepIf(!atLeft && !atRight, floor);
  keepIf(atLeft, halfFloorRight);
  keepIf(atRight, halfFloorLeft);
  keepIf(atLeft, backLeftFence);
  keepIf(atRight, frontRightFence);
  keepIf(atBack && !atLeft, backRightFenceLeft);
  keepIf(atBack && !atRight, backRightFenceRight);
  // The tiles at the sides have half a floor, so the pad moves a quarter of a tile inwards along
  // the world's x. The move is relative: a second call would shift the pad again.
  if (previousRowPad && (atLeft || atRight)) {
    previousRowPad->Translate({atLeft ? Tile::kQuarter : -Tile::kQuarter, 0, 0}, Axes::World);
  }
}

void Yard::EnableComponents(bool active) {
  for (const auto& piece : {frontRightFence, backLeftFence, backRightFenceLeft, backRightFenceRight, path, roadPiece,
                            halfRoadLeft, halfRoadRight}) {
    HomePieces::SetActive(piece, active);
  }
  if (rugsContainer) rugsContainer->EnableComponents(active);
  // The floor object stays active; its renderer and its surfaces are switched instead, as are
  // those of the halves.
  if (const auto ground = floor ? floor->FindInChildren<Renderer>() : nullptr) ground->SetEnabled(active);
  EnableSurfacesOn(floor, active);
  for (const auto& half : {halfFloorLeft, halfFloorRight}) {
    HomePieces::ShowAllRenderers(half, active);
    EnableSurfacesOn(half, active);
  }
}

void Yard::EnableSharedComponents(int row, int column, const Ref<Tile>& currentTile, DisplayMode displayMode) {
  for (const auto& pad : {previousRowPad, nextColumnPad}) {
    if (!pad) continue;
    // A pad that is left must carry a SharedObject, which decides whether its renderer shows for
    // the current tile.
    const auto shared = pad->GetComponent<SharedObject>();
    HomePieces::ShowOwnRenderer(pad, shared->IsSharedComponentEnabled(row, column, currentTile, displayMode));
  }
}

void Yard::RestoreGroundCover(const Yard& plainYard) {
  // The plain yard needs at least one patch, whose renderer is found even when inactive.
  ReplaceMaterial(plainYard.grassPatches.First()->FindInChildren<Renderer>(Inactive::Include)->SharedMaterial());
}

void Yard::ReplaceMaterial(const Ref<Material>& material) {
  for (const auto& patch : grassPatches) {
    if (patch) patch->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
  }
}

void Yard::SetFence(const Fences& style) {
  ReplaceFence(frontRightFence, style.frontRightFence);
  ReplaceFence(backLeftFence, style.backLeftFence);
  ReplaceFence(backRightFenceLeft, style.backRightFenceLeft);
  ReplaceFence(backRightFenceRight, style.backRightFenceRight);
}

}  // namespace pelluna
