#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

class Image;

/// The picture that blinks while the connection is being retried.
class ConnectionLost : public Component {
 public:
  static void Describe(Type<ConnectionLost>& type);
  void Start() override { reminder = blinkTime; }
  void Update() override;

 private:
  Weak<Image> image;
  float blinkTime = 1;
  /// Seconds until the picture next goes on or off.
  float reminder = 0;
};

}  // namespace pelluna
