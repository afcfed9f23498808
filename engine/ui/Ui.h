#pragma once

#include <optional>
#include <vector>

#include "core/math/Rect.h"
#include "core/object/Ref.h"
#include "core/text/String.h"

namespace pelluna {

class SceneObject;

/// The interface as a whole, as a player would see it.
class Ui {
 public:
  struct VisibleText {
    Weak<SceneObject> object;
    /// Without markup.
    String text;
    /// The part of the screen that its glyphs take.
    Rect area;
  };

  /// Work done since the program began.
  struct Statistics {
    int layouts = 0;
    int graphicMeshes = 0;
    int canvasMeshes = 0;
  };

  /// Fits canvases to the screen and runs pending layouts, as every frame does before drawing.
  static void Settle();

  /// Every text that is on screen and neither masked nor faded out, though something may cover it.
  static std::vector<VisibleText> VisibleTexts();
  /// The part of the screen where an interface object shows, or `localArea` of it, in its own space, if given; nothing
  /// if it does not.
  static std::optional<Rect> VisibleArea(const Weak<SceneObject>& object, std::optional<Rect> localArea = {});
  /// The same, but whole where it runs past the edge of the screen, as a panel placed too near it; on a canvas in the
  /// world, only what a camera shows of it.
  static std::optional<Rect> WholeArea(const Weak<SceneObject>& object, std::optional<Rect> localArea = {});
  /// Where the graphics of an interface object and of those under it lie on their canvas, a box for each object that
  /// draws one, in the canvas's own space: what a mask hides takes no room, nor does what is clear or fainter than
  /// `leastAlpha`. Cheap enough to ask each frame for many objects, as it leaves out where the screen shows them.
  static std::vector<Rect> VisibleGraphicAreas(const Weak<SceneObject>& object, float leastAlpha = 0.1f);
  /// The same as it is drawn, which differs while it or what holds it is drawn larger or smaller than it is laid out,
  /// as a panel that pops in is; of `localArea`, in its own space, such as the glyphs of its text, if given.
  static std::optional<Rect> DrawnArea(const Weak<SceneObject>& object, std::optional<Rect> localArea = {});

  static Statistics& Counts();
};

}  // namespace pelluna
