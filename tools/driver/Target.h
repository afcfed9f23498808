#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/math/Bounds.h"
#include "core/math/Rect.h"
#include "core/object/Ref.h"

namespace pelluna {

class Camera;
class SceneObject;
class StepWords;

/// Something on screen, as a journey names it.
class Target {
 public:
  /// Where a target shows. A pixel has no object.
  struct Sighting {
    Weak<SceneObject> object;
    Rect area;
    /// All of a control or a text on the screen's own canvases, also where it runs past the edge of the screen, of
    /// which `area` holds only what shows; else none.
    std::optional<Rect> whole;

    Rect Whole() const { return whole.value_or(area); }
  };

  /// A whole text, without its markup. "*" stands for any run of characters.
  static Target Text(std::string pattern);
  /// An object by its name or the end of its path, with or without "(Clone)". "*" works here too.
  static Target Path(std::string path);
  static Target Object(const Weak<SceneObject>& object);
  /// Counted from the top-left corner, as in a screenshot.
  static Target Pixel(float x, float y);
  /// `"text"`, `Object/Path`, `object "A name"` or `x,y`, then perhaps `in Object/Path` or `in object "A name"`, then
  /// perhaps `#2`.
  static Target Read(StepWords& words);

  /// Only what lies inside the object at that path.
  Target In(std::string path) const;
  /// Only the n-th match, from 1, in reading order.
  Target Nth(int ordinal) const;

  /// The matches that show now, in reading order. Something may cover them.
  std::vector<Sighting> Sightings() const;
  /// The objects that a path names, whether or not they show.
  std::vector<Weak<SceneObject>> Objects() const;
  bool IsPixel() const { return kind == Kind::Pixel; }
  bool IsText() const { return kind == Kind::Text; }
  std::string ToString() const;

  /// Where a box in the world shows, as seen by the camera or the overlay that shows `object`.
  static std::optional<Rect> AreaOfBox(const Weak<SceneObject>& object, const Bounds& box);
  /// The camera that shows a box of `object` on the screen: of those that draw it there, the last to draw that has
  /// some of the box in view, as its picture lies over theirs. None where none does, and for an overlay.
  static Weak<Camera> SeerOf(const Weak<SceneObject>& object, const Bounds& box);

 private:
  enum class Kind { Text, Path, Object, Pixel };

  std::vector<Sighting> AllSightings() const;

  Kind kind = Kind::Text;
  std::string pattern;
  Weak<SceneObject> object;
  Vector2 pixel;
  std::string container;
  int ordinal = 0;
};

/// With each run of white space as one space, and none at the ends.
std::string OnOneLine(std::string_view text);

}  // namespace pelluna
