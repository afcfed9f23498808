#pragma once

#include <string>

namespace pelluna {

/// Whose files, keyring and browser the program uses; choose before anything reads them. It starts with a scratch
/// profile, so that no test or tool can touch what belongs to a person.
class Profile {
 public:
  /// The user's own: XDG folders, the desktop's keyring and its browser. The game's `main` calls this. When the
  /// environment variable PELLUNA_HOME is set, it is UseFolder of that instead.
  static void UseDesktop();
  /// Files go below `root`, credentials stay in memory and no browser opens.
  static void UseFolder(const std::string& root);
  /// Like UseFolder, in a temporary folder that Reset::All removes.
  static void UseScratch();

  static bool IsDesktop();
  static bool IsScratch();

  // Each folder exists once it has been asked for, and its path does not end in a slash.

  /// What must last from run to run.
  static std::string DataFolder();
  /// What may be deleted at any time.
  static std::string CacheFolder();
  static std::string SettingsFolder();
  static std::string PicturesFolder();
};

}  // namespace pelluna
