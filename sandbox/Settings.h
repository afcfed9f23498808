#pragma once

#include <string>
#include <vector>

#include "core/crypto/PasswordHash.h"

namespace pelluna::sandbox {

/// How a sandbox is set up.
struct Settings {
  /// Folders of YAML files that together are the world.
  std::vector<std::string> worldFolders;
  /// What the content builder wrote for delivery. Empty for a world without assets.
  std::string deliveredFolder;
  /// Where the saved world and the key pair are kept. Empty keeps nothing.
  std::string dataFolder;

  /// 0 takes a free port.
  int port = 0;
  int assetPort = 0;

  /// Given to demo players as they are made. Without one, none is made.
  std::string demoPassword;
  int passwordIterations = PasswordHash::kDefaultIterations;
};

}  // namespace pelluna::sandbox
