#pragma once

#include <string_view>

#include "core/text/String.h"

namespace pelluna {

/// Small values that last from run to run, in settings.json of the profile. A key holds an int, a float or a text;
/// asking for another kind gives the fallback. Changes are written on the next frame and at exit. Never put a secret
/// here.
class StoredSettings {
 public:
  static bool HasKey(std::string_view key);

  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static String GetString(std::string_view key, const String& fallback = "");

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  /// None is stored as "".
  static void SetString(std::string_view key, const String& value);

  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  /// Writes changes now. False, with a line in the log, when that fails; the next save tries again.
  static bool Save();
};

}  // namespace pelluna
