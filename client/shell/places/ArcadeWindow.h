#pragma once

#include "core/object/Ref.h"

namespace pelluna {

/// The arcade's catalogue of games over the world, as the shell and the arcade's seats see it. The frame's
/// `ArcadeUIController` is the window itself.
class ArcadeWindow {
 public:
  virtual ~ArcadeWindow() = default;

  /// Puts the window under "Canvas", behind all else there.
  static void Open();
  /// The open one, or none.
  static Weak<ArcadeWindow> Find();

  /// Puts the pet back on its seat and takes the window down.
  virtual void OnCloseButtonClick() = 0;
};

}  // namespace pelluna
