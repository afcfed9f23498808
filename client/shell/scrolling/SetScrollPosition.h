#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

/// Jumps the scroll view of its object to one of its elements.
class SetScrollPosition : public Component {
 public:
  static void Describe(Type<SetScrollPosition>& type);

  void UpdatePosition(int elementCount, int index);
  /// The first element leaves the view where it is.
  void SetPosition();
  void Start() override;

 private:
  int elementNo = 0;
  int targetIndex = 0;
  bool started = false;
};

}  // namespace pelluna
