/*
 * Builds piece category ids, matches an item's categories by name, and shows, hides or destroys
 * scene objects through weak references, passing over those that are gone.
 */
#include "world/homes/property/HomePieces.h"

#include "engine/render/Renderer.h"
#include "protocol/model/PlxOID.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/templates/PlxItem.h"
#include "protocol/model/templates/PlxItemCategory.h"

namespace pelluna::HomePieces {

PlxOID CategoryId(PieceCategory category) {
  // The enum value becomes the last part of the id, so GroundCover ends in 6.
  return {4, PlxZqObjectTypes::PIECE_CATEGORY, 0, static_cast<int>(category)};
}

bool HasCategory(const Ref<PlxPlayerItem>& item, std::string_view name) {
  return item->item && item->item->itemCategories.Any([&](const auto& each) { return each->name.View() == name; });
}

void Discard(Weak<SceneObject>& piece) {
  // Clearing the reference comes last, since the two calls before it need it to reach the object.
  SetActive(piece, false);
  Destroy(piece);
  piece = nullptr;
}

void SetActive(const Weak<SceneObject>& piece, bool active) {
  if (piece) piece->SetActive(active);
}

void ShowOwnRenderer(const Weak<SceneObject>& piece, bool shown) {
  if (const auto renderer = piece ? piece->GetComponent<Renderer>() : nullptr) renderer->SetEnabled(shown);
}

void ShowAllRenderers(const Weak<SceneObject>& piece, bool shown) {
  if (!piece) return;
  // Inactive children are included, so they come up right when activated later.
  for (const auto& renderer : piece->FindAllInChildren<Renderer>(Inactive::Include)) renderer->SetEnabled(shown);
}

}  // namespace pelluna::HomePieces
