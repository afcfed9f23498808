#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace pelluna {

class GuideFinger;
class Label;

/// A lesson over play: a GuideFinger shows a move over and over, beside a panel whose message explains it. The panel
/// stands at `panelUp` or `panelDown`, clear of the move. A game's tutorial derives from it, and is on while its
/// object is active.
class LessonGuide : public Component {
 public:
  static void Describe(Type<LessonGuide>& type);

  bool IsSwitchedOn() const { return Object()->IsActiveSelf(); }
  /// `points` are in world space, and the finger passes each moved by `lift`, towards the camera say.
  void ShowLesson(const std::vector<Vector3>& points, const String& text, bool up);
  /// The finger glides.
  bool HasStarted() const;
  /// Hides the finger and the panel, and cancels every call that was to come.
  void StopLesson();

 private:
  Weak<GuideFinger> guideFinger;
  Weak<Label> message;
  Weak<SceneObject> panel;
  Vector3 panelUp, panelDown, lift;
};

}  // namespace pelluna
