#pragma once

#include "protocol/model/templates/PlxAssetContainer.h"

namespace pelluna {

/// A piece template from which homes are styled.
class PlxMazePiece : public PlxAssetContainer {
 public:
  int buildTime = 0;
  bool isSingleUse = false;
  PlxOID pieceCategoryId;  ///< Which part of a home's look it styles.
  int ordinal = 0;
  PlxOID styleID;  ///< The item template that stands for it in the style editor.

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
