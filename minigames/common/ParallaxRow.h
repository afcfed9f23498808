#pragma once

#include <deque>

namespace pelluna {

/// An endless row of background tiles, taken from `templates` pictures in turn, that grows on the side coming into
/// view. It only keeps the tiles' places; its scene component makes and removes their objects.
class ParallaxRow {
 public:
  struct Tile {
    float x = 0;
    int picture = 0;
  };

  ParallaxRow(int templates, float step) : templates(templates < 1 ? 1 : templates), step(step) {}

  /// Starts over with three tiles, one a step left of the origin, one on it and one a step right.
  void Clean();
  void AddLeft();
  void AddRight();
  void RemoveLeft();
  /// One frame, with the screen x of the first and last tile: at most one tile is added, and a row of more than four
  /// loses its leftmost tile when one comes on the right. Does nothing while the row is empty.
  void Update(float firstScreenX, float lastScreenX, float screenWidth);

  /// The height of a background that rests at `rest` and follows the camera fully beyond half the band.
  static float FollowHeight(float cameraY, float rest, float bandLow, float bandHigh);
  /// The origin of a row of tiles `width` wide, moved by whole widths until `position` lies within one width of it
  /// (above it when moving right, below it when moving left). A row with no width stays where it is.
  static float StepOrigin(float origin, float position, float width);

  const std::deque<Tile>& Tiles() const { return tiles; }
  /// Where the strip under the tiles stands, moved with each added tile.
  float StripX() const { return stripX; }

 private:
  int templates;
  float step;
  int rightAdded = 0;
  float stripX = 0;
  std::deque<Tile> tiles;
};

}  // namespace pelluna
