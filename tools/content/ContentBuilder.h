#pragma once

#include <string>
#include <vector>

namespace pelluna {

struct BuildReport {
  /// Each begins with a path relative to the content folder, and usually a line.
  std::vector<std::string> errors;
  /// Component classes that no sound file uses, neither as they are nor through a subclass, and that the code in the
  /// code folder, if one is given, does not add where it runs.
  std::vector<std::string> unusedClasses;
  int fileCount = 0;
  /// How many files had to be checked in this run.
  int checkedCount = 0;
};

/// Checks a content folder and packs it into `outputFolder`; see docs/content.md. All that is sound
/// is written even when there are errors. `codeFolder` holds the program's sources, which may add components that
/// no content names. Throws IoError.
BuildReport BuildContent(const std::string& sourceFolder, const std::string& outputFolder,
                         const std::string& codeFolder = {});

}  // namespace pelluna
