#pragma once

#include <optional>

#include "core/math/Bounds.h"
#include "world/homes/placement/DropTarget.h"
#include "world/homes/property/Tile.h"

namespace pelluna {

/// A surface of a home on which items are placed.
class PlacementContainer : public DropTarget, public IVisibilityFilter {
 public:
  /// Its container type.
  virtual int GetOrdinal() const = 0;
  virtual Vector3 GetNormal() const = 0;
  virtual void RemoveReferences(const Item& playerItem) = 0;
  /// Whether the item replaces the surface's mesh instead of standing on it.
  virtual bool IsReplacement(const Item& playerItem) = 0;
  virtual bool AllowRotation() = 0;
  virtual bool AllowRemoval(const Item& playerItem) = 0;
  virtual std::optional<Bounds> FindEmptySpace(int length, int width) = 0;

 protected:
  virtual bool InterractsWithNavMesh(const Item& playerItem) = 0;
};

}  // namespace pelluna
