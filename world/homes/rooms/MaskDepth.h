#pragma once

#include "protocol/components/BaseController.h"

namespace pelluna {

class Renderer;

/// Puts an item that cuts a hole into its wall in the wall's drawing order.
class MaskDepth : public BaseController {
 public:
  static void Describe(Type<MaskDepth>& type);
  void SetDepth(int depth);

 private:
  /// Has the shape of the hole.
  Weak<SceneObject> theMask;
  /// Glass and the like, which keeps its own place in the order.
  List<Weak<Renderer>> ignoreRenderQueueList;
};

/// Marks a window.
class WindowPiece : public Component {
 public:
  static void Describe(Type<WindowPiece>& type);

  Weak<SceneObject> theMask;
};

}  // namespace pelluna
