#pragma once

#include "client/session/configuration/VersionConfiguration.h"
#include "core/async/Promise.h"

namespace pelluna {

/// Finds and reads ServerConfig.json.
class ServerConfig {
 public:
  static constexpr const char* kFileName = "ServerConfig.json";
  static constexpr float kTimeoutSeconds = 10;

  /// The folder that is searched first, in place of the one in PELLUNA_CONFIG_FOLDER. Empty undoes it.
  static void SetFolder(const String& folder);
  /// The address of the first file in that folder, the working folder, the program's folder or the profile. Else that
  /// of the configuration endpoint (the resource "ConfigurationEndpoint"), and empty when the build has none.
  static String Address();
  /// Never rejected: when the file cannot be read, it yields the built-in configuration.
  static Promise<Ref<VersionConfiguration>> Load();
  /// None, and a line in the log, for a text that is no configuration.
  static Ref<VersionConfiguration> Parse(const String& name, const String& text);
};

}  // namespace pelluna
