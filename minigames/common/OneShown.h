#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace pelluna {

/// Shows one of its objects at a time: the picture of a level's kind, the state of a switch, a step of a gauge.
class OneShown : public Component {
 public:
  static void Describe(Type<OneShown>& type);

  /// Makes active the object at `index` and no other; an index that names none hides them all.
  void Show(int index);
  /// The index of the first active object, or -1.
  int Shown() const;

 private:
  std::vector<Weak<SceneObject>> objects;
};

}  // namespace pelluna
