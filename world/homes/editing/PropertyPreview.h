#pragma once

#include "protocol/components/BaseController.h"
#include "protocol/model/PlxOID.h"
#include "world/homes/property/HomePieces.h"

namespace pelluna {

class PlxAsset;
class PlxHomeTheme;
class PlxPlayerMazePiece;
class RawPicture;

/// Draws a property's look as four stacked pictures.
class PropertyPreview : public BaseController {
 public:
  using Pieces = List<Ref<PlxPlayerMazePiece>>;

  static void Describe(Type<PropertyPreview>& type);
  /// The theme's picture whose name ends like this, if any.
  static Ref<PlxAsset> PictureOf(const Ref<PlxHomeTheme>& homeTheme, std::string_view nameEnd);

  /// Takes the pictures of the layers that have no piece from this theme.
  void SetPropertyDefaults(const Ref<PlxHomeTheme>& homeTheme);
  Promise<> UpdatePreview(Pieces pieces);
  Promise<> UpdatePreview(const List<PlxOID>& styleIds);

 private:
  struct Layer {
    static void Describe(Type<Layer>& type);
    /// None leaves the layer empty.
    void Show(const Ref<PlxAsset>& asset);

    Weak<RawPicture> picture;
    Ref<PlxAsset> plain;
    PlxOID shownId;
  };

  Layer background;
  Layer wall;
  Layer groundPiece;
  Layer fence;
  /// Counts the requests, so that only the latest is drawn.
  int requests = 0;
};

}  // namespace pelluna
