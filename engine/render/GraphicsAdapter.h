#pragma once

#include <string>

namespace pelluna {

/// What the graphics driver says about itself.
struct GraphicsAdapter {
  std::string version;
  std::string name;
  std::string vendor;

  /// Throws InvalidOperationError before anything has been drawn.
  static GraphicsAdapter Current();
};

}  // namespace pelluna
