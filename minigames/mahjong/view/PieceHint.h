#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace pelluna::Mahjong {

/// The marker of a hinted tile: each time it is shown it swells and shrinks a few times, and at the end of that
/// pulse the tile it sits on is no longer marked.
class PieceHint : public Component {
 public:
  static void Describe(Type<PieceHint>& type);
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  /// Takes the marker off the tile it sits on.
  void HintAnimationEnd();

  /// Told when the pulse has run out, so that the tile forgets its hint.
  std::function<void()> ended;

  float seconds = 4;  ///< the length of the whole pulse
  int pulses = 4;
  float swell = 0.15f;  ///< how far beyond its size the marker grows at the top of a pulse

 private:
  float time = 0;
};

}  // namespace pelluna::Mahjong
