#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

class Image;
class UiRect;

/// The arrow that bobs above or below the hole of the tutorial overlay.
class TutorialButtonPointer : public Component {
 public:
  static void Describe(Type<TutorialButtonPointer>& type);

  /// `isDown` puts it below the hole.
  void EnableArrow(bool isDown);
  void DisableArrow();
  void Update() override;

 private:
  Weak<UiRect> inputLayerRt;
  Weak<Image> arrowImg;
  float sinVal = 0;
};

}  // namespace pelluna
