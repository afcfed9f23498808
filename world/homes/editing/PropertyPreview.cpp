/*
 * Draws a property from pieces or style ids, one picture for each of four categories. Ids are
 * wrapped in pieces, TemplateCacheService resolves them, and each layer then shows its piece's
 * picture or the theme's plain one. SetPropertyDefaults has to come first, as it only stores the
 * plain pictures and draws nothing.
 */
#include "world/homes/editing/PropertyPreview.h"

#include "client/session/SessionContext.h"
#include "client/session/TemplateCacheService.h"
#include "client/shell/assets/DownloadManager.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/model/homes/PlxPlayerMazePiece.h"
#include "protocol/model/templates/AssetKinds.h"
#include "protocol/model/templates/PlxAsset.h"
#include "protocol/model/templates/PlxHomeTheme.h"
#include "protocol/model/templates/PlxMazePiece.h"

namespace pelluna {

PELLUNA_COMPONENT(PropertyPreview);

void PropertyPreview::Layer::Describe(Type<Layer>& type) { type.Field("picture", &Layer::picture); }

// Loads only when the asset differs from the one shown. Showing none also clears the id, so the
// same asset is loaded again afterwards.
void PropertyPreview::Layer::Show(const Ref<PlxAsset>& asset) {
  if (!asset) picture->SetColor({0, 0, 0, 0});
  if (asset && asset->oid != shownId) DownloadManager::LoadRawImage(asset, picture);
  shownId = asset ? asset->oid : nullptr;
}

void PropertyPreview::Describe(Type<PropertyPreview>& type) {
  using Self = PropertyPreview;
  type.Field("background", &Self::background).Field("wall", &Self::wall);
  type.Field("groundPiece", &Self::groundPiece).Field("fence", &Self::fence);
}

Ref<PlxAsset> PropertyPreview::PictureOf(const Ref<PlxHomeTheme>& homeTheme, std::string_view nameEnd) {
  if (!homeTheme) return nullptr;
  return homeTheme->assetMap.Get(AssetKinds::kBundledPicture).Find([&](const Ref<PlxAsset>& asset) {
    return asset->resName.View().ends_with(nameEnd);
  });
}

// The background gets no plain picture, so without a piece it is transparent.
void PropertyPreview::SetPropertyDefaults(const Ref<PlxHomeTheme>& homeTheme) {
  wall.plain = PictureOf(homeTheme, "defaultWallsPreview");
  fence.plain = PictureOf(homeTheme, "defaultFencePreview");
  groundPiece.plain = PictureOf(homeTheme, "defaultGroundPreview");
}

Promise<> PropertyPreview::UpdatePreview(const List<PlxOID>& styleIds) {
  return UpdatePreview(styleIds.Select([](PlxOID id) {
    const auto piece = New<PlxPlayerMazePiece>();
    piece->objectId = id;
    return piece;
  }));
}

// Takes the list by value: the coroutine outlives the caller's temporary.
Promise<> PropertyPreview::UpdatePreview(Pieces pieces) {
  const int request = ++requests;
  co_await GetSessionContext()->AddService<TemplateCacheService>()->Resolve(pieces);
  // If request 2 starts while 1 is waiting, 1 finds `requests` at 2 and leaves without drawing.
  if (!Object() || request != requests) co_return;
  const auto draw = [&](Layer& layer, PieceCategory category) {
    // The last piece of a category wins. Pieces still without a template are passed over.
    const auto piece = pieces.FindLast([&](const Ref<PlxPlayerMazePiece>& each) {
      return each->mazePiece && each->mazePiece->pieceCategoryId == HomePieces::CategoryId(category);
    });
    const auto picture = piece ? DownloadManager::FirstAsset(piece->mazePiece, AssetKinds::kBundledPicture) : nullptr;
    layer.Show(picture ? picture : layer.plain);
  };
  draw(background, PieceCategory::Background);
  draw(groundPiece, PieceCategory::GroundCover);
  draw(wall, PieceCategory::ExteriorWalls);
  draw(fence, PieceCategory::Fence);
}

}  // namespace pelluna
