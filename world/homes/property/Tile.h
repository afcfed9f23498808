#pragma once

#include "core/text/Enum.h"
#include "engine/scene/SceneObject.h"

namespace pelluna {

/// How many tiles are shown around the current one.
PELLUNA_ENUM(DisplayMode, OneRoom, FourRooms, FullYard);

/// One cell of a property's grid: a room or a piece of yard.
class Tile : public Counted {
 public:
  static constexpr float kSize = 9.25f;
  /// From the place of a half-width border tile to the middle of what it shows.
  static constexpr float kQuarter = kSize / 4;

  /// Ignores the height. The upper edges belong to the next tile.
  bool Contains(Vector3 position) const;
  Vector3 GetCenterTile() const { return parent->Position() + Vector3(offsetToMiddle, 0, 0); }
  /// The ordinal under which the server keeps an item on one of this tile's surfaces.
  int ItemOrdinal(int containerType) const { return index | containerType << 8; }
  /// Whether the cell is among those shown while this tile is the current one.
  bool Shows(int otherRow, int otherColumn, DisplayMode mode) const;
  std::string ToString() const;

  int row = 0;
  int column = 0;
  /// The room ordinal of the items on it.
  int index = 0;
  float offsetToMiddle = 0;
  float xMin = 0;
  float xMax = 0;
  float zMin = 0;
  float zMax = 0;
  /// Whether the last pass over the tiles found it in view. A pass over the map sets it too, but loads nothing.
  bool isVisible = false;
  /// Whether its items and pets are loaded.
  bool isLoaded = false;
  Weak<SceneObject> parent;
};

/// What the surfaces and doors of a room or yard find their tile through.
class ITileHolder {
 public:
  virtual ~ITileHolder() = default;
  virtual Ref<Tile> GetTile() const = 0;
};

/// A side of a room that, while it stands, hides the floors of the tiles behind it, so that nothing is dropped there.
class ISightBlocker {
 public:
  virtual ~ISightBlocker() = default;
  virtual bool Stands() const = 0;
};

/// A part of a home that is drawn only while its tile is shown.
class IVisibilityFilter {
 public:
  virtual ~IVisibilityFilter() = default;
  virtual void EnableComponents(bool active) = 0;
  /// For what stands between the given cell and a neighbour.
  virtual void EnableSharedComponents(int row, int column, const Ref<Tile>& currentTile, DisplayMode displayMode) = 0;
};

}  // namespace pelluna
