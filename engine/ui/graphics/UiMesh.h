#pragma once

#include <array>
#include <vector>

#include "core/math/Color.h"
#include "core/math/Rect.h"
#include "engine/ui/layout/Insets.h"

namespace pelluna {

class Texture;

struct UiVertex {
  Vector2 position;
  Vector2 uv;
  Color color;

  static UiVertex Lerp(const UiVertex& from, const UiVertex& to, float t) {
    return {Vector2::Lerp(from.position, to.position, t), Vector2::Lerp(from.uv, to.uv, t),
            Color::Lerp(from.color, to.color, t)};
  }
};

/// How a quad is filled.
struct UiPaint {
  Texture* texture = nullptr;
  /// Above 0, the texture is a distance field, and the quad is filled where that is higher than this.
  float edge = 0;
  float softness = 0;
  /// How far the field falls over one unit of length; 0 if the quad has no room to move its edge outward.
  float fieldPerUnit = 0;
  /// Above `edge`, the quad is also clear where the field is higher than this, which leaves a ring.
  float hole = 0;
};

struct UiQuad {
  /// Clockwise from the lower left.
  std::array<UiVertex, 4> corners;
  UiPaint paint;
};

/// What a graphic looks like, as quads in its own space. Later ones cover earlier ones.
class UiMesh {
 public:
  UiQuad& Add(const Rect& area, const Rect& uv, Color color, const UiPaint& paint);
  void AddSolid(const Rect& area, Color color);
  /// Nine quads, of which the corners keep their size.
  void AddSliced(const Rect& area, const Insets& border, const Rect& uv, const Insets& uvBorder, Color color,
                 const UiPaint& paint);
  /// With a `blur` above 0, the edge fades over that distance to either side.
  void AddRounded(const Rect& area, float radius, Color color, float blur = 0);
  /// The band of that width along the inside of the rounded rectangle's edge.
  void AddRoundedRing(const Rect& area, float radius, float width, Color color);

  /// Keeps what lies on the side of the line through `point` that `normal` points to.
  void Cut(Vector2 point, Vector2 normal);
  /// Keeps a slice that starts in `direction` and turns clockwise (or the other way, for negative `degrees`).
  void CutSector(Vector2 center, Vector2 direction, float degrees);

  Rect Bounds() const;

  std::vector<UiQuad> quads;
};

}  // namespace pelluna
