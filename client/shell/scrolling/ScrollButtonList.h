#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

class Button;
class ScrollView;

/// Shows a list's scroll buttons only while it has more items than fit.
class ScrollButtonList : public Component {
 public:
  static void Describe(Type<ScrollButtonList>& type);

  virtual void UpdateViewComponents(int count) { UpdateViewComponents(count, -1); }
  /// Also scrolls sideways to the item at `targetIndex`, unless that is negative.
  virtual void UpdateViewComponents(int count, int targetIndex);

 protected:
  Weak<Button> scrollUp;
  Weak<Button> scrollDown;
  Weak<ScrollView> scrollRect;
  bool verticalScroll = true;

 private:
  bool Overflows() const;
};

}  // namespace pelluna
