#pragma once

#include <string>
#include <vector>

#include "core/crypto/PasswordHash.h"
#include "core/time/TimeSpan.h"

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

  /// Moves every date that the world's files give on by this much. The files are dated for the journeys' clock, which
  /// starts at noon UTC on 1 June 2024; a sandbox that runs on the real clock moves them on to today.
  TimeSpan worldDateShift;
};

}  // namespace pelluna::sandbox
